/*
 * Checks the ASCII-only text helpers: case change, comparison and search that ignore case, and
 * trimming, with bytes outside ASCII left as they are.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/AsciiText.h"

namespace vantrel {
namespace {

TEST(AsciiText, OnlyAsciiLettersChangeCase) {
    EXPECT_EQ(ToLowerAscii("AbZ-09_\xC3\x84"), "abz-09_\xC3\x84");
    EXPECT_EQ(ToUpperAscii("aBz-09_\xC3\xA4"), "ABZ-09_\xC3\xA4");
    EXPECT_TRUE(IsAsciiLetter('q'));
    // A byte of a multibyte sequence is no letter.
    EXPECT_FALSE(IsAsciiLetter('\xC3'));
}

TEST(AsciiText, ComparesAndFindsIgnoringCase) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("Windows-1252", "WINDOWS-1252"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("utf-8", "utf-16"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC3\x84", "\xC3\xA4"));
    // Six is the length of "<HEAD>", so the match is the upper-case tag.
    EXPECT_EQ(FindIgnoringAsciiCase("<HEAD><META charset=x>", "<meta"), 6u);
    // Starting at 1 skips the match at 0 and finds the second tag.
    EXPECT_EQ(FindIgnoringAsciiCase("<meta><META>", "<meta", 1), 6u);
    EXPECT_EQ(FindIgnoringAsciiCase("abc", "d"), std::string_view::npos);
    // A start past the end (4 in a three-byte text) gives npos rather than failing.
    EXPECT_EQ(FindIgnoringAsciiCase("abc", "a", 4), std::string_view::npos);
}

TEST(AsciiText, TrimsBlanksAndTabsOnly) {
    EXPECT_EQ(TrimBlanks(" \t 12 3\t "), "12 3");
    EXPECT_EQ(TrimBlanks("\n12\r"), "\n12\r");
    EXPECT_EQ(TrimBlanks("  "), "");
}

}  // namespace
}  // namespace vantrel
