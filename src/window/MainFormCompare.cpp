// The "Compare" tab of the window: the current loan beside other loan-conditions files.
#include <QFileDialog>
#include <QTabWidget>

#include "window/CompareTab.h"
#include "window/DialogFolder.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/ReportViews.h"

namespace vantrel {

void TMainForm::BuildCompareTab(QWidget* before) {
    compare_ =
        new CompareTab(session_, *output_, *this, this, [this] { return AskComparedFiles(); });
    // Its view starts with the other report views, once the first result is shown.
    connect(views_->result(), &ReportView::pageShown, compare_->view(), &ReportView::Start,
            Qt::SingleShotConnection);
    pageControl1_->insertTab(pageControl1_->indexOf(before), compare_, QStringLiteral("Сравнение"));
}

QStringList TMainForm::AskComparedFiles() {
    const std::unique_ptr<QFileDialog> dialog = MakeLoanFileDialog(false);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (dialog->exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog->selectedFiles();
    if (!chosen.isEmpty()) RememberDialogFolder(chosen.front());
    return chosen;
}

void TMainForm::RefreshCompareTabIfShown() {
    if (compare_ != nullptr && pageControl1_->currentWidget() == compare_) compare_->Refresh();
}

}  // namespace vantrel
