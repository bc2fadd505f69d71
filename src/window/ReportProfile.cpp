/*
 * Builds the one browser profile that report views share, and keeps its pages to the program's own
 * content. CreateReportProfile makes an in-memory profile and switches off storage, script powers,
 * plugins and features that reach outside. It then attaches an interceptor that blocks requests of
 * every scheme but the resource scheme, data and about, and a handler that answers resource-scheme
 * requests with one embedded style sheet. ReportProfile creates the profile on its first call and
 * returns it from then on.
 */
#include "window/ReportProfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

#include "resources/Resources.h"
#include "window/WebEngineSetup.h"

namespace vantrel {

namespace {

// Both the resource FindResource looks up and the last path segment IsPageStyleSheetPath requires,
// so the served sheet and the matched URL cannot drift apart.
constexpr char kPageStyleSheet[] = "ABOUT_CSS";

// Pages are the program's own text; they never reach files or the network.
class OwnContentOnly : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        const bool allowed = scheme == QLatin1String(kResourceScheme) ||
                             scheme == QLatin1String("data") || scheme == QLatin1String("about");
        // Any other scheme, such as file or https, is blocked before the request starts.
        info.block(!allowed);
    }
};

// Answers the style-sheet links of the message pages from the embedded resource.
class ResourceSchemeHandler : public QWebEngineUrlSchemeHandler {
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const auto css = FindResource(kPageStyleSheet);
        // A missing resource, a method other than GET, or any other path fails as UrlNotFound.
        if (!css || job->requestMethod() != "GET" ||
            !IsPageStyleSheetPath(job->requestUrl().path())) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The job reads the buffer until it is destroyed, and destroys it with itself.
        auto* body = new QBuffer(job);
        body->setData(css->data(), static_cast<qsizetype>(css->size()));
        // Opened before reply so the job can read it from the first byte.
        body->open(QIODevice::ReadOnly);
        job->reply("text/css", body);
    }
};

QWebEngineProfile* CreateReportProfile() {
    // A profile without a storage name is off the record.
    auto* profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);

    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);

    // Both objects are children of the profile and go with it.
    profile->setUrlRequestInterceptor(new OwnContentOnly(profile));
    profile->installUrlSchemeHandler(kResourceScheme, new ResourceSchemeHandler(profile));
    return profile;
}

}  // namespace

bool IsPageStyleSheetPath(const QString& path) {
    // "/x/RT_HTML/ABOUT_CSS" matches; "/x/RT_HTML/ABOUT_CSS.bak" does not.
    return path.endsWith(QStringLiteral("/RT_HTML/") + QLatin1String(kPageStyleSheet));
}

QWebEngineProfile* ReportProfile() {
    // A function-local static is initialized once, even under concurrent first calls.
    static QWebEngineProfile* const profile = CreateReportProfile();
    return profile;
}

}  // namespace vantrel
