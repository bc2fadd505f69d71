/*
 * Dims a set of views under a message line. The constructor gives each non-null view a hidden
 * FadingCover, holding a label, as its child. Show sets the text, sizes each cover to its view and
 * raises it; Clear hides the covers. While the mark is shown, an event filter on each view refits
 * its cover on resize.
 */
#include "window/UnfinishedInputMark.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {
namespace {

// A cover over a view that lets the page show through, faded.
class FadingCover : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // An alpha of 170 out of 255 paints white at about two-thirds opacity, so the page stays
        // faintly visible.
        painter.fillRect(rect(), QColor(255, 255, 255, 170));
    }
};

}  // namespace

UnfinishedInputMark::UnfinishedInputMark(const std::vector<QWidget*>& views, QObject* parent)
    : QObject(parent) {
    for (QWidget* view : views) {
        // A null view gets no cover and no veil entry.
        if (view == nullptr) continue;
        auto* cover = new FadingCover(view);
        cover->setObjectName(QStringLiteral("veUnfinishedInput"));
        // Clicks, the wheel and the menus still reach the page under it.
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* line = new QLabel(cover);
        line->setObjectName(QStringLiteral("lbUnfinishedInput"));
        line->setWordWrap(true);
        line->setStyleSheet(QStringLiteral(
            "QLabel { background: #fff4c8; color: #202020; border-bottom: 1px solid #c8b878;"
            " padding: 4px 6px; font-weight: bold; }"));
        auto* column = new QVBoxLayout(cover);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(line);
        // The stretch below the label keeps the line at the top of the cover.
        column->addStretch(1);
        cover->hide();
        // The filter lets eventFilter follow this view's resizes.
        view->installEventFilter(this);
        veils_.push_back({cover, line});
    }
}

void UnfinishedInputMark::Show(const QString& line) {
    shown_ = true;
    for (const Veil& veil : veils_) {
        // A cover is a child of its view and is deleted with it, and QPointer then reads null. The
        // label is the cover's child, so it goes too, and the veil is skipped.
        if (!veil.cover) continue;
        veil.line->setText(line);
        veil.line->setAccessibleName(line);
        // The view may have been resized while the mark was hidden, since eventFilter only refits
        // while shown. The geometry is therefore taken from the view's current rect.
        veil.cover->setGeometry(veil.cover->parentWidget()->rect());
        veil.cover->show();
        veil.cover->raise();  // over the page, which the view may have put in anew
    }
}

void UnfinishedInputMark::Clear() {
    shown_ = false;
    for (const Veil& veil : veils_) {
        if (veil.cover) veil.cover->hide();
    }
}

bool UnfinishedInputMark::eventFilter(QObject* watched, QEvent* event) {
    // While hidden, resizes are ignored; Show sets the size again.
    if (event->type() == QEvent::Resize && shown_) {
        for (const Veil& veil : veils_) {
            if (veil.cover && veil.cover->parentWidget() == watched) {
                veil.cover->setGeometry(veil.cover->parentWidget()->rect());
            }
        }
    }
    // The event is never consumed, so the view still handles its own resize.
    return QObject::eventFilter(watched, event);
}

}  // namespace vantrel
