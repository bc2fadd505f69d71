#pragma once

#include <string>
#include <vector>

#include "session/LoanSession.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace vantrel {

class SpinButton;

// A button that switches how one field is entered (price or annuity payment, percent or amount,
// months or years).
struct ModeButton {
    QToolButton* button = nullptr;
    void (LoanSession::*switchTo)() = nullptr;
    bool (*isCurrent)(const InputModes& modes) = nullptr;
};

// One input field of the loan and the widgets that show it. The window's table of these is
// the only place that knows which widget belongs to which field: reading the texts into the
// session's form, showing them back, focusing the field of a validation error and the spin steps
// all go through it.
struct InputFieldBinding {
    InputField field;
    QWidget* focusTarget = nullptr;  // what gets the focus when the field is refused
    // The typed text and the session's copy of it; none for a field chosen from a list.
    QLineEdit* edit = nullptr;
    std::string LoanForm::*text = nullptr;
    SpinButton* spin = nullptr;
    // The caption beside the field and, where it changes with the entry mode, its text.
    QLabel* caption = nullptr;
    std::string (LoanForm::*captionText)() const = nullptr;
    std::vector<ModeButton> modes = {};
    // Whether the mode buttons are offered at all; always when none is given.
    bool (LoanForm::*modesOffered)() const = nullptr;
};

using InputFieldTable = std::vector<InputFieldBinding>;

}  // namespace vantrel
