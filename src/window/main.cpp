// The desktop program: the main window, the fee dialog, the language, an optional file.
#include <QApplication>
#include <QDate>
#include <QLocale>

#include "base/AtomicFile.h"
#include "documents/RegionalFormats.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/Settings.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"
#include "window/WindowDates.h"

int main(int argc, char** argv) {
    vantrel::IgnoreFileSizeLimitSignal();  // a file-size limit fails the save, with a message
    using namespace vantrel;
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);

    const QLocale locale = QLocale::system();
    const DocumentFormatSettings display = DisplaySettingsFromRegionalFormats(
        ToStdString(locale.decimalPoint()), ToStdString(locale.dateFormat(QLocale::ShortFormat)));
    const QDate today = QDate::currentDate();
    TMainForm form(FromQDate(today), display);
    TCommEditForm commissionEditor(&form, form.session().strings(),
                                   ToQString(display.decimalSeparator));
    form.SetCommissionEditor(&commissionEditor);

    QString language = ReadSettingString(QStringLiteral("Language"));
    if (language.isEmpty()) language = FirstStartLanguage();
    form.ApplyLanguage(language);
    form.RestoreWindowPlacement();  // where and how large the last run left it
    form.show();
    // Exactly one argument names a loan-conditions file to open.
    form.FinishStartup(application.arguments().mid(1));
    return application.exec();
}
