#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace vantrel {

// Marks the views of the loan's figures as not current while an input is being typed or was
// refused: each view is dimmed under a line that says which input to finish. The views stay
// usable (scrolling, their menus); the mark only covers them.
class UnfinishedInputMark : public QObject {
    Q_OBJECT

  public:
    UnfinishedInputMark(const std::vector<QWidget*>& views, QObject* parent);

    // Dims the views under `line`, or changes the line of a mark already shown.
    void Show(const QString& line);
    // Takes the mark away: the views show the inputs again.
    void Clear();
    bool IsShown() const { return shown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Veil {
        QPointer<QWidget> cover;
        QLabel* line = nullptr;
    };
    std::vector<Veil> veils_;
    bool shown_ = false;
};

}  // namespace vantrel
