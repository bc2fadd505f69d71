#include "window/ViewPrinting.h"

#include <QEventLoop>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEngineView>

#include "window/ReportView.h"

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

// The engine's pictures are transparent where the page is empty; a printer wants paper white.
QImage OnWhitePaper(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture;
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
    return paper;
}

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
    // The engine always answers, with an empty PDF when it failed.
    Waiter waiter;
    QByteArray result;
    view->printToPdf(
        [&](const QByteArray& pdf) {
            result = pdf;
            waiter.Done();
        },
        layout, ranges);
    waiter.Wait();
    if (result.isEmpty()) return std::nullopt;
    return result;
}

bool PrintViewAsPictures(QWebEngineView* view, QPrinter* printer, int dpi) {
    const std::optional<QByteArray> pdf =
        PrintViewToPdf(view, printer->pageLayout(), printer->pageRanges());
    if (!pdf) return false;
    QTemporaryFile file;
    if (!file.open() || file.write(*pdf) != pdf->size() || !file.flush()) return false;
    QPdfDocument document;
    if (document.load(file.fileName()) != QPdfDocument::Error::None) return false;

    printer->setResolution(dpi);
    QPainter painter;
    if (!painter.begin(printer)) return false;
    // The painter starts at the printable area; each picture covers the whole sheet, whose
    // margins the PDF already holds.
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const QRectF sheet = paper.translated(-printer->pageRect(QPrinter::DevicePixel).topLeft());
    // One device pixel a picture pixel: nothing is scaled, so no edge is smoothed.
    const QSize pixels = sheet.size().toSize();
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer->newPage()) return false;
        painter.drawImage(sheet.topLeft(), OnWhitePaper(document.render(page, pixels)));
    }
    return painter.end();
}

}  // namespace vantrel
