// The names screen readers announce for the window's controls, in the interface language.
#include <QGroupBox>
#include <QTabWidget>

#include "window/AccessibleNames.h"
#include "window/CompareTab.h"
#include "window/EarlyRepaymentTab.h"
#include "window/InputsPanel.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/ReportViews.h"
#include "window/ResultPanel.h"
#include "window/TextConversions.h"

namespace vantrel {
namespace {

void SetNameOnce(QWidget* widget, const QString& name) {
    // The same name set again would be announced as a change.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace

void TMainForm::NameControlsForScreenReaders() {
    const TrStrings& strings = session_.strings();
    inputs_->NameControls(DisplayText(strings.TrStrSpinIncrease),
                          DisplayText(strings.TrStrSpinDecrease));
    if (early_) early_->NameControls();
    if (compare_) NameControlsAfterCaptions(compare_);
    // A report view is named after its tab; the two on the first tab after what they show.
    SetNameOnce(views_->result(), AccessibleCaption(result_->title()));
    SetNameOnce(views_->commissionSummary(), DisplayText(strings.TrStrFeeSummaryName));
    for (int index = 0; index < pageControl1_->count(); ++index) {
        QWidget* page = pageControl1_->widget(index);
        if (page == tsMain_) continue;
        const QString name = AccessibleCaption(pageControl1_->tabText(index));
        for (ReportView* view : page->findChildren<ReportView*>()) {
            if (view != views_->feeRates()) SetNameOnce(view, name);
        }
    }
    // The fee payments tab holds a second view, named after what it shows.
    SetNameOnce(views_->feeRates(), DisplayText(strings.TrStrFeeRatesViewName));
}

}  // namespace vantrel
