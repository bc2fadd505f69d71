#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

// The one place where the window turns the session's std::string texts (UTF-8) into Qt's
// QString and back.
namespace vantrel {

// UTF-8 bytes as they stand: pages, messages, codes.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the session or of a translation table (UTF-8, CR LF line ends) as the widgets show
// it: Qt breaks lines on LF alone.
inline QString DisplayText(std::string_view text) {
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

// A path from a file dialog in the bytes the file system uses, and back.
inline std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
inline QString FromLocalPath(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

}  // namespace vantrel
