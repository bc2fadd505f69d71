#pragma once

#include <QImage>

namespace vantrel {

// The banner of the main window, compiled into the program; a null image when it does not
// decode.
QImage LoadBanner();

}  // namespace vantrel
