/*
 * Tests DocumentBuffer, which collects the bytes of a document in one character set. Reset empties
 * it and picks the encoding, so each test calls it first. AppendAscii copies fragments as they
 * are. AppendText and AppendAttributeValue convert UTF-8 into the chosen code page and write
 * characters the page lacks as decimal references. Parameterized cases pin the exact bytes of each
 * conversion, and a round trip through libxml2 checks that every character XML allows in an
 * attribute comes back unchanged under each supported encoding.
 */
#include "documents/DocumentBuffer.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <ostream>
#include <string>

namespace vantrel {
namespace {

// encoding is the name given to Reset, utf8 is the input text, and expected is the exact byte
// string Bytes must return afterwards.
struct EncodingCase {
    const char* name;
    const char* encoding;
    const char* utf8;
    const char* expected;
};

// Printing the input and encoding makes a failing instance show what it converted, not just its
// index.
std::ostream& operator<<(std::ostream& out, const EncodingCase& c) {
    return out << c.name << ": \"" << c.utf8 << "\" in " << c.encoding;
}

class DocumentBufferEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(DocumentBufferEncodingTest, ConvertsAttributeValues) {
    const EncodingCase& c = GetParam();
    DocumentBuffer buffer;
    buffer.Reset(c.encoding);
    buffer.AppendAttributeValue(c.utf8);
    EXPECT_EQ(buffer.Bytes(), c.expected);
}

// A character the code page lacks becomes one decimal reference of its code point, even beyond the
// basic plane (128512 for the emoji). An unknown encoding name passes UTF-8 through. Only &, < and
// " are escaped. Each byte of malformed input becomes a U+FFFD reference in a code page, so two
// bad bytes give two references. In UTF-8 output the replacement is written as raw bytes instead.
// Tab, CR and LF become references because a parser would turn them into blanks if written raw.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentBufferEncodingTest,
    testing::Values(
        EncodingCase{"AsciiUnchanged1252", "windows-1252", "Loan amount (USD)",
                     "Loan amount (USD)"},
        EncodingCase{"AsciiUnchanged1251", "windows-1251", "Loan amount (USD)",
                     "Loan amount (USD)"},
        EncodingCase{"Latin1In1252", "windows-1252", "Frais de dossier payés",
                     "Frais de dossier pay\xE9s"},
        EncodingCase{"EuroIn1252", "windows-1252", "€", "\x80"},
        EncodingCase{"CyrillicIn1252BecomesReferences", "windows-1252", "более 1000",
                     "&#1073;&#1086;&#1083;&#1077;&#1077; 1000"},
        EncodingCase{"CyrillicIn1251", "windows-1251", "более 1000", "\xE1\xEE\xEB\xE5\xE5 1000"},
        EncodingCase{"CapitalsAndYoIn1251", "windows-1251", "АЯЁё№", "\xC0\xDF\xA8\xB8\xB9"},
        EncodingCase{"LatinAccentIn1251BecomesReference", "windows-1251", "é", "&#233;"},
        EncodingCase{"BeyondTheBasicPlane", "windows-1252", "😀", "&#128512;"},
        EncodingCase{"EncodingNameIgnoresCase", "WINDOWS-1251", "Я", "\xDF"},
        EncodingCase{"Utf8Unchanged", "UTF-8", "более é", "более é"},
        EncodingCase{"UnknownEncodingWritesUtf8", "koi8-r", "более", "более"},
        EncodingCase{"MarkupEscaped", "windows-1252", "A & B <c> \"d\" 'e'",
                     "A &amp; B &lt;c> &quot;d&quot; 'e'"},
        EncodingCase{"MalformedUtf8BecomesReplacement", "windows-1252",
                     "a\xC0\xAF"
                     "b",
                     "a&#65533;&#65533;b"},
        EncodingCase{"TruncatedSequenceBecomesReplacement", "UTF-8", "a\xD0", "a\xEF\xBF\xBD"},
        EncodingCase{"EncodedSurrogateBecomesReplacement", "windows-1251", "\xED\xA0\x80",
                     "&#65533;&#65533;&#65533;"},
        EncodingCase{"ForbiddenControlBecomesReplacement", "windows-1252", "a\x01z", "a&#65533;z"},
        EncodingCase{"TabAndLineEndsBecomeReferences", "windows-1252", "a\tb\r\nc",
                     "a&#9;b&#13;&#10;c"}),
    [](const testing::TestParamInfo<EncodingCase>& tested) { return tested.param.name; });

// The quotes come only from the ASCII fragments. The text is still converted, since "Я" comes out
// as a single byte, but its ">" stays raw.
TEST(DocumentBufferTest, AsciiFragmentsAndTextAreNotEscaped) {
    DocumentBuffer buffer;
    buffer.Reset("windows-1251");
    buffer.AppendAscii("<a b=\"");
    buffer.AppendText("Я > 1");
    buffer.AppendAscii("\"/>");
    EXPECT_EQ(buffer.Bytes(), "<a b=\"\xDF > 1\"/>");
}

// After the second Reset, "Я" has no single-byte form in windows-1252, so the same call now yields
// a reference.
TEST(DocumentBufferTest, ResetEmptiesAndSwitchesTheCharacterSet) {
    DocumentBuffer buffer;
    buffer.Reset("windows-1251");
    buffer.AppendAttributeValue("Я");
    buffer.Reset("windows-1252");
    EXPECT_EQ(buffer.Bytes(), "");
    EXPECT_EQ(buffer.EncodingName(), "windows-1252");
    buffer.AppendAttributeValue("Я");
    EXPECT_EQ(buffer.Bytes(), "&#1071;");
}

// The check ignores case. Reset with an unknown name such as koi8-r still works but writes UTF-8,
// as the koi8-r case above shows.
TEST(DocumentBufferTest, KnownEncodings) {
    EXPECT_TRUE(DocumentBuffer::IsKnownEncoding("windows-1252"));
    EXPECT_TRUE(DocumentBuffer::IsKnownEncoding("Windows-1251"));
    EXPECT_TRUE(DocumentBuffer::IsKnownEncoding("utf-8"));
    EXPECT_FALSE(DocumentBuffer::IsKnownEncoding("koi8-r"));
    EXPECT_FALSE(DocumentBuffer::IsKnownEncoding(""));
}

// Every character XML allows in an attribute value, UTF-8 encoded, tab and line ends included
// (written raw, a parser would read them as blanks).
std::string AllAttributeCharacters() {
    std::string text;
    // Encodes one code point as UTF-8 in one to four bytes by range. For example, é (0xE9) is
    // below 0x800, giving 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
    const auto append = [&](char32_t c) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (char32_t c : {'\t', '\n', '\r'}) append(c);
    // Stops below 0xD800 because surrogates are not XML characters.
    for (char32_t c = 0x20; c < 0xD800; ++c) append(c);
    // Stops before 0xFFFE, as 0xFFFE and 0xFFFF are excluded from XML too.
    for (char32_t c = 0xE000; c < 0xFFFE; ++c) append(c);
    // Only the first, one middle and the last supplementary code points are added, not all of
    // them.
    for (char32_t c : {0x10000, 0x1F600, 0x10FFFF}) append(c);
    return text;
}

// The parser reads the document by its declaration, so a wrong entry in a code-page table
// would come back as a different character.
TEST(DocumentBufferTest, EveryCharacterSurvivesAnXmlParser) {
    const std::string original = AllAttributeCharacters();
    for (const char* encoding : {"windows-1252", "windows-1251", "UTF-8"}) {
        SCOPED_TRACE(encoding);
        DocumentBuffer buffer;
        buffer.Reset(encoding);
        buffer.AppendAscii("<?xml version=\"1.0\" encoding=\"");
        buffer.AppendAscii(encoding);
        buffer.AppendAscii("\"?>\r\n<a v=\"");
        buffer.AppendAttributeValue(original);
        buffer.AppendAscii("\"/>\r\n");
        // XML_PARSE_NONET keeps the parser off the network. The unique_ptr frees the tree on every
        // exit, including a failed ASSERT.
        const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
            xmlReadMemory(buffer.Bytes().data(), static_cast<int>(buffer.Bytes().size()), nullptr,
                          nullptr, XML_PARSE_NONET),
            &xmlFreeDoc);
        ASSERT_NE(doc, nullptr);
        // xmlGetProp returns a newly allocated UTF-8 copy of the value, which must be released
        // with xmlFree.
        xmlChar* value = xmlGetProp(xmlDocGetRootElement(doc.get()), BAD_CAST "v");
        ASSERT_NE(value, nullptr);
        const std::string parsed(reinterpret_cast<const char*>(value));
        xmlFree(value);
        // EXPECT_TRUE rather than EXPECT_EQ, so a failure does not print two strings holding tens
        // of thousands of characters.
        EXPECT_TRUE(parsed == original) << "the parsed value differs";
    }
}

}  // namespace
}  // namespace vantrel
