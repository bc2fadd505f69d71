#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The page with its charts as pictures the word processor places. Its HTML import takes an
// inline SVG element for text (the axis labels, and a tooltip's <title> for the document's
// title), and keeps a picture in a file beside the page only as a link to that file, which the
// private folder takes with it. So every <svg> ... </svg> element becomes an <img> of the same
// size whose source is the chart itself as a data URL: an SVG document in base64, declared as
// UTF-8, which the page must therefore be in (see PageInUtf8). The rest stays byte for byte.
std::string PageWithChartPictures(std::string_view utf8Page);

}  // namespace vantrel
