/*
 * Paints the small flag icons for language codes: one helper fills equal stripes, another a red
 * cross on white, and LanguageFlag picks one per code.
 */
#include "window/LanguageFlags.h"

#include <QPainter>
#include <QPixmap>

namespace vantrel {
namespace {

constexpr int kWidth = 24;
constexpr int kHeight = 16;

QPixmap Stripes(const std::initializer_list<QColor>& colours, bool vertical) {
    QPixmap flag(kWidth, kHeight);
    QPainter painter(&flag);
    const int count = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& colour : colours) {
        // Each band is one pixel wider than its share so integer division leaves no unpainted gap:
        // three horizontal bands over 16 pixels start at 0, 5 and 10 and are 6 high, so the last
        // ends exactly at 16.
        const QRect band = vertical ? QRect(i * kWidth / count, 0, kWidth / count + 1, kHeight)
                                    : QRect(0, i * kHeight / count, kWidth, kHeight / count + 1);
        painter.fillRect(band, colour);
        ++i;
    }
    return flag;
}

// A plain red cross on white: simple enough to read at this size.
QPixmap Cross() {
    QPixmap flag(kWidth, kHeight);
    flag.fill(Qt::white);
    QPainter painter(&flag);
    const QColor red(200, 16, 46);
    // Bars 4 pixels thick, centred: columns 10 to 13 and rows 6 to 9.
    painter.fillRect(QRect(kWidth / 2 - 2, 0, 4, kHeight), red);
    painter.fillRect(QRect(0, kHeight / 2 - 2, kWidth, 4), red);
    return flag;
}

}  // namespace

QIcon LanguageFlag(const QString& code) {
    // The comparison is case-sensitive, so "EN" falls through to the null icon.
    if (code == QLatin1String("en")) return QIcon(Cross());
    if (code == QLatin1String("ru")) {
        return QIcon(Stripes({Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}, false));
    }
    if (code == QLatin1String("fr")) {
        return QIcon(Stripes({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true));
    }
    if (code == QLatin1String("de")) {
        return QIcon(Stripes({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false));
    }
    return {};
}

}  // namespace vantrel
