#pragma once

namespace vantrel {

// The byte of the Windows code page for a Unicode code point, or -1 when the code page has no
// such character. The bytes the code pages leave undefined are never produced.
int EncodeWindows1252(char32_t codePoint);
int EncodeWindows1251(char32_t codePoint);

}  // namespace vantrel
