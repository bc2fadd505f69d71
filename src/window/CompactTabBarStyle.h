#pragma once

#include <QProxyStyle>

class QTabBar;

namespace vantrel {

// The style of the window's tab bar: less space on each side of a caption than the desktop
// style gives, so that the captions of every tab fit the window's default width in full in
// every language; the rest of the bar is drawn as the desktop style draws it.
class CompactTabBarStyle : public QProxyStyle {
  public:
    // Gives `tabBar` this style, owned by the bar.
    static void Apply(QTabBar* tabBar);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace vantrel
