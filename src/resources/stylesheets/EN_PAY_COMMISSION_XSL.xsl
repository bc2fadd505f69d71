<?xml version="1.0" encoding="windows-1252"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:key name="fee-by-id" match="/credit/commissions/commission" use="@Id"/>
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1252"/>
                <head>
                    <title>Vantrel - Commission fees</title>
                </head>
                <style>
BODY { FONT-FAMILY: Tahoma; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px, 1px, 1px, 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px }
TH.header { COLOR: black; BACKGROUND: #CCCCCC; FONT-FAMILY: Arial; FONT-SIZE: 12px; FONT-WEIGHT: bold; TEXT-ALIGN: center; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result { COLOR: black; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_l { COLOR: black; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_w100 { COLOR: black; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; WIDTH=100px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
</style>
                <body>
                    <children/>
                </body>
            </html>
        </rule>
        <xsl:for-each select="/credit/pay_schedule">
            <TABLE class="result" align="center">
                <THEAD border="1">
                    <TR>
                        <TH class="header">
                            <xsl:text>Payment</xsl:text>
                            <br/>
                            <xsl:text>date</xsl:text>
                        </TH>
                        <TH class="header">Amount</TH>
                        <TH class="header">Details of payment</TH>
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
                                                <xsl:text>Deducted from</xsl:text>
                                                <br/>
                                                <xsl:text>the loan amount</xsl:text>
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
                                        <xsl:text>Deducted from</xsl:text>
                                        <br/>
                                        <xsl:text>the loan amount</xsl:text>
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
    </xsl:template>
</xsl:stylesheet>
