/*
 * Runs the stamping program for both summary reads and stamping, and turns its tagged messages
 * into a PdfSummary, bytes on the output device, progress reports or a StampResult. A summary is
 * asked with the document's own path, a stamping with a temporary job file that stays on disk
 * while the program runs. stampPdfFile wraps stampPdf in a QSaveFile, so the target is replaced
 * only once the whole stamped document has been written and committed.
 */
#include "core/pdf/PdfStamp.h"

#include "core/document/SealDocument.h"
#include "core/output/StampPlacement.h"
#include "core/pdf/PdfFileCheck.h"
#include "core/pdf/PdfModuleLoader.h"
#include "core/pdf/StampJob.h"
#include "core/progress/Progress.h"
#include "core/session/ImageEdits.h"
#include "core/util/Error.h"
#include "core/util/FilePaths.h"
#include "core/util/IsolatedRun.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

namespace tamblor {

namespace {

// Asks the stamping program (request and file, see core/pdf/StampJob.h) about the
// document at path: whatever qpdf or Poppler do on a hostile document (a crash, a
// stack overflow, a loop without end) ends that program only, and is reported as
// damage to the document.
void askStampProgram(const QString &path, const char *request, const QString &file,
                     const std::function<void(char, const QByteArray &)> &onMessage)
{
    // The header check runs in the caller, before any program is started.
    checkPdfHeader(path);
    try {
        // The program gets two arguments: the request word and a file, which is the document for a
        // summary and the job file for a stamping.
        runIsolatedProgram(stampProgramPath(), {QLatin1String(request), file}, onMessage);
    } catch (const IsolatedFailure &failure) {
        // Only IsolatedFailure becomes a damage message; other exception types pass through this
        // catch unchanged.
        throw pdfDamaged(path, QStringLiteral("the PDF library failed on it: %1").arg(failure.reason()));
    }
}

// The job, in a file of the user's temporary folder that only the user can read,
// removed when the stamping is over.
class JobFile {
public:
    // The job is written and flushed before the name is handed out, so the child reading the file
    // by name finds every byte of it.
    explicit JobFile(const StampJob &job)
    {
        if (!file_.open())
            throw TamblorError(
                QStringLiteral("Cannot create a temporary file in %1: %2").arg(QDir::tempPath(), file_.errorString()));
        writeStampJob(job, file_);
        if (!file_.flush())
            throw TamblorError(
                QStringLiteral("Cannot write a temporary file in %1: %2").arg(QDir::tempPath(), file_.errorString()));
    }
    QString name() const { return file_.fileName(); }

private:
    // QTemporaryFile replaces the XXXXXX with a unique part and, by default, removes the file when
    // the object is destroyed.
    QTemporaryFile file_{QDir::tempPath() + QStringLiteral("/tamblor-stamp-XXXXXX.job")};
};

} // namespace

QString stampProgramPath()
{
    return runningProgramDir() + QLatin1Char('/') + QLatin1String(kStampProgram);
}

PdfSummary readPdfSummary(const QString &path)
{
    PdfSummary summary;
    // Only the 'r' message is decoded; if none arrives, the summary stays empty, with no page
    // sizes.
    askStampProgram(path, kSummaryRequest, path, [&summary](char tag, const QByteArray &payload) {
        if (tag == kResultMessage)
            summary = decodedSummary(payload);
    });
    return summary;
}

void checkOutputIsNotInput(const QString &input, const QString &output)
{
    if (sameFile(input, output))
        throw TamblorError(QStringLiteral("The output would replace the input PDF: %1").arg(output));
}

StampResult stampPdf(const SealDocument &doc, const StampRequest &request, QIODevice &out, const Progress &progress)
{
    // writeRequest does not write request.seed, so job.seed, the request's seed or else the
    // session generator's current one, is the only seed the program sees.
    const StampJob job{request, doc.image.workImage, sealSizeOnPaperMm(doc),
                       request.seed.value_or(doc.session.random.currentSeed()), StrokeSettings::of(strokeRunOf(doc))};
    // jobFile lives until stampPdf returns or throws, so the job is on disk for the program's
    // whole run and removed afterwards.
    const JobFile jobFile(job);
    StampResult result;
    askStampProgram(request.input, kStampRequest, jobFile.name(), [&](char tag, const QByteArray &payload) {
        if (tag == kDataMessage) {
            // Each 'd' message is the next piece of the document; a short write throws, naming
            // request.output because out may have no name of its own.
            if (out.write(payload) != payload.size())
                throw TamblorError(QStringLiteral("Cannot create file %1: %2").arg(request.output, out.errorString()));
        } else if (tag == kProgressMessage) {
            // The payload is the percentage as decimal text; text that is not a number reads as 0.
            progress.report(ProgressStage::StampPdf, payload.toInt(), 100);
        } else if (tag == kResultMessage) {
            result = decodedResult(payload);
        }
    });
    progress.clear();
    // When no 'r' message arrived, the result keeps its defaults: page 0 and no pages.
    return result;
}

StampResult stampPdfFile(const SealDocument &doc, const StampRequest &request, const Progress &progress)
{
    // This check comes before the QSaveFile opens: otherwise commit would rename the stamped copy
    // over the very input it was read from.
    checkOutputIsNotInput(request.input, request.output);
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreateFile(request.output);
    // If stampPdf throws, the QSaveFile is destroyed without commit and its temporary file is
    // discarded, so an old output stays whole.
    const StampResult result = stampPdf(doc, request, file, progress);
    if (!file.commit())
        throw cannotCreateFile(request.output);
    return result;
}

} // namespace tamblor
