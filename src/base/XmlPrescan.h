#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// One linear pass over a document's bytes before libxml2 sees them, for what libxml2 handles
// badly. The character width and byte order come from the first bytes, as libxml2 detects them
// (UTF-8 and 8-bit character sets, EBCDIC, UTF-16 and UCS-4 in either byte order). Returns the
// reason to refuse, or nullopt:
// - a NUL character anywhere (libxml2 stops reading at one and ignores the rest);
// - a start tag with more than `maxAttributes` attributes (libxml2's duplicate check is
//   quadratic in their number). Comments, processing instructions and CDATA sections are
//   skipped; the attributes are counted by their '=' outside quoted values.
std::optional<std::string> PrescanXml(std::string_view bytes, int maxAttributes);

}  // namespace vantrel
