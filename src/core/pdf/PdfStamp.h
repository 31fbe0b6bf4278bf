#pragma once
// Stamping a PDF: the seal laid over one page of an existing document at its true
// size, ink multiplied over what is under it and paper transparent. The page's own
// content streams, and every other page, are carried over unchanged. Built on
// qpdf, which only the stamping module links (core/pdf/PdfModuleAbi.h). The
// document is read and stamped by the stamping program (core/pdf/StampJob.h),
// which loads the module: a missing or stale module is reported as "Cannot load
// PDF stamping (PLACE): REASON", a missing program as "Cannot start PATH: REASON".

#include "core/output/StampPlan.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QIODevice;

namespace tamblor {

struct SealDocument;
class Progress;

struct StampRequest {
    QString input;           // the document to stamp; never changed
    QString output;          // where the stamped document goes
    std::optional<int> page; // 1-based; none stamps the last page
    std::optional<QPointF>
        placeMm;    // the seal's centre from the shown page's top-left corner; none: defaultStampPlaceMm
    PageList pages; // these pages, each placed from its own size and turn; empty: page
    // Non-empty: the seal centred on the first (or last) place of one of these texts
    // on each page (every page when none is named), moved by anchorOffsetMm; pages
    // without one are left alone.
    QStringList anchors;
    bool anchorLast = false;
    QPointF anchorOffsetMm;
    // Non-empty: one impression split across the right edges of these pages, each
    // carrying its slice, at the height of placeMm (or of the signature place).
    PageList acrossPages;
    double turnDeg = 0;                // the seal turned clockwise by this much on every page
    HandLook look;                     // how a hand lands it; plain by default
    std::optional<std::uint64_t> seed; // the look's; none: the document's generator's
};

struct StampResult {
    int page = 0;           // the first page stamped, 1-based
    QPointF placeMm;        // where the seal's centre went on it
    std::vector<int> pages; // every page stamped, ascending
};

// What the stamp dialog shows of a document: its pages' sizes as shown, in mm.
struct PdfSummary {
    std::vector<QSizeF> pageSizesMm;
};

// Reads the document as stamping would. Throws TamblorError with one line:
// "Cannot open file %s", "Not a PDF file: %s", "The PDF file is damaged: %s",
// "Cannot stamp an encrypted PDF: %s".
PdfSummary readPdfSummary(const QString &path);

// Throws TamblorError("The output would replace the input PDF: %s") when both
// names lead to the same file (symbolic and hard links included).
void checkOutputIsNotInput(const QString &input, const QString &output);

// Stamps request.input into out (request.output only names it in messages).
// Throws TamblorError as readPdfSummary, "No page %d in %s: it has %d pages",
// "No anchor text (%s) on the chosen pages of %s", or "Cannot create file %s"
// when out fails.
StampResult stampPdf(const SealDocument &doc, const StampRequest &request, QIODevice &out, const Progress &progress);

// The program that reads and stamps documents for stampPdf and readPdfSummary,
// beside the running program.
QString stampProgramPath();

// stampPdf into request.output through a temporary file renamed over the target
// when all went well: on any error there is no new file and an old one stays whole.
StampResult stampPdfFile(const SealDocument &doc, const StampRequest &request, const Progress &progress);

} // namespace tamblor
