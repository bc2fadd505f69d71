/*
 * Builds the HTML of the About page. ApplicationTitle returns the translated application name and
 * ApplicationVersion the compiled-in version constant. AboutPageBody writes both in a bold centred
 * paragraph of a one-cell table, then each translated line in a centred paragraph of its own.
 */
#include "presentation/AboutPage.h"

#include "presentation/Version.h"

namespace vantrel {

std::string ApplicationTitle(const TrStrings& strings) {
    return strings.TrStrApplicationName;
}

std::string ApplicationVersion() {
    return kApplicationVersion;
}

std::string AboutPageBody(const TrStrings& strings, std::string_view version) {
    std::string body =
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P> </P><P> "
        "</P><P align=\"center\"><b>";
    body += ApplicationTitle(strings);
    body += ' ';
    body.append(version);
    body += "</b><br></P>";
    // Each line is appended as it is, without escaping, so a translation may carry its own markup.
    const auto centred = [&body](const std::string& line) {
        body += "<P align=\"center\">";
        body += line;
        body += "</P>";
    };
    centred(strings.TrStrAboutAthor);
    centred(strings.TrStrAboutHomePage);
    centred(strings.TrStrAboutEMail);
    body += "<P></P>";
    centred(strings.TrStrAboutCopyright);
    body += "</TD></TR></TABLE>";
    return body;
}

}  // namespace vantrel
