#pragma once

#include <QImage>
#include <QString>

namespace vantrel {

// Decodes a baseline or progressive JPEG file into an RGB image; a null image when the file is
// missing or not a JPEG the decoder accepts.
QImage DecodeJpegFile(const QString& path);

// The banner of the main window: banner.jpg next to the program, else the one of the source tree
// the program was built from. A null image when neither decodes.
QImage LoadBanner();

}  // namespace vantrel
