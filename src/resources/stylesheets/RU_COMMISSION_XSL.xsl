<?xml version="1.0" encoding="windows-1251"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:template match="/">
        <rule>
            <root/>
            <html>
                <meta http-equiv="Content-Type" content="text/html; charset=windows-1251"/>
                <head>
                    <title>Кредитный калькулятор Vantrel - Комиссионные сборы</title>
                </head>
                <style>
BODY { OVERFLOW: auto; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 8px; BACKGROUND: #FFFFFF; MARGIN: 7px; PADDING: 0px }
TABLE.result { BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; BORDER-COLLAPSE: collapse; PADDING-LEFT: 1px; PADDING-RIGHT: 1px; MARGIN: 0px; WIDTH: 100% }
TD.result_name { COLOR: black; BACKGROUND: #EEE; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 7px; PADDING-RIGHT: 7px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
TD.result_cval { COLOR: black; BACKGROUND: #FFFFFF; FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif; FONT-SIZE: 11px; FONT-WEIGHT: normal; TEXT-ALIGN: left; PADDING-LEFT: 15px; PADDING-RIGHT: 7px; PADDING-BOTTOM: 12px; BORDER-COLOR: #AAAAAA; BORDER-WIDTH: 1px; BORDER-STYLE: solid; WIDTH: noWrap }
</style>
                <body>
                    <children/>
                </body>
            </html>
        </rule>
        <xsl:for-each select="credit/commissions">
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
                                <xsl:text> % от </xsl:text>
                                <xsl:choose>
                                    <xsl:when test="type2/@RelBaseValue = 0">суммы кредита; </xsl:when>
                                    <xsl:when test="type2/@RelBaseValue = 1">остатка основного долга; </xsl:when>
                                    <xsl:when test="type2/@RelBaseValue = 2">суммы текущего платежа по кредиту; </xsl:when>
                                    <xsl:when test="type2/@RelBaseValue = 3">базовой величины кредита; </xsl:when>
                                </xsl:choose>
                                <xsl:if test="type2/@RelMinValue">
                                    <xsl:text>минимум </xsl:text>
                                    <xsl:value-of select="type2/@RelMinValue"/>
                                    <xsl:text> </xsl:text>
                                    <xsl:value-of select="@Currency"/>
                                    <xsl:text>; </xsl:text>
                                </xsl:if>
                                <xsl:if test="type2/@RelMaxValue">
                                    <xsl:text>максимум </xsl:text>
                                    <xsl:value-of select="type2/@RelMaxValue"/>
                                    <xsl:text> </xsl:text>
                                    <xsl:value-of select="@Currency"/>
                                    <xsl:text>; </xsl:text>
                                </xsl:if>
                            </xsl:if>
                            <xsl:text>взимается </xsl:text>
                            <xsl:choose>
                                <xsl:when test="@PaymentPeriod = 0">единовременно </xsl:when>
                                <xsl:when test="@PaymentPeriod = 1">ежемесячно </xsl:when>
                                <xsl:when test="@PaymentPeriod = 2">ежеквартально </xsl:when>
                                <xsl:when test="@PaymentPeriod = 3">каждые полгода </xsl:when>
                                <xsl:when test="@PaymentPeriod = 4">ежегодно </xsl:when>
                            </xsl:choose>
                            <xsl:choose>
                                <xsl:when test="@PaymentPeriod = 0">
                                    <xsl:choose>
                                        <xsl:when test="@PaymentBind = 0">(при выдаче кредита)</xsl:when>
                                        <xsl:when test="@PaymentBind = 1">(до окончания срока кредита)</xsl:when>
                                    </xsl:choose>
                                </xsl:when>
                                <xsl:otherwise>
                                    <xsl:choose>
                                        <xsl:when test="@PaymentBind = 0">(до начала периода)</xsl:when>
                                        <xsl:when test="@PaymentBind = 1">(до окончания периода)</xsl:when>
                                    </xsl:choose>
                                </xsl:otherwise>
                            </xsl:choose>
                            <xsl:if test="@ShortLastPeriod != 0"> с перерасчетом за последний период с неполным количеством месяцев</xsl:if>
                            <xsl:if test="@AddToCreditSize = 1">
                                <xsl:choose>
                                    <xsl:when test="@PaymentPeriod = 0">; платеж включен в сумму кредита</xsl:when>
                                    <xsl:otherwise>; первый платеж включен в сумму кредита</xsl:otherwise>
                                </xsl:choose>
                            </xsl:if>
                            <xsl:text>.</xsl:text>
                        </TD>
                    </TR>
                </xsl:for-each>
            </TABLE>
        </xsl:for-each>
    </xsl:template>
</xsl:stylesheet>
