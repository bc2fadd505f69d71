#!/usr/bin/env python3
"""Writes the report stylesheets and the message-page style sheet of Vantrel.

Every report is an XSLT 1.0 stylesheet, one per report and interface language, stored in
src/resources/stylesheets/ and embedded into the program under its file name without extension
(EN_RESULT_XSL, RU_PAY_SHEDULE_XSL, ...). The four language variants of a report must stay
identical in structure, so each report is described here once, as a tree built from the
vocabulary of a language; only the texts and the code page change between the languages.

    scripts/generate-stylesheets.py          rewrite the files
    scripts/generate-stylesheets.py --check  exit 1 when a checked-in file differs

Standard library only.
"""

import argparse
import pathlib
import sys

# ---------------------------------------------------------------------------------------------
# Glossary: one word per notion, shared by all reports. The window and dialog translations use
# the same words, so that a caption, a report heading and a table column agree.
# Columns: English, French, German, Russian.
# ---------------------------------------------------------------------------------------------
GLOSSARY = {
    "loan": ("loan", "prêt", "Kredit", "кредит"),
    "loan terms": ("Loan terms", "Conditions du prêt", "Kreditbedingungen", "Условия кредита"),
    "purchase price": ("Purchase price", "Prix d'achat", "Kaufpreis", "Базовая величина"),
    "purchase price (variant column)": (
        "Purchase price", "Prix d'achat", "Kaufpreis", "Целевая величина"),
    "down payment": ("Down payment", "Apport personnel", "Anzahlung", "Первоначальный взнос"),
    "loan amount": ("Loan amount", "Montant du prêt", "Kreditbetrag", "Сумма кредита"),
    "loan term": ("Loan term", "Durée du prêt", "Laufzeit", "Срок погашения кредита"),
    "months": ("months", "mois", "Monate", "мес."),
    "annual interest rate": (
        "Annual interest rate", "Taux d'intérêt annuel", "Sollzins p. a.",
        "Годовая процентная ставка"),
    "effective interest rate": (
        "Effective interest rate", "Taux effectif global", "Effektiver Jahreszins",
        "Эффективная процентная ставка"),
    "annuity payment": (
        "annuity payment", "mensualité", "Annuitätenrate", "аннуитетный платеж"),
    "loan payment": ("loan payment", "échéance", "Kreditrate", "платеж по кредиту"),
    "repayment of principal": (
        "Repayment of principal", "Remboursement du capital", "Tilgung",
        "Погашение основного долга"),
    "interest": ("Interest", "Intérêts", "Zinsen", "Проценты"),
    "balance of principal": (
        "Balance of principal", "Capital restant dû", "Restschuld", "Остаток основного долга"),
    "commission fees": ("Commission fees", "Commissions", "Gebühren", "Комиссионные сборы"),
    "commission fee": ("Commission fee", "Commission", "Gebühr", "Комиссия"),
    "types of fees": ("Types of fees", "Types de commissions", "Gebührenarten", "Виды комиссий"),
    "repayment schedule": (
        "Loan repayment schedule", "Échéancier de remboursement", "Tilgungsplan",
        "График погашения кредита"),
    "repayment options": (
        "Loan repayment options", "Variantes de remboursement", "Tilgungsvarianten",
        "Варианты погашения кредита"),
    "payment date": ("Payment date", "Date d'échéance", "Zahltag", "Дата платежа"),
    "total payment": ("Total payment", "Total à payer", "Gesamtzahlung", "Общая сумма платежа"),
    "total amount of payments": (
        "Total amount of payments", "Total des paiements", "Zahlungen gesamt",
        "Общая сумма выплат"),
    "total loan cost": (
        "Total loan cost", "Coût total du crédit", "Gesamtkosten des Kredits",
        "Стоимость кредита"),
    "total (row)": ("Total", "Total", "Summe", "Итого"),
    "amount": ("Amount", "Montant", "Betrag", "Сумма"),
    "details of payment": (
        "Details of payment", "Objet du paiement", "Verwendungszweck", "Назначение платежа"),
    "report": ("Report", "Rapport", "Bericht", "Отчет"),
    "once": ("onetime", "en une fois", "einmalig", "единовременно"),
    "monthly": ("monthly", "mensuellement", "monatlich", "ежемесячно"),
    "quarterly": ("quarterly", "trimestriellement", "vierteljährlich", "ежеквартально"),
    "half-yearly": (
        "every half a year", "semestriellement", "halbjährlich", "каждые полгода"),
    "yearly": ("yearly", "annuellement", "jährlich", "ежегодно"),
    "prior to the period": (
        "prior to the period", "avant le début de la période", "vor Beginn der Periode",
        "до начала периода"),
    "before the end of the period": (
        "before the end of the period", "avant la fin de la période", "vor Ende der Periode",
        "до окончания периода"),
    "when the loan is granted": (
        "when you make a loan", "à l'octroi du prêt", "bei Kreditvergabe",
        "при выдаче кредита"),
    "before the end of the loan": (
        "before the end of the loan", "avant la fin du prêt", "vor Ende der Laufzeit",
        "до окончания срока кредита"),
    "rate (column)": ("Rate (%)", "Taux (%)", "Sollzins (%)", "Ставка (%)"),
    # Repayment types, for the windows (the reports take them from the loan document).
    "annuity type": ("Annuity", "Échéances constantes", "Annuitätentilgung",
                     "Аннуитетные платежи"),
    "differential type": ("Differential", "Amortissement constant", "Ratentilgung",
                          "Дифференцированные платежи"),
    "lump-sum type": ("Lump-sum", "Remboursement in fine", "Endfällige Tilgung",
                      "Единовременное погашение"),
    "interest-only type": ("Interests only", "Intérêts seuls", "Nur Zinsen",
                           "Только проценты"),
}

LANGUAGE_ORDER = ("EN", "FR", "DE", "RU")


def term(notion, language):
    """The glossary word for `notion` in `language`."""
    return GLOSSARY[notion][LANGUAGE_ORDER.index(language)]


# ---------------------------------------------------------------------------------------------
# Vocabulary of each language. A tuple is a heading written on several lines (line breaks
# between the pieces). Pieces that begin or end with a blank keep it: the fee description is
# assembled from them.
# ---------------------------------------------------------------------------------------------


def english():
    g = lambda notion: term(notion, "EN")
    return {
        "code_page": "windows-1252",
        "title_prefix": "Vantrel - ",
        "title_result": "Loan conditions",
        "title_commission": g("commission fees"),
        "title_schedule": g("repayment schedule"),
        "title_variants": g("repayment options"),
        "title_report": g("report"),
        "head_loan_terms": g("loan terms"),
        "head_fee_types": g("types of fees"),
        "head_schedule": g("repayment schedule"),
        "head_fees": g("commission fees"),
        "no_fees": "Commission fees are absent",
        "col_condition": "Condition",
        "col_value": "Value",
        "col_order": "№",
        "col_pay_date": ("Payment", "date"),
        "col_repayment": g("repayment of principal"),
        "col_interest": g("interest"),
        "col_loan_payment": "Total loan payment",
        "col_fees": g("commission fees"),
        "col_total_payment": g("total payment"),
        "col_balance": "Balance",
        "total": g("total (row)"),
        "col_amount": g("amount"),
        "col_details": g("details of payment"),
        "deducted": ("Deducted from", "the loan amount"),
        "var_term": "Loan repayment term (months)",
        "var_annuity": "Size of the annuity payment",
        "var_price": g("purchase price (variant column)"),
        "var_down": g("down payment"),
        "var_loan_amount": g("loan amount"),
        "var_monthly_principal": "Monthly repayment of principal",
        "var_total_interest": "Total interest",
        "var_total_loan_payment": "Total loan payment",
        "var_total_fees": "Total commission fees",
        "var_total_payment": g("total payment"),
        "var_total_cost": g("total loan cost"),
        "var_effective_rate": g("effective interest rate") + " (%)",
        "fee_sep": "; ",
        "fee_percent_of": " % of ",
        "fee_base": ("the loan amount; ", "balance of principal; ",
                     "amount of current loan payment; ", "purchase price; "),
        "fee_min": "minimum ",
        "fee_max": "maximum ",
        "fee_charge": "charge ",
        "fee_period": tuple(g(p) + " " for p in
                            ("once", "monthly", "quarterly", "half-yearly", "yearly")),
        "fee_bind_once": ("(" + g("when the loan is granted") + ")",
                          "(" + g("before the end of the loan") + ")"),
        "fee_bind_period": ("(" + g("prior to the period") + ")",
                            "(" + g("before the end of the period") + ")"),
        "fee_short_last":
            " with recalculation for the last period with an incomplete quantity of months",
        "fee_financed_once": "; payment is included in the loan amount",
        "fee_financed_first": "; the first payment is included in the loan amount",
        "fee_end": ".",
    }


def french():
    g = lambda notion: term(notion, "FR")
    return {
        "code_page": "windows-1252",
        "title_prefix": "Vantrel - ",
        "title_result": g("loan terms"),
        "title_commission": g("commission fees"),
        "title_schedule": g("repayment schedule"),
        "title_variants": g("repayment options"),
        "title_report": g("report"),
        "head_loan_terms": g("loan terms"),
        "head_fee_types": g("types of fees"),
        "head_schedule": g("repayment schedule"),
        "head_fees": g("commission fees"),
        "no_fees": "Aucune commission",
        "col_condition": "Condition",
        "col_value": "Valeur",
        "col_order": "№",
        "col_pay_date": ("Date", "d'échéance"),
        "col_repayment": g("repayment of principal"),
        "col_interest": g("interest"),
        "col_loan_payment": "Montant de l'échéance",
        "col_fees": g("commission fees"),
        "col_total_payment": g("total payment"),
        "col_balance": g("balance of principal"),
        "total": g("total (row)"),
        "col_amount": g("amount"),
        "col_details": g("details of payment"),
        "deducted": ("Retenu sur", "le montant du prêt"),
        "var_term": g("loan term") + " (mois)",
        "var_annuity": "Montant de la mensualité",
        "var_price": g("purchase price (variant column)"),
        "var_down": g("down payment"),
        "var_loan_amount": g("loan amount"),
        "var_monthly_principal": "Remboursement mensuel du capital",
        "var_total_interest": "Total des intérêts",
        "var_total_loan_payment": "Total des échéances",
        "var_total_fees": "Total des commissions",
        "var_total_payment": g("total amount of payments"),
        "var_total_cost": g("total loan cost"),
        "var_effective_rate": g("effective interest rate") + " (%)",
        "fee_sep": " ; ",
        "fee_percent_of": " % ",
        "fee_base": ("du montant du prêt ; ", "du capital restant dû ; ",
                     "de l'échéance en cours ; ", "du prix d'achat ; "),
        "fee_min": "minimum ",
        "fee_max": "maximum ",
        "fee_charge": "payable ",
        "fee_period": tuple(g(p) + " " for p in
                            ("once", "monthly", "quarterly", "half-yearly", "yearly")),
        "fee_bind_once": ("(" + g("when the loan is granted") + ")",
                          "(" + g("before the end of the loan") + ")"),
        "fee_bind_period": ("(" + g("prior to the period") + ")",
                            "(" + g("before the end of the period") + ")"),
        "fee_short_last": " avec recalcul au prorata des mois pour une dernière période incomplète",
        "fee_financed_once": " ; paiement inclus dans le montant du prêt",
        "fee_financed_first": " ; premier paiement inclus dans le montant du prêt",
        "fee_end": ".",
    }


def german():
    g = lambda notion: term(notion, "DE")
    return {
        "code_page": "windows-1252",
        "title_prefix": "Vantrel - ",
        "title_result": g("loan terms"),
        "title_commission": g("commission fees"),
        "title_schedule": g("repayment schedule"),
        "title_variants": g("repayment options"),
        "title_report": g("report"),
        "head_loan_terms": g("loan terms"),
        "head_fee_types": g("types of fees"),
        "head_schedule": g("repayment schedule"),
        "head_fees": g("commission fees"),
        "no_fees": "Keine Gebühren",
        "col_condition": "Bedingung",
        "col_value": "Wert",
        "col_order": "№",
        # "Zahltag" is short enough for one line.
        "col_pay_date": (g("payment date"),),
        "col_repayment": g("repayment of principal"),
        "col_interest": g("interest"),
        "col_loan_payment": g("loan payment"),
        "col_fees": g("commission fees"),
        "col_total_payment": g("total payment"),
        "col_balance": g("balance of principal"),
        "total": g("total (row)"),
        "col_amount": g("amount"),
        "col_details": g("details of payment"),
        "deducted": ("Einbehalten vom", "Kreditbetrag"),
        "var_term": g("loan term") + " (Monate)",
        "var_annuity": "Höhe der Annuitätenrate",
        "var_price": g("purchase price (variant column)"),
        "var_down": g("down payment"),
        "var_loan_amount": g("loan amount"),
        "var_monthly_principal": "Monatliche Tilgung",
        "var_total_interest": "Zinsen gesamt",
        "var_total_loan_payment": "Kreditraten gesamt",
        "var_total_fees": "Gebühren gesamt",
        "var_total_payment": g("total amount of payments"),
        "var_total_cost": g("total loan cost"),
        "var_effective_rate": g("effective interest rate") + " (%)",
        "fee_sep": "; ",
        "fee_percent_of": " % ",
        "fee_base": ("des Kreditbetrags; ", "der Restschuld; ", "der laufenden Kreditrate; ",
                     "des Kaufpreises; "),
        "fee_min": "mindestens ",
        "fee_max": "höchstens ",
        "fee_charge": "zahlbar ",
        "fee_period": tuple(g(p) + " " for p in
                            ("once", "monthly", "quarterly", "half-yearly", "yearly")),
        "fee_bind_once": ("(" + g("when the loan is granted") + ")",
                          "(" + g("before the end of the loan") + ")"),
        "fee_bind_period": ("(" + g("prior to the period") + ")",
                            "(" + g("before the end of the period") + ")"),
        "fee_short_last": " mit anteiliger Neuberechnung für eine unvollständige letzte Periode",
        "fee_financed_once": "; die Zahlung ist im Kreditbetrag enthalten",
        "fee_financed_first": "; die erste Zahlung ist im Kreditbetrag enthalten",
        "fee_end": ".",
    }


def russian():
    g = lambda notion: term(notion, "RU")
    return {
        "code_page": "windows-1251",
        "title_prefix": "Кредитный калькулятор Vantrel - ",
        "title_result": g("loan terms"),
        "title_commission": g("commission fees"),
        "title_schedule": g("repayment schedule"),
        "title_variants": g("repayment options"),
        "title_report": g("report"),
        "head_loan_terms": g("loan terms"),
        "head_fee_types": g("types of fees"),
        "head_schedule": g("repayment schedule"),
        "head_fees": g("commission fees"),
        "no_fees": "Комиссионные сборы отсутствуют",
        "col_condition": "Условие",
        "col_value": "Значение",
        "col_order": "№",
        "col_pay_date": ("Дата", "платежа"),
        "col_repayment": g("repayment of principal"),
        "col_interest": g("interest"),
        "col_loan_payment": "Платеж по кредиту",
        "col_fees": g("commission fees"),
        "col_total_payment": g("total payment"),
        "col_balance": g("balance of principal"),
        "total": g("total (row)"),
        "col_amount": g("amount"),
        "col_details": g("details of payment"),
        "deducted": ("Удержано из", "суммы кредита"),
        "var_term": g("loan term") + " (мес.)",
        "var_annuity": "Величина аннуитетного платежа",
        "var_price": g("purchase price (variant column)"),
        "var_down": g("down payment"),
        "var_loan_amount": g("loan amount"),
        "var_monthly_principal": "Ежемесячное погашение основного долга",
        "var_total_interest": "Сумма процентов",
        "var_total_loan_payment": "Сумма платежей по кредиту",
        "var_total_fees": "Сумма комиссионных сборов",
        "var_total_payment": g("total amount of payments"),
        "var_total_cost": g("total loan cost"),
        "var_effective_rate": g("effective interest rate") + " (%)",
        "fee_sep": "; ",
        "fee_percent_of": " % от ",
        "fee_base": ("суммы кредита; ", "остатка основного долга; ",
                     "суммы текущего платежа по кредиту; ", "базовой величины кредита; "),
        "fee_min": "минимум ",
        "fee_max": "максимум ",
        "fee_charge": "взимается ",
        "fee_period": tuple(g(p) + " " for p in
                            ("once", "monthly", "quarterly", "half-yearly", "yearly")),
        "fee_bind_once": ("(" + g("when the loan is granted") + ")",
                          "(" + g("before the end of the loan") + ")"),
        "fee_bind_period": ("(" + g("prior to the period") + ")",
                            "(" + g("before the end of the period") + ")"),
        "fee_short_last": " с перерасчетом за последний период с неполным количеством месяцев",
        "fee_financed_once": "; платеж включен в сумму кредита",
        "fee_financed_first": "; первый платеж включен в сумму кредита",
        "fee_end": ".",
    }


LANGUAGES = {"EN": english(), "FR": french(), "DE": german(), "RU": russian()}


# The early repayment page: the words of its headings and columns, added to each language.
EARLY_REPAYMENT_WORDS = {
    "EN": {
        "title_early": "Early repayment",
        "head_extras": "Extra repayments",
        "head_compare": "Without and with extra repayments",
        "head_saved": "What the extra repayments save",
        "head_early_schedule": "Repayment schedule with extra repayments",
        "col_without": ("Without extra", "repayments"),
        "col_with": ("With extra", "repayments"),
        "col_extra": ("Extra", "repayment"),
        "col_date": "Date",
        "col_repeat": "Repeat",
        "col_aim": "Aim",
    },
    "FR": {
        "title_early": "Remboursement anticipé",
        "head_extras": "Remboursements anticipés",
        "head_compare": "Sans et avec remboursements anticipés",
        "head_saved": "Ce que les remboursements anticipés font économiser",
        "head_early_schedule": "Échéancier avec remboursements anticipés",
        "col_without": ("Sans remboursements", "anticipés"),
        "col_with": ("Avec remboursements", "anticipés"),
        "col_extra": ("Remboursement", "anticipé"),
        "col_date": "Date",
        "col_repeat": "Répétition",
        "col_aim": "Objectif",
    },
    "DE": {
        "title_early": "Sondertilgung",
        "head_extras": "Sondertilgungen",
        "head_compare": "Ohne und mit Sondertilgungen",
        "head_saved": "Was die Sondertilgungen einsparen",
        "head_early_schedule": "Tilgungsplan mit Sondertilgungen",
        "col_without": ("Ohne", "Sondertilgungen"),
        "col_with": ("Mit", "Sondertilgungen"),
        "col_extra": "Sondertilgung",
        "col_date": "Datum",
        "col_repeat": "Wiederholung",
        "col_aim": "Ziel",
    },
    "RU": {
        "title_early": "Досрочное погашение",
        "head_extras": "Досрочные погашения",
        "head_compare": "Без досрочных погашений и с ними",
        "head_saved": "Экономия от досрочных погашений",
        "head_early_schedule": "График погашения с досрочными погашениями",
        "col_without": ("Без досрочных", "погашений"),
        "col_with": ("С досрочными", "погашениями"),
        "col_extra": ("Досрочное", "погашение"),
        "col_date": "Дата",
        "col_repeat": "Периодичность",
        "col_aim": "Цель",
    },
}
for _language, _words in EARLY_REPAYMENT_WORDS.items():
    LANGUAGES[_language].update(_words)

# The rate column of the schedule of a loan whose rate changes.
for _language in LANGUAGE_ORDER:
    LANGUAGES[_language]["col_rate"] = term("rate (column)", _language)

# The comparison of offers: its title and the headings of its table, added to each language.
COMPARE_WORDS = {
    "EN": {"title_compare": "Comparison of offers", "col_figure": "Figure",
           "row_not_compared": "Not compared"},
    "FR": {"title_compare": "Comparaison des offres", "col_figure": "Élément",
           "row_not_compared": "Non comparée"},
    "DE": {"title_compare": "Angebotsvergleich", "col_figure": "Kennzahl",
           "row_not_compared": "Nicht verglichen"},
    "RU": {"title_compare": "Сравнение предложений", "col_figure": "Показатель",
           "row_not_compared": "Не сравнивается"},
}
for _language, _words in COMPARE_WORDS.items():
    LANGUAGES[_language].update(_words)

# The fee blocks under the comparison: the heading before an offer's name and the note on the
# fee marked in each block.
COMPARE_FEE_WORDS = {
    "EN": {"offer_fees_heading": "Fees and the effective rate: ",
           "note_largest_fee": "Bold: the fee that adds most to the offer's effective rate."},
    "FR": {"offer_fees_heading": "Commissions et taux effectif global : ",
           "note_largest_fee": "En gras : la commission qui alourdit le plus le taux effectif "
                               "global de l'offre."},
    "DE": {"offer_fees_heading": "Gebühren und effektiver Jahreszins: ",
           "note_largest_fee": "Fett: die Gebühr, die den effektiven Jahreszins des Angebots "
                               "am stärksten erhöht."},
    "RU": {"offer_fees_heading": "Комиссии и эффективная ставка: ",
           "note_largest_fee": "Жирным шрифтом выделена комиссия, которая больше всего "
                               "увеличивает эффективную ставку предложения."},
}
for _language, _words in COMPARE_FEE_WORDS.items():
    LANGUAGES[_language].update(_words)

# Characters a code page lacks are written as character references; only these may occur.
ALLOWED_REFERENCES = {"№"}

# ---------------------------------------------------------------------------------------------
# Style rules. A rule has the same declarations wherever it appears; BODY and TABLE.result come
# in a scrolling / full-width form for the two small views of the loan-terms tab.
# ---------------------------------------------------------------------------------------------

# Tahoma and Arial are rare on Linux desktops; without a fallback of their own the pages would be
# set in the browser's serif default. The fallbacks keep the view, print, an exported page in a
# browser and the word processor on the same sans-serif faces.
_TAHOMA = 'FONT-FAMILY: Tahoma, "DejaVu Sans", sans-serif'
_ARIAL = 'FONT-FAMILY: Arial, "Liberation Sans", "DejaVu Sans", sans-serif'
_BODY = [_TAHOMA, "FONT-SIZE: 8px", "BACKGROUND: #FFFFFF", "MARGIN: 7px",
         "PADDING: 0px"]
# One width for all four sides: browsers drop a comma-separated list and draw their 3 px default.
_TABLE = ["BORDER-COLOR: #AAAAAA", "BORDER-WIDTH: 1px", "BORDER-STYLE: solid",
          "BORDER-COLLAPSE: collapse", "PADDING-LEFT: 1px", "PADDING-RIGHT: 1px", "MARGIN: 0px"]
_TD_RESULT = ["COLOR: black", _TAHOMA, "FONT-SIZE: 11px", "FONT-WEIGHT: normal",
              "TEXT-ALIGN: right", "PADDING-LEFT: 7px", "PADDING-RIGHT: 7px",
              "BORDER-COLOR: #AAAAAA", "BORDER-WIDTH: 1px", "BORDER-STYLE: solid",
              "WIDTH: noWrap"]
_TD_RESULT_VAL = ["COLOR: black", "BACKGROUND: #FFFFFF", _TAHOMA, "FONT-SIZE: 11px",
                  "FONT-WEIGHT: normal", "PADDING-TOP: 4px", "PADDING-BOTTOM: 4px",
                  "PADDING-LEFT: 7px", "PADDING-RIGHT: 7px", "BORDER-COLOR: #AAAAAA",
                  "BORDER-WIDTH: 1px", "BORDER-STYLE: solid", "WIDTH: noWrap"]


# Amounts, dates and order numbers stay on one line; the table grows instead.
_NO_WRAP = "WHITE-SPACE: nowrap"


def _replace(declarations, old, new):
    return [new if d == old else d for d in declarations]


def _insert_after(declarations, anchor, new):
    i = declarations.index(anchor) + 1
    return declarations[:i] + [new] + declarations[i:]


RULES = {
    "BODY/scrolling": ("BODY", ["OVERFLOW: auto"] + _BODY),
    "BODY": ("BODY", _BODY),
    "TABLE.result/full": ("TABLE.result", _TABLE + ["WIDTH: 100%"]),
    "TABLE.result": ("TABLE.result", _TABLE),
    "TABLE.result_cms": ("TABLE.result_cms", _TABLE),
    "TR": ("TABLE.result TBODY TR", ["BACKGROUND: #ffffff"]),
    "TR.hover": ("TABLE.result TBODY TR.hover", ["BACKGROUND: #E0E0E0"]),
    "TH.header": ("TH.header", [
        "COLOR: black", "BACKGROUND: #CCCCCC", _ARIAL, "FONT-SIZE: 12px",
        "FONT-WEIGHT: bold", "TEXT-ALIGN: center", "PADDING-LEFT: 7px", "PADDING-RIGHT: 7px",
        "BORDER-COLOR: #AAAAAA", "BORDER-WIDTH: 1px", "BORDER-STYLE: solid", "WIDTH: noWrap"]),
    "TD.result": ("TD.result", _TD_RESULT + [_NO_WRAP]),
    # "WIDTH=100px" is the house style as written (browsers skip it, like "WIDTH: noWrap").
    "TD.result_w100": ("TD.result_w100",
                       _insert_after(_TD_RESULT, "PADDING-RIGHT: 7px", "WIDTH=100px") + [_NO_WRAP]),
    "TD.result_l": ("TD.result_l", _replace(_TD_RESULT, "TEXT-ALIGN: right", "TEXT-ALIGN: left")),
    "TD.result_val": ("TD.result_val", _TD_RESULT_VAL),
    "TD.result_src": ("TD.result_src",
                      _replace(_TD_RESULT_VAL, "BACKGROUND: #FFFFFF", "BACKGROUND: #EEE")),
    "TD.result_name": ("TD.result_name", [
        "COLOR: black", "BACKGROUND: #EEE", _TAHOMA, "FONT-SIZE: 11px",
        "FONT-WEIGHT: normal", "TEXT-ALIGN: left", "PADDING-LEFT: 7px", "PADDING-RIGHT: 7px",
        "BORDER-COLOR: #AAAAAA", "BORDER-WIDTH: 1px", "BORDER-STYLE: solid", "WIDTH: noWrap"]),
    "TD.result_cval": ("TD.result_cval", [
        "COLOR: black", "BACKGROUND: #FFFFFF", _TAHOMA, "FONT-SIZE: 11px",
        "FONT-WEIGHT: normal", "TEXT-ALIGN: left", "PADDING-LEFT: 15px", "PADDING-RIGHT: 7px",
        "PADDING-BOTTOM: 12px", "BORDER-COLOR: #AAAAAA", "BORDER-WIDTH: 1px",
        "BORDER-STYLE: solid", "WIDTH: noWrap"]),
    "P": ("P", ["COLOR: black", _TAHOMA, "FONT-SIZE: 16px", "FONT-WEIGHT: normal",
                "TEXT-ALIGN: left"]),
}

_ABOUT_TD_NAME = ["COLOR: black", "BACKGROUND: #FFFFFF", _TAHOMA, "FONT-SIZE: 11px",
                  "FONT-WEIGHT: normal", "TEXT-ALIGN: left", "PADDING-LEFT: 7px",
                  "PADDING-RIGHT: 7px", "BORDER-COLOR: #FFFFFF", "BORDER-WIDTH: 1px",
                  "BORDER-STYLE: solid", "WIDTH: noWrap"]

# The style sheet of the pages the program writes itself (error, no-fees notice, About).
ABOUT_RULES = [
    ("BODY", [_TAHOMA, "FONT-SIZE: 8px", "BACKGROUND: #FFFFFF"]),
    ("TABLE.result", ["BORDER-COLOR: #FFFFFF", "BORDER: 0px", "BORDER-STYLE: solid",
                      "BORDER-COLLAPSE: collapse", "PADDING-LEFT: 1px", "PADDING-RIGHT: 1px",
                      "MARGIN: 0px"]),
    ("TD.header", ["COLOR: black", "BACKGROUND: #CCCCCC", _ARIAL, "FONT-SIZE: 11px",
                   "FONT-WEIGHT: bold", "TEXT-ALIGN: center", "PADDING-LEFT: 7px",
                   "PADDING-RIGHT: 7px", "BORDER-COLOR: #AAAAAA", "BORDER-WIDTH: 1px",
                   "BORDER-STYLE: solid", "WIDTH: noWrap"]),
    ("TD.result_name", _ABOUT_TD_NAME),
    ("TD.result_val", _replace(_replace(_ABOUT_TD_NAME, "TEXT-ALIGN: left", "TEXT-ALIGN: right"),
                               "BORDER-COLOR: #FFFFFF", "BORDER-COLOR: #AAAAAA")),
]


def css_text(rules):
    return "".join(f"{selector} {{ {'; '.join(declarations)} }}\n"
                   for selector, declarations in rules)


# Highlights the row under the pointer in tables of class "result" (not "result_cms", whose
# rows belong to a print section that should stay plain). Written for old script engines too:
# no "--" (the text is emitted inside a comment), attachEvent where addEventListener is missing.
HOVER_SCRIPT = """<!--
function getAncestorWithNodeName(node, name) {
    var current = node.parentNode;
    while (current && (!current.nodeName || current.nodeName.toUpperCase() != name)) {
        current = current.parentNode;
    }
    return current;
}
function rtAddMouseEvents(row) {
    row.onmouseover = function () {
        this.className += " hover";
    };
    row.onmouseout = function () {
        this.className = this.className.replace(/\\s*\\bhover\\b/g, "");
    };
}
function tableRuler() {
    if (!document.getElementsByTagName) {
        return;
    }
    var tables = document.getElementsByTagName("table");
    for (var i = 0; i < tables.length; i++) {
        var table = tables[i];
        if (table.className != "result") {
            continue;
        }
        var rows = table.getElementsByTagName("tr");
        for (var j = 0; j < rows.length; j++) {
            var row = rows[j];
            if (row.parentNode && row.parentNode.nodeName.toUpperCase() == "TBODY" &&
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
//-->"""

# ---------------------------------------------------------------------------------------------
# A small tree of the stylesheet, serialised with indentation. Literal text that would not
# survive whitespace stripping (blanks at its ends next to other nodes) goes into xsl:text, so
# the only whitespace-only text in a stylesheet is indentation, which XSLT drops.
# ---------------------------------------------------------------------------------------------


class Text:
    def __init__(self, text):
        self.text = text


class El:
    def __init__(self, tag, attrs=None, *children):
        self.tag = tag
        self.attrs = attrs or {}
        self.children = list(_flatten(children))


def _flatten(items):
    for item in items:
        if item is None:
            continue
        if isinstance(item, (list, tuple)):
            yield from _flatten(item)
        elif isinstance(item, str):
            yield Text(item)
        else:
            yield item


def _escape_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _escape_attr(text):
    return _escape_text(text).replace('"', "&quot;")


def serialise(node, depth=0):
    pad = "    " * depth
    if isinstance(node, Text):
        return [f"{pad}<xsl:text>{_escape_text(node.text)}</xsl:text>"]
    attrs = "".join(f' {k}="{_escape_attr(v)}"' for k, v in node.attrs.items())
    if not node.children:
        return [f"{pad}<{node.tag}{attrs}/>"]
    if len(node.children) == 1 and isinstance(node.children[0], Text) and \
            node.children[0].text.strip():
        return [f"{pad}<{node.tag}{attrs}>{_escape_text(node.children[0].text)}</{node.tag}>"]
    lines = [f"{pad}<{node.tag}{attrs}>"]
    for child in node.children:
        lines += serialise(child, depth + 1)
    lines.append(f"{pad}</{node.tag}>")
    return lines


# XSLT instructions.
def value_of(select):
    return El("xsl:value-of", {"select": select})


def for_each(select, *body):
    return El("xsl:for-each", {"select": select}, *body)


def if_(test, *body):
    return El("xsl:if", {"test": test}, *body)


def when(test, *body):
    return El("xsl:when", {"test": test}, *body)


def otherwise(*body):
    return El("xsl:otherwise", None, *body)


def choose(*branches):
    return El("xsl:choose", None, *branches)


def variable(name, select):
    return El("xsl:variable", {"name": name, "select": select})


def variable_of(name, *body):
    return El("xsl:variable", {"name": name}, *body)


# HTML pieces.
def tr(*cells, **attrs):
    return El("TR", attrs, *cells)


def td(cls, *content, **attrs):
    return El("TD", {"class": cls, **attrs}, *content)


def th(lines):
    return El("TH", {"class": "header"}, multiline(lines))


def bold(*content):
    return El("b", None, *content)


def paragraph(*content):
    return El("P", None, *content)


def multiline(lines):
    """A heading of one or more lines, separated by line breaks."""
    if isinstance(lines, str):
        lines = (lines,)
    pieces = []
    for i, line in enumerate(lines):
        if i:
            pieces.append(El("br"))
        pieces.append(Text(line))
    return pieces


def thead(*headings):
    return El("THEAD", {"border": "1"}, tr(*headings))


def table(cls, centred, *content):
    attrs = {"class": cls}
    if centred:
        # The class rule's "MARGIN: 0px" outranks align="center" in browsers; the inline margins
        # outrank the class rule, and the word processor reads the attribute.
        attrs["align"] = "center"
        attrs["style"] = "MARGIN-LEFT: auto; MARGIN-RIGHT: auto"
    return El("TABLE", attrs, *content)


def value_cell(row_class, select):
    """The value of a loan term: right-aligned and on one line, at least 80 px wide."""
    return td(row_class, value_of(select), align="right", width="80", style=_NO_WRAP)


def row_class_by_position():
    """Rows 1 to 8 of the loan terms are the inputs (grey), the rest are results (white)."""
    return variable_of("rowClass",
                       choose(when("position() < 9", Text("result_src")),
                              otherwise(Text("result_val"))))


# ---------------------------------------------------------------------------------------------
# Report bodies.
# ---------------------------------------------------------------------------------------------


def fee_description(v):
    """The one-line description of a `commission` element, e.g. "1.00 % of balance of
    principal; maximum 500.00 USD; charge yearly (prior to the period)."."""

    def bound(attribute, word):
        return if_(f"type2/@{attribute}", Text(word), value_of(f"type2/@{attribute}"), Text(" "),
                   value_of("@Currency"), Text(v["fee_sep"]))

    def by_value(select, texts):
        return choose(*[when(f"{select} = {i}", Text(t)) for i, t in enumerate(texts)])

    return [
        if_("@ValueType = 0", value_of("type1/@AbsValue"), Text(" "), value_of("@Currency"),
            Text(v["fee_sep"])),
        if_("@ValueType = 1", value_of("type2/@RelValue"), Text(v["fee_percent_of"]),
            by_value("type2/@RelBaseValue", v["fee_base"]), bound("RelMinValue", v["fee_min"]),
            bound("RelMaxValue", v["fee_max"])),
        Text(v["fee_charge"]),
        by_value("@PaymentPeriod", v["fee_period"]),
        choose(when("@PaymentPeriod = 0", by_value("@PaymentBind", v["fee_bind_once"])),
               otherwise(by_value("@PaymentBind", v["fee_bind_period"]))),
        if_("@ShortLastPeriod != 0", Text(v["fee_short_last"])),
        if_("@AddToCreditSize = 1",
            choose(when("@PaymentPeriod = 0", Text(v["fee_financed_once"])),
                   otherwise(Text(v["fee_financed_first"])))),
        Text(v["fee_end"]),
    ]


def fee_table(v):
    """In the context of `commissions`: a name row and a description row per fee."""
    return table("result", False,
                 for_each("commission",
                          tr(td("result_name", value_of("@Name"))),
                          tr(td("result_cval", fee_description(v)))))


def schedule_table(v, centred):
    """In the context of `pay_schedule`: the schedule with group totals and the totals row."""
    amounts = ("@repayment", "@interest", "@loan_repayment", "@commission", "@outpayments")
    return table(
        "result", centred,
        thead(th(v["col_order"]), th(v["col_pay_date"]), th(v["col_repayment"]),
              th(v["col_interest"]), th(v["col_loan_payment"]), th(v["col_fees"]),
              th(v["col_total_payment"]), th(v["col_balance"]),
              if_("payment/@rate", th(v["col_rate"]))),
        El("TBODY", None, for_each(
            "payment",
            choose(
                when("position() = last()",
                     tr(td("result", bold(Text(v["total"])), colspan="2"),
                        [td("result_w100", bold(value_of(a))) for a in amounts],
                        td("result_w100"), rate_cell())),
                when("@int_total",
                     tr(td("result_w100", value_of("@int_total"), colspan="2"),
                        [td("result_w100", value_of(a)) for a in amounts],
                        td("result_w100"), rate_cell(),
                        style="BACKGROUND: #E6E6E6;")),
                otherwise(
                    tr(td("result", value_of("@order")), td("result", value_of("@date")),
                       [td("result_w100", value_of(a)) for a in amounts + ("@loan_balance",)],
                       rate_cell()))))))


def rate_cell():
    """The rate of a payment, only in the schedule of a loan whose rate changes (its rows carry a
    rate, empty for row 0 and the totals); bold on the rows whose period a change reached."""
    return if_("@rate", td("result_w100", choose(when("@rate_changed", bold(value_of("@rate"))),
                                                 otherwise(value_of("@rate")))))


def new_rate_rows(value_first):
    """Under the loan's rate, in the context of its `param`: one row per change of the rate, as
    an input of the loan (`value_first` for the result view, which shows the value first)."""
    rows = for_each("../../new_rates/new_rate",
                    tr(value_cell("{$rowClass}", "@rate"),
                       td("{$rowClass}", value_of("@text"), align="left")) if value_first else
                    tr(td("{$rowClass}", value_of("@text"), align="left"),
                       value_cell("{$rowClass}", "@rate")))
    return if_("@id = 'LoanInterestRate'", rows)


# Fees by their Id, so that naming the fee of each charge costs one look-up instead of a scan
# of the whole fee list (pages with many fees and many payment dates stay linear).
FEE_KEY = El("xsl:key", {"name": "fee-by-id", "match": "/credit/commissions/commission",
                         "use": "@Id"})


def fee_name_cell(charge):
    """The name of the fee a charge refers to: `charge` selects the charge element."""
    return td("result_l", value_of(f"key('fee-by-id', {charge}@id)/@Name"))


def fee_payments_table(v, cls, centred):
    """In the context of `pay_schedule`: the fees financed into the loan, then the charges of
    every payment date, each date with its fee names and, for several charges, a total."""

    def charges(first_cell, total, single_value):
        """`first_cell` in the context of the charge group, `total` the group's sum and
        `single_value` the amount shown when the group holds one charge."""
        return choose(
            when("count(commission) > 1",
                 for_each("commission",
                          tr(if_("position() = 1",
                                 td("result", first_cell("../"), align="center",
                                    rowspan="{last() + 1}")),
                             td("result", value_of("@value"), width="80"),
                             fee_name_cell(""))),
                 tr(td("result", bold(value_of(total))), td("result_l", Text(v["total"])))),
            when("count(commission) = 1",
                 tr(td("result", first_cell(""), align="center"),
                    td("result", bold(value_of(single_value))),
                    fee_name_cell("commission/"))))

    return table(
        cls, centred,
        thead(th(v["col_pay_date"]), th(v["col_amount"]), th(v["col_details"])),
        El("TBODY", None,
           for_each("incredit_commisions",
                    charges(lambda up: multiline(v["deducted"]), "@value", "@value")),
           for_each("payment",
                    charges(lambda up: value_of(up + "@date"), "@commission",
                            "commission/@value"))))


def variant_table(v):
    """In the context of `variant_set`: one row per term; the columns between the term and the
    totals depend on the repayment type and on which inputs stay fixed."""
    annuity = "$mode = 'annuity'"
    totals = ("@total_interest", "@total_loan_repayment", "@total_commission",
              "@total_outpayments", "@total_cost", "@effective_rate")

    def w100(select):
        return td("result_w100", value_of(select))

    return [
        variable("mode", "@ld_mode"),
        variable("template", "@ld_template"),
        table(
            "result", True,
            thead(th(v["var_term"]),
                  choose(when(f"{annuity} and $template = 1", th(v["var_annuity"])),
                         when(f"{annuity} and $template = 2", th(v["var_price"]),
                              th(v["var_down"]), th(v["var_loan_amount"])),
                         when(f"{annuity} and $template = 3", th(v["var_price"]),
                              th(v["var_loan_amount"])),
                         when("$mode = 'varied'", th(v["var_monthly_principal"]))),
                  th(v["var_total_interest"]), th(v["var_total_loan_payment"]),
                  th(v["var_total_fees"]), th(v["var_total_payment"]), th(v["var_total_cost"]),
                  th(v["var_effective_rate"])),
            El("TBODY", None, for_each(
                "variant",
                tr(if_("@base", El("xsl:attribute", {"name": "style"},
                                   Text("BACKGROUND: #E6E6E6;"))),
                   w100("@maturity_of_loan"),
                   choose(when(f"{annuity} and $template = 1", w100("@annuity")),
                          when(f"{annuity} and $template = 2", w100("@base_value"),
                               w100("@initial_value"), w100("@credit_size")),
                          when(f"{annuity} and $template = 3", w100("@base_value"),
                               w100("@credit_size")),
                          when("$mode = 'varied'", w100("@varied"))),
                   [w100(t) for t in totals])))),
    ]


# Print sections, each in the context of `credit`.
def loan_terms_sections(v):
    return [
        for_each("out_params",
                 paragraph(bold(Text(v["head_loan_terms"]))),
                 table("result", False,
                       thead(th(v["col_condition"]), th(v["col_value"])),
                       El("TBODY", None, for_each(
                           "param", row_class_by_position(),
                           tr(td("{$rowClass}", value_of("@name"), align="left"),
                              value_cell("{$rowClass}", "@value")),
                           new_rate_rows(False)))),
                 paragraph()),
        if_("commissions/commission",
            paragraph(bold(Text(v["head_fee_types"]))),
            for_each("commissions", fee_table(v), paragraph())),
    ]


def schedule_section(v):
    return for_each("pay_schedule", paragraph(bold(Text(v["head_schedule"]))),
                    schedule_table(v, False))


def charts_section():
    """The charts the program drew for the whole report (a `charts` part of the document), as
    they are; a document without them prints as before."""
    return El("xsl:copy-of", {"select": "charts/node()"})


def fee_payments_section(v, cls):
    return choose(when("not(commissions/commission)", paragraph(Text(v["no_fees"]))),
                  otherwise(paragraph(bold(Text(v["head_fees"]))),
                            for_each("pay_schedule", fee_payments_table(v, cls, False))))


def result_body(v):
    return for_each("credit/out_params",
                    table("result", False,
                          for_each("param", row_class_by_position(),
                                   tr(value_cell("{$rowClass}", "@value"),
                                      td("{$rowClass}", value_of("@name"), align="left")),
                                   new_rate_rows(True))))


# ---------------------------------------------------------------------------------------------
# The nine reports: title, style rules, hover script, body.
# ---------------------------------------------------------------------------------------------
_PRINT_RULES = ["BODY", "TABLE.result", "TR", "TR.hover", "TABLE.result_cms", "TH.header",
                "TD.result", "TD.result_l", "TD.result_w100", "TD.result_val", "TD.result_src",
                "TD.result_name", "TD.result_cval", "P"]
_PRINT_RESULT_RULES = [r for r in _PRINT_RULES if r not in ("TR", "TR.hover", "TABLE.result_cms")]
_SCHEDULE_RULES = ["BODY", "TABLE.result", "TR", "TR.hover", "TH.header", "TD.result",
                   "TD.result_w100"]

REPORTS = [
    ("RESULT_XSL", "title_result",
     ["BODY/scrolling", "TABLE.result/full", "TD.result_val", "TD.result_src"], False,
     result_body),
    ("COMMISSION_XSL", "title_commission",
     ["BODY/scrolling", "TABLE.result/full", "TD.result_name", "TD.result_cval"], False,
     lambda v: for_each("credit/commissions", fee_table(v))),
    ("PAY_SHEDULE_XSL", "title_schedule", _SCHEDULE_RULES, True,
     lambda v: for_each("credit/pay_schedule", schedule_table(v, True))),
    ("PAY_COMMISSION_XSL", "title_commission",
     ["BODY", "TABLE.result", "TH.header", "TD.result", "TD.result_l", "TD.result_w100"], False,
     lambda v: for_each("/credit/pay_schedule", fee_payments_table(v, "result", True))),
    ("VARIANT_SET_XSL", "title_variants", _SCHEDULE_RULES, True,
     lambda v: for_each("credit/variant_set", variant_table(v))),
    ("PRINT_XSL", "title_report", _PRINT_RULES, True,
     lambda v: for_each("credit", loan_terms_sections(v), schedule_section(v),
                        charts_section(), fee_payments_section(v, "result_cms"),
                        for_each("early_repayment", paragraph(bold(Text(v["title_early"]))),
                                 early_repayment_sections(v, False)))),
    ("PRINT_RESULT_XSL", "title_report", _PRINT_RESULT_RULES, False,
     lambda v: for_each("credit", loan_terms_sections(v))),
    ("PRINT_PAY_SHEDULE_XSL", "title_schedule",
     [r for r in _PRINT_RULES if r != "TABLE.result_cms"], True,
     lambda v: for_each("credit", schedule_section(v))),
    ("PRINT_PAY_COMMISSION_XSL", "title_commission", _PRINT_RESULT_RULES, False,
     lambda v: for_each("credit", fee_payments_section(v, "result"))),
]


# ---------------------------------------------------------------------------------------------
# The early repayment page, in the context of `early_repayment`.
# ---------------------------------------------------------------------------------------------


def extras_table(v):
    """The extra repayments as the user entered them."""
    return table("result", False,
                 thead(th(v["col_order"]), th(v["col_date"]), th(v["col_amount"]),
                       th(v["col_repeat"]), th(v["col_aim"])),
                 El("TBODY", None, for_each(
                     "extra_repayments/extra",
                     tr(td("result", value_of("@order")), td("result", value_of("@date")),
                        td("result_w100", value_of("@amount")),
                        td("result_l", value_of("@repeat")), td("result_l", value_of("@aim"))))))


def comparison_table(v):
    """Each figure without and with the extra repayments, then what they save."""
    return table("result", False,
                 thead(th(v["col_condition"]), th(v["col_without"]), th(v["col_with"])),
                 El("TBODY", None,
                    for_each("comparison/compare",
                             tr(td("result_src", value_of("@name"), align="left"),
                                td("result_val", value_of("@without"), align="right",
                                   style=_NO_WRAP),
                                td("result_val", value_of("@with"), align="right",
                                   style=_NO_WRAP))),
                    for_each("savings/saved",
                             tr(td("result_src", bold(value_of("@name")), align="left"),
                                td("result_val", colspan="2", align="right", style=_NO_WRAP,
                                   *[bold(value_of("@value"))])))))


def early_schedule_table(v, centred):
    """In the context of `pay_schedule`: the schedule with its extra repayments and totals."""
    amounts = ("@repayment", "@interest", "@loan_repayment", "@extra", "@commission",
               "@outpayments")
    return table(
        "result", centred,
        thead(th(v["col_order"]), th(v["col_pay_date"]), th(v["col_repayment"]),
              th(v["col_interest"]), th(v["col_loan_payment"]), th(v["col_extra"]),
              th(v["col_fees"]), th(v["col_total_payment"]), th(v["col_balance"])),
        El("TBODY", None, for_each(
            "payment",
            choose(
                when("position() = last()",
                     tr(td("result", bold(Text(v["total"])), colspan="2"),
                        [td("result_w100", bold(value_of(a))) for a in amounts],
                        td("result_w100"))),
                otherwise(
                    tr(td("result", value_of("@order")), td("result", value_of("@date")),
                       [td("result_w100", value_of(a)) for a in amounts + ("@loan_balance",)]))))))


def early_repayment_sections(v, centred):
    return [
        paragraph(bold(Text(v["head_extras"]))),
        extras_table(v),
        paragraph(bold(Text(v["head_compare"]))),
        comparison_table(v),
        for_each("notes/note", paragraph(value_of("@text"))),
        paragraph(bold(Text(v["head_early_schedule"]))),
        for_each("pay_schedule", early_schedule_table(v, centred)),
    ]


_EARLY_RULES = ["BODY", "TABLE.result", "TR", "TR.hover", "TH.header", "TD.result",
                "TD.result_l", "TD.result_w100", "TD.result_val", "TD.result_src", "P"]

REPORTS += [
    ("EARLY_REPAYMENT_XSL", "title_early", _EARLY_RULES, True,
     lambda v: for_each("credit/early_repayment", early_repayment_sections(v, False))),
    ("PRINT_EARLY_REPAYMENT_XSL", "title_early", _EARLY_RULES, True,
     lambda v: for_each("credit/early_repayment", early_repayment_sections(v, False))),
]


# ---------------------------------------------------------------------------------------------
# The comparison of offers, in the context of `offer_comparison`: a column per offer, a row per
# figure, the lowest cost of a row in bold; an offer that was not compared gives its reason.
# ---------------------------------------------------------------------------------------------


def offers_table(v):
    header = El("TH", {"class": "header"}, value_of("@name"))
    value = td("result_val",
               choose(when("@lowest = '1'", bold(value_of("@text"))),
                      otherwise(value_of("@text"))),
               align="right", style=_NO_WRAP)
    return table(
        "result", False,
        thead(th(v["col_figure"]), for_each("offers/offer", header)),
        El("TBODY", None,
           if_("offers/offer[@reason != '']",
               tr(td("result_src", Text(v["row_not_compared"]), align="left"),
                  for_each("offers/offer", td("result_l", value_of("@reason"))))),
           for_each("figures/figure",
                    tr(td("result_src", value_of("@name"), align="left"),
                       for_each("value", value)))))


# Under the table, each offer with fees: the fee-rates report's two tables under the offer's
# name, the fee that adds most to its rate in bold; the note on the points once after them.
def offer_fee_blocks(v):
    def marked(select):
        return choose(when("@order = ../../@largest", bold(value_of(select))),
                      otherwise(value_of(select)))

    return [
        for_each("offer_fees",
                 paragraph(bold(Text(v["offer_fees_heading"]), value_of("@name"))),
                 for_each("fee_rates", fee_rates_rates_table(), paragraph(),
                          fee_rates_fees_table(v, marked))),
        if_("offer_fees",
            paragraph(value_of("offer_fees[1]/fee_rates/columns/@note"), El("br"),
                      Text(v["note_largest_fee"]))),
    ]


REPORTS += [
    ("COMPARE_XSL", "title_compare", _EARLY_RULES, True,
     lambda v: for_each("credit/offer_comparison", paragraph(bold(Text(v["title_compare"]))),
                        offers_table(v), for_each("notes/note", paragraph(value_of("@text"))),
                        offer_fee_blocks(v), charts_section())),
]


# ---------------------------------------------------------------------------------------------
# What each fee adds to the effective rate, in the context of `fee_rates`. The column texts come
# with the document, from the strings tables that also head the spreadsheet's columns.
# ---------------------------------------------------------------------------------------------
FEE_RATES_TITLES = {
    "EN": "Fees and the effective rate",
    "FR": "Commissions et taux effectif global",
    "DE": "Gebühren und effektiver Jahreszins",
    "RU": "Комиссии и эффективная ставка",
}
for _language, _title in FEE_RATES_TITLES.items():
    LANGUAGES[_language]["title_fee_rates"] = _title


def column_heading(attribute):
    return El("TH", {"class": "header"}, value_of(f"columns/@{attribute}"))


def fee_rates_rates_table():
    return table("result", False,
                 El("TBODY", None, for_each(
                     "rate",
                     tr(td("result_src", bold(value_of("@name")), align="left"),
                        td("result_val", bold(value_of("@value")), align="right",
                           style=_NO_WRAP)))))


def fee_rates_fees_table(v, cell=value_of):
    """The fees' table; `cell` writes each value of a fee's row from its attribute."""
    return if_("fee", table(
        "result", False,
        thead(th(v["col_order"]), column_heading("fee"), column_heading("total"),
              column_heading("without"), column_heading("points")),
        El("TBODY", None, for_each(
            "fee",
            tr(td("result", cell("@order")), td("result_l", cell("@name")),
               td("result_w100", cell("@total")), td("result_w100", cell("@without")),
               td("result_w100", cell("@points")))))))


def fee_rates_sections(v):
    return [
        fee_rates_rates_table(),
        paragraph(),
        fee_rates_fees_table(v),
        paragraph(value_of("columns/@note")),
    ]


REPORTS += [
    ("FEE_RATES_XSL", "title_fee_rates", _EARLY_RULES, True,
     lambda v: for_each("credit/fee_rates", fee_rates_sections(v))),
]


def stylesheet(language, report):
    name, title_key, rule_names, hover, body = report
    v = LANGUAGES[language]
    charset = v["code_page"]
    style = "\n" + css_text(RULES[r] for r in rule_names)
    script = None
    if hover:
        script = El("script", {"language": "JavaScript", "type": "text/javascript"},
                    El("xsl:text", {"disable-output-escaping": "yes"}, Text(HOVER_SCRIPT)))
    # The page head travels in a `rule` element ahead of the report body; the HTML view
    # ignores the unknown elements and keeps title, style and script.
    report_body = body(v)
    skeleton = El("rule", None,
                  El("root"),
                  El("html", None,
                     El("meta", {"http-equiv": "Content-Type",
                                 "content": f"text/html; charset={charset}"}),
                     El("head", None, El("title", None, Text(v["title_prefix"] + v[title_key]))),
                     El("style", None, Text(style)),
                     El("body", None, script, El("children"))))
    sheet = El("xsl:stylesheet", {"version": "1.0",
                                  "xmlns:xsl": "http://www.w3.org/1999/XSL/Transform"},
               FEE_KEY if _uses_fee_key(report_body) else None,
               El("xsl:template", {"match": "/"}, skeleton, report_body))
    text = f'<?xml version="1.0" encoding="{charset}"?>\n' + "\n".join(serialise(sheet)) + "\n"
    return encode(text, charset, f"{language}_{name}")


def _uses_fee_key(tree):
    text = "\n".join(serialise(El("body", None, tree)))
    return "key('fee-by-id'" in text


def encode(text, charset, what):
    out = []
    for ch in text:
        try:
            out.append(ch.encode(charset))
        except UnicodeEncodeError:
            if ch not in ALLOWED_REFERENCES:
                raise SystemExit(f"{what}: {ch!r} is not in {charset}")
            out.append(f"&#{ord(ch)};".encode("ascii"))
    return b"".join(out)


def outputs():
    files = {}
    for report in REPORTS:
        for language in LANGUAGE_ORDER:
            files[f"{language}_{report[0]}.xsl"] = stylesheet(language, report)
    files["ABOUT_CSS.css"] = css_text(ABOUT_RULES).encode("ascii")
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="do not write; exit 1 when a checked-in file differs")
    args = parser.parse_args()
    directory = pathlib.Path(__file__).resolve().parent.parent / "src/resources/stylesheets"
    stale = []
    for name, data in outputs().items():
        path = directory / name
        current = path.read_bytes() if path.exists() else None
        if current == data:
            continue
        if args.check:
            stale.append(name)
        else:
            directory.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            print(f"wrote {path}")
    if stale:
        print("out of date (run scripts/generate-stylesheets.py): " + ", ".join(stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
