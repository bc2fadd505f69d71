#pragma once

#include <QObject>
#include <QString>

#include "session/RecentFiles.h"

class QAction;
class QFont;
class QMenu;
class QToolButton;

namespace vantrel {

// `path` as the menu and the messages about recent files show it: with native separators, a
// long one without its middle.
QString ElidedPath(const QString& path, const QFont& font);

// The menu of the "Recent" file button: the recent loan-conditions files, newest first, then
// "Clear list". The list lives in the settings store ("RecentFiles") and is written back at
// every change, so that a second window sees it at its next start.
class RecentFilesMenu : public QObject {
    Q_OBJECT

  public:
    // Gives `button` its menu `pmRecent`, made a child of `window` so that the translation
    // tables find its fixed items.
    RecentFilesMenu(QToolButton* button, QWidget* window);

    // A file was opened or saved: it goes to the front of the list.
    void Remember(const QString& path);
    // The listed paths, newest first.
    QStringList paths() const;
    QMenu* menu() const { return menu_; }

  signals:
    // A listed file was chosen and is there.
    void openRequested(const QString& path);
    // A listed file was chosen but is gone; it and every other listed file that is gone have
    // been taken off the list (the chosen one first when it is the newest).
    void filesMissing(const QStringList& paths);

  private:
    void Rebuild();
    void Choose(const QString& path);
    void Store() const;

    RecentFiles files_;
    QMenu* menu_ = nullptr;
    QAction* empty_ = nullptr;  // "No recent files", shown instead of an empty menu
    QAction* clear_ = nullptr;
};

}  // namespace vantrel
