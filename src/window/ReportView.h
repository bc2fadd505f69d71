#pragma once

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>

class QToolButton;

namespace vantrel {

class ReportPage;

// An HTML view that shows the program's report and message pages and nothing else: it never
// navigates, never reaches files or the network, offers no text selection and no browser menu.
// A right click shows the view's own popup menu; a clicked link opens outside the program.
//
// The view loads an empty page and then replaces that document's content in place for every
// page, which is much faster than a navigation and has no size limit; a fresh empty page now and
// then keeps memory flat.
// A view that is not seen at first may load its empty page later, so that the views the user
// sees get the browser to themselves while it starts.
class ReportView : public QWebEngineView {
    Q_OBJECT

  public:
    // When the view loads its empty page: at once, or when Start() is called or the view is
    // first shown, whichever comes first.
    enum class StartMode { AtOnce, Later };

    explicit ReportView(QWidget* parent = nullptr, StartMode mode = StartMode::AtOnce);
    ~ReportView() override;

    // Loads the empty page unless that is under way or done. Pages given before are held back.
    void Start();

    // Replaces the page with `html`: its title, styles and scripts take effect. pageShown()
    // follows once the new content is in place. Pages asked for before the view is ready are
    // held back, and only the last of them is shown.
    void ShowPage(const QString& html);

    // The page the view holds: the last one asked for, as it was given.
    QString CurrentPage() const;

    // The menu a right click shows at the click position, and the menu key or Shift+F10 at the
    // view's corner; none means they show nothing. The view does not own the menu.
    void SetPopupMenu(QMenu* menu);
    QMenu* PopupMenu() const { return popupMenu_; }
    // The button at the view's corner that opens the same menu; there once a menu is set.
    QToolButton* MenuButton() const { return menuButton_; }

    void SetScrollBars(bool visible);
    bool ScrollBars() const { return scrollBars_; }

    // Whether the page leaves the menu button's corner free (the default), pushing what would
    // lie under the button aside or down; without it the button lies over the page.
    void KeepMenuCornerFree(bool keep);

    // Receives every http, https and mailto link the user clicks (links of other schemes are
    // dropped). By default the desktop opens them.
    using LinkHandler = std::function<void(const QUrl&)>;
    void SetLinkHandler(LinkHandler handler);

    // True once the empty page is loaded and pages are written without delay.
    bool IsReady() const { return ready_; }

  signals:
    void pageShown();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ShowPopupMenu(const QPoint& globalPos);
    QPoint KeyboardMenuPosition() const;
    void LoadEmptyPage();
    void EmptyPageLoaded(bool ok);
    void WritePage(const QString& html);
    void ApplyViewStyle();
    QString ViewStyleRules() const;
    void RefuseDrops();

    ReportPage* page_;
    QPointer<QMenu> popupMenu_;
    QToolButton* menuButton_ = nullptr;
    bool scrollBars_ = true;
    bool menuCornerFree_ = true;
    bool started_ = false;
    bool ready_ = false;
    int pagesInDocument_ = 0;  // pages put into the document loaded last
    std::optional<QString> heldPage_;
    std::optional<QString> lastPage_;
    // Expires when this class is destroyed, before the base classes and the page go.
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

}  // namespace vantrel
