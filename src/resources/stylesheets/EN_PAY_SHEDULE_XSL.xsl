<?xml version="1.0" encoding="windows-1252"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1252"/>
                <head>
                    <title>Vantrel - Loan repayment schedule</title>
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
        <xsl:for-each select="credit/pay_schedule">
            <TABLE class="result" align="center" style="MARGIN-LEFT: auto; MARGIN-RIGHT: auto">
                <THEAD border="1">
                    <TR>
                        <TH class="header">&#8470;</TH>
                        <TH class="header">
                            <xsl:text>Payment</xsl:text>
                            <br/>
                            <xsl:text>date</xsl:text>
                        </TH>
                        <TH class="header">Repayment of principal</TH>
                        <TH class="header">Interest</TH>
                        <TH class="header">Total loan payment</TH>
                        <TH class="header">Commission fees</TH>
                        <TH class="header">Total payment</TH>
                        <TH class="header">Balance</TH>
                        <xsl:if test="payment/@rate">
                            <TH class="header">Rate (%)</TH>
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
    </xsl:template>
</xsl:stylesheet>
