#include "presentation/ReportRenderer.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <memory>
#include <mutex>

#include "base/AsciiText.h"
#include "base/Xml.h"
#include "documents/DocumentBuffer.h"
#include "presentation/XsltLibrary.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

struct StylesheetFree {
    void operator()(xsltStylesheet* style) const { Xslt().xsltFreeStylesheet(style); }
};
struct TransformContextFree {
    void operator()(xsltTransformContext* ctxt) const { Xslt().xsltFreeTransformContext(ctxt); }
};
struct SecurityPrefsFree {
    void operator()(xsltSecurityPrefs* prefs) const { Xslt().xsltFreeSecurityPrefs(prefs); }
};
using Stylesheet = std::unique_ptr<xsltStylesheet, StylesheetFree>;
using TransformContext = std::unique_ptr<xsltTransformContext, TransformContextFree>;
using SecurityPrefs = std::unique_ptr<xsltSecurityPrefs, SecurityPrefsFree>;

// Diagnostics of the libraries during the running render: counted, never printed.
thread_local int tDiagnostics = 0;

void CountGenericDiagnostic(void*, const char*, ...) {
    ++tDiagnostics;
}

// Points the libxml2 and libxslt error channels at the counter for one render and puts the
// previous channels back afterwards, so that nothing reaches the terminal.
class SilentScope {
  public:
    SilentScope()
        : capture_([](std::string_view) { ++tDiagnostics; }),
          xslt_(*Xslt().xsltGenericError),
          xsltContext_(*Xslt().xsltGenericErrorContext) {
        Xslt().xsltSetGenericErrorFunc(nullptr, CountGenericDiagnostic);
    }
    ~SilentScope() { Xslt().xsltSetGenericErrorFunc(xsltContext_, xslt_); }
    SilentScope(const SilentScope&) = delete;
    SilentScope& operator=(const SilentScope&) = delete;

  private:
    XmlErrorCapture capture_;
    xmlGenericErrorFunc xslt_;
    void* xsltContext_;
};

// The program's only use of libxslt is rendering its own reports, which need nothing from
// outside: document(), xsl:include and xsl:import never load anything.
xmlDocPtr RefuseToLoad(const xmlChar*, xmlDictPtr, int, void*, xsltLoadType) {
    return nullptr;
}

void InitializeOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        Xslt().xsltSetLoaderFunc(RefuseToLoad);
#if defined(__GLIBC__)
        // A page is built and freed whole: some megabytes of small nodes at a time. Without
        // padding, glibc hands the top of the heap back to the system after every page and
        // faults it in again for the next, which doubles the time of a long schedule.
        mallopt(M_TOP_PAD, 4 << 20);
#endif
    });
}

Stylesheet CompileStylesheet(std::string_view bytes) {
    XmlDocument doc = ParseOwnXml(bytes);
    if (doc == nullptr) return nullptr;
    // On success the stylesheet owns the document; on failure it stays ours.
    Stylesheet style(Xslt().xsltParseStylesheetDoc(doc.get()));
    if (style == nullptr) return nullptr;
    doc.release();
    if (style->errors != 0) return nullptr;
    // The page goes into a view, not into an XML file: no declaration, always UTF-8.
    style->omitXmlDeclaration = 1;
    if (style->encoding != nullptr) {
        xmlFree(style->encoding);
        style->encoding = nullptr;
    }
    return style;
}

SecurityPrefs ForbidEverything() {
    SecurityPrefs prefs(Xslt().xsltNewSecurityPrefs());
    if (prefs == nullptr) return nullptr;
    for (const xsltSecurityOption option :
         {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK}) {
        if (Xslt().xsltSetSecurityPrefs(prefs.get(), option, Xslt().xsltSecurityForbid) != 0) {
            return nullptr;
        }
    }
    return prefs;
}

std::optional<std::string> Transform(xsltStylesheet* style, std::string_view documentBytes) {
    const XmlDocument doc = ParseOwnXml(documentBytes);
    if (doc == nullptr) return std::nullopt;
    const SecurityPrefs prefs = ForbidEverything();
    if (prefs == nullptr) return std::nullopt;
    const TransformContext ctxt(Xslt().xsltNewTransformContext(style, doc.get()));
    if (ctxt == nullptr || Xslt().xsltSetCtxtSecurityPrefs(prefs.get(), ctxt.get()) != 0) {
        return std::nullopt;
    }
    Xslt().xsltSetTransformErrorFunc(ctxt.get(), nullptr, CountGenericDiagnostic);

    // The report stylesheets transform without a single diagnostic; anything reported means the
    // page is not what the stylesheet promises.
    tDiagnostics = 0;
    const XmlDocument result(
        Xslt().xsltApplyStylesheetUser(style, doc.get(), nullptr, nullptr, nullptr, ctxt.get()));
    if (result == nullptr || ctxt->state != XSLT_STATE_OK || tDiagnostics != 0) {
        return std::nullopt;
    }

    xmlChar* saved = nullptr;
    int length = 0;
    const int failed = Xslt().xsltSaveResultToString(&saved, &length, result.get(), style);
    const XmlChars text(saved);
    if (failed != 0) return std::nullopt;
    std::string page;
    if (text != nullptr) page.assign(reinterpret_cast<const char*>(text.get()), length);
    if (tDiagnostics != 0) return std::nullopt;
    return page;
}

// libxml2's error channels are per thread but libxslt's is global: one render at a time.
std::mutex gRenderMutex;

// Compiled stylesheets by resource name. The embedded texts never change, and a compiled
// stylesheet is only read by a transformation.
std::map<std::string, Stylesheet, std::less<>>& StylesheetCache() {
    static std::map<std::string, Stylesheet, std::less<>> cache;
    return cache;
}

}  // namespace

std::optional<std::string> RenderReport(std::string_view documentBytes,
                                        std::string_view languageCode,
                                        std::string_view stylesheetName) {
    std::string resourceName(languageCode);
    resourceName += '_';
    resourceName += stylesheetName;

    const std::lock_guard lock(gRenderMutex);
    // A library that cannot be opened fails the render; the next one tries again.
    if (!StylesheetLibraryProblem().empty()) return std::nullopt;
    InitializeOnce();
    const SilentScope silence;
    auto& cache = StylesheetCache();
    auto found = cache.find(resourceName);
    if (found == cache.end()) {
        const std::optional<std::string_view> text = FindResource(resourceName);
        if (!text) return std::nullopt;
        Stylesheet style = CompileStylesheet(*text);
        if (style == nullptr) return std::nullopt;
        found = cache.emplace(resourceName, std::move(style)).first;
    }
    return Transform(found->second.get(), documentBytes);
}

std::optional<std::string> RenderReportWithStylesheet(std::string_view documentBytes,
                                                      std::string_view stylesheetBytes) {
    const std::lock_guard lock(gRenderMutex);
    // A library that cannot be opened fails the render; the next one tries again.
    if (!StylesheetLibraryProblem().empty()) return std::nullopt;
    InitializeOnce();
    const SilentScope silence;
    const Stylesheet style = CompileStylesheet(stylesheetBytes);
    if (style == nullptr) return std::nullopt;
    return Transform(style.get(), documentBytes);
}

std::string StylesheetLibraryProblem() {
    try {
        static_cast<void>(Xslt());
        return {};
    } catch (const SharedLibraryError& error) {
        return error.what();
    }
}

std::string MetaCharset(std::string_view page) {
    constexpr std::string_view kMeta = "<meta";
    constexpr std::string_view kCharset = "charset=";
    for (size_t at = FindIgnoringAsciiCase(page, kMeta, 0); at != std::string_view::npos;
         at = FindIgnoringAsciiCase(page, kMeta, at + kMeta.size())) {
        const size_t end = page.find('>', at);
        const std::string_view tag =
            page.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // "<meta" must be the whole element name, not the start of "<metadata".
        if (tag.size() > kMeta.size() && std::isalnum(static_cast<unsigned char>(tag[5]))) {
            continue;
        }
        const size_t named = FindIgnoringAsciiCase(tag, kCharset, 0);
        if (named == std::string_view::npos) continue;
        size_t begin = named + kCharset.size();
        if (begin < tag.size() && (tag[begin] == '"' || tag[begin] == '\'')) ++begin;
        size_t stop = begin;
        while (stop < tag.size() &&
               std::string_view("\"'; \t\r\n/>").find(tag[stop]) == std::string_view::npos) {
            ++stop;
        }
        return std::string(tag.substr(begin, stop - begin));
    }
    return {};
}

std::string EncodePageForExport(std::string_view utf8Page) {
    const std::string charset = MetaCharset(utf8Page);
    if (!EqualsIgnoringAsciiCase(charset, "windows-1252") &&
        !EqualsIgnoringAsciiCase(charset, "windows-1251")) {
        return std::string(utf8Page);
    }
    DocumentBuffer buffer;
    buffer.Reset(charset);
    buffer.AppendText(utf8Page);
    return buffer.Bytes();
}

}  // namespace vantrel
