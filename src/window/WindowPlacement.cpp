#include "window/WindowPlacement.h"

#include <algorithm>

namespace vantrel {
namespace {

// `rect` moved the least so that it lies in `area`; a rect larger than the area keeps its top
// left corner at the area's.
QRect MovedInside(QRect rect, const QRect& area) {
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
    return rect;
}

qint64 Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

}  // namespace

std::optional<QRect> PlaceOnScreens(const QRect& kept, const QList<QRect>& availableAreas,
                                    const QSize& minimum) {
    if (!kept.isValid()) return std::nullopt;
    const QRect* best = nullptr;
    qint64 bestShared = 0;
    for (const QRect& area : availableAreas) {
        const qint64 shared = Area(area.intersected(kept));
        if (shared > bestShared) {
            best = &area;
            bestShared = shared;
        }
    }
    if (best == nullptr) return std::nullopt;
    // A window never gets smaller than its minimum, even on a screen smaller than that.
    const QSize size = kept.size().boundedTo(best->size()).expandedTo(minimum);
    return MovedInside(QRect(kept.topLeft(), size), *best);
}

QRect FitIntoArea(const QSize& wanted, const QPoint& centre, const QRect& available) {
    const QSize size = wanted.boundedTo(available.size());
    return MovedInside(QRect(centre - QPoint(size.width() / 2, size.height() / 2), size),
                       available);
}

}  // namespace vantrel
