#include "window/DialogFolder.h"

#include <QDir>
#include <QFileInfo>

#include "window/Settings.h"

namespace vantrel {

namespace {

const QString kLastFolderSetting = QStringLiteral("LastFolder");

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QString DialogStartFolder(const QString& currentFile) {
    if (!currentFile.isEmpty()) {
        const QString folder = QFileInfo(currentFile).absolutePath();
        if (IsFolder(folder)) return folder;
    }
    // A stored folder removed since is passed over rather than shown as an error.
    const QString last = ReadSettingString(kLastFolderSetting);
    if (IsFolder(last)) return last;
    return QDir::homePath();
}

void RememberDialogFolder(const QString& chosenFile) {
    if (chosenFile.isEmpty()) return;
    WriteSettingString(kLastFolderSetting, QFileInfo(chosenFile).absolutePath());
}

}  // namespace vantrel
