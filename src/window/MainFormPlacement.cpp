// The main window's size and place: it grows with the user's resizing, and the next run opens
// it where and as large as it was left.
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "window/MainForm.h"
#include "window/Settings.h"
#include "window/WindowPlacement.h"

namespace vantrel {
namespace {

const QString kGeometryKey = QStringLiteral("WindowGeometry");
const QString kMaximizedKey = QStringLiteral("WindowMaximized");

}  // namespace

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut();
}

void TMainForm::RestoreWindowPlacement() {
    if (const std::optional<QRect> kept = ReadSettingRect(kGeometryKey)) {
        QList<QRect> areas;
        for (const QScreen* screen : QGuiApplication::screens()) {
            areas << screen->availableGeometry();
        }
        if (const std::optional<QRect> place = PlaceOnScreens(*kept, areas, minimumSize())) {
            setGeometry(*place);
        }
    }
    if (ReadSettingFlag(kMaximizedKey)) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::SaveWindowPlacement() const {
    // A maximised window keeps the size and place it goes back to when restored.
    WriteSettingRect(kGeometryKey, isMaximized() ? normalGeometry() : geometry());
    WriteSettingFlag(kMaximizedKey, isMaximized());
}

}  // namespace vantrel
