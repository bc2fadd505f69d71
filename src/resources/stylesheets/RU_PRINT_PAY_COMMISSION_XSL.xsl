<?xml version="1.0" encoding="windows-1251"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:key name="fee-by-id" match="/credit/commissions/commission" use="@Id"/>
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1251"/>
                <head>
                    <title>Кредитный калькулятор Vantrel - Комиссионные сборы</title>
                </head>
                <style>
BODY { FONT-FAMILY: Tahoma; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px, 1px, 1px, 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px }
TH.header { COLOR: black; BACKGROUND: #CCCCCC; FONT-FAMILY: Arial; FONT-SIZE: 12px; FONT-WEIGHT: bold; TEXT-ALIGN: center; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result { COLOR: black; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_l { COLOR: black; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_w100 { COLOR: black; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: right; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; WIDTH=100px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_val { COLOR: black; BACKGROUND: #FFFFFF; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_src { COLOR: black; BACKGROUND: #EEE; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; PADDING-TOP: 4px; PADDING-BOTTOM: 4px; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_name { COLOR: black; BACKGROUND: #EEE; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_cval { COLOR: black; BACKGROUND: #FFFFFF; FONT-FAMILY: Tahoma; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 15px; PADDING-RIGHT: 7px; PADDING-BOTTOM: 12px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
P { COLOR: black; FONT-FAMILY: Tahoma; FONT-SIZE: 16px; FONT-WEIGHT: normal; TEXT-ALIGN: left }
</style>
                <body>
                    <children/>
                </body>
            </html>
        </rule>
        <xsl:for-each select="credit">
            <xsl:choose>
                <xsl:when test="not(commissions/commission)">
                    <P>Комиссионные сборы отсутствуют</P>
                </xsl:when>
                <xsl:otherwise>
                    <P>
                        <b>Комиссионные сборы</b>
                    </P>
                    <xsl:for-each select="pay_schedule">
                        <TABLE class="result">
                            <THEAD border="1">
                                <TR>
                                    <TH class="header">
                                        <xsl:text>Дата</xsl:text>
                                        <br/>
                                        <xsl:text>платежа</xsl:text>
                                    </TH>
                                    <TH class="header">Сумма</TH>
                                    <TH class="header">Назначение платежа</TH>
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
                                                            <xsl:text>Удержано из</xsl:text>
                                                            <br/>
                                                            <xsl:text>суммы кредита</xsl:text>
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
                                                <TD class="result_l">Итого</TD>
                                            </TR>
                                        </xsl:when>
                                        <xsl:when test="count(commission) = 1">
                                            <TR>
                                                <TD class="result" align="center">
                                                    <xsl:text>Удержано из</xsl:text>
                                                    <br/>
                                                    <xsl:text>суммы кредита</xsl:text>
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
                                                <TD class="result_l">Итого</TD>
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
        </xsl:for-each>
    </xsl:template>
</xsl:stylesheet>
