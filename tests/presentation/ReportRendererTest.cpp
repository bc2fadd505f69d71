/*
 * Checks the renderer that runs an XSLT stylesheet over a report document and answers the page as
 * UTF-8 XML. The tests cover reading the document by its declared character set, serialising
 * without a declaration while script text written with output escaping disabled stays raw,
 * choosing the stylesheet by the caller's name rather than the document's instruction, and failing
 * with no page and no console output. A fixture then builds a per-process folder with a file of
 * marker text and an includable stylesheet, and checks that document(), include, import,
 * document-writing elements and DTD entities reach none of it. Document and Stylesheet build the
 * inputs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "presentation/ReportRenderer.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// A stylesheet shaped like the report stylesheets: no output element, a literal skeleton, a
// script written with output escaping disabled, then the body built from the document.
const std::string kStylesheet = R"(<?xml version="1.0" encoding="windows-1252"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/">
<rule><root/><html><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"/>
<head><title>T)"
                                "\xE9"
                                R"(</title></head><body><script language="JavaScript">
<xsl:text disable-output-escaping="yes">&lt;!--
if (a &amp;&amp; b &lt; c) { x(); }
//--&gt;</xsl:text></script><children/></body></html></rule>
<xsl:for-each select="credit/out_params/param">
<TD class="result_val"><xsl:value-of select="@name"/></TD>
</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
)";

// Builds a CRLF-separated report document in the given encoding whose one param carries name
// inserted verbatim, so the caller gives its bytes in that encoding and may put entity references
// in it; its stylesheet instruction names EN_OTHER_XSL.
std::string Document(std::string_view encoding, std::string_view name) {
    return "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) +
           "\"?>\r\n<?xml-stylesheet type=\"text/xsl\" href=\"/RT_HTML/EN_OTHER_XSL\"?>\r\n"
           "<credit>\r\n<out_params>\r\n<param name=\"" +
           std::string(name) + "\" value=\"1\"/>\r\n</out_params>\r\n</credit>\r\n";
}

TEST(ReportRenderer, ReadsTheDocumentByItsOwnCharacterSetAndAnswersUtf8) {
    // Each case gives the name's bytes in the declared set and the UTF-8 bytes the same characters
    // must come out as; the UTF-8 case passes through unchanged.
    struct Case {
        const char* encoding;
        std::string name;  // in the document's own bytes
        const char* utf8;
    };
    for (const Case& c : {Case{"windows-1252", "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
                          Case{"windows-1251", "\xC6\xE8", "\xD0\x96\xD0\xB8"},
                          Case{"UTF-8", "\xC3\xA9", "\xC3\xA9"}}) {
        SCOPED_TRACE(c.encoding);
        const std::optional<std::string> page =
            RenderReportWithStylesheet(Document(c.encoding, c.name), kStylesheet);
        ASSERT_TRUE(page.has_value());
        EXPECT_TRUE(Contains(*page, std::string("<TD class=\"result_val\">") + c.utf8 + "</TD>"))
            << *page;
        // The stylesheet's own windows-1252 text comes out as UTF-8 as well.
        EXPECT_TRUE(Contains(*page, "<title>T\xC3\xA9</title>")) << *page;
    }
}

TEST(ReportRenderer, SerialisesAsXmlWithoutDeclarationKeepingTheScriptUnescaped) {
    // Parsed, the name reads A & B <i>; on output it must be escaped again, as the check below
    // shows.
    const std::optional<std::string> page =
        RenderReportWithStylesheet(Document("windows-1252", "A &amp; B &lt;i&gt;"), kStylesheet);
    ASSERT_TRUE(page.has_value());
    // No declaration and no wrapper: the page starts with the stylesheet's first literal element.
    EXPECT_TRUE(page->starts_with("<rule><root/><html>")) << *page;
    // The script text comes out with its entities resolved and not escaped again, as
    // disable-output-escaping asks.
    EXPECT_TRUE(Contains(*page, "<!--\nif (a && b < c) { x(); }\n//-->")) << *page;
    EXPECT_FALSE(Contains(*page, "&lt;!--"));
    // Document text stays text.
    EXPECT_TRUE(Contains(*page, ">A &amp; B &lt;i&gt;</TD>")) << *page;
    // The page, wrapped under one root, still parses as XML.
    EXPECT_TRUE(XmlTree::FromPage(*page).ok());
}

TEST(ReportRenderer, DoesNotFollowTheDocumentsStylesheetInstruction) {
    // The instruction names EN_OTHER_XSL; the caller's name decides, and a missing one fails.
    EXPECT_FALSE(RenderReport(Document("windows-1252", "x"), "EN", "NO_SUCH_XSL").has_value());
    // An unknown language prefix fails too, though RESULT_XSL exists under EN.
    EXPECT_FALSE(RenderReport(Document("windows-1252", "x"), "XX", "RESULT_XSL").has_value());
}

// name becomes the test name; document and stylesheet are the renderer's two inputs.
struct FailureCase {
    const char* name;
    std::string document;
    std::string stylesheet;
};

class RenderFailure : public ::testing::TestWithParam<FailureCase> {};

// Both streams are captured, so any error text the XML libraries would print must be kept off
// them.
TEST_P(RenderFailure, AnswersNothingAndPrintsNothing) {
    const FailureCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const std::optional<std::string> page = RenderReportWithStylesheet(c.document, c.stylesheet);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(page.has_value()) << *page;
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

// A well-formed windows-1252 document with one param named x, paired with each broken stylesheet.
const std::string kGood = Document("windows-1252", "x");

// Wraps body in a template matching the root; extra goes inside the stylesheet's start tag, for
// namespaces and extension-element-prefixes.
std::string Stylesheet(const std::string& body, const std::string& extra = "") {
    return "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" "
           "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"" +
           extra + "><xsl:template match=\"/\">" + body + "</xsl:template></xsl:stylesheet>";
}

// The cases are a malformed, empty or unknown-charset document, a truncated stylesheet or an XML
// text that is not one, an unknown XSLT element, an unparsable XPath, an undefined function, a
// terminating xsl:message, and a named template that calls itself with no end, which must still
// stop without a page.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFailure,
    ::testing::Values(
        FailureCase{"malformed_document", "<credit><out_params></credit>", kStylesheet},
        FailureCase{"empty_document", "", kStylesheet},
        FailureCase{"undeclared_character_set",
                    "<?xml version=\"1.0\" encoding=\"x-no-such\"?><credit/>", kStylesheet},
        FailureCase{"malformed_stylesheet", kGood, "<xsl:stylesheet"},
        FailureCase{"not_a_stylesheet", kGood, "<?xml version=\"1.0\"?><html/>"},
        FailureCase{"unknown_instruction", kGood, Stylesheet("<xsl:frobnicate/>")},
        FailureCase{"bad_xpath", kGood, Stylesheet("<xsl:value-of select=\"((\"/>")},
        FailureCase{"unknown_function", kGood, Stylesheet("<xsl:value-of select=\"nope(1)\"/>")},
        FailureCase{"terminating_message", kGood,
                    Stylesheet("<xsl:message terminate=\"yes\">stop</xsl:message>")},
        FailureCase{"endless_recursion", kGood,
                    "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" "
                    "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                    "<xsl:template match=\"/\"><xsl:call-template name=\"r\"/></xsl:template>"
                    "<xsl:template name=\"r\"><xsl:call-template name=\"r\"/></xsl:template>"
                    "</xsl:stylesheet>"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Hostile stylesheets and documents: nothing outside the two texts may be read or written.
class RenderSafety : public ::testing::Test {
  protected:
    // The folder name carries the process id, so concurrent runs of the test binary do not share
    // it.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vantrel-render-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        secret_ = folder_ / "secret.xml";
        // A file with marker text that none of the refused renders may reach.
        std::ofstream(secret_) << "<secret>SECRET-TEXT</secret>";
        included_ = folder_ / "included.xsl";
        // A real, valid stylesheet, so a refused include or import fails by refusal and not
        // because the file is missing.
        std::ofstream(included_) << Stylesheet("<b>INCLUDED</b>");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Requires no page and nothing on stderr; stdout is not captured here.
    void ExpectRefused(const std::string& document, const std::string& stylesheet) {
        ::testing::internal::CaptureStderr();
        const std::optional<std::string> page = RenderReportWithStylesheet(document, stylesheet);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(page.has_value()) << *page;
        EXPECT_EQ(err, "");
    }

    fs::path folder_, secret_, included_;
};

TEST_F(RenderSafety, DocumentFunctionReadsNothing) {
    // An absolute system path, the fixture's file by path and as a file URI, and an HTTP address
    // on the loopback interface.
    const std::vector<std::string> uris = {"/etc/passwd", secret_.string(),
                                           "file://" + secret_.string(), "http://127.0.0.1:9/x"};
    for (const std::string& uri : uris) {
        SCOPED_TRACE(uri);
        ExpectRefused(kGood, Stylesheet("<xsl:copy-of select=\"document('" + uri + "')\"/>"));
    }
}

TEST_F(RenderSafety, IncludeAndImportLoadNothing) {
    const std::string top =
        "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" "
        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">";
    for (const std::string element : {"include", "import"}) {
        SCOPED_TRACE(element);
        // xsl:apply-imports in the template uses whatever the include or import brought in.
        ExpectRefused(kGood, top + "<xsl:" + element + " href=\"" + included_.string() +
                                 "\"/><xsl:template match=\"/\"><xsl:apply-imports/>"
                                 "</xsl:template></xsl:stylesheet>");
    }
}

TEST_F(RenderSafety, DocumentWritingElementsWriteNothing) {
    const fs::path target = folder_ / "written.html";
    const std::string exsl =
        Stylesheet("<exsl:document href=\"" + target.string() + "\">x</exsl:document>",
                   " xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\"");
    const std::string xsl11 =
        "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.1\" "
        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\">"
        "<xsl:document href=\"" +
        target.string() + "\">x</xsl:document></xsl:template></xsl:stylesheet>";
    const std::string saxon =
        Stylesheet("<saxon:output href=\"" + target.string() + "\">x</saxon:output>",
                   " xmlns:saxon=\"http://icl.com/saxon\" extension-element-prefixes=\"saxon\"");
    // Writing here would need the folders new and new/dir to be created first.
    const std::string nested = (folder_ / "new" / "dir" / "x.html").string();
    const std::string createsDirectory =
        Stylesheet("<saxon:output href=\"" + nested + "\">x</saxon:output>",
                   " xmlns:saxon=\"http://icl.com/saxon\" extension-element-prefixes=\"saxon\"");
    for (const std::string& stylesheet : {exsl, xsl11, saxon, createsDirectory}) {
        SCOPED_TRACE(stylesheet);
        ExpectRefused(kGood, stylesheet);
        // Neither the file nor the nested folder may exist after any refusal.
        EXPECT_FALSE(fs::exists(target));
        EXPECT_FALSE(fs::exists(folder_ / "new"));
    }
}

// An internal entity pointing at the file, used in an attribute and in text, then an external DTD
// subset naming the same file.
TEST_F(RenderSafety, DocumentEntitiesAreNeitherLoadedNorExpanded) {
    const std::string document = "<?xml version=\"1.0\"?><!DOCTYPE credit [<!ENTITY e SYSTEM \"" +
                                 secret_.string() +
                                 "\">]><credit><out_params><param name=\"&e;\""
                                 "/></out_params><x>&e;</x></credit>";
    const std::optional<std::string> page =
        RenderReportWithStylesheet(document, Stylesheet("<xsl:copy-of select=\"/\"/>"));
    // A page may or may not come back; the only rule is that the marker text is not in it.
    if (page) {
        EXPECT_FALSE(Contains(*page, "SECRET-TEXT")) << *page;
    }
    const std::string external =
        "<?xml version=\"1.0\"?><!DOCTYPE credit SYSTEM \"" + secret_.string() + "\"><credit/>";
    const std::optional<std::string> page2 =
        RenderReportWithStylesheet(external, Stylesheet("<xsl:copy-of select=\"/\"/>"));
    if (page2) {
        EXPECT_FALSE(Contains(*page2, "SECRET-TEXT")) << *page2;
    }
}

TEST_F(RenderSafety, AGoodStylesheetStillWorksAfterTheRefusals) {
    // A refusal first, then a good render: the refusal must leave nothing behind that breaks the
    // next render.
    ExpectRefused(kGood, Stylesheet("<xsl:copy-of select=\"document('/etc/passwd')\"/>"));
    const std::optional<std::string> page = RenderReportWithStylesheet(kGood, kStylesheet);
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(Contains(*page, "<TD class=\"result_val\">x</TD>"));
}

}  // namespace
}  // namespace vantrel::testing
