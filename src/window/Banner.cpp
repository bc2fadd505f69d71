#include "window/Banner.h"

#include <QImageReader>

// The resource file is compiled into the window's static library; naming its initializer here
// keeps the linker from dropping it.
static void InitWindowResources() {
    Q_INIT_RESOURCE(window);
}

namespace vantrel {

QImage LoadBanner() {
    InitWindowResources();
    QImageReader reader(QStringLiteral(":/vantrel/banner.jpg"));
    return reader.read();
}

}  // namespace vantrel
