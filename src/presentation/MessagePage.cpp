#include "presentation/MessagePage.h"

namespace vantrel {

std::string BuildMessagePage(std::string_view title, std::string_view programPath,
                             std::string_view cssName, std::string_view bodyFragment) {
    std::string page = "<HTML><HEAD><TITLE>";
    page.append(title);
    page += "</TITLE><LINK href=\"res://";
    page.append(programPath);
    page += "/RT_HTML/";
    page.append(cssName);
    page += "\" type=\"text/css\" rel=\"STYLESHEET\"></HEAD><BODY>";
    page.append(bodyFragment);
    page += "</BODY></HTML>";
    return page;
}

std::string ErrorPageBody(std::string_view errorText) {
    std::string body =
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\" "
        "style=\"TEXT-ALIGN: justify; WIDTH: 270px;\">";
    body.append(errorText);
    body += "</TD></TR></TABLE>";
    return body;
}

std::string FeeSummaryNoticeBody(std::string_view noticeText) {
    std::string body =
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
        "align=\"center\">";
    body.append(noticeText);
    body += "</P></TD></TR></TABLE>";
    return body;
}

std::string FeePaymentsNoticeBody(std::string_view noticeText) {
    std::string body =
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
        "align=\"center\"><b>";
    body.append(noticeText);
    body += "</b></P></TD></TR></TABLE>";
    return body;
}

}  // namespace vantrel
