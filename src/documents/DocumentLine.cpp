/*
 * Gathers the pieces of one element in a fixed 512-byte array and hands them to the DocumentBuffer
 * as ASCII whenever a piece would not fit, on Flush and on destruction. Anything that is not plain
 * text goes through the buffer's attribute path instead, always after a Flush, so the output keeps
 * the order of the calls.
 */
#include "documents/DocumentLine.h"

#include <charconv>
#include <cstring>

#include "documents/MoneyText.h"

namespace vantrel {
namespace {

// Printable ASCII except &, < and ", the characters that need neither escaping nor conversion.
bool IsPlain(char c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '"';
}

// Text that goes into an attribute value unchanged in every character set.
bool IsPlain(std::string_view text) {
    for (char c : text) {
        if (!IsPlain(c)) return false;
    }
    return true;
}

}  // namespace

DocumentLine::DocumentLine(DocumentBuffer& buffer, const DocumentFormatSettings& settings)
    : buffer_(buffer),
      settings_(settings),
      plainSeparator_(settings.decimalSeparator.size() <= 1 && IsPlain(settings.decimalSeparator)) {
}

void DocumentLine::Flush() {
    buffer_.AppendAscii(std::string_view(data_, size_));
    size_ = 0;
}

char* DocumentLine::Reserve(size_t bytes) {
    // Reserve only flushes, so each caller asks for at most kCapacity bytes.
    if (size_ + bytes > kCapacity) Flush();
    return data_ + size_;
}

void DocumentLine::Fixed(std::string_view ascii) {
    if (ascii.size() > kCapacity) {
        Flush();
        buffer_.AppendAscii(ascii);
        return;
    }
    std::memcpy(Reserve(ascii.size()), ascii.data(), ascii.size());
    size_ += ascii.size();
}

void DocumentLine::Money(double value) {
    char* text = Reserve(kMoneyTextCapacity);
    const size_t length = FormatMoneyFast(value, settings_.decimalSeparator, text);
    if (length != 0 && plainSeparator_) {
        size_ += length;
        return;
    }
    // The formatted text lies past size_, so Flush does not write it, and the attribute path then
    // gets it escaped or converted.
    Flush();  // leaves the text in place
    if (length != 0) {
        buffer_.AppendAttributeValue(std::string_view(text, length));
    } else {
        buffer_.AppendAttributeValue(FormatMoneyExact(value, settings_.decimalSeparator));
    }
}

void DocumentLine::Integer(long long value) {
    char* text = Reserve(24);
    size_ += static_cast<size_t>(std::to_chars(text, text + 24, value).ptr - text);
}

void DocumentLine::Value(std::string_view utf8) {
    if (utf8.size() <= kCapacity && IsPlain(utf8)) {
        Fixed(utf8);
        return;
    }
    Flush();
    buffer_.AppendAttributeValue(utf8);
}

}  // namespace vantrel
