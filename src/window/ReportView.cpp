#include "window/ReportView.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QShortcut>
#include <QWebEnginePage>

#include "window/ReportProfile.h"
#include "window/ViewMenuButton.h"
#include "window/WebEngineSetup.h"

namespace vantrel {

namespace {

bool IsExternalLink(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

void OpenOnDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

// Target of a link that asks for a new window: hands the link's address to the opener and
// never loads anything itself.
class LinkCatcherPage : public QWebEnginePage {
  public:
    LinkCatcherPage(QWebEngineProfile* profile, QObject* parent,
                    std::function<void(const QUrl&)> opener)
        : QWebEnginePage(profile, parent), opener_(std::move(opener)) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        if (url.scheme() == QLatin1String("about")) return false;  // the new window's blank start
        if (!done_) {
            done_ = true;
            opener_(url);
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void(const QUrl&)> opener_;
    bool done_ = false;
};

// `text` as a JavaScript string literal, appended to `script`: no character of the text can end
// the literal or the script. Written out directly rather than through a JSON document, which
// would encode a long page to UTF-8 and decode it again for every page shown.
void AppendStringLiteral(QString& script, QStringView text) {
    static constexpr char kHex[] = "0123456789abcdef";
    script.reserve(script.size() + text.size() + text.size() / 16 + 2);
    script += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
            case u'"':
                script += QLatin1String("\\\"");
                break;
            case u'\\':
                script += QLatin1String("\\\\");
                break;
            case u'\n':
                script += QLatin1String("\\n");
                break;
            case u'\r':
                script += QLatin1String("\\r");
                break;
            case u'\t':
                script += QLatin1String("\\t");
                break;
            default:
                // Other control characters, and the two separators that once ended a line in a
                // literal, go as escapes.
                if (unit < 0x20 || unit == 0x2028 || unit == 0x2029) {
                    script += QLatin1String("\\u");
                    for (int shift = 12; shift >= 0; shift -= 4) {
                        script += QLatin1Char(kHex[(unit >> shift) & 0xF]);
                    }
                } else {
                    script += c;
                }
        }
    }
    script += QLatin1Char('"');
}

// Pages put in place still leave a little behind in their document while the window is being
// typed into (some twenty kilobytes a page); a fresh document lets all of it go. Loading one
// costs a few tens of milliseconds, during which the view is blank, once in this many pages.
constexpr int kPagesPerDocument = 100;

// Called with [page, view rules]. The page is parsed apart and its elements take the place of
// the document's, its scripts then run in order and its load listeners are called, as on a
// load. Writing it into the open document instead (document.open and write) would do the same,
// but the engine keeps some twenty kilobytes of every document written that way until the
// view goes. The page's load listeners are kept apart from the window's and dropped with the
// page. The view's rules go last so that they win. The engine collects the garbage of replaced
// pages only late (hundreds of megabytes late), so every tenth page asks for a collection,
// after the page is in place.
constexpr char kWritePageScript[] =
    "(function(a){var w=window,doc=document;"
    "if(!w.vantrelListen){w.vantrelListen=w.addEventListener;"
    "w.addEventListener=function(t,f,o){"
    "if(t==='load'||t==='DOMContentLoaded'){w.vantrelOnLoad.push(f);return;}"
    "return w.vantrelListen.call(this,t,f,o);};}"
    "w.vantrelOnLoad=[];w.onload=null;"
    "var root=doc.adoptNode(new DOMParser().parseFromString(a[0],'text/html').documentElement);"
    "doc.replaceChild(root,doc.documentElement);"
    "var s=doc.createElement('style');s.id='vantrel-view-style';s.textContent=a[1];"
    "(doc.head||root).appendChild(s);"
    "var old=Array.prototype.slice.call(root.getElementsByTagName('script'));"
    "for(var i=0;i<old.length;i++){var n=doc.createElement('script');"
    "for(var j=0;j<old[i].attributes.length;j++)"
    "n.setAttribute(old[i].attributes[j].name,old[i].attributes[j].value);"
    "n.text=old[i].text;old[i].parentNode.replaceChild(n,old[i]);}"
    "var e=new Event('load');"
    "w.vantrelOnLoad.forEach(function(f){try{if(typeof f==='function')f.call(w,e);"
    "else f.handleEvent(e);}catch(x){}});"
    "if(typeof w.onload==='function')try{w.onload(e);}catch(x){}"
    "w.scrollTo(0,0);"
    "w.vantrelPages=(w.vantrelPages||0)+1;"
    "if(w.gc&&w.vantrelPages%10===0)setTimeout(function(){gc();},0);"
    "return true;})(";

}  // namespace

// Loads only what the view itself asks for; links go to the link handler instead.
class ReportPage : public QWebEnginePage {
  public:
    ReportPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

    void ExpectOwnLoad() { ownLoadExpected_ = true; }
    void SetLinkHandler(ReportView::LinkHandler handler) { linkHandler_ = std::move(handler); }
    void HandleLink(const QUrl& url) const {
        if (IsExternalLink(url) && linkHandler_) linkHandler_(url);
    }

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (type == NavigationTypeLinkClicked) {
            HandleLink(url);
            return false;
        }
        if (isMainFrame && ownLoadExpected_) {
            ownLoadExpected_ = false;
            return true;
        }
        return false;
    }

    QWebEnginePage* createWindow(WebWindowType) override {
        return new LinkCatcherPage(profile(), this, [this](const QUrl& url) { HandleLink(url); });
    }

  private:
    bool ownLoadExpected_ = false;
    ReportView::LinkHandler linkHandler_ = OpenOnDesktop;
};

ReportView::ReportView(QWidget* parent, StartMode mode)
    : QWebEngineView(parent), page_(new ReportPage(ReportProfile(), this)) {
    setPage(page_);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(page_, &QWebEnginePage::loadFinished, this, &ReportView::EmptyPageLoaded);
    // When the browser's page process dies, the view starts over and shows its last page again.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (!heldPage_ && lastPage_) heldPage_ = lastPage_;
        LoadEmptyPage();
    });
    // The menu key and Shift+F10 open the view's menu, as a right click does. They are caught
    // before the page sees them, which would ask for a menu at the mouse pointer.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this] { ShowPopupMenu(KeyboardMenuPosition()); });
    }
    if (mode == StartMode::AtOnce) Start();
}

// The page dies with the base classes, after this class is gone, and its dying may still
// answer a pending write or report a load: nothing of it may reach this class any more.
ReportView::~ReportView() {
    disconnect(page_, nullptr, this, nullptr);
}

void ReportView::Start() {
    if (started_) return;
    started_ = true;
    LoadEmptyPage();
}

void ReportView::showEvent(QShowEvent* event) {
    Start();
    QWebEngineView::showEvent(event);
}

void ReportView::LoadEmptyPage() {
    ready_ = false;
    pagesInDocument_ = 0;
    page_->ExpectOwnLoad();
    // The base address puts the document on the "res" scheme, where the style-sheet links of
    // the message pages resolve.
    page_->setHtml(QStringLiteral("<html><head></head><body></body></html>"),
                   QUrl(ResourceBaseUrl()));
}

void ReportView::EmptyPageLoaded(bool ok) {
    if (ready_) return;  // a later load event of a page written in place
    if (!ok) return;
    ready_ = true;
    RefuseDrops();
    if (heldPage_) {
        QString html = std::move(*heldPage_);
        heldPage_.reset();
        WritePage(html);
    } else {
        ApplyViewStyle();
    }
}

void ReportView::ShowPage(const QString& html) {
    if (!ready_) {
        heldPage_ = html;
        return;
    }
    WritePage(html);
}

// Puts the page text in place of the document's content, or into a fresh document once the
// document has had its share of pages. The text is handed over as a string literal
// (AppendStringLiteral), so that no character of the page can end the script.
void ReportView::WritePage(const QString& html) {
    if (++pagesInDocument_ > kPagesPerDocument) {
        heldPage_ = html;
        LoadEmptyPage();
        return;
    }
    lastPage_ = html;
    QString script = QLatin1String(kWritePageScript) + QLatin1Char('[');
    AppendStringLiteral(script, html);
    script += QLatin1Char(',');
    AppendStringLiteral(script, ViewStyleRules());
    script += QLatin1String("])");
    // A pointer guard would not do: it is cleared only when the last base class is gone,
    // while the page answers its pending calls before that.
    page_->runJavaScript(script, [this, alive = std::weak_ptr<void>(lifetime_)](const QVariant&) {
        if (!alive.expired()) emit pageShown();
    });
}

// The view's own rules, kept in one style element at the end of every page: no text
// selection, scroll bars only where the view has them, and under a menu button a corner the
// page leaves free. Fonts and centring are the pages'
// own, so a browser, print and the word processor show the same.
QString ReportView::ViewStyleRules() const {
    QString rules = QStringLiteral("*{-webkit-user-select:none;user-select:none}");
    if (!scrollBars_) rules += QStringLiteral("::-webkit-scrollbar{display:none}");
    if (menuButton_ != nullptr && menuCornerFree_) rules += ViewMenuButton::PageRoomRule();
    return rules;
}

void ReportView::ApplyViewStyle() {
    if (!ready_) return;
    QString script = QStringLiteral(
        "(function(a){var s=document.getElementById('vantrel-view-style');"
        "if(!s){s=document.createElement('style');s.id='vantrel-view-style';"
        "(document.head||document.documentElement).appendChild(s);}"
        "s.textContent=a[0];})([");
    AppendStringLiteral(script, ViewStyleRules());
    page_->runJavaScript(script + QLatin1String("])"));
}

QString ReportView::CurrentPage() const {
    if (heldPage_) return *heldPage_;
    return lastPage_.value_or(QString());
}

void ReportView::SetPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
    if (menu != nullptr && menuButton_ == nullptr) {
        auto* button = new ViewMenuButton(this);
        menuButton_ = button;
        ApplyViewStyle();
        connect(button, &QToolButton::clicked, this, [this, button] {
            if (popupMenu_) ShowPopupMenu(button->MenuPosition(popupMenu_->sizeHint().width()));
        });
    }
}

void ReportView::KeepMenuCornerFree(bool keep) {
    menuCornerFree_ = keep;
    ApplyViewStyle();
}

void ReportView::SetScrollBars(bool visible) {
    scrollBars_ = visible;
    ApplyViewStyle();
}

void ReportView::SetLinkHandler(LinkHandler handler) {
    page_->SetLinkHandler(std::move(handler));
}

// The browser's own menu is never shown.
void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    ShowPopupMenu(event->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPosition()
                                                                 : event->globalPos());
}

void ReportView::ShowPopupMenu(const QPoint& globalPos) {
    if (popupMenu_) popupMenu_->popup(globalPos);
}

// A menu asked for from the keyboard has no pointer position: it opens at the view's top left
// corner, inside the view.
QPoint ReportView::KeyboardMenuPosition() const {
    return mapToGlobal(QPoint(8, 8));
}

// A file dropped on the view must not replace the report: neither the view nor the widget
// that renders the page inside it accepts drops.
bool ReportView::event(QEvent* event) {
    if (event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->setAcceptDrops(false);
    }
    return QWebEngineView::event(event);
}

void ReportView::RefuseDrops() {
    setAcceptDrops(false);
    if (QWidget* proxy = focusProxy()) proxy->setAcceptDrops(false);
    for (QWidget* child : findChildren<QWidget*>()) child->setAcceptDrops(false);
}

}  // namespace vantrel
