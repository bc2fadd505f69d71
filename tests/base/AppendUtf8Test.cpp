/*
 * Checks that AppendUtf8 adds the UTF-8 bytes of one code point to a string. Each case pairs a
 * code point with its expected bytes and covers every encoded length, the last code point of the
 * one-byte range and of the whole range, and two values that are no character.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/CodePages.h"

namespace vantrel {
namespace {

// name also becomes the test's name through the generator lambda, so it must stay unique and hold
// only letters, digits and underscores.
struct Utf8Case {
    const char* name;
    char32_t codePoint;
    const char* bytes;
};

class AppendUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(AppendUtf8Test, WritesTheBytesOfTheCharacter) {
    // Starting from "x" shows that the bytes are appended after text already there rather than
    // replacing it.
    std::string out = "x";
    AppendUtf8(out, GetParam().codePoint);
    EXPECT_EQ(out, std::string("x") + GetParam().bytes);
}

// One of each length, its limits, and what is no character.
INSTANTIATE_TEST_SUITE_P(CodePoints, AppendUtf8Test,
                         ::testing::Values(Utf8Case{"Ascii", U'A', "A"},
                                           Utf8Case{"LastOfOneByte", 0x7F, "\x7F"},
                                           Utf8Case{"TwoBytes", 0xE9, "\xC3\xA9"},
                                           Utf8Case{"ThreeBytes", 0x20AC, "\xE2\x82\xAC"},
                                           Utf8Case{"FourBytes", 0x1F3E0, "\xF0\x9F\x8F\xA0"},
                                           Utf8Case{"LastCharacter", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
                                           Utf8Case{"Surrogate", 0xD800, "\xEF\xBF\xBD"},
                                           Utf8Case{"BeyondUnicode", 0x110000, "\xEF\xBF\xBD"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vantrel
