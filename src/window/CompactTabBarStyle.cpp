#include "window/CompactTabBarStyle.h"

#include <QApplication>
#include <QTabBar>
#include <algorithm>

namespace vantrel {
namespace {

// The horizontal space a tab keeps around its caption, both sides together: room enough for
// the focus frame and to tell the captions apart.
constexpr int kLeastTabHSpace = 8;
// How much of the desktop style's space around a caption the bar gives up.
constexpr int kTabHSpaceSaved = 10;

}  // namespace

void CompactTabBarStyle::Apply(QTabBar* tabBar) {
    // The proxy follows the application's style, and belongs to the bar it draws.
    auto* style = new CompactTabBarStyle;
    style->setParent(tabBar);
    tabBar->setStyle(style);
}

int CompactTabBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric != PM_TabBarTabHSpace) return value;
    return std::max(kLeastTabHSpace, value - kTabHSpaceSaved);
}

}  // namespace vantrel
