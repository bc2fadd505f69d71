/*
 * Checks EncodePageForExport, which writes a UTF-8 page in the windows code page named by its
 * first meta carrying a charset. Characters the code page lacks become decimal numeric references.
 * Markup, scripts and existing references pass through unchanged. Pages with no such meta, or with
 * another charset, come back as the same UTF-8 bytes. MetaCharset, which reports the charset name
 * such a meta declares, is checked separately.
 */
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "presentation/ReportRenderer.h"

namespace vantrel::testing {
namespace {

struct ExportCase {
    const char* name;
    std::string page;      // UTF-8
    std::string expected;  // the bytes of the file
};

// Lets gtest print a failing case as its name and page instead of raw struct bytes.
void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << c.name << ": " << c.page;
}

class ExportEncoding : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportEncoding, WritesThePageInTheCharacterSetItsMetaNames) {
    EXPECT_EQ(EncodePageForExport(GetParam().page), GetParam().expected);
}

// Both prefixes put other markup before the meta, so the charset has to be found anywhere in the
// page and not only at its start.
const std::string kMeta1252 =
    "<rule><html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"/>";
const std::string kMeta1251 =
    "<rule><html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"/>";

// "Café € Ж" and "Жд é" in UTF-8.
const std::string kLatin = "Caf\xC3\xA9 \xE2\x82\xAC \xD0\x96";
const std::string kCyrillic = "\xD0\x96\xD0\xB4 \xC3\xA9";

// In "western", é and € fit the code page while the Cyrillic letter becomes &#1046;; "cyrillic" is
// the reverse, with é becoming &#233;. The other cases cover several inputs. Attribute and charset
// letter case is ignored, and a single-quoted charset attribute counts. A <metadata> element is
// not a meta, and only the first meta that names a charset decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportEncoding,
    ::testing::Values(
        ExportCase{"western", kMeta1252 + "<td>" + kLatin + "</td>",
                   kMeta1252 + "<td>Caf\xE9 \x80 &#1046;</td>"},
        ExportCase{"cyrillic", kMeta1251 + "<td>" + kCyrillic + "</td>",
                   kMeta1251 + "<td>\xC6\xE4 &#233;</td>"},
        ExportCase{"markup_and_script_stay_as_they_are",
                   kMeta1252 + "<script><!-- if (a && b < c) x(); //--></script>&amp;",
                   kMeta1252 + "<script><!-- if (a && b < c) x(); //--></script>&amp;"},
        ExportCase{
            "letter_case_of_the_meta",
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=WINDOWS-1251\">" +
                kCyrillic,
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=WINDOWS-1251\">"
            "\xC6\xE4 &#233;"},
        ExportCase{"charset_attribute", "<meta charset='windows-1252'>" + kLatin,
                   "<meta charset='windows-1252'>Caf\xE9 \x80 &#1046;"},
        ExportCase{"no_meta_stays_utf8", "<HTML><BODY>" + kLatin + "</BODY></HTML>",
                   "<HTML><BODY>" + kLatin + "</BODY></HTML>"},
        ExportCase{"other_charset_stays_utf8", "<meta charset=\"utf-8\">" + kLatin,
                   "<meta charset=\"utf-8\">" + kLatin},
        ExportCase{"metadata_is_not_a_meta", "<metadata charset=\"windows-1252\"/>" + kLatin,
                   "<metadata charset=\"windows-1252\"/>" + kLatin},
        ExportCase{"first_meta_with_a_charset_decides",
                   "<meta name=\"x\"/><meta charset=\"windows-1251\"/><meta "
                   "charset=\"windows-1252\"/>" +
                       kCyrillic,
                   "<meta name=\"x\"/><meta charset=\"windows-1251\"/><meta "
                   "charset=\"windows-1252\"/>\xC6\xE4 &#233;"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Text that merely contains charset= outside a meta gives an empty name. An unterminated quoted
// value is read to the end of the input.
TEST(ExportEncoding, MetaCharsetNamesTheCharacterSet) {
    EXPECT_EQ(MetaCharset(kMeta1251), "windows-1251");
    EXPECT_EQ(MetaCharset("<p>charset=windows-1252</p>"), "");
    EXPECT_EQ(MetaCharset("<meta charset=\"windows-1252"), "windows-1252");
}

}  // namespace
}  // namespace vantrel::testing
