#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The growable 8-bit text of one document, in the character set its declaration names
// ("windows-1252" or "windows-1251"; anything else is written as UTF-8). Text is handed in as
// UTF-8; characters the character set cannot hold become numeric character references.
class DocumentBuffer {
public:
    // Empties the buffer and sets the character set of what follows.
    void Reset(std::string_view encodingName);

    void AppendAscii(std::string_view text);           // fixed fragments, written as they are
    void AppendText(std::string_view utf8);             // converted to the character set
    void AppendAttributeValue(std::string_view utf8);  // & < " escaped, then converted

    const std::string& Bytes() const { return bytes_; }
    const std::string& EncodingName() const { return encodingName_; }

private:
    std::string bytes_;
    std::string encodingName_;
};

}  // namespace vantrel
