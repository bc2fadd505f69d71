/*
 * Holds every translatable text as a named std::string member of TrStrings and lets strings tables
 * reach those members by name or by position. One X-macro list, included both in the struct and in
 * kEntries here, yields the members and a table pairing each name with a pointer to its member, so
 * a position in kEntries is the variable's index. The constructor fills the built-in Russian
 * values. VariableIndex maps a name to its position, Variable turns a position into the member of
 * one instance, and Find chains the two.
 */
#include "localization/TrStrings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/AsciiText.h"

namespace vantrel {
namespace {

// Pairs a variable's name, spelled as in the list, with a pointer to the member it names, so the
// same entry reaches that member in any instance.
struct Entry {
    std::string_view name;
    std::string TrStrings::*member;
};

// Each list entry X(name) expands to {"name", &TrStrings::name}, giving one entry per member in
// list order. to_array sizes the array from the list, and VariableCount returns that size.
constexpr auto kEntries = std::to_array<Entry>({
#define X(name) {#name, &TrStrings::name},
#include "localization/TrStringList.h"
#undef X
});

}  // namespace

// A member of the list that this body does not assign starts as an empty std::string.
TrStrings::TrStrings() {
    // Built-in Russian values. The first strings table applied at start replaces them all, so
    // they are seen only by the checks that run before any language is applied.
    TrStrApplicationName = "Кредитный калькулятор Vantrel";
    TrStrAttention = "Внимание";

    // Each mode name is a short name, " - " and a description. The TrStrResultLdm labels further
    // down repeat the short names as separate variables.
    TrStrAnnuityModeName =
        "Аннуитетные платежи - кредит погашается ежемесячными платежами равного размера.";
    TrStrVariedModeName = "Дифференцированные платежи - размер платежа постоянно уменьшается.";
    TrStrByTheFixedDateModeName =
        "Единовременное погашение - начисленные проценты и основной долг погашаются в конце "
        "срока кредита.";
    TrStrProcentOnlyModeName =
        "Только проценты - ежемесячно уплачиваются начисленные проценты, основной долг "
        "погашается в конце срока кредита.";

    // The start-up check joins these as IEVersion1 + version + "." + LF CR + IEVersion2; the
    // second text keeps its own LF CR break in the same order.
    TrStrIEVersion1 = "Обнаружен компонент Qt WebEngine версии ";
    TrStrIEVersion2 =
        "Для правильной работы программы требуется Qt WebEngine\n\rверсии не ниже 6.0 .";

    // Captions that get the currency suffix and ":" appended carry no colon of their own.
    TrStrTimeInputX1Caption = "Срок погашения кредита (мес.):";
    TrStrTimeInputX12Caption = "Срок погашения кредита (лет):";
    TrStrInitialInstalmentAbsCaption = "Сумма первоначального взноса";
    TrStrInitialInstalmentRelCaption = "Первоначальный взнос (%):";
    TrStrAnnuityPaymentSizeCaption = "Величина аннуитетного платежа";
    TrStrBaseValueCaption = "Базовая величина";

    // Each field error quotes a field caption in guillemets, as 298 quotes the caption of
    // TrStrInitialInstalmentRelCaption. A table that renames a caption has to rename the quote as
    // well, or the two no longer match.
    TrStrInitialInstalmentRelValueError = "Неверное значение в поле «Первоначальный взнос (%)».";
    TrStrInitialInstalmentAbsValueError =
        "Неверное значение в поле «Сумма первоначального взноса».";
    TrStrMaturityOfLoanValueError = "Неверное значение в поле «Срок погашения кредита».";
    TrStrLoanInterestRateValueError = "Неверное значение в поле «Процентная ставка по кредиту».";
    TrStrLoanDisbursementModeValueError = "Неверное значение в поле «Вид платежей по кредиту».";
    TrStrAnnuityPaymentSizeError = "Неверное значение в поле «Величина аннуитетного платежа».";
    TrStrBaseValueError = "Неверное значение в поле «Базовая величина».";

    // Titles of saved files: the program's short name, " - " and the page's name. The other
    // TrStrSaveToFile values further down use the same form.
    TrStrSaveToFileRepaymentSchedule = "Vantrel - График погашения кредита";
    TrStrSaveToFileCommission = "Vantrel - Комиссионные сборы";
    TrStrSaveToFileTermsOfCredit = "Vantrel - Условия кредита";
    TrStrSaveToFileRepaymentVariants = "Vantrel - Варианты погашения кредита";
    TrStrSaveToFileReport = "Vantrel - Отчет";

    // The CR LF break is written into the value here, the same break a table value gets from its
    // backslash-n.
    TrStrSaveFileError =
        "Ошибка сохранения файла. Сохранить указанные параметры кредита можно, \r\n"
        "если только для них может быть вычислен результат!";
    TrStrLoadFileError = "Ошибка загрузки файла.";
    TrStrCreateTempFileError = "Ошибка создания временного файла.";
    // The longer text names the word processor package to install; the shorter one gives no cause.
    TrStrCreateNoMsWordError =
        "Ошибка создания документа LibreOffice. Для создания документа на компьютере должен "
        "быть установлен текстовый процессор LibreOffice (пакет Debian libreoffice-writer).";
    TrStrCreateMsWordDocError = "Ошибка создания документа LibreOffice.";
    TrStrCreateMsWordDocProgress = "Создание документа LibreOffice...";
    // Reads the same as TrStrSaveChangesCancel but is a separate variable, so a table can word the
    // two differently.
    TrStrCreateMsWordDocCancel = "Отмена";
    TrStrNoCommission = "Комиссионные сборы отсутствуют.";

    // Group-total label: "Итого c 01.2009 по 03.2009". The "c" is Latin, as the reports
    // have always shown it.
    TrStrTotalFrom = "Итого c ";
    TrStrTotalUpon = " по ";

    // The TrStrError texts are HTML paragraphs with bold field names, where the messages above are
    // plain text broken with CR LF.
    TrStrError1 =
        "<p><b>Величина первоначального взноса</b> должна быть меньше <b>базовой величины</b>. "
        "Уменьшите <b>величину первоначального взноса</b>.</p>";
    TrStrError2 =
        "<p><b>Сумма первоначального взноса</b> должна быть меньше <b>базовой величины</b>. "
        "Увеличьте <b>базовую величину</b> или уменьшите <b>сумму первоначального взноса</b>.</p>";
    TrStrError3 =
        "<p><b>Сумма первоначального взноса</b> должна быть меньше <b>базовой величины</b>. "
        "Увеличьте <b>величину аннуитетного платежа</b> или уменьшите <b>сумму первоначального "
        "взноса</b>.</p>";
    // The limit of 30 years or 360 months is literal text, so a different limit applied elsewhere
    // leaves this message unchanged.
    TrStrError4 =
        "<p><b>Срок погашения кредита</b> не должен превышать 30 лет (360 месяцев). Уменьшите "
        "<b>срок погашения кредита</b>.</p>";

    // Row labels of the result table. Several repeat input captions word for word, such as
    // TrStrResultBaseValue and TrStrBaseValueCaption, yet each is translated on its own.
    TrStrResultCurrency = "Валюта";
    TrStrResultBaseValue = "Базовая величина";
    TrStrResultRelativeNumber = "Первоначальный взнос (%)";
    TrStrResultInitialValue = "Сумма первоначального взноса";
    TrStrResultCreditValue = "Сумма кредита";
    TrStrResultMaturityOfLoan = "Срок погашения кредита";
    TrStrResultLoanInterestRate = "Годовая процентная ставка (%)";
    TrStrResultLoanDisbursementMode = "Вид платежей по кредиту";
    TrStrResultLdmAnnuity = "Аннуитетные платежи";
    TrStrResultLdmAVaried = "Дифференцированные платежи";
    TrStrResultLdmAByTheFixedDate = "Единовременное погашение";
    TrStrResultLdmAProcentOnly = "Только проценты";
    TrStrResultOpenDate = "Дата выдачи кредита";
    TrStrResultCloseDate = "Дата погашения кредита";
    TrStrResultOutpayments = "Общая сумма выплат";
    TrStrResultCreditCost = "Стоимость кредита";
    TrStrResultInterestPayment = "- в том числе проценты";
    TrStrResultCommissionPayment = "- в том числе комиссионные сборы";
    TrStrResultAnnuityPaymentSize = "Величина аннуитетного платежа";
    TrStrResultRepayment = "Ежемесячное погашение основного долга";
    TrStrResultInitialPayment = "Первоначальные затраты";
    TrStrResultEffectiveRate = "Эффективная процентная ставка (%)";

    // The home-page and mail lines carry HTML anchors, so their values are markup rather than
    // plain text.
    TrStrAboutAthor = "Кредитный калькулятор Vantrel, проект Dunmere";
    TrStrAboutHomePage =
        "Домашняя страница: <a href=\"https://vantrel.dunmere.example/\" "
        "target=\"_blank\">vantrel.dunmere.example</a>";
    TrStrAboutEMail =
        "Электронная почта: <a "
        "href=\"mailto:vantrel@dunmere.example\">vantrel@dunmere.example</a>";
    TrStrAboutCopyright = "(c) Dunmere, 2026";

    // The three year words are the Russian plural forms (1 год, 2 года, 5 лет); "мес." is the
    // short form for months.
    TrStrMaturityOfLoanLet = "лет";
    TrStrMaturityOfLoanGod = "год";
    TrStrMaturityOfLoanGoda = "года";
    TrStrMaturityOfLoanMec = "мес.";

    // Commission texts. Errors 5 to 9 use CR LF to put the rule on a second line, and 5 and 7 are
    // separate variables with the same wording.
    TrStrCommission = "Комиссия";
    TrStrCommissionTypes = "Виды комиссий";
    TrStrCommissionAbsValue = "Величина комиссии";
    TrStrCommissionRelMinValue = "Минимальная сумма";
    TrStrCommissionRelMaxValue = "Максимальная сумма";
    TrStrCommissionError1 = "Не задан вид комиссии.";
    TrStrCommissionError2 = "Неверное значение периодичности уплаты комиссии.";
    TrStrCommissionError3 = "Неверное значение срока уплаты комиссии.";
    TrStrCommissionError4 = "Неверно задан тип величины комиссии.";
    TrStrCommissionError5 =
        "Неверное значение величины комиссии.\r\nЗначение должно быть больше нуля.";
    TrStrCommissionError6 = "Неверное значение базовой величины комиссии.";
    TrStrCommissionError7 =
        "Неверное значение величины комиссии.\r\nЗначение должно быть больше нуля.";
    TrStrCommissionError8 =
        "Неверное значение минимальной суммы комиссии.\r\n"
        "Значение должно быть больше или равно нулю.";
    TrStrCommissionError9 =
        "Неверное значение максимальной суммы комиссии.\r\n"
        "Значение должно быть больше или равно нулю.";
    TrStrCommissionError10 = "Минимальная сумма комиссии превышает максимальную.";

    // The charts of the loan.
    TrStrSaveToFileCharts = "Vantrel - Графики кредита";
    // Chart titles first, then the names of the series drawn in them.
    TrStrChartBalanceTitle = "Остаток задолженности";
    TrStrChartPaymentsTitle = "Платежи: основной долг, проценты и комиссии";
    TrStrChartCostTitle = "Стоимость кредита, уплаченная к дате";
    TrStrChartBalance = "Остаток долга";
    TrStrChartPrincipal = "Основной долг";
    TrStrChartInterest = "Проценты";
    TrStrChartFees = "Комиссии";
    TrStrChartInterestPaid = "Уплачено процентов";
    TrStrChartFeesPaid = "Уплачено комиссий";
    // Labels a chart in which each column stands for 12 payments.
    TrStrChartPerYear = "один столбец на 12 платежей";
    TrStrChartAsScheduled = "по графику";
    TrStrChartWithExtras = "с досрочными погашениями";

    // Names the character set of every generated document; Russian texts need windows-1251.
    TrStrXmlEncoding = "windows-1251";

    // Followed by the gone files' paths, one a line.
    TrStrRecentFileMissing = "Не найдено и удалено из списка недавних файлов:";
    // Early repayment: the comparison page, its notes, the list texts and the checks.
    TrStrEarlyCloseDate = "Дата последнего платежа";
    // Rows of the early-repayment comparison. Some repeat result labels word for word, such as
    // TrStrEarlyPaid and TrStrResultOutpayments, yet are separate variables.
    TrStrEarlyTerm = "Срок погашения кредита";
    TrStrEarlyPayment = "Ежемесячный платеж";
    TrStrEarlyInterest = "Сумма процентов";
    TrStrEarlyFees = "Сумма комиссионных сборов";
    TrStrEarlyPaid = "Общая сумма выплат";
    TrStrEarlyEffectiveRate = "Эффективная процентная ставка (%)";
    TrStrEarlyExtraTotal = "Досрочные погашения";
    TrStrEarlySavedInterest = "Экономия на процентах";
    TrStrEarlySavedFees = "Экономия на комиссиях";
    TrStrEarlySavedMonths = "Сокращение срока (мес.)";
    // Values are put in at %1 to %4 (a number, amounts and dates), so a translated value that
    // drops a placeholder loses that value from the note.
    TrStrEarlyMovedNote =
        "Досрочное погашение № %1 на сумму %2: %3 не является датой платежа; оно вносится %4, "
        "после платежа этого дня.";
    TrStrEarlyEndsNote =
        "%1 досрочное погашение %2 превышает остаток долга: погашается %3, и кредит закрывается.";
    TrStrEarlyEqualsNote =
        "%1 досрочное погашение %2 равно остатку долга: оно погашает его, и кредит закрывается.";
    TrStrEarlyNotPaidNote =
        "Досрочное погашение № %1 на сумму %2 от %3 не вносится: кредит погашен к %4.";
    TrStrEarlyNoAimNote =
        "При единовременном погашении или выплате только процентов досрочное погашение уменьшает "
        "остаток долга и тем самым проценты; выбирать срок или платеж не нужно.";
    // Phrases of the extra-repayment list: how often a repayment recurs, until when, and what it
    // aims at.
    TrStrEarlyOnce = "единовременно";
    TrStrEarlyEvery = "каждые %1 мес.";
    TrStrEarlyUntil = "до %1";
    TrStrEarlyUntilEnd = "до конца срока кредита";
    TrStrEarlyShorterTerm = "сокращение срока";
    TrStrEarlyLowerPayment = "уменьшение платежа";
    TrStrEarlyLowerBalance = "уменьшение долга";
    TrStrEarlyNone = "Досрочных погашений нет. Добавьте погашение, чтобы увидеть экономию.";
    // %1 is the repayment's number in the list. The CR LF puts the rule on a second line, as in
    // the other early-repayment errors.
    TrStrEarlyAmountError =
        "Неверное значение суммы досрочного погашения № %1.\r\nСумма должна быть числом больше "
        "нуля.";
    TrStrEarlyDateError =
        "Неверная дата досрочного погашения № %1.\r\nДата должна быть не раньше начала кредита "
        "(%2) и не позже последнего платежа (%3).";
    TrStrEarlyUntilError =
        "Неверная дата окончания досрочного погашения № %1.\r\nОкончание не может быть раньше "
        "первой даты или позже последнего платежа (%2).";
    // The allowed periods of 1, 3, 6 and 12 months are literal in the text.
    TrStrEarlyPeriodError =
        "Неверная периодичность досрочного погашения № %1.\r\nПериодичность должна быть 1, 3, 6 "
        "или 12 мес.";
    // %1 takes the largest number of repayments allowed.
    TrStrEarlyCountError = "Слишком много досрочных погашений.\r\nДопускается не более %1.";
    TrStrSaveToFileEarlyRepayment = "Vantrel - Досрочное погашение";
    TrStrEarlyEveryMonth = "ежемесячно";
    // Column headings of the spreadsheet exports: the same words as the report pages' tables.
    TrStrTableOrder = "№";
    TrStrTablePaymentDate = "Дата платежа";
    TrStrTableRepayment = "Погашение основного долга";
    TrStrTableInterest = "Проценты";
    TrStrTableLoanPayment = "Платеж по кредиту";
    TrStrTableCommission = "Комиссионные сборы";
    TrStrTableOutpayments = "Общая сумма платежа";
    TrStrTableBalance = "Остаток основного долга";
    TrStrTableTotal = "Итого";
    TrStrTableFeeAmount = "Сумма";
    TrStrTableFeeDetails = "Назначение платежа";
    TrStrTableDeductedFromLoan = "Удержано из суммы кредита";
    // Column headings of the repayment-variants table. Several repeat result labels but are
    // translated apart.
    TrStrTableVariantTerm = "Срок погашения кредита (мес.)";
    TrStrTableVariantAnnuity = "Величина аннуитетного платежа";
    TrStrTableVariantBaseValue = "Целевая величина";
    TrStrTableVariantInitialValue = "Первоначальный взнос";
    TrStrTableVariantCreditSize = "Сумма кредита";
    TrStrTableVariantVaried = "Ежемесячное погашение основного долга";
    TrStrTableVariantInterest = "Сумма процентов";
    TrStrTableVariantLoanPayment = "Сумма платежей по кредиту";
    TrStrTableVariantCommission = "Сумма комиссионных сборов";
    TrStrTableVariantOutpayments = "Общая сумма выплат";
    TrStrTableVariantCost = "Стоимость кредита";
    TrStrTableVariantEffectiveRate = "Эффективная процентная ставка (%)";
    // The text itself lists the pages that can be saved as .xlsx or .csv.
    TrStrSpreadsheetNoTable =
        "Этот отчет не является таблицей. В файл .xlsx или .csv можно сохранить график "
        "погашения, комиссионные сборы, варианты погашения, сравнение с досрочными погашениями "
        "и данные графиков.";
    TrStrTableExtraRepayment = "Досрочное погашение";
    // The question before a changed loan is replaced (Open, Recent) or the window closes, and
    // its three answers.
    TrStrSaveChangesQuestion = "Сохранить изменения в кредите?";
    TrStrSaveChangesDetail =
        "Кредит изменён после того, как его открыли или сохранили в последний раз.";
    TrStrSaveChangesSave = "Сохранить";
    TrStrSaveChangesDiscard = "Не сохранять";
    TrStrSaveChangesCancel = "Отмена";
    // A loan whose rate changes: each change under the loan's rate, and the schedule's column.
    TrStrRateChangeFrom = "Ставка с %1";
    TrStrRateChangeKeepsPayment = "платеж сохраняется";
    TrStrRateChangeKeepsTerm = "срок сохраняется";
    TrStrTableRate = "Ставка (%)";
    // The line over a result that no longer shows the inputs: the field being typed or refused.
    TrStrFinishBaseValue = "Завершите ввод базовой величины, чтобы увидеть результат.";
    TrStrFinishAnnuityValue = "Завершите ввод аннуитетного платежа, чтобы увидеть результат.";
    TrStrFinishDownPayment = "Завершите ввод первоначального взноса, чтобы увидеть результат.";
    TrStrFinishLoanTerm = "Завершите ввод срока погашения кредита, чтобы увидеть результат.";
    TrStrFinishInterestRate = "Завершите ввод процентной ставки, чтобы увидеть результат.";
    TrStrFinishStartDate = "Завершите ввод даты выдачи кредита, чтобы увидеть результат.";
    // What screen readers announce for the arrows beside a field ("%1" is the field's caption)
    // and for the fee summary under the inputs.
    TrStrSpinIncrease = "Увеличить: %1";
    TrStrSpinDecrease = "Уменьшить: %1";
    TrStrFeeSummaryName = "Сводка комиссий";
    // The end date of a recurring extra repayment, apart from the check box that enables it,
    // and the fee dialog's list, apart from the name field of the selected fee.
    TrStrExtraEndDateName = "Дата окончания";
    TrStrFeeListName = "Список комиссий";
    // The rate changes: their refusals, what an annuity keeps, and why other loans keep nothing.
    TrStrRateChangeDateError =
        "Неверная дата изменения ставки № %1.\r\nДата должна быть не раньше начала кредита (%2) и "
        "не позже последнего платежа (%3).";
    TrStrRateChangeRateError =
        "Неверное значение ставки в изменении ставки № %1.\r\nНовая годовая ставка в процентах "
        "должна быть неотрицательным числом.";
    // Like the other rate-change errors, %1 is the change's number in the list.
    TrStrRateChangeSameDateError =
        "Изменение ставки № %1 приходится на тот же день, что и предыдущее.\r\nВ один день ставка "
        "может измениться только один раз.";
    TrStrRateChangeCountError = "Слишком много изменений ставки.\r\nДопускается не более %1.";
    TrStrRateChangeKeepPayment = "сохранить платеж";
    TrStrRateChangeKeepTerm = "сохранить срок";
    TrStrRateChangeNoAimNote =
        "Для кредита без равных платежей новая ставка просто применяется к процентам с ее даты; "
        "сохранять платеж или срок не нужно.";
    TrStrRateChangeNoCoverError =
        "После изменения ставки № %1 платеж больше не покрывает проценты.\r\nСохраните для этого "
        "изменения срок или выберите более низкую ставку.";
    // %2 takes a count of months, the term the kept payment would exceed.
    TrStrRateChangeTermTooLongError =
        "После изменения ставки № %1 сохраненный платеж погасил бы кредит только более чем через "
        "%2 мес.\r\nСохраните для этого изменения срок или выберите более низкую ставку.";
    // Offer comparison texts. In TrStrCompareOtherCurrency, %1 is an offer's own currency and %2
    // the first offer's currency, in which the comparison is made.
    TrStrSaveToFileCompare = "Vantrel - Сравнение предложений";
    TrStrCompareFigure = "Показатель";
    TrStrCompareOverpayment = "Переплата";
    TrStrCompareDifference = "Больше, чем у самого дешёвого предложения";
    TrStrCompareNotCompared = "Не сравнивается";
    TrStrCompareCurrentLoan = "Текущий кредит";
    TrStrCompareOtherCurrency =
        "Предложение в %1; сравнение ведётся в %2, валюте первого предложения.";
    TrStrCompareLowestNote =
        "Жирным: наименьшее значение в каждой строке. Последняя строка показывает, на сколько "
        "больше в сумме платит каждое предложение по сравнению с предложением с наименьшей "
        "суммой выплат.";
    // What each fee adds to the effective rate.
    TrStrSaveToFileFeeRates = "Vantrel - Комиссии и эффективная ставка";
    TrStrFeeRatesFee = "Комиссия";
    TrStrFeeRatesTotal = "Всего за срок кредита";
    TrStrFeeRatesWithout = "Эффективная ставка без комиссии, %";
    TrStrFeeRatesPoints = "Вклад в эффективную ставку, процентных пунктов";
    TrStrFeeRatesWithAll = "Эффективная ставка со всеми комиссиями, %";
    TrStrFeeRatesWithNone = "Эффективная ставка без комиссий, %";
    TrStrFeeRatesNotComputable = "не вычисляется";
    // The note says why per-fee points need not add up: each is measured against the rate without
    // that one fee, not against the rate with no fees.
    TrStrFeeRatesNote =
        "Пункты комиссии - это эффективная ставка со всеми комиссиями минус ставка без одной "
        "этой комиссии. Ставки не складываются: сумма пунктов нескольких комиссий не обязана "
        "равняться разнице двух ставок выше.";
    // The files compared with the window's loan.
    TrStrCompareFileTwice = "Файл %1 уже есть в сравнении.";
    TrStrCompareTooMany =
        "С текущим кредитом можно сравнить не более %1 файлов. Удалите один, чтобы добавить "
        "другой.";
    // The screen readers' name of the fee-rate view under the fee payments.
    TrStrFeeRatesViewName = "Комиссии и эффективная ставка";
}

// Linear scan of kEntries, comparing ASCII letters without regard to case. The first match wins,
// so "trstrattention" finds TrStrAttention's position, and an unknown name gives nullopt.
std::optional<std::size_t> TrStrings::VariableIndex(std::string_view name) {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (EqualsIgnoringAsciiCase(kEntries[i].name, name)) return i;
    }
    return std::nullopt;
}

// Fixed at compile time by the list's length. Every index below it is a valid argument to
// Variable.
std::size_t TrStrings::VariableCount() {
    return kEntries.size();
}

// Applies the entry's member pointer to this instance. at() throws std::out_of_range for an index
// of VariableCount() or more.
std::string& TrStrings::Variable(std::size_t index) {
    return this->*kEntries.at(index).member;
}

// Looks the name up through VariableIndex, so letter case is ignored. Returns null when no
// variable has the name.
std::string* TrStrings::Find(std::string_view name) {
    const std::optional<std::size_t> index = VariableIndex(name);
    return index ? &Variable(*index) : nullptr;
}

// Reuses the non-const overload. That overload only looks the name up and takes a member's
// address, changing nothing, and the pointer comes back as pointer-to-const.
const std::string* TrStrings::Find(std::string_view name) const {
    return const_cast<TrStrings*>(this)->Find(name);
}

}  // namespace vantrel
