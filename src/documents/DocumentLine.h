#pragma once

#include <cstddef>
#include <string_view>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentFormat.h"

namespace vantrel {

// Collects the pieces of one element in a fixed array and hands them to the buffer in one
// piece; the schedule writes a few thousand of them per document. Text that may need escaping
// or conversion goes through the buffer's attribute path as it comes.
class DocumentLine {
  public:
    DocumentLine(DocumentBuffer& buffer, const DocumentFormatSettings& settings);
    ~DocumentLine() { Flush(); }
    DocumentLine(const DocumentLine&) = delete;
    DocumentLine& operator=(const DocumentLine&) = delete;

    void Fixed(std::string_view ascii);  // fixed fragments, written as they are
    void Money(double value);            // money in the settings' format
    void Integer(long long value);
    void Value(std::string_view utf8);  // an attribute value: escaped and converted
    void Flush();

  private:
    static constexpr size_t kCapacity = 512;

    char* Reserve(size_t bytes);

    DocumentBuffer& buffer_;
    const DocumentFormatSettings& settings_;
    bool plainSeparator_;
    size_t size_ = 0;
    char data_[kCapacity];
};

}  // namespace vantrel
