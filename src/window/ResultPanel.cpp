#include "window/ResultPanel.h"

#include <QToolButton>
#include <QVBoxLayout>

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
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(kButtonHeight);
    return button;
}

void FitButtonsToCaptions(const QFont& font, std::initializer_list<QToolButton*> buttons) {
    const QFontMetrics metrics(font);
    for (QToolButton* button : buttons) {
        const int flag = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        button->setFixedWidth(metrics.horizontalAdvance(button->text()) + 40 + flag);
    }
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
    auto* buttons = new ButtonRowLayout(4);
    for (QToolButton* button : {sbPreview_, sbPrint_, sbExport_, sbLanguage_}) {
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

}  // namespace vantrel
