// The report view: pages replace each other in place, the page style sheet comes from the
// program, nothing outside the program is reached, links leave the view alone, and the
// view's own menu and no-selection rule are in place.
#include <signal.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "presentation/MessagePage.h"
#include "window/ReportView.h"
#include "window/WebEngineSetup.h"

using vantrel::ReportView;

namespace {

// The longest time any wait in these tests gives the browser to answer, in milliseconds.
constexpr int kWaitMs = 20000;

// Runs the script asynchronously and spins the event loop in 5 ms steps until the callback comes
// or kWaitMs has passed; with no answer it returns the string "<no answer>", so comparisons fail
// with that value shown.
QVariant RunJs(ReportView& view, const QString& script) {
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    QDeadlineTimer deadline(kWaitMs);
    while (!done && !deadline.hasExpired()) QTest::qWait(5);
    return done ? result : QVariant(QStringLiteral("<no answer>"));
}

// Shows a page and waits until it is in place.
bool Show(ReportView& view, const QString& html) {
    // The spy is created before ShowPage so a pageShown signal emitted at any time after the call
    // is counted; wait returns false after kWaitMs without it.
    QSignalSpy shown(&view, &ReportView::pageShown);
    view.ShowPage(html);
    return shown.wait(kWaitMs);
}

QString BodyText(ReportView& view) {
    return RunJs(view, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

// Clicks the middle of an element with the mouse, as the user would.
void Click(ReportView& view, const QString& id) {
    // The page gives the middle of the element's bounding box in viewport coordinates, and the
    // click goes to the view's focus proxy at that point; toInt truncates the coordinates.
    const QVariantList box =
        RunJs(view, QStringLiteral("(function(){var r=document.getElementById('%1')"
                                   ".getBoundingClientRect();return [r.left+r.width/2,"
                                   "r.top+r.height/2];})()")
                        .arg(id))
            .toList();
    // QVERIFY in a void helper records the failure and returns from Click only, so no click is
    // made without the two coordinates.
    QVERIFY(box.size() == 2);
    QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {},
                      QPoint(box[0].toInt(), box[1].toInt()));
}

QByteArray PngBytes() {
    // A 4 by 4 red PNG: small enough to be inlined as a data URL, and a real picture that loads
    // when it is allowed.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The page is built with the given program path, so the tests can check that the style sheet is
// found whatever that path is.
QString MessagePage(const QString& programPath, const std::string& body) {
    return QString::fromStdString(vantrel::BuildMessagePage(
        "Vantrel", programPath.toStdString(), "ABOUT_CSS", vantrel::ErrorPageBody(body)));
}

// The parent process of the process `pid`, or 0.
pid_t ParentOf(const QString& pid) {
    // Returns 0 when the stat file cannot be read, for example for a process that has already
    // ended.
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray stat = file.readAll();
    // "pid (name) state parent ...": the name may hold spaces, the last ')' ends it.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? static_cast<pid_t>(fields[1].toInt()) : 0;
}

}  // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { vantrel::ConfigureWebEngineProcess(); }

  private slots:
    // Only root runs Chromium without its sandbox.
    void sandboxIsOffOnlyForRoot() {
        // The flags are split on spaces and must contain exactly "--no-sandbox" when and only when
        // the effective user is root.
        const QList<QByteArray> flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ');
        QCOMPARE(flags.contains("--no-sandbox"), geteuid() == 0);
    }

    // The browser's helper processes are a launcher for sandboxed helpers and the page process
    // it starts; a launcher for unsandboxed helpers would only cost time and memory at start.
    void noLauncherOfUnsandboxedHelpersIsStarted() {
        // A page is shown first so the browser's helper processes have started before /proc is
        // scanned.
        ReportView view;
        QVERIFY(Show(view, "<BODY>started</BODY>"));
        QStringList launchers;
        // Entries of /proc that are not processes have no readable cmdline and are skipped; the
        // arguments there are separated by NUL bytes.
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QList<QByteArray> arguments = file.readAll().split('\0');
            if (arguments.contains("--type=zygote") && ParentOf(pid) == getpid())
                launchers << QString::fromLatin1(arguments.join(' '));
        }
        // Exactly one zygote child of this test process, and it must not be the one started for
        // unsandboxed helpers.
        QCOMPARE(launchers.size(), 1);
        QVERIFY2(!launchers.front().contains(QStringLiteral("--no-zygote-sandbox")),
                 qPrintable(launchers.front()));
    }

    void showsAPageAndGivesItBack() {
        ReportView view;
        QVERIFY(Show(view,
                     "<HTML><HEAD><TITLE>First</TITLE></HEAD><BODY><P>Loan terms</P>"
                     "<script>document.body.setAttribute('data-ran','yes')</script>"
                     "</BODY></HTML>"));
        QCOMPARE(BodyText(view), QStringLiteral("Loan terms"));
        QCOMPARE(RunJs(view, "document.title").toString(), QStringLiteral("First"));
        // The attribute set by the page's own script shows that scripts in a shown page run.
        QCOMPARE(RunJs(view, "document.body.getAttribute('data-ran')").toString(),
                 QStringLiteral("yes"));

        QVERIFY(Show(view, "<HTML><BODY><P>Schedule</P></BODY></HTML>"));
        QCOMPARE(BodyText(view), QStringLiteral("Schedule"));
        QString html;
        bool done = false;
        // The whole HTML of the second page must hold its own text and none of the first page's,
        // so the new page replaced the old one entirely.
        view.page()->toHtml([&](const QString& text) {
            html = text;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
        QVERIFY2(html.contains("Schedule") && !html.contains("Loan terms"), qPrintable(html));
    }

    // A page's load listeners run once its content is in place, and only for that page.
    void loadListenersRunOnceForTheirOwnPage() {
        ReportView view;
        const QString counting =
            "<BODY><P id='p'>Schedule</P><script>window.addEventListener('load', function() {"
            "window.loads = (window.loads || 0) + 1;"
            "document.getElementById('p').setAttribute('data-ruled', 'yes');});</script></BODY>";
        // The counter lives on window, which the pages share in one document: the first page sets
        // it to 1, the page without a listener leaves it, and the third adds 1 to make 2; had the
        // first page's listener run again, it would be 3.
        QVERIFY(Show(view, counting));
        QCOMPARE(RunJs(view, "document.getElementById('p').getAttribute('data-ruled')").toString(),
                 QStringLiteral("yes"));
        QCOMPARE(RunJs(view, "window.loads").toInt(), 1);
        QVERIFY(Show(view, "<BODY><P>Result</P></BODY>"));
        QVERIFY(Show(view, counting));
        QCOMPARE(RunJs(view, "window.loads").toInt(), 2);
    }

    // A long series of pages, longer than the view keeps in one document, shows each page.
    void aLongSeriesOfPagesShowsEachOne() {
        ReportView view;
        // 250 pages, checked every 50th; each Show must still see pageShown.
        for (int page = 1; page <= 250; ++page) {
            QVERIFY(
                Show(view, QStringLiteral("<TITLE>Page %1</TITLE><BODY>Page %1</BODY>").arg(page)));
            if (page % 50 == 0) {
                QCOMPARE(BodyText(view), QStringLiteral("Page %1").arg(page));
                QCOMPARE(RunJs(view, "document.title").toString(),
                         QStringLiteral("Page %1").arg(page));
            }
        }
        // CurrentPage gives back the last HTML exactly as it was passed in.
        QCOMPARE(view.CurrentPage(),
                 QStringLiteral("<TITLE>Page 250</TITLE><BODY>Page 250</BODY>"));
    }

    void pagesAskedForBeforeTheViewIsReadyShowTheLastOne() {
        ReportView view;
        // A new view is not ready yet, so both requests come before it can show anything.
        QVERIFY(!view.IsReady());
        QSignalSpy shown(&view, &ReportView::pageShown);
        view.ShowPage("<BODY>first</BODY>");
        view.ShowPage("<BODY>second</BODY>");
        QVERIFY(shown.wait(kWaitMs));
        QCOMPARE(BodyText(view), QStringLiteral("second"));
        // Only the last of the requests made before the view was ready is shown, and pageShown is
        // emitted once.
        QCOMPARE(shown.count(), 1);
    }

    // A view closed while a page is still being written says nothing more: the page, which
    // goes after the view's own part is gone, must not signal through it.
    void aViewClosedDuringAWriteStaysSilent() {
        // Created with new so it can be deleted while the second page is still being written.
        auto* view = new ReportView;
        QVERIFY(Show(*view, "<BODY>first</BODY>"));
        int shownAfterClose = 0;
        bool closing = false;
        // Counts only signals that arrive after closing is set; deleting the sender removes this
        // connection.
        connect(view, &ReportView::pageShown, [&] { shownAfterClose += closing ? 1 : 0; });
        view->ShowPage("<BODY>second</BODY>");
        closing = true;
        delete view;
        // A page shown by another view afterwards: the browser answers in order, so the closed
        // view's late answer, if any, has come in by then.
        ReportView later;
        QVERIFY(Show(later, "<BODY>later</BODY>"));
        QCOMPARE(shownAfterClose, 0);
    }

    void theLastPageComesBackAfterTheBrowserProcessDied() {
        ReportView view;
        QVERIFY(Show(view, "<BODY>still here</BODY>"));
        // The spy is created after the first page is shown, so only the page shown again after the
        // crash is counted.
        QSignalSpy shown(&view, &ReportView::pageShown);
        QVERIFY(view.page()->renderProcessPid() > 0);
        // renderProcessPid is checked to be above zero first, so the kill goes to the page's own
        // process.
        QCOMPARE(kill(static_cast<pid_t>(view.page()->renderProcessPid()), SIGKILL), 0);
        QVERIFY(shown.wait(kWaitMs));
        QCOMPARE(BodyText(view), QStringLiteral("still here"));
    }

    void textIsHandedOverVerbatim() {
        ReportView view;
        // Quotes, a backslash, a closing script tag, template syntax, non-Latin letters and U+2028
        // (a line terminator in older JavaScript string literals) all have to come through
        // unchanged.
        const QString tricky = QStringLiteral(
            "quote \" apostrophe ' backslash \\ </script> ${x} `tick` "
            "\u20AC \u0416 \u2028 end");
        QVERIFY(Show(
            view, "<BODY><P id='t'></P><PRE id='p'>" + tricky.toHtmlEscaped() + "</PRE></BODY>"));
        QCOMPARE(RunJs(view, "document.getElementById('p').textContent").toString(), tricky);
    }

    void aPageOfThreeMegabytesShows() {
        ReportView view;
        QString html = "<HTML><BODY><TABLE>";
        const QString row =
            "<TR><TD class='result_name'>Payment</TD><TD class='result_val'>1234.56</TD></TR>";
        int rows = 0;
        // Rows of 80 characters are added until the HTML has 3 MiB of characters, about 39,000
        // rows, and rows counts them for the check on the TR elements.
        while (html.size() < 3 * 1024 * 1024) {
            html += row;
            ++rows;
        }
        html += "</TABLE><P id='last'>end of schedule</P></BODY></HTML>";
        QVERIFY(Show(view, html));
        QCOMPARE(RunJs(view, "document.getElementById('last').textContent").toString(),
                 QStringLiteral("end of schedule"));
        QCOMPARE(RunJs(view, "document.getElementsByTagName('TR').length").toInt(), rows);
    }

    void messagePagesGetTheStyleSheetFromTheProgram() {
        ReportView view;
        QVERIFY(Show(view, MessagePage(QCoreApplication::applicationFilePath(), "Error text")));
        const QString fontSize =
            "getComputedStyle(document.querySelector('TD.result_name')).fontSize";
        // The style sheet loads asynchronously, so its computed font size is polled until it takes
        // effect.
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(view, fontSize).toString(), QStringLiteral("11px"),
                                  kWaitMs);
        QCOMPARE(RunJs(view,
                       "getComputedStyle(document.querySelector('TD.result_name'))"
                       ".backgroundColor")
                     .toString(),
                 QStringLiteral("rgb(255, 255, 255)"));

        // Any program path reaches the embedded sheet; other names are not served.
        QVERIFY(Show(view, MessagePage("/opt/other place/vantrel", "x")));
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(view, fontSize).toString(), QStringLiteral("11px"),
                                  kWaitMs);
        // A different name under the program's resource address must not be served, so the LINK
        // fires onerror and sets outcome to failed.
        QVERIFY(Show(view, "<HTML><HEAD><LINK rel='stylesheet' href='" +
                               vantrel::ResourceBaseUrl() +
                               "/RT_HTML/EN_RESULT_XSL' onload=\"window.outcome='loaded'\" "
                               "onerror=\"window.outcome='failed'\"></HEAD><BODY></BODY></HTML>"));
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(view, "window.outcome || ''").toString(),
                                  QStringLiteral("failed"), kWaitMs);
    }

    void filesAndTheNetworkAreNotReached() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString imagePath = dir.filePath("picture.png");
        QFile file(imagePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PngBytes());
        file.close();
        // A local server stands in for the network; any request from the page would reach it as a
        // connection.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString http =
            QStringLiteral("http://127.0.0.1:%1/picture.png").arg(server.serverPort());
        const QString fileUrl = QUrl::fromLocalFile(imagePath).toString();
        const QString dataUrl =
            "data:image/png;base64," + QString::fromLatin1(PngBytes().toBase64());

        ReportView view;
        // %1 is the id suffix and the name of the window variable, %2 the address; each image
        // records whether it loaded or failed.
        const QString image =
            "<IMG id='%1' src='%2' onload=\"window.r%1='loaded'\" "
            "onerror=\"window.r%1='failed'\">";
        const QString fetch =
            "fetch('%2').then(function(r){return r.text()}).then("
            "function(t){window.f%1='read '+t.length},"
            "function(){window.f%1='failed'});";
        QVERIFY(Show(view, "<BODY>" + image.arg("Data", dataUrl) + image.arg("File", fileUrl) +
                               image.arg("Http", http) + "<script>" +
                               fetch.arg("File", "file:///etc/passwd") + fetch.arg("Http", http) +
                               "</script></BODY>"));

        // The data image shows that pictures do load when they are allowed.
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(view, "window.rData || ''").toString(),
                                  QStringLiteral("loaded"), kWaitMs);
        // Images and fetches from local files and from http must all fail.
        for (const char* name : {"rFile", "rHttp", "fFile", "fHttp"}) {
            QTRY_COMPARE_WITH_TIMEOUT(
                RunJs(view, QStringLiteral("window.%1 || ''").arg(name)).toString(),
                QStringLiteral("failed"), kWaitMs);
        }
        // After the page has failed every request, the server must still see no connection within
        // 200 ms.
        QVERIFY(!server.waitForNewConnection(200));
    }

    void aClickedLinkLeavesTheViewAlone() {
        ReportView view;
        view.resize(400, 300);
        view.show();
        QList<QUrl> opened;
        // Every link the view passes on is recorded here instead of being opened.
        view.SetLinkHandler([&](const QUrl& url) { opened.append(url); });
        QVERIFY(Show(view,
                     "<BODY><P>Home page</P>"
                     "<P><A id='web' href='https://example.org/'>web</A></P>"
                     "<P><A id='mail' href='mailto:someone@example.org'>mail</A></P>"
                     "<P><A id='file' href='file:///etc/passwd'>file</A></P>"
                     "<P><A id='new' href='https://example.org/new' target='_blank'>new</A>"
                     "</P></BODY>"));
        const QUrl before = view.page()->url();

        Click(view, "web");
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, kWaitMs);
        QCOMPARE(opened.at(0), QUrl("https://example.org/"));
        // The file link is clicked but never reaches the handler, so the next entry must be the
        // mail link.
        Click(view, "file");
        Click(view, "mail");
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, kWaitMs);
        QCOMPARE(opened.at(1), QUrl("mailto:someone@example.org"));
        Click(view, "new");
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 3, kWaitMs);
        QCOMPARE(opened.at(2), QUrl("https://example.org/new"));

        // The file link, clicked before the mail link, went nowhere: the clicks are handled in
        // order. A last click on a link marks the end of the earlier ones.
        Click(view, "web");
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 4, kWaitMs);
        QCOMPARE(opened.at(3), QUrl("https://example.org/"));
        // The view's own address and text are unchanged after all the clicks, so no link navigated
        // the view.
        QCOMPARE(view.page()->url(), before);
        QCOMPARE(BodyText(view).left(9), QStringLiteral("Home page"));
    }

    void theViewsOwnMenuReplacesTheBrowsersMenu() {
        ReportView view;
        view.resize(300, 200);
        view.show();
        // The page counts the right clicks it sees.
        QVERIFY(Show(view,
                     "<BODY oncontextmenu='window.menus = (window.menus || 0) + 1'>report</BODY>"));
        QMenu menu;
        menu.addAction("Print");
        view.SetPopupMenu(&menu);

        QWidget* surface = view.focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(20, 20));
        // A right click opens the view's own menu, which must be the active popup.
        QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible(), kWaitMs);
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        menu.hide();

        // With no menu set, a right click must open no menu at all.
        view.SetPopupMenu(nullptr);
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(20, 20));
        // The page has seen the second right click. Its request for a menu left the page process
        // with that click, before the answer to any later script, and so reached the view first.
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(view, "window.menus || 0").toInt(), 2, kWaitMs);
        // Read again after the poll, so no further counted right click came in.
        QCOMPARE(RunJs(view, "window.menus").toInt(), 2);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    void textCannotBeSelectedOnAnyPage() {
        ReportView view;
        for (const char* page : {"<BODY><P>one</P></BODY>",
                                 "<HTML><HEAD><STYLE>P{color:red}"
                                 "</STYLE></HEAD><BODY><P>two</P>"
                                 "</BODY></HTML>"}) {
            QVERIFY(Show(view, page));
            // Both the bare page and the page with its own style sheet must have user-select set
            // to none.
            QCOMPARE(
                RunJs(view, "getComputedStyle(document.querySelector('P')).userSelect").toString(),
                QStringLiteral("none"));
            // Select-all must leave an empty selection, so no text can be copied.
            QCOMPARE(RunJs(view,
                           "document.execCommand('selectAll');"
                           "window.getSelection().toString()")
                         .toString(),
                     QString());
        }
    }

    void scrollBarsFollowTheViewSetting() {
        ReportView view;
        view.resize(300, 200);
        view.show();
        const QString tall = "<BODY><DIV style='height:2000px;width:2000px'>tall</DIV></BODY>";
        // The scroll bar's width is the gap between the window's inner width and the document's
        // client width: above zero when a bar is shown and 0 when not.
        const QString barWidth = "window.innerWidth - document.documentElement.clientWidth";
        QVERIFY(Show(view, tall));
        QTRY_VERIFY_WITH_TIMEOUT(RunJs(view, barWidth).toInt() > 0, kWaitMs);

        view.SetScrollBars(false);
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(view, barWidth).toInt(), 0, kWaitMs);
        // The hidden scroll bars stay hidden on the next page shown.
        QVERIFY(Show(view, tall));  // and on the next page
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(view, barWidth).toInt(), 0, kWaitMs);

        // Turning the scroll bars back on shows them again on the same page.
        view.SetScrollBars(true);
        QTRY_VERIFY_WITH_TIMEOUT(RunJs(view, barWidth).toInt() > 0, kWaitMs);
    }

    // A full-width table, short and tall (with a scroll bar), keeps clear of the menu button
    // in the view's top right corner; a view without a menu, or one told not to keep the
    // corner, gives the page all its width.
    void thePageLeavesTheMenuButtonsCornerFree_data() {
        // height of the table in pixels, and whether the view keeps the menu button's corner free.
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("kept");
        QTest::newRow("short page") << 20 << true;
        QTest::newRow("page with a scroll bar") << 2000 << true;
        QTest::newRow("corner not kept") << 20 << false;
    }
    void thePageLeavesTheMenuButtonsCornerFree() {
        QFETCH(int, height);
        QFETCH(bool, kept);
        ReportView view;
        view.resize(400, 300);
        view.show();
        const QString page = QStringLiteral(
                                 "<BODY><TABLE id='t' width='100%' style='height:%1px'>"
                                 "<TR><TD>Balance</TD></TR></TABLE></BODY>")
                                 .arg(height);
        // Returns an empty rectangle when the script gives no answer, so the polled checks keep
        // waiting.
        const auto table = [&view] {
            const QVariantList box =
                RunJs(view, QStringLiteral("(function(){var r=document.getElementById('t')"
                                           ".getBoundingClientRect();"
                                           "return [r.left,r.top,r.width,r.height];})()"))
                    .toList();
            if (box.size() != 4) return QRectF();
            return QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(),
                          box[3].toDouble());
        };
        // With no menu yet, the full-width table must reach the top right corner of 40 by 22
        // pixels.
        const QRectF corner(view.width() - 40, 0, 40, 22);
        QVERIFY(Show(view, page));
        QTRY_VERIFY_WITH_TIMEOUT(table().intersects(corner), kWaitMs);

        QMenu menu;
        // Set before the menu, so the view already knows not to keep the corner when its menu
        // button appears.
        if (!kept) view.KeepMenuCornerFree(false);
        view.SetPopupMenu(&menu);
        QVERIFY(Show(view, page));
        const QRectF button = view.MenuButton()->geometry();
        // kept true requires the table to stay clear of the menu button; kept false requires it to
        // overlap the button and use the full width.
        QTRY_VERIFY_WITH_TIMEOUT(!table().isEmpty() && table().intersects(button) != kept, kWaitMs);
    }

    void dropsAreRefused() {
        ReportView view;
        view.show();
        QVERIFY(Show(view, "<BODY>x</BODY>"));
        // Neither the view nor its focus proxy, if it has one, accepts drops.
        QVERIFY(!view.acceptDrops());
        QVERIFY(view.focusProxy() == nullptr || !view.focusProxy()->acceptDrops());
    }
};

// QTEST_MAIN calls ReportViewTest::initMain before it creates the application, so the browser
// setup happens first.
QTEST_MAIN(ReportViewTest)
#include "ReportViewTest.moc"
