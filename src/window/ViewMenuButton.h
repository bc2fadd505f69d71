#pragma once

#include <QString>
#include <QToolButton>

namespace vantrel {

// The visible way to a report view's menu, which otherwise only a right click or the menu key
// opens: a small button with three dots at the view's top right corner, left of the page's
// scroll bar, where the view's page leaves room for it. It takes the focus from the Tab key; its
// tooltip, which is also the name screen readers say, comes from the translation tables (as the
// Hint of the button's name, which is the view's with "sb" for "wb" and "Menu" after it:
// "wbResult", "sbResultMenu").
class ViewMenuButton : public QToolButton {
    Q_OBJECT

  public:
    // A child of `view`, kept at its corner and over the page as the view changes.
    explicit ViewMenuButton(QWidget* view);

    // Where the menu opens: under the button, its right edge at the button's.
    QPoint MenuPosition(int menuWidth) const;

    // A style rule for the view's page that keeps the page's top right corner, where the
    // button sits, free of content: an empty float there, which the first lines flow around
    // and a full-width table goes under.
    static QString PageRoomRule();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceAtCorner();
};

}  // namespace vantrel
