#pragma once

#include <QWidget>

class QToolButton;

namespace vantrel {

// A spin button that stands beside a text field without being bound to it: an up and a down
// arrow whose clicks the window applies to the field's text.
class UpDownButton : public QWidget {
    Q_OBJECT

  public:
    explicit UpDownButton(QWidget* parent = nullptr);

    // Presses one arrow as a mouse click would.
    void Click(bool up);

  signals:
    void clicked(bool up);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vantrel
