#pragma once

#include <QString>
#include <functional>

namespace vantrel {

// The one path of the window's commands that work on the loan as typed: the fields are read
// into the session and the loan is calculated once, then the command acts on that loan and
// the window shows the outcome. A refused input gets the focus and the error box. The window
// is the gate; the parts that give such commands (the early repayment tab, print and export)
// hold it by reference.
class InputGate {
  public:
    // Reads the fields, recalculates, runs `action` (if any) and shows the session's state.
    // False when an input is refused, by a field (then `action` does not run) or by `action`
    // with a ValidationError: the field at fault has the focus and the box has been shown.
    virtual bool ReadInputsThen(const std::function<void()>& action) = 0;
    bool ReadInputs() { return ReadInputsThen(nullptr); }
    // Shows a message under the program's name.
    virtual void ShowError(const QString& message) = 0;

  protected:
    ~InputGate() = default;
};

}  // namespace vantrel
