#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vantrel {

// A file compiled into the program: translation tables, stylesheets, the page style sheet.
struct EmbeddedResource {
    std::string_view name;   // file name without extension, e.g. "EN_STRINGS_XML"
    std::string_view bytes;  // the file's bytes as stored (8-bit, in its own code page)
};

// Defined by the generated embedding source.
const std::vector<EmbeddedResource>& EmbeddedResources();

// The bytes of the resource called `name` (exact, case-sensitive), or nothing.
std::optional<std::string_view> FindResource(std::string_view name);

}  // namespace vantrel
