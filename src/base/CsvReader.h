#pragma once

#include <cstddef>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace vantrel {

// A text that is not CSV as RFC 4180 defines it; `line` is the line of the file (from 1) where
// the fault was found.
class CsvSyntaxError : public std::runtime_error {
  public:
    CsvSyntaxError(size_t line, const std::string& reason)
        : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line) {}
    size_t line() const { return line_; }

  private:
    size_t line_;
};

// Reads CSV records one at a time from a stream (RFC 4180): fields separated by commas, a field
// in double quotes may hold commas, line breaks and quotes written twice; records end with CR LF
// or LF. A UTF-8 byte-order mark at the start is skipped. Only the record being read is held.
class CsvReader {
  public:
    explicit CsvReader(std::streambuf& input) : input_(input) {}

    // The next record into `fields`; false at the end of the input. An empty line is a record of
    // one empty field. Throws CsvSyntaxError for an unterminated quoted field (naming the line
    // where it opened) and for a quote inside an unquoted field or after a closing quote.
    bool Next(std::vector<std::string>& fields);

    // The line on which the record last read began (from 1).
    size_t recordLine() const { return recordLine_; }

  private:
    int Peek();
    int Take();

    std::streambuf& input_;
    size_t line_ = 1;
    size_t recordLine_ = 0;
    bool started_ = false;
};

}  // namespace vantrel
