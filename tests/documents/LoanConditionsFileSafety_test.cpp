/*
 * Tests ParseXmlSafely and the libxml2 helpers that ParseLoanConditions builds on. RefusalOf turns
 * an XmlRefusedError into its message, with "" meaning the document parsed, so cases compare
 * refusal texts. Hostile fixtures must stop at their DOCTYPE, and the size and depth limits are
 * tried at and one past their edges. No message may reach stderr or the process's libxml2 error
 * handler. The last tests fix how blank text, entity references and prefixed names appear in the
 * parsed tree.
 */
#include <gtest/gtest.h>
#include <libxml/globals.h>
#include <libxml/xmlerror.h>

#include <string>

#include "LoanConditionsFileTestSupport.h"
#include "base/Xml.h"
#include "documents/LoanConditionsFile.h"

namespace vantrel {
namespace {

using testing_support::ExampleConditions;
using testing_support::LoanFileBytes;

// Compared as exact text, so a change to the parser's message must be made here too.
constexpr const char* kDoctypeRefused = "document type declarations are not accepted";

// The reason a document is refused, or "" when it parses.
std::string RefusalOf(const std::string& bytes, size_t maxBytes = kMaxLoanFileSize,
                      int maxDepth = kMaxXmlDepth) {
    // Only XmlRefusedError is caught; any other exception escapes and fails the test.
    try {
        ParseXmlSafely(bytes, maxBytes, maxDepth);
    } catch (const XmlRefusedError& refused) {
        return refused.what();
    }
    return "";
}

std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    // One allocation of the final size, which matters for the 10000- and 100000-fold repeats
    // below.
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Hostile files, each refused at its DOCTYPE: the parser stops there, before any entity is
// declared, expanded or fetched.
struct HostileFile {
    const char* name;
    const char* file;
};

// Lets gtest name a failing row by its case and fixture instead of dumping the struct.
void PrintTo(const HostileFile& row, std::ostream* out) {
    *out << row.name << " (" << row.file << ")";
}

class HostileFileTest : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFileTest, RefusedAtTheDoctype) {
    const std::string bytes = LoanFileBytes(GetParam().file);
    // Both layers are checked: the XML layer names the doctype, and the loan reader turns that
    // refusal into LoanFileError.
    EXPECT_EQ(RefusalOf(bytes), kDoctypeRefused);
    EXPECT_THROW(ParseLoanConditions(bytes), LoanFileError);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    testing::Values(HostileFile{"ExternalEntityReadingALocalFile", "xxe-system-file.crd"},
                    HostileFile{"ParameterEntity", "parameter-entity.crd"},
                    HostileFile{"ExternalDtd", "external-dtd.crd"},
                    HostileFile{"PublicDtdOnTheNetwork", "public-dtd.crd"},
                    HostileFile{"BillionLaughs", "billion-laughs.crd"},
                    HostileFile{"BillionLaughsInUtf16", "billion-laughs-utf-16.crd"},
                    HostileFile{"QuadraticBlowup", "quadratic-blowup-small.crd"}),
    [](const testing::TestParamInfo<HostileFile>& tested) { return tested.param.name; });

TEST(SafeXmlTest, QuadraticBlowupIsRefusedBeforeExpansion) {
    // A 100 KB entity referenced 10000 times would expand to a gigabyte.
    const std::string bytes = "<?xml version=\"1.0\"?><!DOCTYPE credit [<!ENTITY a \"" +
                              std::string(100 * 1024, 'a') + "\">]><credit><x v=\"" +
                              Repeat("&a;", 10000) + "\">" + Repeat("&a;", 10000) + "</x></credit>";
    // Getting the doctype message, and not a size or memory failure, shows the parser stopped
    // before any expansion.
    EXPECT_EQ(RefusalOf(bytes), kDoctypeRefused);
    EXPECT_THROW(ParseLoanConditions(bytes), LoanFileError);
}

TEST(SafeXmlTest, UndeclaredEntityIsRefused) {
    EXPECT_NE(RefusalOf(LoanFileBytes("undeclared-entity.crd")), "");
    // With no DOCTYPE there is nothing that could declare x, yet the reference still refuses the
    // document.
    EXPECT_NE(RefusalOf("<credit a=\"&x;\"/>"), "");
}

TEST(SafeXmlTest, PredefinedEntitiesAndCharacterReferencesAreText) {
    // Predefined entities and numeric references are still resolved; &#233; comes back as é in
    // UTF-8.
    const XmlDocument doc = ParseXmlSafely("<a n=\"A &amp; B &#233; &lt;&gt;&quot;\"/>", 1024);
    EXPECT_EQ(FindAttribute(xmlDocGetRootElement(doc.get()), "n"), "A & B \u00e9 <>\"");
}

TEST(SafeXmlTest, XIncludeIsNeverProcessed) {
    const XmlDocument doc = ParseXmlSafely(LoanFileBytes("xinclude.crd"), kMaxLoanFileSize);
    const xmlNode* outParams = FindChildNode(xmlDocGetRootElement(doc.get()), "out_params");
    // Found by its written name, prefix included.
    const xmlNode* include = FindChildNode(outParams, "xi:include");
    ASSERT_NE(include, nullptr);
    // No children means the include was not replaced by fetched content.
    EXPECT_EQ(include->children, nullptr);
    EXPECT_EQ(ParseLoanConditions(LoanFileBytes("xinclude.crd")), ExampleConditions());
}

TEST(SafeXmlTest, DepthLimitCountsTheRootAsOne) {
    const auto nested = [](int depth) {
        return Repeat("<a>", static_cast<size_t>(depth)) +
               Repeat("</a>", static_cast<size_t>(depth));
    };
    // 64 nested a elements pass because the root counts as level one; 65 fail.
    EXPECT_EQ(RefusalOf(nested(64)), "");
    EXPECT_EQ(RefusalOf(nested(65)), "elements nested deeper than 64");
    // With maxDepth 3, four levels fail, and the message names the limit passed in.
    EXPECT_EQ(RefusalOf(nested(4), 1024, 3), "elements nested deeper than 3");
}

TEST(SafeXmlTest, DeepNestingIsRefused) {
    const std::string bytes = "<credit>" + Repeat("<a>", 100000) + Repeat("</a>", 100000) +
                              "<out_params/><commissions/></credit>";
    // The message names the limit, not the 100000 levels actually written.
    EXPECT_EQ(RefusalOf(bytes), "elements nested deeper than 64");
    EXPECT_THROW(ParseLoanConditions(bytes), LoanFileError);
}

TEST(SafeXmlTest, SizeIsCappedBeforeParsing) {
    const std::string example = LoanFileBytes("example.crd");
    // Padded to exactly kMaxLoanFileSize bytes; whitespace after the root element is allowed.
    std::string atLimit = example + std::string(kMaxLoanFileSize - example.size(), ' ');
    EXPECT_EQ(ParseLoanConditions(atLimit), ExampleConditions());
    atLimit += ' ';
    // One byte past the limit is refused, and the message gives the limit in bytes.
    EXPECT_EQ(RefusalOf(atLimit), "document larger than 4194304 bytes");
    EXPECT_THROW(ParseLoanConditions(atLimit), LoanFileError);

    // Huge text inside the document.
    const std::string huge =
        "<credit><out_params>" + std::string(kMaxLoanFileSize, 'x') + "</out_params></credit>";
    // Text alone carries the document past the limit, so it is refused although its markup is
    // tiny.
    EXPECT_THROW(ParseLoanConditions(huge), LoanFileError);
}

TEST(SafeXmlTest, EmptyAndNonXmlInputIsRefused) {
    EXPECT_NE(RefusalOf(""), "");
    // Four NUL bytes are no XML document; the parser does not read them as empty input.
    EXPECT_NE(RefusalOf(std::string("\0\0\0\0", 4)), "");
    EXPECT_NE(RefusalOf("credit"), "");
    // An unclosed root element is refused.
    EXPECT_NE(RefusalOf("<credit>"), "");
}

TEST(SafeXmlTest, WarningsAreRefusedToo) {
    // A relative namespace URI is only a warning to libxml2.
    EXPECT_NE(RefusalOf("<credit xmlns=\"relative\"/>"), "");
}

TEST(SafeXmlTest, NothingIsPrintedAndErrorHandlersAreRestored) {
    // Static so that the captureless lambda can reach it.
    static int calls = 0;
    const xmlStructuredErrorFunc mine = [](void*, xmlErrorPtr) { ++calls; };
    // The test's own handler is installed first. After parsing it must still be the global handler
    // and must never have been called.
    xmlSetStructuredErrorFunc(nullptr, mine);
    testing::internal::CaptureStderr();
    EXPECT_NE(RefusalOf("<credit><unclosed></credit>"), "");
    EXPECT_NE(RefusalOf(LoanFileBytes("invalid-byte-windows-1252.crd")), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(xmlStructuredError, mine);
    EXPECT_EQ(calls, 0);
    // Puts libxml2's global handler back to the default for later tests.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

TEST(SafeXmlTest, BlankTextIsLayoutOnly) {
    // The CDATA section holds a single space, yet it must not be taken as layout.
    const XmlDocument doc = ParseXmlSafely("<a>\r\n\t <b/>x<![CDATA[ ]]></a>", 1024);
    const xmlNode* layout = xmlDocGetRootElement(doc.get())->children;
    EXPECT_TRUE(IsBlankText(layout));
    EXPECT_FALSE(IsBlankText(layout->next));              // <b/>
    EXPECT_FALSE(IsBlankText(layout->next->next));        // x
    EXPECT_FALSE(IsBlankText(layout->next->next->next));  // CDATA is never layout
}

TEST(SafeXmlTest, NamesAreComparedAsWritten) {
    const XmlDocument doc = ParseXmlSafely(
        "<p:credit xmlns:p=\"urn:x\" p:id=\"1\"><out_params/><p:out_params/></p:credit>", 1024);
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    EXPECT_EQ(QualifiedName(root), "p:credit");
    // p:id is not found as id, because attributes are matched by their written name too.
    EXPECT_EQ(FindAttribute(root, "id"), std::nullopt);
    EXPECT_EQ(QualifiedName(FindChildNode(root, "p:out_params")), "p:out_params");
    // Case matters: Out_params does not match out_params.
    EXPECT_EQ(FindChildNode(root, "Out_params"), nullptr);
    // A prefixed root p:credit is not credit, so the loan reader refuses the file.
    EXPECT_THROW(ParseLoanConditions("<p:credit xmlns:p=\"urn:x\"/>"), LoanFileError);
}

}  // namespace
}  // namespace vantrel
