#include "window/ResultPanel.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "window/ButtonRowLayout.h"
#include "window/ReportView.h"

namespace vantrel {
namespace {

constexpr int kButtonHeight = 26;

}  // namespace

QToolButton* MakeCommandButton(const char* name, QWidget* parent, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setAutoRaise(true);
    // Tab reaches it; a click leaves the focus where it is, so that a typed value stays in its
    // field until the command reads it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedHeight(kButtonHeight);
    return button;
}

void FitButtonsToCaptions(const QFont& font, std::initializer_list<QToolButton*> buttons,
                          int rowWidth, int gap) {
    constexpr int kRoomyPadding = 40;  // around a caption where the row has room for it
    const QFontMetrics metrics(font);
    std::vector<int> captions;
    int total = 0;
    for (QToolButton* button : buttons) {
        const int flag = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The mnemonic marker takes no room.
        captions.push_back(metrics.size(Qt::TextShowMnemonic, button->text()).width() + flag);
        total += captions.back() + gap;
    }
    total -= gap;
    // The whole row, hover frames included, stays inside its panel: long captions get less
    // room around them, but never less than the style needs to show them whole.
    const int count = static_cast<int>(captions.size());
    const int padding =
        count == 0 ? kRoomyPadding : std::clamp((rowWidth - total) / count, 0, kRoomyPadding);
    auto caption = captions.begin();
    for (QToolButton* button : buttons) {
        button->setFixedWidth(std::max(*caption++ + padding, button->sizeHint().width()));
    }
}

int ResultPanel::ButtonRowWidth() const {
    const QMargins margins = layout()->contentsMargins();
    return width() - margins.left() - margins.right();
}

ResultPanel::ResultPanel(ReportView* result, QWidget* parent)
    : QGroupBox(QStringLiteral("Результат:"), parent),
      sbPreview_(MakeCommandButton("sbPreview", this, QStringLiteral("Просмотр"))),
      sbPrint_(MakeCommandButton("sbPrint", this, QStringLiteral("Печать"))),
      sbExport_(MakeCommandButton("sbExport", this, QStringLiteral("Экспорт"))),
      sbLanguage_(MakeCommandButton("sbLanguage", this, QStringLiteral("Язык"))) {
    setObjectName(QStringLiteral("gbResult"));
    sbLanguage_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbLanguage_->setIconSize(QSize(24, 16));
    sbLanguage_->setVisible(false);  // shown once a language is applied

    auto* column = new QVBoxLayout(this);
    // Inside the frame and the title: the view starts 8 pixels from the left edge and 20 from
    // the top, the buttons end 6 above the bottom edge.
    column->setContentsMargins(5, 1, 5, 3);
    column->setSpacing(0);
    column->addWidget(result, 1);
    auto* buttons = new ButtonRowLayout(kButtonGap);
    for (QToolButton* button : {sbPreview_, sbPrint_, sbExport_, sbLanguage_}) {
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

}  // namespace vantrel
