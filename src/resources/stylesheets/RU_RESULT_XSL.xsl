<?xml version="1.0" encoding="windows-1251"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1251"/>
                <head>
                    <title>Кредитный калькулятор Vantrel - Условия кредита</title>
                </head>
                <style>
BODY { OVERFLOW: auto; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px; WIDTH: 100% }
TD.result_val { COLOR: black; BACKGROUND: #FFFFFF; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_src { COLOR: black; BACKGROUND: #EEE; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
</style>
                <body>
                    <children/>
                </body>
            </html>
        </rule>
        <xsl:for-each select="credit/out_params">
            <TABLE class="result">
                <xsl:for-each select="param">
                    <xsl:variable name="rowClass">
                        <xsl:choose>
                            <xsl:when test="position() &lt; 9">result_src</xsl:when>
                            <xsl:otherwise>result_val</xsl:otherwise>
                        </xsl:choose>
                    </xsl:variable>
                    <TR>
                        <TD class="{$rowClass}" align="right" width="80" style="WHITE-SPACE: nowrap">
                            <xsl:value-of select="@value"/>
                        </TD>
                        <TD class="{$rowClass}" align="left">
                            <xsl:value-of select="@name"/>
                        </TD>
                    </TR>
                    <xsl:if test="@id = 'LoanInterestRate'">
                        <xsl:for-each select="../../new_rates/new_rate">
                            <TR>
                                <TD class="{$rowClass}" align="right" width="80" style="WHITE-SPACE: nowrap">
                                    <xsl:value-of select="@rate"/>
                                </TD>
                                <TD class="{$rowClass}" align="left">
                                    <xsl:value-of select="@text"/>
                                </TD>
                            </TR>
                        </xsl:for-each>
                    </xsl:if>
                </xsl:for-each>
            </TABLE>
        </xsl:for-each>
    </xsl:template>
</xsl:stylesheet>
