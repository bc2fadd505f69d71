<?xml version="1.0" encoding="windows-1252"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1252"/>
                <head>
                    <title>Vantrel - Variantes de remboursement</title>
                </head>
                <style>
BODY { FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px }
TABLE.result TBODY TR { BACKGROUND: #ffffff }
TABLE.result TBODY TR.hover { BACKGROUND: #E0E0E0 }
TH.header { COLOR: black; BACKGROUND: #CCCCCC; FONT-FAMILY: Arial, "Liberation Sans", "DejaVu Sans", sans-serif; FONT-SIZE: 12px; FONT-WEIGHT: bold; TEXT-ALIGN: center; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap; WHITE-SPACE: nowrap }
TD.result_w100 { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; WIDTH=100px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap; WHITE-SPACE: nowrap }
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
        <xsl:for-each select="credit/variant_set">
            <xsl:variable name="mode" select="@ld_mode"/>
            <xsl:variable name="template" select="@ld_template"/>
            <TABLE class="result" align="center" style="MARGIN-LEFT: auto; MARGIN-RIGHT: auto">
                <THEAD border="1">
                    <TR>
                        <TH class="header">Durée du prêt (mois)</TH>
                        <xsl:choose>
                            <xsl:when test="$mode = 'annuity' and $template = 1">
                                <TH class="header">Montant de la mensualité</TH>
                            </xsl:when>
                            <xsl:when test="$mode = 'annuity' and $template = 2">
                                <TH class="header">Prix d'achat</TH>
                                <TH class="header">Apport personnel</TH>
                                <TH class="header">Montant du prêt</TH>
                            </xsl:when>
                            <xsl:when test="$mode = 'annuity' and $template = 3">
                                <TH class="header">Prix d'achat</TH>
                                <TH class="header">Montant du prêt</TH>
                            </xsl:when>
                            <xsl:when test="$mode = 'varied'">
                                <TH class="header">Remboursement mensuel du capital</TH>
                            </xsl:when>
                        </xsl:choose>
                        <TH class="header">Total des intérêts</TH>
                        <TH class="header">Total des échéances</TH>
                        <TH class="header">Total des commissions</TH>
                        <TH class="header">Total des paiements</TH>
                        <TH class="header">Coût total du crédit</TH>
                        <TH class="header">Taux effectif global (%)</TH>
                    </TR>
                </THEAD>
                <TBODY>
                    <xsl:for-each select="variant">
                        <TR>
                            <xsl:if test="@base">
                                <xsl:attribute name="style">BACKGROUND: #E6E6E6;</xsl:attribute>
                            </xsl:if>
                            <TD class="result_w100">
                                <xsl:value-of select="@maturity_of_loan"/>
                            </TD>
                            <xsl:choose>
                                <xsl:when test="$mode = 'annuity' and $template = 1">
                                    <TD class="result_w100">
                                        <xsl:value-of select="@annuity"/>
                                    </TD>
                                </xsl:when>
                                <xsl:when test="$mode = 'annuity' and $template = 2">
                                    <TD class="result_w100">
                                        <xsl:value-of select="@base_value"/>
                                    </TD>
                                    <TD class="result_w100">
                                        <xsl:value-of select="@initial_value"/>
                                    </TD>
                                    <TD class="result_w100">
                                        <xsl:value-of select="@credit_size"/>
                                    </TD>
                                </xsl:when>
                                <xsl:when test="$mode = 'annuity' and $template = 3">
                                    <TD class="result_w100">
                                        <xsl:value-of select="@base_value"/>
                                    </TD>
                                    <TD class="result_w100">
                                        <xsl:value-of select="@credit_size"/>
                                    </TD>
                                </xsl:when>
                                <xsl:when test="$mode = 'varied'">
                                    <TD class="result_w100">
                                        <xsl:value-of select="@varied"/>
                                    </TD>
                                </xsl:when>
                            </xsl:choose>
                            <TD class="result_w100">
                                <xsl:value-of select="@total_interest"/>
                            </TD>
                            <TD class="result_w100">
                                <xsl:value-of select="@total_loan_repayment"/>
                            </TD>
                            <TD class="result_w100">
                                <xsl:value-of select="@total_commission"/>
                            </TD>
                            <TD class="result_w100">
                                <xsl:value-of select="@total_outpayments"/>
                            </TD>
                            <TD class="result_w100">
                                <xsl:value-of select="@total_cost"/>
                            </TD>
                            <TD class="result_w100">
                                <xsl:value-of select="@effective_rate"/>
                            </TD>
                        </TR>
                    </xsl:for-each>
                </TBODY>
            </TABLE>
        </xsl:for-each>
    </xsl:template>
</xsl:stylesheet>
