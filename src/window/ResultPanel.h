#pragma once

#include <QGroupBox>

class QToolButton;

namespace vantrel {

class ReportView;

// The result (group box gbResult): the result view over a row of the output and language
// buttons, each as wide as its caption.
class ResultPanel : public QGroupBox {
    Q_OBJECT

  public:
    ResultPanel(ReportView* result, QWidget* parent = nullptr);

    QToolButton* previewButton() const { return sbPreview_; }
    QToolButton* printButton() const { return sbPrint_; }
    QToolButton* exportButton() const { return sbExport_; }
    QToolButton* languageButton() const { return sbLanguage_; }
    // The width the row of buttons has inside the frame.
    int ButtonRowWidth() const;

  private:
    QToolButton *sbPreview_, *sbPrint_, *sbExport_, *sbLanguage_;
};

// A flat command button named `name`; it takes the focus from the Tab key only, so a typed
// value stays in its field until read.
QToolButton* MakeCommandButton(const char* name, QWidget* parent, const QString& caption);

// The gap between the command buttons of a row.
constexpr int kButtonGap = 4;

// Makes each button as wide as its caption (and flag) needs in `font`, with room around it as
// far as the row of `rowWidth` pixels, `gap` between buttons, allows.
void FitButtonsToCaptions(const QFont& font, std::initializer_list<QToolButton*> buttons,
                          int rowWidth, int gap = kButtonGap);

}  // namespace vantrel
