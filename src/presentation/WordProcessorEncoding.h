#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The exported page in UTF-8, as the word processor should read it. LibreOffice 7.4 takes a
// windows-1251 page that holds the charts' long data URLs for UTF-16, its meta element
// notwithstanding; UTF-8 it reads right. A page whose meta element names windows-1252 or
// windows-1251 is therefore decoded, starts with a byte-order mark, and its meta element names
// UTF-8; any other page (UTF-8 already, or naming no character set) is returned as it is.
std::string PageInUtf8(std::string_view exportedPage);

}  // namespace vantrel
