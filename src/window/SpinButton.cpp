#include "window/SpinButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

namespace vantrel {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    for (QToolButton* arrow : {up_, down_}) {
        const bool up = arrow == up_;
        arrow->setObjectName(up ? QStringLiteral("up") : QStringLiteral("down"));
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        connect(arrow, &QToolButton::clicked, this, [this, up] { emit stepped(up); });
    }
}

void SpinButton::Click(bool up) {
    (up ? up_ : down_)->click();
}

void SpinButton::Release() {
    for (QToolButton* arrow : {up_, down_}) {
        if (!arrow->isDown()) continue;
        // Up first, which stops the repeat; the release that follows then clicks nothing
        // and only ends the press, so that a later mouse move cannot press the arrow again.
        arrow->setDown(false);
        const QPointF inside(arrow->width() / 2.0, arrow->height() / 2.0);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, arrow->mapToGlobal(inside),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(arrow, &release);
    }
}

void SpinButton::ReleaseAll(QWidget* root) {
    for (SpinButton* spin : root->findChildren<SpinButton*>()) spin->Release();
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace vantrel
