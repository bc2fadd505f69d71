#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageRanges>
#include <QRect>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QObject;
class QPrinter;
class QWidget;
class QWebEngineView;

namespace vantrel {

class ReportView;

// Shows `html` in `view` and calls `then` once: with true when the page is in place, with false
// when that takes longer than `timeLimit`. Returns at once; `then` is not called once `context`
// is gone.
void ShowPageThen(ReportView* view, const QString& html, std::chrono::milliseconds timeLimit,
                  QObject* context, std::function<void(bool shown)> then);

// Asks the engine for the view's page as a PDF with real text, laid out on `layout`, and calls
// `then` with it, or with nullopt when the engine fails. Returns at once.
void RequestPdf(QWebEngineView* view, const QPageLayout& layout, const QPageRanges& ranges,
                std::function<void(std::optional<QByteArray> pdf)> then);

// Prints the pages of `pdf` on `printer` (a real printer or a preview), each sheet as a picture
// made at `dpi`. The sheets are laid out as in the PDF, margins included. False when the PDF
// does not open or the printer fails.
bool PrintPdfAsPictures(const QByteArray& pdf, QPrinter* printer, int dpi);

// The area a dialog of `owner` may take: the free area of the owner's screen less the frame
// the desktop puts around the owner (and will put around the dialog).
QRect DialogAreaFor(const QWidget* owner);

// Sizes and places `dialog` before it is shown: as large as it wants to be, no larger than
// `area`, over `owner`'s centre as far as the area allows. A print preview asks for more room
// than a small screen has, and its toolbar would go off the screen.
void FitDialogInto(QWidget* dialog, const QWidget* owner, const QRect& area);

}  // namespace vantrel
