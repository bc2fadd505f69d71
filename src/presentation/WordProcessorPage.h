#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The exported page as the word processor should read it. Its HTML import draws no borders
// from the pages' style rules and sizes columns by their headings, so that amounts and dates
// break inside narrow columns and lose their right alignment. The tables therefore get plain
// border attributes, and every table that holds figures spans the page with columns of equal
// share; its figure cells (classes "result" and "result_w100", or an inline no-wrap style) get
// that share as their width, no-wrap, and right alignment unless they name their own.
// The page is read in UTF-8 (see PageInUtf8) and its charts become pictures (see
// PageWithChartPictures); only ASCII markup is touched besides.
std::string PageForWordProcessor(std::string_view exportedPage);

}  // namespace vantrel
