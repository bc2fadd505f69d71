// The exchange of the fee list between the main window and the fee dialog.
#include <QDialog>

#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/ReportViews.h"
#include "window/TextConversions.h"

namespace vantrel {

void TMainForm::SetCommissionEditor(TCommEditForm* editor) {
    commEditForm_ = editor;
}

void TMainForm::btSetCommissionClick() {
    if (commEditForm_) {
        PullFields();
        // The dialog is reused: its list is refilled each time, so a cancelled editing leaves
        // nothing behind, and the fees come back only on OK.
        TCommEditForm& editor = *commEditForm_;
        editor.SetCurrencyLabels(ToQString(session_.form().CurrencySuffix()));
        editor.ClearCommissions();
        for (const TCommission& fee : session_.commissions()) editor.AddCommission(fee);
        if (editor.exec() == QDialog::Accepted) {
            CommissionList edited;
            for (int i = 0; i < editor.CommissionCount(); ++i) {
                edited.push_back(editor.GetCommission(i));
            }
            session_.SetCommissions(std::move(edited));
        }
    }
    views_->RefreshCommissionSummary();
    Recalculate();
}

}  // namespace vantrel
