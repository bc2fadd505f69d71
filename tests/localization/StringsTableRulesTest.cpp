// How a strings table is applied: matching, line breaks, encodings and refused documents.
#include <gtest/gtest.h>

#include <string>

#include "StringsTestSupport.h"
#include "localization/Translation.h"

namespace vantrel {
namespace {

using testing::AllValues;
using testing::TableWithItems;

// Element names, attribute names and the variable names given in Name are all matched without
// regard to case.
TEST(StringsTable, MatchesElementAndVariableNamesInAnyCase) {
    const std::string table =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
        "<TRANSLATION><mainform><VARIABLES>"
        "<ITEM Name=\"trstrattention\" Value=\"Look\"/>"
        "<item name=\"TRSTRLOADFILEERROR\" value=\"Cannot open\"/>"
        "</VARIABLES></mainform></TRANSLATION>";
    TrStrings strings;
    // ASSERT because the values below mean nothing if the document was refused.
    ASSERT_TRUE(ApplyStringsTable(table, strings));
    EXPECT_EQ(strings.TrStrAttention, "Look");
    EXPECT_EQ(strings.TrStrLoadFileError, "Cannot open");
}

// Every literal backslash followed by n becomes CR LF, e.g. three parts give two line breaks;
// window tables convert only the first one.
TEST(StringsTable, TurnsEveryBackslashNIntoCrLf) {
    TrStrings strings;
    ASSERT_TRUE(ApplyStringsTable(
        TableWithItems(R"(<Item Name="TrStrAttention" Value="one\ntwo\nthree"/>)"), strings));
    EXPECT_EQ(strings.TrStrAttention, "one\r\ntwo\r\nthree");
}

// Character references are decoded by the parser and kept as CR LF, and leading and trailing
// blanks are not trimmed.
TEST(StringsTable, KeepsCharacterReferenceLineBreaksAndBlanks) {
    TrStrings strings;
    ASSERT_TRUE(ApplyStringsTable(
        TableWithItems(R"(<Item Name="TrStrTotalUpon" Value=" a&#13;&#10;b "/>)"), strings));
    EXPECT_EQ(strings.TrStrTotalUpon, " a\r\nb ");
}

// An unknown name, an item without Value and one without Name are each skipped, and the call still
// succeeds.
TEST(StringsTable, IgnoresUnknownNamesAndIncompleteItems) {
    TrStrings strings;
    const auto before = AllValues(strings);
    ASSERT_TRUE(ApplyStringsTable(TableWithItems(R"(<Item Name="TrStrNoSuchThing" Value="x"/>)"
                                                 R"(<Item Name="TrStrAttention"/>)"
                                                 R"(<Item Value="y"/>)"),
                                  strings));
    // AllValues compares the whole registry, so a stray write to any variable would fail here.
    EXPECT_EQ(AllValues(strings), before);
}

// Items count only under Variables of MainForm; the same name under another form, or directly
// under MainForm, is ignored while the document is still accepted.
TEST(StringsTable, ReadsOnlyTheVariablesOfTheMainForm) {
    const std::string table =
        "<?xml version=\"1.0\"?><Translation>"
        "<CommEditForm><Variables><Item Name=\"TrStrAttention\" Value=\"wrong form\"/>"
        "</Variables></CommEditForm>"
        "<MainForm><Item Name=\"TrStrAttention\" Value=\"outside Variables\"/></MainForm>"
        "</Translation>";
    TrStrings strings;
    const auto before = AllValues(strings);
    EXPECT_TRUE(ApplyStringsTable(table, strings));
    EXPECT_EQ(AllValues(strings), before);
}

// One row per declared encoding: table holds raw bytes in that encoding, and expected is the text
// after conversion.
struct EncodedTable {
    const char* name;
    std::string table;
    std::string expected;  // UTF-8
};

void PrintTo(const EncodedTable& row, std::ostream* os) {
    *os << row.name;
}

class StringsTableEncoding : public ::testing::TestWithParam<EncodedTable> {};

// Every row must yield TrStrAttention as UTF-8, whatever encoding the prolog declares.
TEST_P(StringsTableEncoding, DecodesByTheDeclaredEncoding) {
    TrStrings strings;
    ASSERT_TRUE(ApplyStringsTable(GetParam().table, strings));
    EXPECT_EQ(strings.TrStrAttention, GetParam().expected);
}

// Each row's name becomes its test name through the lambda below.
INSTANTIATE_TEST_SUITE_P(
    Encodings, StringsTableEncoding,
    ::testing::Values(
        EncodedTable{"Windows1252",
                     TableWithItems("<Item Name=\"TrStrAttention\" Value=\"Achtung \xE9\"/>",
                                    "windows-1252"),
                     "Achtung \u00e9"},
        EncodedTable{"Windows1251",
                     TableWithItems("<Item Name=\"TrStrAttention\" Value=\"\xC2\xED\xE8\xEC"
                                    "\xE0\xED\xE8\xE5\"/>",
                                    "windows-1251"),
                     "Внимание"},
        EncodedTable{"Utf8",
                     TableWithItems("<Item Name=\"TrStrAttention\" Value=\"Внимание\"/>", "UTF-8"),
                     "Внимание"}),
    [](const ::testing::TestParamInfo<EncodedTable>& tested) {
        return std::string(tested.param.name);
    });

// A document that must be rejected as a whole.
struct RefusedTable {
    const char* name;
    std::string table;
};

void PrintTo(const RefusedTable& row, std::ostream* os) {
    *os << row.name;
}

class StringsTableRefused : public ::testing::TestWithParam<RefusedTable> {};

// The marker value shows that a refused document leaves even an already changed variable as it
// was, and that the call returns false.
TEST_P(StringsTableRefused, ChangesNothingAndReportsFailure) {
    TrStrings strings;
    strings.TrStrAttention = "before";
    const auto before = AllValues(strings);
    EXPECT_FALSE(ApplyStringsTable(GetParam().table, strings));
    EXPECT_EQ(AllValues(strings), before);
}

// Refused cases are empty or non-XML input, truncated or mismatched markup, an encoding name the
// parser does not know, and any document with a DOCTYPE, whether it declares an internal entity,
// nested entities, an external entity or nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Tables, StringsTableRefused,
    ::testing::Values(
        RefusedTable{"Empty", ""}, RefusedTable{"NotXml", "this is not a table"},
        // Well-formed items before the defect must not be applied either.
        RefusedTable{"Truncated",
                     "<?xml version=\"1.0\"?><Translation><MainForm><Variables>"
                     "<Item Name=\"TrStrAttention\" Value=\"partial\"/><Item Name=\"TrStr"},
        RefusedTable{"MismatchedTags", TableWithItems("<Item Name=\"TrStrAttention\" "
                                                      "Value=\"x\"></Itme>")},
        RefusedTable{"UnknownEncoding",
                     TableWithItems("<Item Name=\"TrStrAttention\" Value=\"x\"/>", "no-such-set")},
        RefusedTable{"InternalEntity",
                     "<?xml version=\"1.0\"?><!DOCTYPE Translation [<!ENTITY e \"entity text\">]>"
                     "<Translation><MainForm><Variables>"
                     "<Item Name=\"TrStrAttention\" Value=\"&e;\"/>"
                     "</Variables></MainForm></Translation>"},
        RefusedTable{"EntityExpansion",
                     "<?xml version=\"1.0\"?><!DOCTYPE Translation ["
                     "<!ENTITY a \"aaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                     "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                     "<Translation><MainForm><Variables>"
                     "<Item Name=\"TrStrAttention\" Value=\"&c;\"/>"
                     "</Variables></MainForm></Translation>"},
        RefusedTable{"ExternalEntity",
                     "<?xml version=\"1.0\"?><!DOCTYPE Translation ["
                     "<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                     "<Translation><MainForm><Variables>"
                     "<Item Name=\"TrStrAttention\" Value=\"x\"/>"
                     "</Variables></MainForm></Translation>"},
        RefusedTable{"PlainDoctype",
                     "<?xml version=\"1.0\"?><!DOCTYPE Translation>"
                     "<Translation><MainForm><Variables>"
                     "<Item Name=\"TrStrAttention\" Value=\"x\"/>"
                     "</Variables></MainForm></Translation>"}),
    [](const ::testing::TestParamInfo<RefusedTable>& tested) {
        // Row names must stay valid gtest identifiers, so they hold only letters and digits.
        return std::string(tested.param.name);
    });

}  // namespace
}  // namespace vantrel
