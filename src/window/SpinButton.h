#pragma once

#include <QWidget>

class QToolButton;

namespace vantrel {

// An up and a down arrow beside a text field, not bound to it: the owner applies each step to
// the field's text. The arrows never take the focus, so the field keeps it while they are
// clicked, and holding an arrow repeats the step. The arrows share the control's height.
class SpinButton : public QWidget {
    Q_OBJECT

  public:
    explicit SpinButton(QWidget* parent = nullptr);

    // Presses one arrow as a mouse click would.
    void Click(bool up);

    // Lets go of a held arrow, so that it repeats no more. A modal box that opens while an
    // arrow is held takes the mouse, and the arrow would never see the button come up.
    void Release();
    // Lets go of every held arrow among `root`'s children.
    static void ReleaseAll(QWidget* root);

  signals:
    void stepped(bool up);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vantrel
