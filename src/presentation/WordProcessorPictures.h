#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The exported page with its charts as pictures the word processor places. Its HTML import
// takes an inline SVG element for text (the axis labels, and a tooltip's <title> for the
// document's title), and keeps a picture in a file beside the page only as a link to that file,
// which the private folder takes with it. So every <svg> ... </svg> element becomes an <img>
// of the same size whose source is the chart itself as a data URL: a UTF-8 SVG document,
// decoded from the page's character set (windows-1252 or windows-1251 as its meta element
// names, else UTF-8), in base64. The rest of the page stays byte for byte.
std::string PageWithChartPictures(std::string_view page);

}  // namespace vantrel
