#include "app/window/ViewPrinting.h"

#include <QEventLoop>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineView>

#include "app/window/ReportView.h"

namespace vantrel {
namespace {

// A local event loop that ends when the awaited answer arrives, or when the time runs out.
// Input events are held back so that no command starts while one is waiting.
class Waiter {
  public:
    void Done() {
        done_ = true;
        loop_.quit();
    }
    bool Wait(std::optional<std::chrono::milliseconds> timeLimit = std::nullopt) {
        QTimer timer;
        if (timeLimit) {
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop_, &QEventLoop::quit);
            timer.start(*timeLimit);
        }
        while (!done_ && (!timeLimit || timer.isActive())) {
            loop_.exec(QEventLoop::ExcludeUserInputEvents);
        }
        return done_;
    }

  private:
    QEventLoop loop_;
    bool done_ = false;
};

}  // namespace

bool ShowPageAndWait(ReportView* view, const QString& html, std::chrono::milliseconds timeLimit) {
    Waiter waiter;
    const QMetaObject::Connection shown =
        QObject::connect(view, &ReportView::pageShown, view, [&waiter] { waiter.Done(); });
    view->ShowPage(html);
    const bool ok = waiter.Wait(timeLimit);
    QObject::disconnect(shown);
    return ok;
}

std::optional<QByteArray> PrintViewToPdf(QWebEngineView* view, const QPageLayout& layout,
                                         const QPageRanges& ranges) {
    // The answer may come after this function gave up on it; it then goes nowhere.
    auto waiter = std::make_shared<Waiter>();
    auto result = std::make_shared<QByteArray>();
    view->printToPdf(
        [waiter, result](const QByteArray& pdf) {
            *result = pdf;
            waiter->Done();
        },
        layout, ranges);
    waiter->Wait();
    if (result->isEmpty()) return std::nullopt;
    return *result;
}

bool PrintViewAsPictures(QWebEngineView* view, QPrinter* printer) {
    Waiter waiter;
    bool succeeded = false;
    const QMetaObject::Connection finished =
        QObject::connect(view, &QWebEngineView::printFinished, view, [&](bool success) {
            succeeded = success;
            waiter.Done();
        });
    view->print(printer);
    waiter.Wait();
    QObject::disconnect(finished);
    return succeeded;
}

}  // namespace vantrel
