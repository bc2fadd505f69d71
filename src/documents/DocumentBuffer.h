#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel {

// The growable 8-bit text of one document, in the character set its declaration names
// ("windows-1252" or "windows-1251"; anything else is written as UTF-8). Text is handed in as
// UTF-8; characters the character set cannot hold become numeric character references.
// Malformed UTF-8 and characters XML does not allow (control characters other than tab, line
// feed and carriage return) become U+FFFD, so that the document always parses.
class DocumentBuffer {
  public:
    // Empties the buffer and sets the character set of what follows.
    void Reset(std::string_view encodingName);

    void AppendAscii(std::string_view text) { bytes_ += text; }  // fixed fragments, as they are
    void AppendText(std::string_view utf8);                      // converted to the character set
    void AppendAttributeValue(std::string_view utf8);            // & < " escaped, then converted
    // ` name="value"`, the value as AppendAttributeValue writes it.
    void AppendAttribute(std::string_view name, std::string_view utf8Value);

    // Room for a document of about `size` bytes, so that it grows without copying itself.
    void Reserve(size_t size) { bytes_.reserve(size); }

    const std::string& Bytes() const { return bytes_; }
    // The document, handed over; the buffer is empty afterwards.
    std::string TakeBytes() { return std::move(bytes_); }
    const std::string& EncodingName() const { return encodingName_; }

    // True for the names whose character set the buffer writes as declared: "windows-1252",
    // "windows-1251" and "UTF-8", in any letter case.
    static bool IsKnownEncoding(std::string_view encodingName);

  private:
    enum class CodePage : uint8_t { Utf8, Windows1252, Windows1251 };

    void AppendConverted(std::string_view utf8, bool escapeMarkup);
    void AppendCodePoint(char32_t codePoint, std::string_view utf8Bytes);

    std::string bytes_;
    std::string encodingName_;
    CodePage codePage_ = CodePage::Utf8;
};

}  // namespace vantrel
