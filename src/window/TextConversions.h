#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace vantrel {

// A text of the session (UTF-8, CR LF line ends) as the widgets show it.
inline QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A path from a file dialog in the bytes the file system uses.
inline std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace vantrel
