#include <gtest/gtest.h>

#include "base/MarkupText.h"

namespace vantrel {
namespace {

TEST(MarkupText, WritesTheFourMarkupCharactersAsReferencesAndNothingElse) {
    const struct {
        std::string_view text;
        std::string_view escaped;
    } cases[] = {
        {"", ""},
        {"Fees & taxes", "Fees &amp; taxes"},
        {"a<b>c", "a&lt;b&gt;c"},
        {"\"quoted\"", "&quot;quoted&quot;"},
        {"it's 5%; #1 \t\r\n", "it's 5%; #1 \t\r\n"},  // apostrophe, blanks and line ends stay
        {"&amp;", "&amp;amp;"},                        // a reference is text like any other
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},  // UTF-8 as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkupEscaped(c.text), c.escaped) << c.text;
        std::string appended = "kept ";
        AppendMarkupEscaped(appended, c.text);
        EXPECT_EQ(appended, "kept " + std::string(c.escaped)) << c.text;
    }
}

}  // namespace
}  // namespace vantrel
