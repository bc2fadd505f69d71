// The mark over the loan's views while an input is being typed or was refused.
#include "window/CompareTab.h"
#include "window/EarlyRepaymentTab.h"
#include "window/InputsPanel.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/ReportViews.h"
#include "window/TextConversions.h"
#include "window/UnfinishedInputMark.h"

namespace vantrel {

void TMainForm::ConnectUnfinishedMark() {
    std::vector<QWidget*> views = views_->LoanFigureViews();
    views.push_back(early_->view());
    views.push_back(compare_->view());
    unfinishedMark_ = new UnfinishedInputMark(views, this);
    connect(inputs_, &InputsPanel::fieldEdited, this, [this](InputField field) {
        if (const std::optional<UnfinishedInput> input = UnfinishedInputOf(field)) {
            InputEdited(*input);
        }
    });
    connect(inputs_, &InputsPanel::openDateEdited, this,
            [this] { InputEdited(UnfinishedInput::OpenDate); });
}

void TMainForm::InputEdited(UnfinishedInput input) {
    // The first keys of another input while one is still unfinished: the line names the
    // newest, the one the user is at.
    unfinished_ = input;
    ShowUnfinishedMark();
}

void TMainForm::InputRefused(const ValidationError& error) {
    // A refusal that names no typed input leaves the mark as it is.
    if (!error.field()) return;
    if (const std::optional<UnfinishedInput> input = UnfinishedInputOf(*error.field())) {
        unfinished_ = input;
        ShowUnfinishedMark();
    }
}

void TMainForm::InputsRead() {
    unfinished_.reset();
    ShowUnfinishedMark();
}

void TMainForm::ShowUnfinishedMark() {
    if (unfinishedMark_ == nullptr) return;
    if (!unfinished_) {
        unfinishedMark_->Clear();
        return;
    }
    unfinishedMark_->Show(
        DisplayText(UnfinishedInputNotice(*unfinished_, session_.modes(), session_.strings())));
}

}  // namespace vantrel
