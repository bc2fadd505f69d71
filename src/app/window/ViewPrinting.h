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
// made at the printer's resolution; returns when done. False when the engine fails.
bool PrintViewAsPictures(QWebEngineView* view, QPrinter* printer);

}  // namespace vantrel
