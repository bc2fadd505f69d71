#pragma once

namespace vantrel {

// The byte of the Windows code page for a Unicode code point, or -1 when the code page has no
// such character. The bytes the code pages leave undefined are never produced.
int EncodeWindows1252(char32_t codePoint);
int EncodeWindows1251(char32_t codePoint);

// The Unicode code point of a byte of the Windows code page, or -1 for a byte the code page
// leaves undefined.
int DecodeWindows1252(unsigned char byte);
int DecodeWindows1251(unsigned char byte);

}  // namespace vantrel
