/*
 * Keeps the list of recent files behind a tool button's drop-down menu. The constructor loads the
 * stored paths from the settings into a RecentFiles and attaches the menu. The menu's file entries
 * are rebuilt each time it is about to show, and each one calls Choose. Choose either asks for an
 * existing file to be opened, or drops every missing file and reports them. Each change to the
 * list goes straight back to the settings through Store.
 */
#include "window/RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>
#include <QToolButton>

#include "window/Settings.h"
#include "window/TextConversions.h"

namespace vantrel {
namespace {

const QString kSettingName = QStringLiteral("RecentFiles");
// A width in pixels, passed to QFontMetrics::elidedText.
constexpr int kCaptionWidth = 480;  // longer paths lose their middle

}  // namespace

QString ElidedPath(const QString& path, const QFont& font) {
    return QFontMetrics(font).elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle,
                                         kCaptionWidth);
}

RecentFilesMenu::RecentFilesMenu(QToolButton* button, QWidget* window) : QObject(window) {
    std::vector<std::string> stored;
    for (const QString& path : ReadSettingStringList(kSettingName))
        stored.push_back(LocalPath(path));
    files_ = RecentFiles(stored);

    menu_ = new QMenu(window);
    menu_->setObjectName(QStringLiteral("pmRecent"));
    empty_ = new QAction(QStringLiteral("Нет недавних файлов"), menu_);
    empty_->setObjectName(QStringLiteral("pmiRecentEmpty"));
    empty_->setEnabled(false);
    clear_ = new QAction(QStringLiteral("Очистить список"), menu_);
    clear_->setObjectName(QStringLiteral("pmiRecentClear"));
    connect(clear_, &QAction::triggered, this, [this] {
        files_.Clear();
        Store();
    });
    connect(menu_, &QMenu::aboutToShow, this, &RecentFilesMenu::Rebuild);
    Rebuild();
    button->setMenu(menu_);
    button->setPopupMode(QToolButton::InstantPopup);
}

void RecentFilesMenu::Remember(const QString& path) {
    files_.Add(LocalPath(path));
    Store();
}

QStringList RecentFilesMenu::paths() const {
    QStringList list;
    for (const std::string& path : files_.paths()) list << FromLocalPath(path);
    return list;
}

// The file entries are made anew each time the menu opens; the two fixed items keep their
// translated captions.
void RecentFilesMenu::Rebuild() {
    for (QAction* action : menu_->actions()) {
        menu_->removeAction(action);
        // The two fixed actions are only taken off the menu, since every rebuild adds them again;
        // the file actions are deleted.
        if (action != empty_ && action != clear_) delete action;
    }
    int number = 0;
    for (const QString& path : paths()) {
        ++number;
        const QString shown = ElidedPath(path, menu_->font());
        // An ampersand in a path is text, not a shortcut mark.
        QString caption = shown;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Entries 1 to 9 get their digit as shortcut key, so entry 3 reads "&3  path". Entry 10
        // reads "1&0", with 0 as its key.
        caption.prepend(number < 10 ? QStringLiteral("&%1  ").arg(number)
                                    : QStringLiteral("1&0  "));
        auto* action = new QAction(caption, menu_);
        action->setObjectName(QStringLiteral("pmiRecentFile%1").arg(number));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { Choose(path); });
        menu_->addAction(action);
    }
    // The disabled "no recent files" item appears only when the list is empty.
    if (files_.empty()) menu_->addAction(empty_);
    menu_->addSeparator();
    menu_->addAction(clear_);
    clear_->setEnabled(!files_.empty());
}

void RecentFilesMenu::Choose(const QString& path) {
    // Only the chosen path is checked here. When it is gone, DropMissing removes every listed file
    // that is gone.
    if (RecentFileExists(LocalPath(path))) {
        emit openRequested(path);
        return;
    }
    QStringList missing;
    for (const std::string& gone : files_.DropMissing()) missing << FromLocalPath(gone);
    Store();
    emit filesMissing(missing);
}

void RecentFilesMenu::Store() const {
    WriteSettingStringList(kSettingName, paths());
}

}  // namespace vantrel
