#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

namespace vantrel {

// Where a window kept from an earlier run goes back to: onto the screen whose available area
// holds the most of `kept`, no larger than that area (nor smaller than `minimum`) and moved
// inside it. Nothing when no available area holds any of it (the screen is gone), and the
// window then takes its first-start place.
std::optional<QRect> PlaceOnScreens(const QRect& kept, const QList<QRect>& availableAreas,
                                    const QSize& minimum);

// A dialog's place on `available`, the free area of its screen: `wanted` no larger than the
// area and centred on `centre` as far as the area allows.
QRect FitIntoArea(const QSize& wanted, const QPoint& centre, const QRect& available);

}  // namespace vantrel
