/*
 * Reads CSV records one at a time from a stream buffer, looking at bytes through Peek and
 * consuming them through Take, which counts line feeds so that error lines and recordLine match
 * lines of the file. Next checks for a byte-order mark on its first call only, then builds fields
 * until a separator other than a comma ends the record.
 */
#include "base/CsvReader.h"

namespace vantrel {
namespace {

// sgetc and sbumpc give bytes as values 0 to 255, so this end value never equals a byte of data.
constexpr int kEnd = std::char_traits<char>::eof();

}  // namespace

int CsvReader::Peek() {
    return input_.sgetc();
}

int CsvReader::Take() {
    const int c = input_.sbumpc();
    if (c == '\n') ++line_;
    return c;
}

bool CsvReader::Next(std::vector<std::string>& fields) {
    if (!started_) {
        started_ = true;
        // The byte-order mark some editors write before UTF-8 text.
        if (Peek() == 0xEF) {
            Take();
            if (Take() != 0xBB || Take() != 0xBF) {
                throw CsvSyntaxError(1, "the file starts with bytes that are not UTF-8 text");
            }
        }
    }
    fields.clear();
    // Checked before any field is read, so input that ends with a line feed yields no extra empty
    // record.
    if (Peek() == kEnd) return false;
    recordLine_ = line_;
    std::string field;
    while (true) {
        field.clear();
        if (Peek() == '"') {
            const size_t opened = line_;
            Take();
            while (true) {
                const int c = Take();
                if (c == kEnd) {
                    throw CsvSyntaxError(opened, "a quoted field is not closed");
                }
                if (c == '"') {
                    // A doubled quote stands for one quote: "a""b" gives a"b, while a single quote
                    // closes the field.
                    if (Peek() != '"') break;
                    Take();
                }
                field += static_cast<char>(c);
            }
            const int after = Peek();
            if (after != ',' && after != '\r' && after != '\n' && after != kEnd) {
                throw CsvSyntaxError(line_, "a character follows the closing quote of a field");
            }
        } else {
            while (true) {
                const int c = Peek();
                if (c == ',' || c == '\n' || c == '\r' || c == kEnd) break;
                if (c == '"') throw CsvSyntaxError(line_, "a quote inside an unquoted field");
                field += static_cast<char>(Take());
            }
        }
        fields.push_back(field);
        const int separator = Take();
        if (separator == ',') continue;
        if (separator == '\r') {
            if (Take() != '\n') {
                throw CsvSyntaxError(line_, "a carriage return without a line feed");
            }
        }
        return true;  // end of line or of the input
    }
}

}  // namespace vantrel
