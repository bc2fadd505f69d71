#pragma once

#include <QToolButton>

namespace vantrel {

// The visible way to a report view's menu, which otherwise only a right click or the menu key
// opens: a small button with three dots at the view's top right corner, over the page and
// left of its scroll bar. It takes the focus from the Tab key; its tooltip, which is also the
// name screen readers say, comes from the translation tables (as the Hint of the button's
// name, which is the view's with "sb" for "wb" and "Menu" after it: "wbResult",
// "sbResultMenu").
class ViewMenuButton : public QToolButton {
    Q_OBJECT

  public:
    // A child of `view`, kept at its corner and over the page as the view changes.
    explicit ViewMenuButton(QWidget* view);

    // Where the menu opens: under the button, its right edge at the button's.
    QPoint MenuPosition(int menuWidth) const;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceAtCorner();
};

}  // namespace vantrel
