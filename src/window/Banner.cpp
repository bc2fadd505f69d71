#include "window/Banner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace vantrel {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return; jump back to the
// decoder instead of letting the library end the program.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void ErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JumpingErrorManager*>(info->err)->jump, 1);
}

void SilentMessage(j_common_ptr) {}

// Decodes the JPEG bytes into `image`. Kept free of objects with destructors between setjmp and
// longjmp; the caller owns the bytes and the image.
bool DecodeInto(const QByteArray& bytes, QImage& image) {
    jpeg_decompress_struct info;
    JumpingErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.output_message = SilentMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull() || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpegFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return {};
    QImage image;
    if (!DecodeInto(bytes, image)) return {};
    return image;
}

QImage LoadBanner() {
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath("banner.jpg");
    QImage image = DecodeJpegFile(besideProgram);
    if (image.isNull()) image = DecodeJpegFile(QStringLiteral(VANTREL_BANNER));
    return image;
}

}  // namespace vantrel
