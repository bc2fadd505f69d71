#pragma once

#include <QString>

namespace vantrel {

// `widget` with its object name set: the name the translation tables, the settings and the tests
// find it by.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace vantrel
