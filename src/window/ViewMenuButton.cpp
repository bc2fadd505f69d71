#include "window/ViewMenuButton.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace vantrel {
namespace {

constexpr int kButtonSize = 18;
// The room the page's own scroll bar takes at the view's right edge.
constexpr int kScrollBarRoom = 16;
constexpr int kInset = 2;

// Three dots one over the other, the common sign of a menu, drawn rather than taken from a
// font that may lack the character.
QIcon ThreeDots(const QColor& colour) {
    constexpr int kSide = 16;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const int y : {3, 8, 13}) painter.drawEllipse(QPointF(kSide / 2.0, y), 1.6, 1.6);
    painter.end();
    return QIcon(pixmap);
}

QString ButtonName(const QString& viewName) {
    QString name = viewName;
    if (name.startsWith(QLatin1String("wb"))) name.remove(0, 2);
    return QStringLiteral("sb") + name + QStringLiteral("Menu");
}

}  // namespace

ViewMenuButton::ViewMenuButton(QWidget* view) : QToolButton(view) {
    setObjectName(ButtonName(view->objectName()));
    setToolTip(QStringLiteral("Меню отчёта"));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIcon(ThreeDots(palette().color(QPalette::ButtonText)));
    setAutoRaise(true);
    // Over a page's text the dots stand on paper of their own.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::ArrowCursor);
    // Tab reaches it; a click leaves the focus where it was, as the window's command buttons do.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(kButtonSize, kButtonSize);
    view->installEventFilter(this);
    PlaceAtCorner();
    show();
}

QPoint ViewMenuButton::MenuPosition(int menuWidth) const {
    return mapToGlobal(QPoint(width() - menuWidth, height()));
}

// The button shows no text; its tooltip, which the translation tables set, is also its name
// for screen readers.
bool ViewMenuButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) setAccessibleName(toolTip());
    return QToolButton::event(event);
}

bool ViewMenuButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize) PlaceAtCorner();
        // The view makes the widget that draws its page late: the button stays above it.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
            raise();
        }
    }
    return QToolButton::eventFilter(watched, event);
}

QString ViewMenuButton::PageRoomRule() {
    // The button keeps room for a scroll bar at its right, which a short page does not have:
    // the float reaches from the button's left edge to the view's, whatever the page's margin.
    const int width = kButtonSize + kInset + kScrollBarRoom + kInset;
    return QStringLiteral("body::before{content:'';float:right;width:%1px;height:%2px}")
        .arg(width)
        .arg(kButtonSize + kInset);
}

void ViewMenuButton::PlaceAtCorner() {
    const QWidget* view = parentWidget();
    move(view->width() - kScrollBarRoom - kInset - width(), kInset);
    raise();
}

}  // namespace vantrel
