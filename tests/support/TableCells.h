#pragma once

#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentFormat.h"
#include "documents/ReportTable.h"

namespace vantrel::testing {

// A cell as the report documents write its value: money and numbers with a point and their
// decimals, dates in `display`'s pattern, texts as they are, nothing for an empty cell.
inline std::string CellText(const TableCell& cell, const DocumentFormatSettings& display) {
    switch (cell.kind) {
        case CellKind::Empty:
            return "";
        case CellKind::Text:
            return cell.text;
        case CellKind::Money:
        case CellKind::Number: {
            char text[64];
            std::snprintf(text, sizeof text, "%.*f",
                          cell.kind == CellKind::Money ? 2 : cell.decimals, cell.number);
            return text;
        }
        case CellKind::Date:
            return FormatDate(cell.date, display.shortDateFormat, display.dateSeparator);
    }
    return "";
}

// One element of a report document with its attributes (values without the money padding)
// and the attributes of its commission children.
struct DocumentElement {
    std::map<std::string, std::string> attributes;
    std::vector<std::map<std::string, std::string>> children;
};

inline std::map<std::string, std::string> AttributesOf(const std::string& tag) {
    static const std::regex attribute(R"re((\w+)="([^"]*)")re");
    std::map<std::string, std::string> attributes;
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute);
         it != std::sregex_iterator(); ++it) {
        std::string value = (*it)[2];
        value.erase(0, value.find_first_not_of(' '));
        attributes[(*it)[1]] = value;
    }
    return attributes;
}

// Every <name ...> element of `document` in order, with its <commission .../> children.
inline std::vector<DocumentElement> ElementsOf(const std::string& document,
                                               const std::string& name) {
    std::vector<DocumentElement> elements;
    const std::string open = "<" + name + " ";
    const std::string close = "</" + name + ">";
    for (size_t at = document.find(open); at != std::string::npos;
         at = document.find(open, at + 1)) {
        const size_t tagEnd = document.find('>', at);
        DocumentElement element;
        element.attributes = AttributesOf(document.substr(at, tagEnd - at));
        const size_t end = document.find(close, tagEnd);
        const std::string body = document.substr(tagEnd, end - tagEnd);
        for (size_t child = body.find("<commission "); child != std::string::npos;
             child = body.find("<commission ", child + 1)) {
            element.children.push_back(
                AttributesOf(body.substr(child, body.find("/>", child) - child)));
        }
        elements.push_back(std::move(element));
    }
    return elements;
}

}  // namespace vantrel::testing
