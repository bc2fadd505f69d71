// The question before unsaved changes of the loan are lost: before another file is opened
// and before the window closes.
#include <QCloseEvent>

#include "window/ErrorPresenter.h"
#include "window/MainForm.h"
#include "window/TextConversions.h"

namespace vantrel {

bool TMainForm::ChangesMayGo() {
    // What is typed but not yet read counts too.
    PullFields();
    UpdateWindowCaption();
    if (!session_.files().Modified()) return true;
    const TrStrings& s = session_.strings();
    const SaveChangesQuestion question{
        DisplayText(s.TrStrApplicationName),    DisplayText(s.TrStrSaveChangesQuestion),
        DisplayText(s.TrStrSaveChangesDetail),  DisplayText(s.TrStrSaveChangesSave),
        DisplayText(s.TrStrSaveChangesDiscard), DisplayText(s.TrStrSaveChangesCancel)};
    switch (errorPresenter_->AskToSaveChanges(this, question)) {
        case SaveChangesAnswer::Save:
            // Save as when the loan has no file yet; a failed or cancelled save keeps the loan.
            return sbSaveCrdClick();
        case SaveChangesAnswer::Discard:
            return true;
        case SaveChangesAnswer::Cancel:
            break;
    }
    return false;
}

void TMainForm::OpenRecentFile(const QString& path) {
    if (ChangesMayGo()) LoadLoanFile(path);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (ChangesMayGo()) {
        SaveWindowPlacement();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace vantrel
