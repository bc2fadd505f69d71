// The desktop program: the main window, the fee dialog, the language, an optional file.
#include <QApplication>
#include <QDate>
#include <QLocale>

#include "session/DialogFilter.h"
#include "window/MainForm.h"
#include "window/Settings.h"
#include "window/WebEngineSetup.h"
#include "window/CommEditForm.h"

int main(int argc, char** argv) {
    using namespace vantrel;
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);

    const QLocale locale = QLocale::system();
    const DocumentFormatSettings display = DisplaySettingsFromLocale(
        locale.decimalPoint().toStdString(), locale.dateFormat(QLocale::ShortFormat).toStdString());
    const QDate today = QDate::currentDate();
    TMainForm form(Date{static_cast<int>(QDate(1899, 12, 30).daysTo(today))}, display);
    if (form.StartRefused()) return 1;
    TCommEditForm commissionEditor(&form, form.session().strings(),
                                   QString::fromStdString(display.decimalSeparator));
    form.SetCommissionEditor(&commissionEditor);

    QString language = ReadSettingString(QStringLiteral("Language"));
    if (language.isEmpty()) language = FirstStartLanguage();
    form.ApplyLanguage(language);
    form.show();
    // Exactly one argument names a loan-conditions file to open.
    form.FinishStartup(application.arguments().mid(1));
    return application.exec();
}
