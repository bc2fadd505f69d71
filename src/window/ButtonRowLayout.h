#pragma once

#include <QLayout>
#include <QList>

namespace vantrel {

// Places its widgets side by side from the left at their own widths, a fixed gap apart, never
// squeezing them: captions too long for the row (some languages' are) run past its right edge
// and are cut there, instead of the buttons overlapping.
class ButtonRowLayout : public QLayout {
  public:
    explicit ButtonRowLayout(int gap);
    ~ButtonRowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

  private:
    QList<QLayoutItem*> items_;
    int gap_;
};

}  // namespace vantrel
