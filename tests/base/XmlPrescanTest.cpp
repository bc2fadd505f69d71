#include <gtest/gtest.h>

#include <string>

#include "base/Xml.h"
#include "base/XmlPrescan.h"

namespace vantrel {
namespace {

using namespace std::string_literals;

std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// `count` attributes a0="0" a1="1" ... on one element.
std::string Attributes(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    }
    return out;
}

// The text as UTF-16 code units, little or big endian, with a byte order mark.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

// The reason a document is refused, or "" when it parses.
std::string RefusalOf(const std::string& bytes) {
    try {
        ParseXmlSafely(bytes, 1 << 24);
    } catch (const XmlRefusedError& refused) {
        return refused.what();
    }
    return "";
}

const std::string kTooManyAttributes = "more than 64 attributes on one element";
const std::string kNul = "NUL character in the document";

struct PrescanCase {
    const char* name;
    std::string bytes;
    std::string refusal;  // "" when the document parses
};

void PrintTo(const PrescanCase& c, std::ostream* out) {
    *out << c.name;
}

class PrescanTest : public testing::TestWithParam<PrescanCase> {};

TEST_P(PrescanTest, RefusesWhatLibxml2HandlesBadly) {
    EXPECT_EQ(RefusalOf(GetParam().bytes), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PrescanTest,
    testing::Values(
        PrescanCase{"AttributesAtTheLimit", "<a" + Attributes(64) + "/>", ""},
        PrescanCase{"AttributesOverTheLimit", "<a" + Attributes(65) + "/>", kTooManyAttributes},
        PrescanCase{"NamespaceDeclarationsCount",
                    "<a" + Attributes(60) +
                        " xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" xmlns:r=\"urn:r\" xmlns:s=\"urn:s\""
                        " xmlns:t=\"urn:t\"/>",
                    kTooManyAttributes},
        PrescanCase{"EqualsInsideValuesIsNotAnAttribute",
                    "<a v=\"" + Repeat("=", 200) + "\" w='" + Repeat("=", 200) + "'/>", ""},
        PrescanCase{"LimitIsPerElement", "<a" + Attributes(64) + "><b" + Attributes(64) + "/></a>",
                    ""},
        PrescanCase{"CommentIsNotMarkup",
                    "<a><!-- <b" + Attributes(100) + "/> --><!----><!-->x<c d=1 e=2-->" + "</a>",
                    ""},
        PrescanCase{"CDataIsNotMarkup", "<a><![CDATA[<b" + Attributes(100) + "/>]]></a>", ""},
        PrescanCase{"InstructionIsNotMarkup",
                    "<?xml version=\"1.0\"?><?pi <b" + Attributes(100) + "/>?><a/>", ""},
        PrescanCase{"Utf16OverTheLimit", Utf16("<a" + Attributes(65) + "/>", false),
                    kTooManyAttributes},
        PrescanCase{"Utf16BigEndianOverTheLimit", Utf16("<a" + Attributes(65) + "/>", true),
                    kTooManyAttributes},
        // UTF-16 has zero bytes inside its code units; only a zero code unit is a NUL.
        PrescanCase{"Utf16ZeroBytesAreFine",
                    Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a b=\"c\"/>", false), ""},
        PrescanCase{"Utf16NulAfterTheRoot",
                    Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", false) + "\0\0<\0b\0"s,
                    kNul},
        PrescanCase{"NulAfterTheRoot", "<a/>\0 not XML at all <<<"s, kNul},
        PrescanCase{"NulInAnEightBitDocument",
                    "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a/>\0"s, kNul},
        PrescanCase{"NulInsideTheRoot", "<a>x\0y</a>"s, kNul}),
    [](const testing::TestParamInfo<PrescanCase>& tested) { return tested.param.name; });

// A document of a few megabytes with one huge element is refused at once, without the pairwise
// duplicate check (the speed itself is measured by the benchmarks).
TEST(Prescan, HugeAttributeListIsRefusedBeforeParsing) {
    const std::string bytes = "<credit" + Attributes(80000) + "/>";
    EXPECT_EQ(PrescanXml(bytes, kMaxXmlAttributes), kTooManyAttributes);
    EXPECT_EQ(RefusalOf(bytes), kTooManyAttributes);
}

}  // namespace
}  // namespace vantrel
