// The style every page carries itself, so that the view, print, an exported page in a browser and
// the word processor show it alike: sans-serif fallbacks, thin frames, centred tables that stay
// centred, and figures that stay on one line.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "PageTestSupport.h"
#include "resources/Resources.h"

namespace vantrel::testing {
namespace {

bool IsStyled(std::string_view name) {
    return name.ends_with("_XSL") || name == "ABOUT_CSS";
}

// Every font list ends in the generic sans-serif family, so a desktop without Tahoma or Arial
// does not fall back to a serif face; and every border width is one a browser accepts (a
// comma-separated list is dropped, leaving the 3 px default frame).
TEST(PageStyle, FontsFallBackToSansSerifAndBordersAreThin) {
    const std::regex fontFamily(R"(FONT-FAMILY:([^;}]*))", std::regex::icase);
    const std::regex borderWidth(R"(BORDER-WIDTH:([^;}]*))", std::regex::icase);
    int styled = 0;
    for (const EmbeddedResource& resource : EmbeddedResources()) {
        if (!IsStyled(resource.name)) continue;
        ++styled;
        SCOPED_TRACE(std::string(resource.name));
        const std::string text(resource.bytes);
        int fonts = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), fontFamily), end; it != end; ++it) {
            ++fonts;
            EXPECT_TRUE(std::regex_search(it->str(1), std::regex(R"(, sans-serif\s*$)")))
                << it->str(0);
        }
        EXPECT_GT(fonts, 0);
        for (std::sregex_iterator it(text.begin(), text.end(), borderWidth), end; it != end; ++it) {
            EXPECT_EQ(it->str(1).find(','), std::string::npos) << it->str(0);
        }
    }
    EXPECT_EQ(styled, 53);  // 52 stylesheets (thirteen reports in four languages) and ABOUT_CSS
}

// Per stylesheet: the centred tables override the class rule's zero margin, and the values of
// the loan terms do not wrap within their 80 px column.
TEST(PageStyle, CentredTablesAndLoanTermValues) {
    int centred = 0;
    int valueCells = 0;
    for (const EmbeddedResource& resource : EmbeddedResources()) {
        if (!resource.name.ends_with("_XSL")) continue;
        SCOPED_TRACE(std::string(resource.name));
        const XmlTree sheet(resource.bytes);
        ASSERT_TRUE(sheet.ok());
        const int tables = sheet.Count("//TABLE[@align='center']");
        centred += tables;
        EXPECT_EQ(sheet.Count("//TABLE[@align='center'][contains(@style, 'MARGIN-LEFT: auto')]"
                              "[contains(@style, 'MARGIN-RIGHT: auto')]"),
                  tables);
        const int values = sheet.Count("//TD[@width='80'][@align='right']");
        valueCells += values;
        EXPECT_EQ(sheet.Count("//TD[@width='80'][@align='right'][@style='WHITE-SPACE: nowrap']"),
                  values);
        // Amounts, dates and order numbers.
        const std::string style = sheet.String("//style");
        for (const char* rule : {"TD.result {", "TD.result_w100 {"}) {
            const size_t at = style.find(rule);
            if (at == std::string::npos) continue;
            EXPECT_NE(style.substr(at, style.find('}', at) - at).find("WHITE-SPACE: nowrap"),
                      std::string::npos)
                << rule;
        }
    }
    EXPECT_GT(centred, 0);
    EXPECT_GT(valueCells, 0);
}

}  // namespace
}  // namespace vantrel::testing
