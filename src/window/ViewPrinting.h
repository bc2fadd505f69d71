#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <chrono>
#include <optional>

class QPrinter;
class QWebEngineView;

namespace vantrel {

class ReportView;

// Shows `html` in `view` and returns once the page is in place, or false when that takes longer
// than `timeLimit`. The window keeps painting meanwhile; user input waits.
bool ShowPageAndWait(ReportView* view, const QString& html, std::chrono::milliseconds timeLimit);

// The view's page as a PDF with real text, laid out on `layout`; nullopt when the engine fails.
std::optional<QByteArray> PrintViewToPdf(QWebEngineView* view, const QPageLayout& layout,
                                         const QPageRanges& ranges);

// Prints the view's page on `printer` (a real printer or a preview), each sheet as a picture
// made at `dpi`; returns when done. The sheets are laid out as in the PDF, margins included.
// False when the engine or the printer fails.
bool PrintViewAsPictures(QWebEngineView* view, QPrinter* printer, int dpi);

}  // namespace vantrel
