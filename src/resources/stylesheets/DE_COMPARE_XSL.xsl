<?xml version="1.0" encoding="windows-1252"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1252"/>
                <head>
                    <title>Vantrel - Angebotsvergleich</title>
                </head>
                <style>
BODY { FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px }
TABLE.result TBODY TR { BACKGROUND: #ffffff }
TABLE.result TBODY TR.hover { BACKGROUND: #E0E0E0 }
TH.header { COLOR: black; BACKGROUND: #CCCCCC; FONT-FAMILY: Arial, "Liberation Sans", "DejaVu Sans", sans-serif; FONT-SIZE: 12px; FONT-WEIGHT: bold; TEXT-ALIGN: center; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap; WHITE-SPACE: nowrap }
TD.result_l { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_w100 { COLOR: black; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; WIDTH=100px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap; WHITE-SPACE: nowrap }
TD.result_val { COLOR: black; BACKGROUND: #FFFFFF; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_src { COLOR: black; BACKGROUND: #EEE; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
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
        <xsl:for-each select="credit/offer_comparison">
            <P>
                <b>Angebotsvergleich</b>
            </P>
            <TABLE class="result">
                <THEAD border="1">
                    <TR>
                        <TH class="header">Kennzahl</TH>
                        <xsl:for-each select="offers/offer">
                            <TH class="header">
                                <xsl:value-of select="@name"/>
                            </TH>
                        </xsl:for-each>
                    </TR>
                </THEAD>
                <TBODY>
                    <xsl:if test="offers/offer[@reason != '']">
                        <TR>
                            <TD class="result_src" align="left">Nicht verglichen</TD>
                            <xsl:for-each select="offers/offer">
                                <TD class="result_l">
                                    <xsl:value-of select="@reason"/>
                                </TD>
                            </xsl:for-each>
                        </TR>
                    </xsl:if>
                    <xsl:for-each select="figures/figure">
                        <TR>
                            <TD class="result_src" align="left">
                                <xsl:value-of select="@name"/>
                            </TD>
                            <xsl:for-each select="value">
                                <TD class="result_val" align="right" style="WHITE-SPACE: nowrap">
                                    <xsl:choose>
                                        <xsl:when test="@lowest = '1'">
                                            <b>
                                                <xsl:value-of select="@text"/>
                                            </b>
                                        </xsl:when>
                                        <xsl:otherwise>
                                            <xsl:value-of select="@text"/>
                                        </xsl:otherwise>
                                    </xsl:choose>
                                </TD>
                            </xsl:for-each>
                        </TR>
                    </xsl:for-each>
                </TBODY>
            </TABLE>
            <xsl:for-each select="notes/note">
                <P>
                    <xsl:value-of select="@text"/>
                </P>
            </xsl:for-each>
            <xsl:for-each select="offer_fees">
                <P>
                    <b>
                        <xsl:text>Gebühren und effektiver Jahreszins: </xsl:text>
                        <xsl:value-of select="@name"/>
                    </b>
                </P>
                <xsl:for-each select="fee_rates">
                    <TABLE class="result">
                        <TBODY>
                            <xsl:for-each select="rate">
                                <TR>
                                    <TD class="result_src" align="left">
                                        <b>
                                            <xsl:value-of select="@name"/>
                                        </b>
                                    </TD>
                                    <TD class="result_val" align="right" style="WHITE-SPACE: nowrap">
                                        <b>
                                            <xsl:value-of select="@value"/>
                                        </b>
                                    </TD>
                                </TR>
                            </xsl:for-each>
                        </TBODY>
                    </TABLE>
                    <P/>
                    <xsl:if test="fee">
                        <TABLE class="result">
                            <THEAD border="1">
                                <TR>
                                    <TH class="header">&#8470;</TH>
                                    <TH class="header">
                                        <xsl:value-of select="columns/@fee"/>
                                    </TH>
                                    <TH class="header">
                                        <xsl:value-of select="columns/@total"/>
                                    </TH>
                                    <TH class="header">
                                        <xsl:value-of select="columns/@without"/>
                                    </TH>
                                    <TH class="header">
                                        <xsl:value-of select="columns/@points"/>
                                    </TH>
                                </TR>
                            </THEAD>
                            <TBODY>
                                <xsl:for-each select="fee">
                                    <TR>
                                        <TD class="result">
                                            <xsl:choose>
                                                <xsl:when test="@order = ../../@largest">
                                                    <b>
                                                        <xsl:value-of select="@order"/>
                                                    </b>
                                                </xsl:when>
                                                <xsl:otherwise>
                                                    <xsl:value-of select="@order"/>
                                                </xsl:otherwise>
                                            </xsl:choose>
                                        </TD>
                                        <TD class="result_l">
                                            <xsl:choose>
                                                <xsl:when test="@order = ../../@largest">
                                                    <b>
                                                        <xsl:value-of select="@name"/>
                                                    </b>
                                                </xsl:when>
                                                <xsl:otherwise>
                                                    <xsl:value-of select="@name"/>
                                                </xsl:otherwise>
                                            </xsl:choose>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:choose>
                                                <xsl:when test="@order = ../../@largest">
                                                    <b>
                                                        <xsl:value-of select="@total"/>
                                                    </b>
                                                </xsl:when>
                                                <xsl:otherwise>
                                                    <xsl:value-of select="@total"/>
                                                </xsl:otherwise>
                                            </xsl:choose>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:choose>
                                                <xsl:when test="@order = ../../@largest">
                                                    <b>
                                                        <xsl:value-of select="@without"/>
                                                    </b>
                                                </xsl:when>
                                                <xsl:otherwise>
                                                    <xsl:value-of select="@without"/>
                                                </xsl:otherwise>
                                            </xsl:choose>
                                        </TD>
                                        <TD class="result_w100">
                                            <xsl:choose>
                                                <xsl:when test="@order = ../../@largest">
                                                    <b>
                                                        <xsl:value-of select="@points"/>
                                                    </b>
                                                </xsl:when>
                                                <xsl:otherwise>
                                                    <xsl:value-of select="@points"/>
                                                </xsl:otherwise>
                                            </xsl:choose>
                                        </TD>
                                    </TR>
                                </xsl:for-each>
                            </TBODY>
                        </TABLE>
                    </xsl:if>
                </xsl:for-each>
            </xsl:for-each>
            <xsl:if test="offer_fees">
                <P>
                    <xsl:value-of select="offer_fees[1]/fee_rates/columns/@note"/>
                    <br/>
                    <xsl:text>Fett: die Gebühr, die den effektiven Jahreszins des Angebots am stärksten erhöht.</xsl:text>
                </P>
            </xsl:if>
            <xsl:copy-of select="charts/node()"/>
        </xsl:for-each>
    </xsl:template>
</xsl:stylesheet>
