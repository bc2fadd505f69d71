// vantrel_compile_strings OUTPUT.cpp CODE=TABLE.xml...
//
// Reads the shipped strings tables at build time with the program's own reader and writes
// them as C++ (CompiledStringsTable), so that choosing a language at run time parses nothing.
// A table the reader refuses stops the build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/StringsTable.h"
#include "localization/TrStrings.h"

namespace {

// One table to compile: its language code, which names the generated arrays, and the items the
// reader returned.
struct Table {
    std::string code;
    std::vector<vantrel::StringsTableItem> items;
};

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return std::nullopt;
    return bytes;
}

// A C++ string literal of the UTF-8 value: every byte that is not printable ASCII, and the
// quote and backslash, as a three-digit octal escape, which no following digit can extend.
std::string Literal(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            // Room for a backslash, three octal digits and the terminating null. The cast to
            // unsigned char keeps each byte at most 0377, so three digits always suffice.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Writes the generated source. Each non-empty table gets one char array of all its values back to
// back, and an item array of variable, offset and length into that array. A lookup function then
// maps each code to its pair.
std::string Source(const std::vector<Table>& tables) {
    std::ostringstream out;
    out << "// Written by vantrel_compile_strings from the strings tables; not to be edited.\n"
           "#include \"localization/CompiledStrings.h\"\n\n"
           "namespace vantrel {\nnamespace {\n";
    for (const Table& table : tables) {
        // An array cannot be empty: a table that assigns nothing gets none (see below).
        if (table.items.empty()) continue;
        out << "\nconstexpr char k" << table.code << "Text[] =\n";
        for (const vantrel::StringsTableItem& item : table.items) {
            // Adjacent literals join into one string with nothing between them, so each value
            // starts where the one before ended: values ab and cde get offsets 0 and 2, and
            // lengths 2 and 3.
            out << "    " << Literal(item.value) << "\n";
        }
        out << "    ;\n\nconstexpr CompiledStringsItem k" << table.code << "[] = {\n";
        std::size_t offset = 0;
        for (const vantrel::StringsTableItem& item : table.items) {
            out << "    {" << item.variable << ", " << offset << ", " << item.value.size()
                << "},\n";
            offset += item.value.size();
        }
        out << "};\n";
    }
    out << "\n}  // namespace\n\n"
           "std::optional<CompiledStrings> CompiledStringsTable(std::string_view languageCode) {\n";
    for (const Table& table : tables) {
        out << "    if (languageCode == \"" << table.code << "\") ";
        // A known code whose table is empty still returns a value, an empty CompiledStrings. An
        // unknown code falls through to nullopt instead.
        if (table.items.empty()) {
            out << "return CompiledStrings{};\n";
        } else {
            out << "return CompiledStrings{k" << table.code << ", {k" << table.code
                << "Text, sizeof k" << table.code << "Text - 1}};\n";
        }
    }
    out << "    return std::nullopt;\n}\n\n}  // namespace vantrel\n";
    return out.str();
}

// Only A to Z is accepted, which keeps the code usable inside the generated names kCODE and
// kCODEText and inside a quoted literal.
bool IsUpperCaseCode(std::string_view code) {
    if (code.empty()) return false;
    for (const char c : code) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 marks a malformed command line; 1 marks a table or file that could not be
    // handled.
    if (argc < 3) {
        std::fprintf(stderr, "usage: vantrel_compile_strings OUTPUT.cpp CODE=TABLE.xml...\n");
        return 2;
    }
    // CompiledStringsItem keeps the variable in 16 bits and offsets in 32.
    if (vantrel::TrStrings::VariableCount() > 0xFFFF) {
        std::fprintf(stderr, "vantrel_compile_strings: too many variables\n");
        return 1;
    }
    std::vector<Table> tables;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const size_t equals = argument.find('=');
        // The code is everything before the first equals sign; the path is everything after it,
        // further equals signs included.
        if (equals == std::string_view::npos || !IsUpperCaseCode(argument.substr(0, equals))) {
            std::fprintf(stderr, "vantrel_compile_strings: not CODE=TABLE.xml: %s\n", argv[i]);
            return 2;
        }
        const std::string path(argument.substr(equals + 1));
        const std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes) {
            std::fprintf(stderr, "vantrel_compile_strings: cannot read %s\n", path.c_str());
            return 1;
        }
        std::optional<std::vector<vantrel::StringsTableItem>> items =
            vantrel::ReadStringsTable(*bytes);
        if (!items) {
            std::fprintf(stderr, "vantrel_compile_strings: %s is not a readable strings table\n",
                         path.c_str());
            return 1;
        }
        std::size_t textSize = 0;
        for (const vantrel::StringsTableItem& item : *items) textSize += item.value.size();
        // Offsets are kept in 32 bits, so the joined text of one table must fit in them.
        if (textSize > 0xFFFFFFFF) {
            std::fprintf(stderr, "vantrel_compile_strings: %s is too large\n", path.c_str());
            return 1;
        }
        tables.push_back({std::string(argument.substr(0, equals)), std::move(*items)});
    }
    const std::string source = Source(tables);
    std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
    output << source;
    output.close();
    // Checked after close, because close flushes the buffer and a failed write may show only then.
    // The half-written file is removed so that a later build cannot compile it.
    if (!output) {
        std::fprintf(stderr, "vantrel_compile_strings: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
