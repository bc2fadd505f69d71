// The charts of a page the word processor converts: each inline SVG chart becomes a picture of
// the same size that carries the chart itself, so that the document holds it and no text of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/WordProcessorEncoding.h"
#include "presentation/WordProcessorPage.h"
#include "presentation/WordProcessorPictures.h"

namespace vantrel::testing {
namespace {

constexpr char kDataUrl[] = "<img src=\"data:image/svg+xml;base64,";
constexpr char kUtf8Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string FromBase64(const std::string& text) {
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned group = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=') break;
        group = (group << 6) | static_cast<unsigned>(digits.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return bytes;
}

// The pictures of a page in order: the decoded documents their data URLs carry.
std::vector<std::string> Pictures(const std::string& page) {
    std::vector<std::string> pictures;
    for (size_t at = page.find(kDataUrl); at != std::string::npos;
         at = page.find(kDataUrl, at + 1)) {
        const size_t begin = at + std::string(kDataUrl).size();
        pictures.push_back(FromBase64(page.substr(begin, page.find('"', begin) - begin)));
    }
    return pictures;
}

std::string Chart(const std::string& text) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"680.0\" "
           "height=\"289.6\" font-family=\"Tahoma, 'DejaVu Sans', sans-serif\">\n<text>" +
           text + "</text><rect><title>05/03/2008\nFees</title></rect>\n</svg>";
}

std::string Page(const std::string& charset, const std::string& body) {
    return "<html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset +
           "\"/><head><title>Vantrel - Report</title></head><body>" + body + "</body></html>";
}

struct PictureCase {
    const char* name;
    std::string charset;
    std::string chartText;    // in the page's character set
    std::string pictureText;  // the same in UTF-8
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class ChartPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ChartPictures, CarryTheChartInUtf8AtItsSize) {
    const PictureCase& c = GetParam();
    const std::string before = "<P><b>Loan balance</b></P>\n";
    const std::string between = "\n<P><b>Cost</b></P>\n";
    const std::string page =
        Page(c.charset, before + Chart(c.chartText) + between + Chart(c.chartText) + "\n");
    const std::string converted = PageForWordProcessor(page);

    EXPECT_EQ(converted.find("<svg"), std::string::npos);
    EXPECT_EQ(converted.find("</svg>"), std::string::npos);
    // The page's own title is the only one left: the tooltips went with the charts.
    EXPECT_EQ(converted.find("<title>"), converted.rfind("<title>"));
    const std::vector<std::string> pictures = Pictures(converted);
    ASSERT_EQ(pictures.size(), 2u);
    for (const std::string& picture : pictures) {
        EXPECT_EQ(picture, kUtf8Declaration + Chart(c.pictureText));
    }
    // Everything around the charts stays as it was, in UTF-8.
    const std::string utf8 = PageInUtf8(page);
    const std::string img = std::string(kDataUrl);
    const size_t first = converted.find(img);
    EXPECT_EQ(converted.substr(0, first), utf8.substr(0, utf8.find("<svg")));
    const size_t firstEnd = converted.find(" width=\"680\" height=\"290\" alt=\"\">", first);
    ASSERT_NE(firstEnd, std::string::npos);
    EXPECT_EQ(converted.substr(firstEnd + 33, between.size()), between);
    EXPECT_TRUE(converted.ends_with("alt=\"\">\n</body></html>"));
}

const PictureCase kPictureCases[] = {
    {"windows1252", "windows-1252", "Geb\xFChren", "Geb\xC3\xBChren"},
    {"windows1251", "windows-1251", "\xC4\xEE\xEB\xE3", "\xD0\x94\xD0\xBE\xD0\xBB\xD0\xB3"},
    {"utf8", "UTF-8", "Geb\xC3\xBChren", "Geb\xC3\xBChren"},
};
INSTANTIATE_TEST_SUITE_P(Charsets, ChartPictures, ::testing::ValuesIn(kPictureCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The page the word processor reads is UTF-8 with a byte-order mark, its meta element says so;
// the text is the same.
struct EncodingCase {
    const char* name;
    std::string page;
    std::string expected;
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

class WordProcessorEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(WordProcessorEncoding, PageIsReadInUtf8) {
    EXPECT_EQ(PageInUtf8(GetParam().page), GetParam().expected);
}

const EncodingCase kEncodingCases[] = {
    {"windows1252", Page("windows-1252", "Geb\xFChren \x80 \x81"),
     "\xEF\xBB\xBF" + Page("UTF-8", "Geb\xC3\xBChren \xE2\x82\xAC \xEF\xBF\xBD")},
    {"windows1251", Page("Windows-1251", "\xC4\xEE\xEB\xE3 \xB9"),
     "\xEF\xBB\xBF" + Page("UTF-8", "\xD0\x94\xD0\xBE\xD0\xBB\xD0\xB3 \xE2\x84\x96")},
    {"utf8", Page("UTF-8", "Geb\xC3\xBChren"), Page("UTF-8", "Geb\xC3\xBChren")},
    {"no_charset", "<html><body>\xFC</body></html>", "<html><body>\xFC</body></html>"},
};
INSTANTIATE_TEST_SUITE_P(Charsets, WordProcessorEncoding, ::testing::ValuesIn(kEncodingCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(ChartPictures, OnlyWholeSvgElementsAreTouched) {
    for (const std::string& page : {Page("windows-1252", "<svgx>a</svgx><P>b</P>"),
                                    Page("windows-1252", "<svg width=\"10\">unclosed"),
                                    std::string("<html><body>no charts</body></html>")}) {
        EXPECT_EQ(PageWithChartPictures(page), page);
    }
    // A chart without a size is placed at the size the word processor gives it.
    const std::string sizeless = PageWithChartPictures("<SVG viewBox=\"0 0 1 1\"><rect/></SVG>");
    EXPECT_TRUE(sizeless.starts_with(kDataUrl)) << sizeless;
    EXPECT_TRUE(sizeless.ends_with("\" alt=\"\">")) << sizeless;
    EXPECT_EQ(sizeless.find("width="), std::string::npos);
}

}  // namespace
}  // namespace vantrel::testing
