#pragma once
// What the stamping program (kStampProgram) is asked and answers. The window and
// tamblor-render hand it a job file, and it answers with messages on its standard
// output (core/util/IsolatedRun.h): qpdf and Poppler read the document in a process
// started afresh, which no crash of theirs can take down and which holds no lock
// of the caller's threads.

#include "core/effects/AgeingStrokes.h"
#include "core/pdf/PdfStamp.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <vector>

class QIODevice;

namespace tamblor {

// The stamping program's file name; it is installed beside the window's.
inline constexpr char kStampProgram[] = "tamblor-pdfstamp";

// Its two requests, each a word and one file: "summary DOCUMENT" reads what the
// stamp dialog shows of a document, "stamp JOB" stamps as a job file asks.
inline constexpr char kSummaryRequest[] = "summary";
inline constexpr char kStampRequest[] = "stamp";

// Its messages beside the runner's own: a piece of the stamped document, a
// percentage of the writing, the outcome.
constexpr char kDataMessage = 'd';
constexpr char kProgressMessage = 'p';
constexpr char kResultMessage = 'r';

// The seal's outline and ageing settings, as StrokeRun names them in the document.
struct StrokeSettings {
    std::vector<int> outlineX, outlineY;
    int outlineLast = -1;
    SmudgeDirection direction;
    int lines = 300;
    int tolerance = 3;

    static StrokeSettings of(const StrokeRun &run);
    StrokeRun run() const;
};

// Everything the stamping program needs of the seal and the request (whose seed,
// or the document's, is seed; the request's own is not carried).
struct StampJob {
    StampRequest request;
    QImage seal;   // the working image, Format_RGB32
    QSizeF sealMm; // its size on paper
    std::uint64_t seed = 0;
    StrokeSettings strokes;
};

void writeStampJob(const StampJob &job, QIODevice &out);
// Throws TamblorError("Not a stamping job: NAME") when in holds no whole job.
StampJob readStampJob(QIODevice &in, const QString &name);

QByteArray encodedSummary(const PdfSummary &summary);
PdfSummary decodedSummary(const QByteArray &bytes);
QByteArray encodedResult(const StampResult &result);
StampResult decodedResult(const QByteArray &bytes);

} // namespace tamblor
