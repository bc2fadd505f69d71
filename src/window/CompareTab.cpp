#include "window/CompareTab.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "window/NamedWidget.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/ReportViews.h"
#include "window/TextConversions.h"

namespace vantrel {
namespace {

constexpr int kListWidth = 160;
// The comparison's columns are wide; a little smaller, three offers show side by side.
constexpr double kViewZoom = 0.85;

}  // namespace

CompareTab::CompareTab(LoanSession& session, ReportOutput& output, InputGate& gate,
                       QWidget* menuOwner, FileChooser chooseFiles)
    : session_(session), gate_(gate), chooseFiles_(std::move(chooseFiles)) {
    setObjectName(QStringLiteral("tsCompare"));
    BuildControls();
    BuildMenu(output, menuOwner);
    RefreshList();
}

void CompareTab::BuildControls() {
    lbCompare_ = Named(new QLabel(QStringLiteral("&Предложения:"), this), "lbCompare");
    lwCompare_ = Named(new QListWidget(this), "lwCompare");
    lbCompare_->setBuddy(lwCompare_);
    btCompareAdd_ = Named(new QPushButton(QStringLiteral("&Добавить..."), this), "btCompareAdd");
    btCompareRemove_ = Named(new QPushButton(QStringLiteral("&Убрать"), this), "btCompareRemove");
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {btCompareAdd_, btCompareRemove_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(3);
    left->addWidget(lbCompare_);
    left->addWidget(lwCompare_, 1);
    left->addLayout(buttons);
    auto* leftPanel = new QWidget(this);
    leftPanel->setFixedWidth(kListWidth);
    leftPanel->setLayout(left);

    // Not seen at first: the view starts when the window starts the report views.
    wbCompare_ = MakeReportView("wbCompare", this, true, ReportView::StartMode::Later);
    wbCompare_->setZoomFactor(kViewZoom);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 0, 0);
    row->setSpacing(6);
    row->addWidget(leftPanel);
    row->addWidget(wbCompare_, 1);

    connect(lwCompare_, &QListWidget::currentRowChanged, this, &CompareTab::UpdateEnabling);
    connect(btCompareAdd_, &QPushButton::clicked, this, &CompareTab::AddClicked);
    connect(btCompareRemove_, &QPushButton::clicked, this, &CompareTab::RemoveClicked);
}

void CompareTab::BuildMenu(ReportOutput& output, QWidget* menuOwner) {
    auto* menu = new QMenu(menuOwner);
    menu->setObjectName(QStringLiteral("pmCompare"));
    AddReportOutputItems(menu, "pmiCompare", Report::Compare, output);
    wbCompare_->SetPopupMenu(menu);
}

int CompareTab::SelectedFile() const {
    // The first row is the current loan; the files follow in the session's order.
    const int file = lwCompare_->currentRow() - 1;
    if (file < 0 || static_cast<size_t>(file) >= session_.comparedFiles().size()) return -1;
    return file;
}

void CompareTab::UpdateEnabling() {
    const bool removable = SelectedFile() >= 0;
    // The focus leaves a button that is disabled under it for the list it acts on.
    if (!removable && btCompareRemove_->hasFocus()) lwCompare_->setFocus();
    btCompareRemove_->setEnabled(removable);
}

void CompareTab::RefreshList() {
    const QSignalBlocker quiet(lwCompare_);
    const int row = lwCompare_->currentRow();
    lwCompare_->clear();
    const std::string& file = session_.files().currentFileName();
    const QString current = file.empty() ? DisplayText(session_.strings().TrStrCompareCurrentLoan)
                                         : QFileInfo(FromLocalPath(file)).fileName();
    auto* loan = new QListWidgetItem(current, lwCompare_);
    if (!file.empty()) loan->setToolTip(FromLocalPath(file));
    for (const std::string& path : session_.comparedFiles().paths()) {
        const QString full = FromLocalPath(path);
        auto* item = new QListWidgetItem(QFileInfo(full).fileName(), lwCompare_);
        item->setToolTip(full);
    }
    if (row >= 0) lwCompare_->setCurrentRow(std::min(row, lwCompare_->count() - 1));
    UpdateEnabling();
}

void CompareTab::Refresh() {
    RefreshList();
    if (const std::optional<std::string> page = session_.ComparisonPage()) {
        wbCompare_->ShowPage(ToQString(*page));
    }
}

void CompareTab::AddClicked() {
    const QStringList chosen = chooseFiles_ ? chooseFiles_() : QStringList();
    if (chosen.isEmpty()) return;
    // Each file is taken on its own: the ones before a refused file stay in the list, and each
    // different reason is told once.
    QStringList refusals;
    for (const QString& path : chosen) {
        try {
            session_.comparedFiles().Add(LocalPath(path));
        } catch (const ComparedFileRefused& refused) {
            const QString reason = DisplayText(refused.what());
            if (!refusals.contains(reason)) refusals << reason;
        }
    }
    Refresh();
    lwCompare_->setCurrentRow(lwCompare_->count() - 1);
    if (!refusals.isEmpty()) gate_.ShowError(refusals.join(QLatin1Char('\n')));
}

void CompareTab::RemoveClicked() {
    const int file = SelectedFile();
    if (file < 0) return;
    const int row = lwCompare_->currentRow();
    session_.comparedFiles().Remove(static_cast<size_t>(file));
    Refresh();
    // The row that took the removed one's place is selected, or the one before at the end.
    lwCompare_->setCurrentRow(std::min(row, lwCompare_->count() - 1));
    lwCompare_->setFocus();
}

}  // namespace vantrel
