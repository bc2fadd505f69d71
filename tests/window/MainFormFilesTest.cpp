// The main window's loan files and languages: a saved loan reopens, a failed open restores
// everything, the file dialogs' filters, and the stored language.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "MainFormTestSupport.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/MainForm.h"
#include "window/Settings.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

// The helpers Edit, Button, Child, ComposedCaption and ReadSettingString come from
// MainFormTestBase; each slot gets a freshly opened main window that cleanup closes.
class MainFormFilesTest : public QObject, protected MainFormTestBase {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    // Errors go to real boxes here; the broken-file case swaps in a recording presenter so it can
    // read the message instead.
    void init() { QVERIFY(OpenMainWindow(Errors::ShowBoxes)); }
    void cleanup() { CloseMainWindow(); }
    void savedLoanReopensAndAFailedOpenRestoresEverything() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.crd"));
        Edit("edBaseValue")->setText(QStringLiteral("12000"));
        Edit("edRelativeNumber")->setText(QStringLiteral("20"));
        Child<QComboBox>("cbCurrencyName")->setCurrentIndex(1);  // EUR
        QVERIFY(form_->SaveLoanFile(path));
        // After a save, the title names the file with no leading "*", so the loan counts as
        // unchanged.
        QCOMPARE(form_->windowTitle(), QStringLiteral("car.crd - Vantrel"));

        // These edits are made after the save, so a successful load must replace them with the
        // saved values.
        Edit("edBaseValue")->setText(QStringLiteral("5000"));
        Child<QComboBox>("cbCurrencyName")->setCurrentIndex(0);
        QVERIFY(form_->LoadLoanFile(path));
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("12000"));
        QCOMPARE(Edit("edRelativeNumber")->text(), QStringLiteral("20"));  // still in percent
        // The composed caption joins the label with the loaded currency, so it shows that the
        // currency came back from the file and not from the combo box.
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Purchase price (EUR):"));
        QCOMPARE(Child<QComboBox>("cbCurrencyName")->currentText(), QStringLiteral("EUR - Euro"));

        // A file named on the command line is opened at the end of the start; with two
        // names nothing is opened.
        Edit("edBaseValue")->setText(QStringLiteral("6000"));
        // With two paths, startup opens nothing, so the unsaved 6000 must stay.
        form_->FinishStartup({path, path});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("6000"));
        // A single path is opened, restoring the saved price and currency over the 6000.
        form_->FinishStartup({path});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("12000"));
        QCOMPARE(Child<QComboBox>("cbCurrencyName")->currentText(), QStringLiteral("EUR - Euro"));

        // A broken file: every input stays, including the annuity-payment entry.
        const QString broken = dir.filePath(QStringLiteral("broken.crd"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This file holds only a credit element with an empty out_params child, which is enough
        // for LoadLoanFile to fail.
        file.write("<credit><out_params/></credit>");
        file.close();
        // Annuity mode and a new value are set and recalculated first, so the check after the
        // failure covers both the entry mode and the typed text.
        Button("sbAnnuityValue")->click();
        Edit("edBaseValue")->setText(QStringLiteral("700"));
        form_->Recalculate();
        RecordingErrorPresenter::Shown errors;
        // From here, errors are recorded into the local errors lists rather than shown, so the
        // failed load's message and caption can be compared.
        form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors));
        QVERIFY(!form_->LoadLoanFile(broken));
        QCOMPARE(errors.texts, QStringList{QStringLiteral("File open error.")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Attention")});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("700"));
        // The annuity wording with EUR shows that the failed load kept the entry mode and the
        // currency from the earlier successful load.
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Annuity payment size: (EUR):"));
        // The file stays the loan's, and the changes made since it was opened stay unsaved.
        QCOMPARE(form_->windowTitle(), QStringLiteral("*car.crd - Vantrel"));
    }

    // The file dialogs open with a filter that shows the files the program saves, in every
    // language, and keeps the extension that the language's table names.
    void fileDialogsShowTheSavedFiles() {
        for (const char* language : {"ru", "en", "fr", "de"}) {
            form_->ApplyLanguage(QString::fromLatin1(language));
            for (const bool save : {false, true}) {
                // The flag chooses between the open dialog (false) and the save dialog (true);
                // each is built after the language switch, so its filter text is in that language.
                const std::unique_ptr<QFileDialog> dialog = form_->MakeLoanFileDialog(save);
                const QString filter = dialog->selectedNameFilter();
                const QString where =
                    QStringLiteral("%1 %2: %3").arg(language, save ? "save" : "open", filter);
                // The filter selected on opening must be the first in the list, so the dialog
                // starts on the program's own files.
                QCOMPARE(filter, dialog->nameFilters().front());
                QVERIFY2(filter.contains(QStringLiteral("*.crd")), qPrintable(where));
                QCOMPARE(dialog->defaultSuffix(), QStringLiteral("crd"));
                // Only the non-Russian filters are also required to list *.vtl; the Russian one is
                // checked for *.crd alone.
                if (QString::fromLatin1(language) != QStringLiteral("ru")) {
                    QVERIFY2(filter.contains(QStringLiteral("*.vtl")), qPrintable(where));
                }
            }
        }
    }

    void languageIsStoredReadBackAndKeepsTheSelections() {
        Child<QComboBox>("cbCurrencyName")->setCurrentIndex(1);  // EUR
        Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(2);
        // "FR" is stored as "fr"; the combo boxes keep their chosen entries by index even though
        // switching language refills their texts.
        form_->ApplyLanguage(QStringLiteral("FR"));
        QCOMPARE(ReadSettingString(QStringLiteral("Language")), QStringLiteral("fr"));
        QCOMPARE(Child<QComboBox>("cbCurrencyName")->currentText().left(3), QStringLiteral("EUR"));
        QCOMPARE(Child<QComboBox>("cbLoanDisbursementMode")->currentIndex(), 2);
        form_->ApplyLanguage(QStringLiteral("xx"));  // no tables: English texts, still running
        QCOMPARE(ReadSettingString(QStringLiteral("Language")), QStringLiteral("xx"));
        // The fallback shows the English caption, and the English menu entry becomes the checked
        // one, even though "xx" is what is stored.
        QCOMPARE(Button("sbLoad")->text(), QStringLiteral("&Open"));
        QVERIFY(form_->findChild<QAction*>(QStringLiteral("pmiLangEnglish"))->isChecked());
        form_->ApplyLanguage(QStringLiteral("en"));
        QCOMPARE(ReadSettingString(QStringLiteral("Language")), QStringLiteral("en"));
        // languageCode reports the code in upper case, although the setting stores it in lower
        // case.
        QCOMPARE(form_->languageCode(), QStringLiteral("EN"));
        // An object named OpenDialog holds the English filter as pipe-separated description and
        // pattern pairs, with *.vtl first and all files last.
        QCOMPARE(form_->findChild<QObject*>(QStringLiteral("OpenDialog"))->property("Filter"),
                 QVariant(QStringLiteral("Vantrel files (*.vtl)|*.vtl|All files (*.*)|*.*")));
    }
};

int main(int argc, char** argv) {
    // As in the other tests, the web-engine setup runs before the QApplication exists.
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    MainFormFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFormFilesTest.moc"
