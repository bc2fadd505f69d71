#pragma once

#include <QWidget>

class QToolButton;

namespace vantrel {

// A pair of small arrow buttons beside an edit, stepping its number up or down. Holding a
// button repeats the step.
class TUpDown : public QWidget {
    Q_OBJECT
  public:
    explicit TUpDown(QWidget* parent);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void stepped(bool up);

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vantrel
