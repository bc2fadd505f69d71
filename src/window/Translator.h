#pragma once

#include <string_view>
#include <vector>

#include "localization/WindowTranslation.h"

class QObject;
class QWidget;

namespace vantrel {

// The dynamic property that carries a file dialog's filter text ("Loan files (*.crd)|*.crd|...")
// on the object named after the dialog.
inline constexpr char kFilterProperty[] = "Filter";

// Applies a window table to live widgets: every window element to the window in `windows`
// whose objectName matches, every component element to the descendant of that name (letter
// case ignored). Caption sets the text or title, Hint the tool tip, Filter the dynamic
// property above, Checked a checkable item, Name the object name, Items the entries of a combo
// box by index (never adding). Names and properties that match nothing are skipped.
void ApplyWindowTranslation(const std::vector<ComponentTranslation>& table,
                            const std::vector<QWidget*>& windows);

// Parses `tableBytes` and applies it; an unparsable table changes nothing.
void ApplyWindowTable(std::string_view tableBytes, const std::vector<QWidget*>& windows);

// Applies one element (and its children) to `target`.
void ApplyComponentTranslation(QObject* target, const ComponentTranslation& element);

}  // namespace vantrel
