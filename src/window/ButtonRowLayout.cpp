/*
 * Lays out items left to right at their size hints, gap_ apart. Empty items, such as hidden
 * buttons, are skipped in both sizing and placing. The minimum width is zero so the row can be
 * narrowed, but setGeometry still gives each item its full hint, so the last items run past the
 * rectangle.
 */
#include "window/ButtonRowLayout.h"

#include <QWidget>
#include <algorithm>

namespace vantrel {

ButtonRowLayout::ButtonRowLayout(int gap) : gap_(gap) {
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items: each is taken out and deleted here.
ButtonRowLayout::~ButtonRowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void ButtonRowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* ButtonRowLayout::takeAt(int index) {
    // An index outside the list gives null, which ends QLayout's loops over takeAt.
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize ButtonRowLayout::sizeHint() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        // The gap is added only once a width has built up. Two visible buttons 80 and 90 wide with
        // a gap of 6 give 176, and the height is that of the tallest.
        size.setWidth(size.width() + (size.width() > 0 ? gap_ : 0) + hint.width());
        size.setHeight(std::max(size.height(), hint.height()));
    }
    return size;
}

// The row may be narrower than its buttons: only their height is needed.
QSize ButtonRowLayout::minimumSize() const {
    return QSize(0, sizeHint().height());
}

void ButtonRowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    int x = rect.left();
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;  // a hidden button leaves no gap
        const QSize hint = item->sizeHint();
        // Each item keeps its hint height at the top of the row instead of being stretched to the
        // row's height.
        item->setGeometry(QRect(QPoint(x, rect.top()), hint));
        x += hint.width() + gap_;
    }
}

}  // namespace vantrel
