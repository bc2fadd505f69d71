#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// A complete page around a short HTML fragment, styled by the embedded style sheet `cssName`
// that the views serve under "res://" + programPath + "/RT_HTML/" + cssName.
std::string BuildMessagePage(std::string_view title, std::string_view programPath,
                             std::string_view cssName, std::string_view bodyFragment);

// The body fragments of the message pages.
std::string ErrorPageBody(std::string_view errorText);           // centred, justified, 270 px
std::string FeeSummaryNoticeBody(std::string_view noticeText);   // normal weight
std::string FeePaymentsNoticeBody(std::string_view noticeText);  // bold

}  // namespace vantrel
