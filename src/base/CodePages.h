#pragma once

#include <string>

namespace vantrel {

// The byte of the Windows code page for a Unicode code point, or -1 when the code page has no
// such character. The bytes the code pages leave undefined are never produced.
int EncodeWindows1252(char32_t codePoint);
int EncodeWindows1251(char32_t codePoint);

// The Unicode code point of a byte of the Windows code page, or -1 for a byte the code page
// leaves undefined.
int DecodeWindows1252(unsigned char byte);
int DecodeWindows1251(unsigned char byte);

// Appends the UTF-8 bytes of a code point; one that is no Unicode character (a surrogate, or
// beyond U+10FFFF) becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace vantrel
