#pragma once

#include <map>
#include <string>

#include "localization/TrStrings.h"

namespace vantrel::testing {

// Every registered variable name with its current value, for whole-set comparisons.
inline std::map<std::string, std::string> AllValues(const TrStrings& strings) {
    std::map<std::string, std::string> values;
#define X(name) values[#name] = strings.name;
#include "localization/TrStringList.h"
#undef X
    return values;
}

// A table holding the given items, in the shipped document format.
inline std::string TableWithItems(const std::string& items,
                                  const std::string& encoding = "windows-1252") {
    return "<?xml version=\"1.0\" encoding=\"" + encoding +
           "\" standalone=\"no\"?>\n<Translation><MainForm><Variables>" + items +
           "</Variables></MainForm></Translation>\n";
}

}  // namespace vantrel::testing
