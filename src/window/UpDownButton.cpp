/*
 * Stacks two auto-repeating arrow buttons in one widget. Each click, real or from Click, is
 * re-emitted as clicked(up).
 */
#include "window/UpDownButton.h"

#include <QToolButton>

namespace vantrel {

UpDownButton::UpDownButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setArrowType(arrow == up_ ? Qt::UpArrow : Qt::DownArrow);
        // The field keeps the focus while its spin is clicked.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit clicked(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit clicked(false); });
}

void UpDownButton::Click(bool up) {
    (up ? up_ : down_)->click();
}

// An odd height gives the extra pixel to the down arrow. For example, height 21 gives an up arrow
// 10 high and a down arrow 11 high.
void UpDownButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace vantrel
