#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// A complete UTF-8 page (its character set declared) around a short HTML fragment, styled by
// the embedded style sheet `cssName` that the views serve under "res://" + programPath +
// "/RT_HTML/" + cssName; the program path is percent-encoded there.
std::string BuildMessagePage(std::string_view title, std::string_view programPath,
                             std::string_view cssName, std::string_view bodyFragment);

// The text of an HTML message fragment (an error text of the calculation) for a terminal: tags
// dropped, paragraphs and line breaks as line feeds, character references decoded, runs of
// blanks as one blank, no blank at the start or end of a line.
std::string MessagePlainText(std::string_view htmlFragment);

// The body fragments of the message pages.
std::string ErrorPageBody(std::string_view errorText);           // centred, justified, 270 px
std::string FeeSummaryNoticeBody(std::string_view noticeText);   // normal weight
std::string FeePaymentsNoticeBody(std::string_view noticeText);  // bold

}  // namespace vantrel
