// Opening and saving loan-conditions files from the main window.
#include <QDir>
#include <QFileDialog>
#include <QToolButton>

#include "session/DialogFilter.h"
#include "window/DialogFolder.h"
#include "window/MainForm.h"
#include "window/RecentFilesMenu.h"
#include "window/ReportViews.h"
#include "window/TextConversions.h"
#include "window/Translator.h"

namespace vantrel {

namespace {

constexpr auto kLoanFileSuffix = "crd";

// The translated filters may name another extension than the one the program saves: the
// first filter also shows the saved files, so that they are there when the dialog opens.
void AddSavedExtension(QStringList& filters) {
    // The pattern the program saves, for example "*.crd"; with no translated filters it becomes
    // the only filter.
    const QString pattern = QStringLiteral("*.") + QLatin1String(kLoanFileSuffix);
    if (filters.isEmpty()) {
        filters << pattern;
        return;
    }
    QString& first = filters.front();
    // The last parentheses hold the patterns. A filter without them, or with them reversed, cannot
    // take another pattern, so the saved pattern becomes a filter of its own in front of it.
    const qsizetype open = first.lastIndexOf(QLatin1Char('('));
    const qsizetype close = first.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) {
        filters.prepend(pattern);
        return;
    }
    const QStringList patterns =
        first.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A "*" already shows every file. Otherwise the pattern joins the list before the closing
    // parenthesis: "Loans (*.kr)" becomes "Loans (*.kr *.crd)".
    if (!patterns.contains(pattern) && !patterns.contains(QStringLiteral("*"))) {
        first.insert(close, QLatin1Char(' ') + pattern);
    }
}

}  // namespace

std::unique_ptr<QFileDialog> TMainForm::MakeLoanFileDialog(bool save) {
    // The translated filter text is read from the property of a named child object, one for Open
    // and one for Save.
    const QObject* holder =
        findChild<QObject*>(save ? QStringLiteral("SaveCrdlDialog") : QStringLiteral("OpenDialog"));
    QStringList filters;
    for (const std::string& filter :
         NameFiltersFromDialogFilter(ToStdString(holder->property(kFilterProperty).toString()))) {
        filters << ToQString(filter);
    }
    AddSavedExtension(filters);
    auto dialog = std::make_unique<QFileDialog>(this);
    dialog->setNameFilters(filters);
    // After AddSavedExtension the list holds at least one filter, so front() is valid here.
    dialog->selectNameFilter(filters.front());
    // A name typed without an extension gets ".crd" added.
    dialog->setDefaultSuffix(QLatin1String(kLoanFileSuffix));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDirectory(DialogStartFolder(FromLocalPath(session_.files().currentFileName())));
    // Save starts on the current file's name; Open starts only in its folder.
    if (save && !session_.files().currentFileName().empty()) {
        dialog->selectFile(FromLocalPath(session_.files().currentFileName()));
    }
    return dialog;
}

QString TMainForm::AskFileName(bool save) {
    const std::unique_ptr<QFileDialog> dialog = MakeLoanFileDialog(save);
    // An empty result means cancelled; each caller treats it that way.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return dialog->selectedFiles().front();
}

bool TMainForm::LoadLoanFile(const QString& path) {
    // The field texts go into the session first. A failed load can then put back what was typed,
    // and not the session's older state.
    PullFields();
    try {
        session_.files().Load(LocalPath(path));
    } catch (const std::exception&) {
        // Every input is back as it was before the attempt.
        PushFields();
        views_->RefreshResult();
        const TrStrings& s = session_.strings();
        ShowError(DisplayText(s.TrStrLoadFileError), DisplayText(s.TrStrAttention));
        return false;
    }
    PushFields();
    views_->RefreshCommissionSummary();
    UpdateWindowCaption();
    views_->RefreshResult();
    // The loaded values count as read, so the mark for unfinished input goes.
    InputsRead();
    // The recent list and the dialog folder change only after a successful load.
    recentFiles_->Remember(path);
    RememberDialogFolder(path);
    return true;
}

bool TMainForm::SaveLoanFile(const QString& path) {
    PullFields();
    try {
        session_.files().Save(LocalPath(path));
    } catch (const ValidationError& error) {
        PushFields();
        ReportValidationError(error);
        return false;
    } catch (const std::exception& failure) {
        // A refused save (the loan does not calculate) or a file that cannot be written.
        PushFields();
        views_->RefreshResult();
        ShowError(ToQString(failure.what()));
        return false;
    }
    PushFields();
    views_->RefreshResult();
    // The saved values now stand as read, so the unfinished mark goes and the caption shows the
    // new name.
    InputsRead();
    UpdateWindowCaption();
    recentFiles_->Remember(path);
    RememberDialogFolder(path);
    return true;
}

bool TMainForm::sbSaveCrdClick() {
    if (!ReadInputs()) return false;
    // A loan whose calculation failed is never written; the error box explains why.
    if (!session_.CalculationSucceeded()) {
        ShowError(DisplayText(session_.strings().TrStrSaveFileError));
        return false;
    }
    // With a current file the save goes there without a dialog; without one it becomes Save As.
    if (!session_.files().currentFileName().empty()) {
        return SaveLoanFile(FromLocalPath(session_.files().currentFileName()));
    }
    return sbSaveAsCrdClick();
}

bool TMainForm::sbSaveAsCrdClick() {
    if (!ReadInputs()) return false;
    if (!session_.CalculationSucceeded()) {
        ShowError(DisplayText(session_.strings().TrStrSaveFileError));
        return false;
    }
    const QString path = AskFileName(true);
    return !path.isEmpty() && SaveLoanFile(path);
}

void TMainForm::sbLoadClick() {
    // The user may save or discard changes before the Open dialog appears; a refusal leaves
    // everything as it was.
    if (!ChangesMayGo()) return;
    const QString path = AskFileName(false);
    if (!path.isEmpty()) LoadLoanFile(path);
}

void TMainForm::RecentFilesMissing(const QStringList& paths) {
    QString message = DisplayText(session_.strings().TrStrRecentFileMissing);
    // A long path loses its middle, as in the menu, so that the box fits the screen.
    for (const QString& path : paths) message += QLatin1Char('\n') + ElidedPath(path, font());
    ShowError(message);
}

}  // namespace vantrel
