#pragma once

#include <QString>

class QWidget;

namespace vantrel {

// Shows the window's error messages. The window owns one; tests replace it to record the
// messages instead of answering modal boxes.
class ErrorPresenter {
  public:
    virtual ~ErrorPresenter() = default;
    // Shows `message` under `caption`; returns once the user has seen it.
    virtual void ShowError(QWidget* owner, const QString& caption, const QString& message) = 0;
};

// The standard critical message box, modal over its owner.
class MessageBoxErrorPresenter : public ErrorPresenter {
  public:
    void ShowError(QWidget* owner, const QString& caption, const QString& message) override;
};

}  // namespace vantrel
