<?xml version="1.0" encoding="windows-1252"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1252"/>
                <head>
                    <title>Vantrel - Report</title>
                </head>
                <style>
BODY { FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px }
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
                    <children/>
                </body>
            </html>
        </rule>
        <xsl:for-each select="credit">
            <xsl:for-each select="out_params">
                <P>
                    <b>Loan terms</b>
                </P>
                <TABLE class="result">
                    <THEAD border="1">
                        <TR>
                            <TH class="header">Condition</TH>
                            <TH class="header">Value</TH>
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
                    <b>Types of fees</b>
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
                                        <xsl:text>; </xsl:text>
                                    </xsl:if>
                                    <xsl:if test="@ValueType = 1">
                                        <xsl:value-of select="type2/@RelValue"/>
                                        <xsl:text> % of </xsl:text>
                                        <xsl:choose>
                                            <xsl:when test="type2/@RelBaseValue = 0">the loan amount; </xsl:when>
                                            <xsl:when test="type2/@RelBaseValue = 1">balance of principal; </xsl:when>
                                            <xsl:when test="type2/@RelBaseValue = 2">amount of current loan payment; </xsl:when>
                                            <xsl:when test="type2/@RelBaseValue = 3">purchase price; </xsl:when>
                                        </xsl:choose>
                                        <xsl:if test="type2/@RelMinValue">
                                            <xsl:text>minimum </xsl:text>
                                            <xsl:value-of select="type2/@RelMinValue"/>
                                            <xsl:text> </xsl:text>
                                            <xsl:value-of select="@Currency"/>
                                            <xsl:text>; </xsl:text>
                                        </xsl:if>
                                        <xsl:if test="type2/@RelMaxValue">
                                            <xsl:text>maximum </xsl:text>
                                            <xsl:value-of select="type2/@RelMaxValue"/>
                                            <xsl:text> </xsl:text>
                                            <xsl:value-of select="@Currency"/>
                                            <xsl:text>; </xsl:text>
                                        </xsl:if>
                                    </xsl:if>
                                    <xsl:text>charge </xsl:text>
                                    <xsl:choose>
                                        <xsl:when test="@PaymentPeriod = 0">onetime </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 1">monthly </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 2">quarterly </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 3">every half a year </xsl:when>
                                        <xsl:when test="@PaymentPeriod = 4">yearly </xsl:when>
                                    </xsl:choose>
                                    <xsl:choose>
                                        <xsl:when test="@PaymentPeriod = 0">
                                            <xsl:choose>
                                                <xsl:when test="@PaymentBind = 0">(when you make a loan)</xsl:when>
                                                <xsl:when test="@PaymentBind = 1">(before the end of the loan)</xsl:when>
                                            </xsl:choose>
                                        </xsl:when>
                                        <xsl:otherwise>
                                            <xsl:choose>
                                                <xsl:when test="@PaymentBind = 0">(prior to the period)</xsl:when>
                                                <xsl:when test="@PaymentBind = 1">(before the end of the period)</xsl:when>
                                            </xsl:choose>
                                        </xsl:otherwise>
                                    </xsl:choose>
                                    <xsl:if test="@ShortLastPeriod != 0"> with recalculation for the last period with an incomplete quantity of months</xsl:if>
                                    <xsl:if test="@AddToCreditSize = 1">
                                        <xsl:choose>
                                            <xsl:when test="@PaymentPeriod = 0">; payment is included in the loan amount</xsl:when>
                                            <xsl:otherwise>; the first payment is included in the loan amount</xsl:otherwise>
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
        </xsl:for-each>
    </xsl:template>
</xsl:stylesheet>
