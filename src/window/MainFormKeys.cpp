// The main window's keyboard: the command shortcuts, and the tab bar and its pages kept in
// step when a field is refused while the tabs change.
#include <QAction>
#include <QKeySequence>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "window/MainForm.h"
#include "window/ResultPanel.h"

namespace vantrel {
namespace {

// The desktop's keys for `standard` and `own`, which some desktops lack for it (Save as).
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const QKeySequence& own) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(own)) keys.append(own);
    return keys;
}

}  // namespace

void TMainForm::BuildShortcuts() {
    // The keys press the buttons, so that a key does nothing the button would not do (a
    // disabled Save stays disabled). The typed value stays in its field: the commands read it.
    const auto press = [this](const char* name, const QList<QKeySequence>& keys,
                              QToolButton* button) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, button, &QToolButton::click);
    };
    press("acOpen", Keys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)), sbLoad_);
    press("acSave", Keys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)), sbSaveCrd_);
    press("acSaveAs", Keys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
          sbSaveAsCrd_);
    press("acPrint", Keys(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)),
          result_->printButton());
    press("acPreview", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}, result_->previewButton());
    press("acExport", {QKeySequence(Qt::CTRL | Qt::Key_E)}, result_->exportButton());
    auto* quit = new QAction(this);
    quit->setObjectName(QStringLiteral("acQuit"));
    quit->setShortcuts(Keys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // Connected before the views' refreshes, which then see the page that stays.
    connect(pageControl1_, &QTabWidget::currentChanged, this, &TMainForm::FinishTabSwitch);
}

// The tab bar has moved to another tab and its page is being put up. Leaving the field on the
// old page reads it; a box or a switch back to the field at this moment would leave the bar on
// one tab and the page of another (and the views behind the box unpainted).
bool TMainForm::TabSwitchUnderWay() const {
    return pageControl1_->currentWidget() != pageControl1_->widget(pageControl1_->currentIndex());
}

void TMainForm::FinishTabSwitch() {
    if (!refusalAfterTabSwitch_ || TabSwitchUnderWay()) return;
    const ValidationError refusal = *std::exchange(refusalAfterTabSwitch_, std::nullopt);
    ReportValidationError(refusal);
}

}  // namespace vantrel
