<?xml version="1.0" encoding="windows-1252"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:key name="fee-by-id" match="/credit/commissions/commission" use="@Id"/>
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1252"/>
                <head>
                    <title>Vantrel - Rapport</title>
                </head>
                <style>
BODY { FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px }
TABLE.result TBODY TR { BACKGROUND: #ffffff }
TABLE.result TBODY TR.hover { BACKGROUND: #E0E0E0 }
TABLE.result_cms { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px }
TH.header { COLOR: black; BACKGROUND: #CCCCCC; FONT-FAMILY: Arial, "Liberation Sans", "DejaVu Sans", sans-serif; FONT-SIZE: 12px; FONT-WEIGHT: bold; TEXT-ALIGN: center; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap; WHITE-SPACE: nowrap }
TD.result_l { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_w100 { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; WIDTH=100px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap; WHITE-SPACE: nowrap }
TD.result_val { COLOR: black; BACKGROUND: #FFFFFF; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_src { COLOR: black; BACKGROUND: #EEE; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_name { COLOR: black; BACKGROUND: #EEE; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_cval { COLOR: black; BACKGROUND: #FFFFFF; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 15px; PADDING-RIGHT: 7px; PADDING-BOTTOM: 12px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
P { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 16px; FONT-WEIGHT: normal; TEXT-ALIGN: left }
</style>
                <body>
                    <script language="JavaScript" type="text/javascript">
                        <xsl:text disable-output-escaping="yes">&lt;!--
function getAncestorWithNodeName(node, name) {
    var current = node.parentNode;
    while (current &amp;&amp; (!current.nodeName || current.nodeName.toUpperCase() != name)) {
        current = current.parentNode;
    }
    return current;
}
function rtAddMouseEvents(row) {
    row.onmouseover = function () {
        this.className += " hover";
    };
    row.onmouseout = function () {
        this.className = this.className.replace(/\s*\bhover\b/g, "");
    };
}
function tableRuler() {
    if (!document.getElementsByTagName) {
        return;
    }
    var tables = document.getElementsByTagName("table");
    for (var i = 0; i &lt; tables.length; i++) {
        var table = tables[i];
        if (table.className != "result") {
            continue;
        }
        var rows = table.getElementsByTagName("tr");
        for (var j = 0; j &lt; rows.length; j++) {
            var row = rows[j];
            if (row.parentNode &amp;&amp; row.parentNode.nodeName.toUpperCase() == "TBODY" &amp;&amp;
                getAncestorWithNodeName(row, "TABLE") == table) {
                rtAddMouseEvents(row);
            }
        }
    }
}
if (window.addEventListener) {
    window.addEventListener("load", tableRuler, false);
} else if (window.attachEvent) {
    window.attachEvent("onload", tableRuler);
}
//--&gt;</xsl:text>
                    </script>
                    <children/>
                </body>
            </html>
        </rule>
        <xsl:for-each select="credit">
            <xsl:for-each select="out_params">
                <P>
                    <b>Conditions du prêt</b>
                </P>
                <TABLE class="result">
                    <THEAD border="1">
                        <TR>
                            <TH class="header">Condition</TH>
                            <TH class="header">Valeur</TH>
                        </TR>
                    </THEAD>
                    <TBODY>
                        <xsl:for-each select="param">
                            <xsl:variable name="rowClass">
                                <xsl:choose>
                                    <xsl:when test="position() &lt; 9">result_src</xsl:when>
                                    <xsl:otherwise>result_val</xsl:otherwise>
                                </xsl:choose>
                            </xsl:variable>
                            <TR>
                                <TD class="{$rowClass}" align="left">
                                    <xsl:value-of select="@name"/>
                                </TD>
                                <TD class="{$rowClass}" align="right" width="80" style="WHITE-SPACE: nowrap">
                                    <xsl:value-of select="@value"/>
                                </TD>
                            </TR>
                            <xsl:if test="@id = 'LoanInterestRate'">
                                <xsl:for-each select="../../new_rates/new_rate">
                                    <TR>
                                        <TD class="{$rowClass}" align="left">
                                            <xsl:value-of select="@text"/>
                                        </TD>
                                        <TD class="{$rowClass}" align="right" width="80" style="WHITE-SPACE: nowrap">
                                            <xsl:value-of select="@rate"/>
                                        </TD>
                                    </TR>
                                </xsl:for-each>
                            </xsl:if>
                        </xsl:for-each>
                    </TBODY>
                </TABLE>
                <P/>
            </xsl:for-each>
            <xsl:if test="commissions/commission">
                <P>
                    <b>Types de commissions</b>
                </P>
                <xsl:for-each select="commissions">
                    <TABLE class="result">
                        <xsl:for-each select="commission">
                            <TR>
                                <TD class="result_name">
                                    <xsl:value-of select="@Name"/>
                                </TD>
                            </TR>
                            <TR>
                                <TD class="result_cval">
                                    <xsl:if test="@ValueType = 0">
                                        <xsl:value-of select="type1/@AbsValue"/>
                                        <xsl:text> </xsl:text>
                                        <xsl:value-of select="@Currency"/>
                                        <xsl:text> ; </xsl:text>
                                    </xsl:if>
                                    <xsl:if test="@ValueType = 1">
                                        <xsl:value-of select="type2/@RelValue"/>
                                        <xsl:text> % </xsl:text>
                                        <xsl:choose>
                                            <xsl:when test="type2/@RelBaseValue = 0">du montant du prêt ; </xsl:when>
                                            <xsl:when test="type2/@RelBaseValue = 1">du capital restant dû ; </xsl:when>
                                            <xsl:when test="type2/@RelBaseValue = 2">de l'échéance en cours ; </xsl:when>
                                            <xsl:when test="type2/@RelBaseValue = 3">du prix d'achat ; </xsl:when>
                                        </xsl:choose>
                                        <xsl:if test="type2/@RelMinValue">
                                            <xsl:text>minimum </xsl:text>
                                            <xsl:value-of select="type2/@RelMinValue"/>
                                            <xsl:text> </xsl:text>
                                            <xsl:value-of select="@Currency"/>
                                            <xsl:text> ; </xsl:text>
                                        </xsl:if>
                                        <xsl:if test="type2/@RelMaxValue">
                                            <xsl:text>maximum </xsl:text>
                                            <xsl:value-of select="type2/@RelMaxValue"/>
                                            <xsl:text> </xsl:text>
                                            <xsl:value-of select="@Currency"/>
                                            <xsl:text> ; </xsl:text>
                                        </xsl:if>
                                    </xsl:if>
                                    <xsl:text>payable </xsl:text>
                                    <xsl:choose>
                                        <xsl:when test="@PaymentPeriod = 0">en une fois </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 1">mensuellement </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 2">trimestriellement </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 3">semestriellement </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 4">annuellement </xsl:when>
                                    </xsl:choose>
                                    <xsl:choose>
                                        <xsl:when test="@PaymentPeriod = 0">
                                            <xsl:choose>
                                                <xsl:when test="@PaymentBind = 0">(à l'octroi du prêt)</xsl:when>
                                                <xsl:when test="@PaymentBind = 1">(avant la fin du prêt)</xsl:when>
                                            </xsl:choose>
                                        </xsl:when>
                                        <xsl:otherwise>
                                            <xsl:choose>
                                                <xsl:when test="@PaymentBind = 0">(avant le début de la période)</xsl:when>
                                                <xsl:when test="@PaymentBind = 1">(avant la fin de la période)</xsl:when>
                                            </xsl:choose>
                                        </xsl:otherwise>
                                    </xsl:choose>
                                    <xsl:if test="@ShortLastPeriod != 0"> avec recalcul au prorata des mois pour une dernière période incomplète</xsl:if>
                                    <xsl:if test="@AddToCreditSize = 1">
                                        <xsl:choose>
                                            <xsl:when test="@PaymentPeriod = 0"> ; paiement inclus dans le montant du prêt</xsl:when>
                                            <xsl:otherwise> ; premier paiement inclus dans le montant du prêt</xsl:otherwise>
                                        </xsl:choose>
                                    </xsl:if>
                                    <xsl:text>.</xsl:text>
                                </TD>
                            </TR>
                        </xsl:for-each>
                    </TABLE>
                    <P/>
                </xsl:for-each>
            </xsl:if>
            <xsl:for-each select="pay_schedule">
                <P>
                    <b>Échéancier de remboursement</b>
                </P>
                <TABLE class="result">
                    <THEAD border="1">
                        <TR>
                            <TH class="header">&#8470;</TH>
                            <TH class="header">
                                <xsl:text>Date</xsl:text>
                                <br/>
                                <xsl:text>d'échéance</xsl:text>
                            </TH>
                            <TH class="header">Remboursement du capital</TH>
                            <TH class="header">Intérêts</TH>
                            <TH class="header">Montant de l'échéance</TH>
                            <TH class="header">Commissions</TH>
                            <TH class="header">Total à payer</TH>
                            <TH class="header">Capital restant dû</TH>
                            <xsl:if test="payment/@rate">
                                <TH class="header">Taux (%)</TH>
                            </xsl:if>
                        </TR>
                    </THEAD>
                    <TBODY>
                        <xsl:for-each select="payment">
                            <xsl:choose>
                                <xsl:when test="position() = last()">
                                    <TR>
                                        <TD class="result" colspan="2">
                                            <b>Total</b>
                                        </TD>
                                        <TD class="result_w100">
                                            <b>
                                                <xsl:value-of select="@repayment"/>
                                            </b>
                                        </TD>
                                        <TD class="result_w100">
                                            <b>
                                                <xsl:value-of select="@interest"/>
                                            </b>
                                        </TD>
                                        <TD class="result_w100">
                                            <b>
                                                <xsl:value-of select="@loan_repayment"/>
                                            </b>
                                        </TD>
                                        <TD class="result_w100">
                                            <b>
                                                <xsl:value-of select="@commission"/>
                                            </b>
                                        </TD>
                                        <TD class="result_w100">
                                            <b>
                                                <xsl:value-of select="@outpayments"/>
                                            </b>
                                        </TD>
                                        <TD class="result_w100"/>
                                        <xsl:if test="@rate">
                                            <TD class="result_w100">
                                                <xsl:choose>
                                                    <xsl:when test="@rate_changed">
                                                        <b>
                                                            <xsl:value-of select="@rate"/>
                                                        </b>
                                                    </xsl:when>
                                                    <xsl:otherwise>
                                                        <xsl:value-of select="@rate"/>
                                                    </xsl:otherwise>
                                                </xsl:choose>
                                            </TD>
                                        </xsl:if>
                                    </TR>
                                </xsl:when>
                                <xsl:when test="@int_total">
                                    <TR style="BACKGROUND: #E6E6E6;">
                                        <TD class="result_w100" colspan="2">
                                            <xsl:value-of select="@int_total"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@repayment"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@interest"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@loan_repayment"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@commission"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@outpayments"/>
                                        </TD>
                                        <TD class="result_w100"/>
                                        <xsl:if test="@rate">
                                            <TD class="result_w100">
                                                <xsl:choose>
                                                    <xsl:when test="@rate_changed">
                                                        <b>
                                                            <xsl:value-of select="@rate"/>
                                                        </b>
                                                    </xsl:when>
                                                    <xsl:otherwise>
                                                        <xsl:value-of select="@rate"/>
                                                    </xsl:otherwise>
                                                </xsl:choose>
                                            </TD>
                                        </xsl:if>
                                    </TR>
                                </xsl:when>
                                <xsl:otherwise>
                                    <TR>
                                        <TD class="result">
                                            <xsl:value-of select="@order"/>
                                        </TD>
                                        <TD class="result">
                                            <xsl:value-of select="@date"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@repayment"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@interest"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@loan_repayment"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@commission"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@outpayments"/>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:value-of select="@loan_balance"/>
                                        </TD>
                                        <xsl:if test="@rate">
                                            <TD class="result_w100">
                                                <xsl:choose>
                                                    <xsl:when test="@rate_changed">
                                                        <b>
                                                            <xsl:value-of select="@rate"/>
                                                        </b>
                                                    </xsl:when>
                                                    <xsl:otherwise>
                                                        <xsl:value-of select="@rate"/>
                                                    </xsl:otherwise>
                                                </xsl:choose>
                                            </TD>
                                        </xsl:if>
                                    </TR>
                                </xsl:otherwise>
                            </xsl:choose>
                        </xsl:for-each>
                    </TBODY>
                </TABLE>
            </xsl:for-each>
            <xsl:copy-of select="charts/node()"/>
            <xsl:choose>
                <xsl:when test="not(commissions/commission)">
                    <P>Aucune commission</P>
                </xsl:when>
                <xsl:otherwise>
                    <P>
                        <b>Commissions</b>
                    </P>
                    <xsl:for-each select="pay_schedule">
                        <TABLE class="result_cms">
                            <THEAD border="1">
                                <TR>
                                    <TH class="header">
                                        <xsl:text>Date</xsl:text>
                                        <br/>
                                        <xsl:text>d'échéance</xsl:text>
                                    </TH>
                                    <TH class="header">Montant</TH>
                                    <TH class="header">Objet du paiement</TH>
                                </TR>
                            </THEAD>
                            <TBODY>
                                <xsl:for-each select="incredit_commisions">
                                    <xsl:choose>
                                        <xsl:when test="count(commission) &gt; 1">
                                            <xsl:for-each select="commission">
                                                <TR>
                                                    <xsl:if test="position() = 1">
                                                        <TD class="result" align="center" rowspan="{last() + 1}">
                                                            <xsl:text>Retenu sur</xsl:text>
                                                            <br/>
                                                            <xsl:text>le montant du prêt</xsl:text>
                                                        </TD>
                                                    </xsl:if>
                                                    <TD class="result" width="80">
                                                        <xsl:value-of select="@value"/>
                                                    </TD>
                                                    <TD class="result_l">
                                                        <xsl:value-of select="key('fee-by-id', @id)/@Name"/>
                                                    </TD>
                                                </TR>
                                            </xsl:for-each>
                                            <TR>
                                                <TD class="result">
                                                    <b>
                                                        <xsl:value-of select="@value"/>
                                                    </b>
                                                </TD>
                                                <TD class="result_l">Total</TD>
                                            </TR>
                                        </xsl:when>
                                        <xsl:when test="count(commission) = 1">
                                            <TR>
                                                <TD class="result" align="center">
                                                    <xsl:text>Retenu sur</xsl:text>
                                                    <br/>
                                                    <xsl:text>le montant du prêt</xsl:text>
                                                </TD>
                                                <TD class="result">
                                                    <b>
                                                        <xsl:value-of select="@value"/>
                                                    </b>
                                                </TD>
                                                <TD class="result_l">
                                                    <xsl:value-of select="key('fee-by-id', commission/@id)/@Name"/>
                                                </TD>
                                            </TR>
                                        </xsl:when>
                                    </xsl:choose>
                                </xsl:for-each>
                                <xsl:for-each select="payment">
                                    <xsl:choose>
                                        <xsl:when test="count(commission) &gt; 1">
                                            <xsl:for-each select="commission">
                                                <TR>
                                                    <xsl:if test="position() = 1">
                                                        <TD class="result" align="center" rowspan="{last() + 1}">
                                                            <xsl:value-of select="../@date"/>
                                                        </TD>
                                                    </xsl:if>
                                                    <TD class="result" width="80">
                                                        <xsl:value-of select="@value"/>
                                                    </TD>
                                                    <TD class="result_l">
                                                        <xsl:value-of select="key('fee-by-id', @id)/@Name"/>
                                                    </TD>
                                                </TR>
                                            </xsl:for-each>
                                            <TR>
                                                <TD class="result">
                                                    <b>
                                                        <xsl:value-of select="@commission"/>
                                                    </b>
                                                </TD>
                                                <TD class="result_l">Total</TD>
                                            </TR>
                                        </xsl:when>
                                        <xsl:when test="count(commission) = 1">
                                            <TR>
                                                <TD class="result" align="center">
                                                    <xsl:value-of select="@date"/>
                                                </TD>
                                                <TD class="result">
                                                    <b>
                                                        <xsl:value-of select="commission/@value"/>
                                                    </b>
                                                </TD>
                                                <TD class="result_l">
                                                    <xsl:value-of select="key('fee-by-id', commission/@id)/@Name"/>
                                                </TD>
                                            </TR>
                                        </xsl:when>
                                    </xsl:choose>
                                </xsl:for-each>
                            </TBODY>
                        </TABLE>
                    </xsl:for-each>
                </xsl:otherwise>
            </xsl:choose>
            <xsl:for-each select="early_repayment">
                <P>
                    <b>Remboursement anticipé</b>
                </P>
                <P>
                    <b>Remboursements anticipés</b>
                </P>
                <TABLE class="result">
                    <THEAD border="1">
                        <TR>
                            <TH class="header">&#8470;</TH>
                            <TH class="header">Date</TH>
                            <TH class="header">Montant</TH>
                            <TH class="header">Répétition</TH>
                            <TH class="header">Objectif</TH>
                        </TR>
                    </THEAD>
                    <TBODY>
                        <xsl:for-each select="extra_repayments/extra">
                            <TR>
                                <TD class="result">
                                    <xsl:value-of select="@order"/>
                                </TD>
                                <TD class="result">
                                    <xsl:value-of select="@date"/>
                                </TD>
                                <TD class="result_w100">
                                    <xsl:value-of select="@amount"/>
                                </TD>
                                <TD class="result_l">
                                    <xsl:value-of select="@repeat"/>
                                </TD>
                                <TD class="result_l">
                                    <xsl:value-of select="@aim"/>
                                </TD>
                            </TR>
                        </xsl:for-each>
                    </TBODY>
                </TABLE>
                <P>
                    <b>Sans et avec remboursements anticipés</b>
                </P>
                <TABLE class="result">
                    <THEAD border="1">
                        <TR>
                            <TH class="header">Condition</TH>
                            <TH class="header">
                                <xsl:text>Sans remboursements</xsl:text>
                                <br/>
                                <xsl:text>anticipés</xsl:text>
                            </TH>
                            <TH class="header">
                                <xsl:text>Avec remboursements</xsl:text>
                                <br/>
                                <xsl:text>anticipés</xsl:text>
                            </TH>
                        </TR>
                    </THEAD>
                    <TBODY>
                        <xsl:for-each select="comparison/compare">
                            <TR>
                                <TD class="result_src" align="left">
                                    <xsl:value-of select="@name"/>
                                </TD>
                                <TD class="result_val" align="right" style="WHITE-SPACE: nowrap">
                                    <xsl:value-of select="@without"/>
                                </TD>
                                <TD class="result_val" align="right" style="WHITE-SPACE: nowrap">
                                    <xsl:value-of select="@with"/>
                                </TD>
                            </TR>
                        </xsl:for-each>
                        <xsl:for-each select="savings/saved">
                            <TR>
                                <TD class="result_src" align="left">
                                    <b>
                                        <xsl:value-of select="@name"/>
                                    </b>
                                </TD>
                                <TD class="result_val" colspan="2" align="right" style="WHITE-SPACE: nowrap">
                                    <b>
                                        <xsl:value-of select="@value"/>
                                    </b>
                                </TD>
                            </TR>
                        </xsl:for-each>
                    </TBODY>
                </TABLE>
                <xsl:for-each select="notes/note">
                    <P>
                        <xsl:value-of select="@text"/>
                    </P>
                </xsl:for-each>
                <P>
                    <b>Échéancier avec remboursements anticipés</b>
                </P>
                <xsl:for-each select="pay_schedule">
                    <TABLE class="result">
                        <THEAD border="1">
                            <TR>
                                <TH class="header">&#8470;</TH>
                                <TH class="header">
                                    <xsl:text>Date</xsl:text>
                                    <br/>
                                    <xsl:text>d'échéance</xsl:text>
                                </TH>
                                <TH class="header">Remboursement du capital</TH>
                                <TH class="header">Intérêts</TH>
                                <TH class="header">Montant de l'échéance</TH>
                                <TH class="header">
                                    <xsl:text>Remboursement</xsl:text>
                                    <br/>
                                    <xsl:text>anticipé</xsl:text>
                                </TH>
                                <TH class="header">Commissions</TH>
                                <TH class="header">Total à payer</TH>
                                <TH class="header">Capital restant dû</TH>
                            </TR>
                        </THEAD>
                        <TBODY>
                            <xsl:for-each select="payment">
                                <xsl:choose>
                                    <xsl:when test="position() = last()">
                                        <TR>
                                            <TD class="result" colspan="2">
                                                <b>Total</b>
                                            </TD>
                                            <TD class="result_w100">
                                                <b>
                                                    <xsl:value-of select="@repayment"/>
                                                </b>
                                            </TD>
                                            <TD class="result_w100">
                                                <b>
                                                    <xsl:value-of select="@interest"/>
                                                </b>
                                            </TD>
                                            <TD class="result_w100">
                                                <b>
                                                    <xsl:value-of select="@loan_repayment"/>
                                                </b>
                                            </TD>
                                            <TD class="result_w100">
                                                <b>
                                                    <xsl:value-of select="@extra"/>
                                                </b>
                                            </TD>
                                            <TD class="result_w100">
                                                <b>
                                                    <xsl:value-of select="@commission"/>
                                                </b>
                                            </TD>
                                            <TD class="result_w100">
                                                <b>
                                                    <xsl:value-of select="@outpayments"/>
                                                </b>
                                            </TD>
                                            <TD class="result_w100"/>
                                        </TR>
                                    </xsl:when>
                                    <xsl:otherwise>
                                        <TR>
                                            <TD class="result">
                                                <xsl:value-of select="@order"/>
                                            </TD>
                                            <TD class="result">
                                                <xsl:value-of select="@date"/>
                                            </TD>
                                            <TD class="result_w100">
                                                <xsl:value-of select="@repayment"/>
                                            </TD>
                                            <TD class="result_w100">
                                                <xsl:value-of select="@interest"/>
                                            </TD>
                                            <TD class="result_w100">
                                                <xsl:value-of select="@loan_repayment"/>
                                            </TD>
                                            <TD class="result_w100">
                                                <xsl:value-of select="@extra"/>
                                            </TD>
                                            <TD class="result_w100">
                                                <xsl:value-of select="@commission"/>
                                            </TD>
                                            <TD class="result_w100">
                                                <xsl:value-of select="@outpayments"/>
                                            </TD>
                                            <TD class="result_w100">
                                                <xsl:value-of select="@loan_balance"/>
                                            </TD>
                                        </TR>
                                    </xsl:otherwise>
                                </xsl:choose>
                            </xsl:for-each>
                        </TBODY>
                    </TABLE>
                </xsl:for-each>
            </xsl:for-each>
        </xsl:for-each>
    </xsl:template>
</xsl:stylesheet>
