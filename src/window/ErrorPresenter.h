#pragma once

#include <QString>

class QWidget;

namespace vantrel {

// The question before a changed loan is replaced or the window closes, in the interface
// language.
struct SaveChangesQuestion {
    QString caption, question, detail, save, discard, cancel;
};
enum class SaveChangesAnswer { Save, Discard, Cancel };

// Shows the window's error messages. The window owns one; tests replace it to record the
// messages instead of answering modal boxes.
class ErrorPresenter {
  public:
    virtual ~ErrorPresenter() = default;
    // Shows `message` under `caption`; returns once the user has seen it.
    virtual void ShowError(QWidget* owner, const QString& caption, const QString& message) = 0;
    // Asks whether to save the changes first, in a modal box (object name "SaveChangesBox")
    // that tests answer like the error boxes; closing the box cancels.
    virtual SaveChangesAnswer AskToSaveChanges(QWidget* owner, const SaveChangesQuestion& question);
};

// The standard critical message box, modal over its owner.
class MessageBoxErrorPresenter : public ErrorPresenter {
  public:
    void ShowError(QWidget* owner, const QString& caption, const QString& message) override;
};

}  // namespace vantrel
