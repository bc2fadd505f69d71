/*
 * Applies parsed translation tables to live Qt objects. ApplyWindowTable parses the bytes and
 * hands the result to ApplyWindowTranslation, which matches each top-level element to windows by
 * object name. ApplyComponentTranslation then sets each known property through the helpers below,
 * picking the setter from the target's Qt type. It then sets the combo box entries and recurses
 * into child elements, each found by name among the target's descendants. Elements and properties
 * that match nothing are passed over without error.
 */
#include "window/Translator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "window/TextConversions.h"

namespace vantrel {
namespace {

bool MatchesName(const QObject* object, const std::string& name) {
    return SameName(ToStdString(object->objectName()), name);
}

// findChildren searches recursively, so any descendant can match, not just direct children. The
// first match in findChildren order wins, so if two objects share a name only that one is
// translated. Returns nullptr when none matches.
QObject* FindComponent(QObject* owner, const std::string& name) {
    for (QObject* child : owner->findChildren<QObject*>()) {
        if (MatchesName(child, name)) return child;
    }
    return nullptr;
}

// A page of a tab widget shows its caption on the tab: the page sits in the tab widget's
// stack, whose parent is the tab widget.
QTabWidget* TabWidgetOf(QWidget* page) {
    // A page that is not inside a QStackedWidget, or whose stack's parent is not a QTabWidget,
    // yields nullptr and gets no tab caption.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// Labels, buttons and group boxes are also QWidgets, so they must be tested before the generic
// widget branch. A plain widget that is neither a window nor a tab page is left unchanged.
void SetCaption(QObject* target, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(target)) return label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) return button->setText(text);
    if (auto* box = qobject_cast<QGroupBox*>(target)) return box->setTitle(text);
    if (auto* action = qobject_cast<QAction*>(target)) return action->setText(text);
    if (auto* menu = qobject_cast<QMenu*>(target)) return menu->setTitle(text);
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        if (widget->isWindow()) return widget->setWindowTitle(text);
        if (QTabWidget* tabs = TabWidgetOf(widget)) {
            const int index = tabs->indexOf(widget);
            // indexOf returns -1 when the page is not among the tabs; that case is skipped.
            if (index >= 0) {
                tabs->setTabText(index, text);
                tabs->setTabToolTip(index, text);  // in full where the caption is shortened
            }
        }
    }
}

void SetHint(QObject* target, const QString& text) {
    // QAction is not a QWidget, so it needs its own branch.
    if (auto* action = qobject_cast<QAction*>(target)) return action->setToolTip(text);
    if (auto* widget = qobject_cast<QWidget*>(target)) widget->setToolTip(text);
}

// Enumerated values are given by name or by number.
std::optional<bool> ParseBoolean(const std::string& text) {
    // "True", "1" and "-1" mean checked, and "0" means unchecked. Any other text, such as "2" or
    // "yes", yields nullopt, and SetChecked then leaves the state as it is.
    if (SameName(text, "True") || text == "1" || text == "-1") return true;
    if (SameName(text, "False") || text == "0") return false;
    return std::nullopt;
}

void SetChecked(QObject* target, const std::string& text) {
    const std::optional<bool> checked = ParseBoolean(text);
    if (!checked) return;
    if (auto* action = qobject_cast<QAction*>(target)) return action->setChecked(*checked);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) button->setChecked(*checked);
}

void SetItems(QObject* target, const std::vector<ComponentTranslation::ListItem>& items) {
    auto* combo = qobject_cast<QComboBox*>(target);
    if (combo == nullptr) return;
    for (const ComponentTranslation::ListItem& item : items) {
        // Entries are only renamed, never added. An index at or past the count is skipped, so
        // index 5 on a three-item combo changes nothing.
        if (item.index < combo->count()) combo->setItemText(item.index, DisplayText(item.value));
    }
}

}  // namespace

void ApplyComponentTranslation(QObject* target, const ComponentTranslation& element) {
    for (const ComponentTranslation::Property& property : element.properties) {
        // Properties are applied in table order, so a later Caption overrides an earlier one.
        // Unrecognised property names fall through every branch.
        if (SameName(property.name, "Caption")) {
            SetCaption(target, DisplayText(property.value));
        } else if (SameName(property.name, "Hint")) {
            SetHint(target, DisplayText(property.value));
        } else if (SameName(property.name, "Filter")) {
            target->setProperty(kFilterProperty, DisplayText(property.value));
        } else if (SameName(property.name, "Checked")) {
            SetChecked(target, property.value);
        } else if (SameName(property.name, "Name")) {
            // An empty value is skipped, so an object never loses its name. A rename is visible to
            // later elements of ApplyWindowTranslation's outer loop, which match windows against
            // the new name.
            if (!property.value.empty()) target->setObjectName(DisplayText(property.value));
        }
    }
    // Combo entries are set after all properties, whatever their order in the table.
    SetItems(target, element.items);
    for (const ComponentTranslation& child : element.children) {
        // A child element whose name matches no descendant is dropped along with its own children.
        if (QObject* component = FindComponent(target, child.name)) {
            ApplyComponentTranslation(component, child);
        }
    }
}

void ApplyWindowTranslation(const std::vector<ComponentTranslation>& table,
                            const std::vector<QWidget*>& windows) {
    // The loop runs over elements first, then windows, so one element applies to every window with
    // a matching name. Null entries in `windows` are skipped.
    for (const ComponentTranslation& element : table) {
        for (QWidget* window : windows) {
            if (window != nullptr && MatchesName(window, element.name)) {
                ApplyComponentTranslation(window, element);
            }
        }
    }
}

void ApplyWindowTable(std::string_view tableBytes, const std::vector<QWidget*>& windows) {
    // When parsing fails, no widget is touched.
    if (const auto table = ParseWindowTranslation(tableBytes)) {
        ApplyWindowTranslation(*table, windows);
    }
}

}  // namespace vantrel
