/*
 * TUpDown stacks two fixed-size arrow buttons in a layout with no margins or spacing. Their clicks
 * become stepped(true) or stepped(false).
 */
#include "window/UpDownButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    // Holding a button emits repeated clicks, so stepped repeats too.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);  // the edit keeps the focus while stepping
    // The size is fixed, so the pair stays 17 wide and 22 tall whatever the edit's height.
    button->setFixedSize(17, 11);
    return button;
}

}  // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent),
      up_(ArrowButton(this, Qt::UpArrow, "up")),
      down_(ArrowButton(this, Qt::DownArrow, "down")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(false); });
}

}  // namespace vantrel
