#pragma once

class QString;
class QWebEngineProfile;

namespace vantrel {

// The one browser profile of all report views: off the record (nothing is stored on disk), no
// local storage, no plugins, no windows opened by script, no access from pages to files or to
// the network. Its requests may only use the program's own "res" scheme, "data" and "about";
// "res" serves the embedded page style sheet ABOUT_CSS. Created on first use, after the
// QApplication, and owned by it.
QWebEngineProfile* ReportProfile();

// True for the URL of the page style sheet: any "res" URL whose path ends in
// "/RT_HTML/ABOUT_CSS", whatever the program path in front of it.
bool IsPageStyleSheetPath(const QString& path);

}  // namespace vantrel
