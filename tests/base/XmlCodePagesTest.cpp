// libxml2 reads and writes windows-1252 and windows-1251 with the program's own tables: every
// byte as the system's iconv reads it, undefined bytes refused, characters a code page lacks
// written as references.
#include <gtest/gtest.h>
#include <iconv.h>
#include <libxml/encoding.h>
#include <libxml/tree.h>

#include <string>

#include "base/CodePages.h"
#include "base/Xml.h"

namespace vantrel {
namespace {

// name is what libxml2 is asked for and names the test, and iconvName is what iconv_open is given.
// decode must give -1 for a byte the code page leaves undefined, to match IconvDecode.
struct CodePageCase {
    const char* name;
    const char* iconvName;
    int (*decode)(unsigned char);
    int (*encode)(char32_t);
};

// The code point iconv reads from one byte, or -1 when it refuses the byte.
int IconvDecode(const char* codePage, unsigned char byte) {
    // A new converter for each byte keeps every conversion free of state left by the one before.
    iconv_t converter = ::iconv_open("UTF-32LE", codePage);
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[8] = {};
    char* inAt = in;
    char* outAt = reinterpret_cast<char*>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t converted = ::iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
    ::iconv_close(converter);
    if (converted == static_cast<size_t>(-1)) return -1;
    // UTF-32LE puts the low byte first, and three bytes hold any code point up to 0x10FFFF, so the
    // fourth is not read.
    return out[0] | (out[1] << 8) | (out[2] << 16);
}

class XmlCodePage : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(XmlCodePage, EveryByteReadsAsIconvReadsIt) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        const int codePoint = GetParam().decode(b);
        EXPECT_EQ(codePoint, IconvDecode(GetParam().iconvName, b)) << "byte " << byte;
        // Every defined byte must also come back from encoding its code point, so the two tables
        // agree both ways.
        if (codePoint >= 0) {
            EXPECT_EQ(GetParam().encode(static_cast<char32_t>(codePoint)), byte);
        }
    }
}

TEST_P(XmlCodePage, LibxmlFindsTheProgramsConverter) {
    // The parse comes first so that the lookup sees libxml2 as the program sets it up.
    ParseXmlSafely("<a/>", 100);  // sets libxml2 up
    const xmlCharEncodingHandler* handler = xmlFindCharEncodingHandler(GetParam().name);
    ASSERT_NE(handler, nullptr);
    EXPECT_NE(handler->input, nullptr) << "iconv's converters have no input function";
    EXPECT_NE(handler->output, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlCodePage,
                         ::testing::Values(CodePageCase{"windows-1252", "WINDOWS-1252",
                                                        DecodeWindows1252, EncodeWindows1252},
                                           CodePageCase{"windows-1251", "WINDOWS-1251",
                                                        DecodeWindows1251, EncodeWindows1251}),
                         [](const auto& tested) {
                             // Dropping the eight characters of "windows-" leaves "1252" and
                             // "1251", since a test name may not hold a hyphen.
                             return std::string(tested.param.name).substr(8);
                         });

std::string TextOf(const std::string& bytes) {
    const XmlDocument doc = ParseXmlSafely(bytes, 1 << 20);
    // XmlChars owns the string that xmlNodeGetContent allocates; the text is copied into the
    // returned std::string before that string is freed.
    XmlChars text(xmlNodeGetContent(xmlDocGetRootElement(doc.get())));
    return reinterpret_cast<const char*>(text.get());
}

TEST(XmlCodePages, DocumentsReadInTheirDeclaredCodePage) {
    EXPECT_EQ(TextOf("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80 caf\xE9</a>"),
              "€ café");
    // The encoding name is matched whatever its case.
    EXPECT_EQ(TextOf("<?xml version=\"1.0\" encoding=\"WINDOWS-1251\"?><a>\xC0\xFF \xB9</a>"),
              "Ая №");
    // A document longer than libxml2's first block of bytes.
    const std::string longText(70000, '\xE9');
    // Each byte 0xE9 becomes the two bytes of "é", so the expected text is 140000 bytes long; a
    // byte lost or doubled where libxml2 reads its next block would show.
    const std::string expected = [&] {
        std::string out;
        for (size_t i = 0; i < longText.size(); ++i) out += "é";
        return out;
    }();
    EXPECT_EQ(TextOf("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>" + longText + "</a>"),
              expected);
}

TEST(XmlCodePages, AByteTheCodePageLeavesUndefinedIsRefused) {
    EXPECT_THROW(
        ParseXmlSafely("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x81</a>", 100),
        XmlRefusedError);
    EXPECT_THROW(
        ParseXmlSafely("<?xml version=\"1.0\" encoding=\"windows-1251\"?><a>\x98</a>", 100),
        XmlRefusedError);
}

TEST(XmlCodePages, ACharacterTheCodePageLacksIsWrittenAsAReference) {
    const XmlDocument doc = ParseXmlSafely("<a>é € я</a>", 100);
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc.get(), &bytes, &size, "windows-1251");
    // Taking ownership before the assertion frees the buffer on every way out of the test.
    const XmlChars owned(bytes);
    ASSERT_NE(bytes, nullptr);
    // In windows-1251, é, which it lacks, is written as the reference &#233;, while € and я become
    // single bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<a>&#233; \x88 \xFF</a>\n");
}

}  // namespace
}  // namespace vantrel
