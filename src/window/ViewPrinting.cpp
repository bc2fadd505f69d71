#include "window/ViewPrinting.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>
#include <memory>
#include <utility>

#include "window/ReportView.h"
#include "window/WindowPlacement.h"

namespace vantrel {
namespace {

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

void ShowPageThen(ReportView* view, const QString& html, std::chrono::milliseconds timeLimit,
                  QObject* context, std::function<void(bool shown)> then) {
    // Whichever comes first, the page or the end of the time, answers; the other is dropped.
    struct Wait {
        std::function<void(bool)> then;
        QMetaObject::Connection shown;
    };
    auto wait = std::make_shared<Wait>();
    wait->then = std::move(then);
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    const auto answer = [wait, timer](bool shown) {
        if (!wait->then) return;
        QObject::disconnect(wait->shown);
        timer->stop();
        timer->deleteLater();  // takes its connection, and with it this answer, along
        const std::function<void(bool)> reply = std::exchange(wait->then, nullptr);
        reply(shown);
    };
    wait->shown =
        QObject::connect(view, &ReportView::pageShown, context, [answer] { answer(true); });
    QObject::connect(timer, &QTimer::timeout, context, [answer] { answer(false); });
    timer->start(timeLimit);
    view->ShowPage(html);
}

void RequestPdf(QWebEngineView* view, const QPageLayout& layout, const QPageRanges& ranges,
                std::function<void(std::optional<QByteArray> pdf)> then) {
    // The engine always answers, with an empty PDF when it failed.
    view->printToPdf(
        [then = std::move(then)](const QByteArray& pdf) {
            then(pdf.isEmpty() ? std::nullopt : std::optional<QByteArray>(pdf));
        },
        layout, ranges);
}

bool PrintPdfAsPictures(const QByteArray& pdf, QPrinter* printer, int dpi) {
    QBuffer buffer;
    buffer.setData(pdf);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready) return false;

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

QRect DialogAreaFor(const QWidget* owner) {
    const QScreen* screen = owner->screen();
    if (screen == nullptr) return {};
    const QRect client = owner->geometry();
    const QRect frame = owner->frameGeometry();
    return screen->availableGeometry().marginsRemoved(
        QMargins(client.left() - frame.left(), client.top() - frame.top(),
                 frame.right() - client.right(), frame.bottom() - client.bottom()));
}

void FitDialogInto(QWidget* dialog, const QWidget* owner, const QRect& area) {
    if (area.isEmpty()) return;
    // A dialog not sized by its code wants the size its layout asks for.
    const QSize wanted = dialog->testAttribute(Qt::WA_Resized)
                             ? dialog->size()
                             : dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
    const QPoint centre = owner != nullptr ? owner->geometry().center() : area.center();
    dialog->setGeometry(FitIntoArea(wanted, centre, area));
}

}  // namespace vantrel
