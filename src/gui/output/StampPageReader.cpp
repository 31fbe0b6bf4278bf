/*
 * Reads PDF pages one at a time on a single-thread pool, each through viewPdfPage, either with a
 * module set by useModule or with the viewer program in the application's directory. Every call to
 * read raises the generation counter asked_. While a read runs, a new request only replaces
 * waiting_ and raises stop_. The worker hands its result back through a queued call to finished,
 * which starts any waiting request first and answers only when its generation is still the newest,
 * so superseded answers are dropped.
 */
#include "gui/output/StampPageReader.h"

#include "core/util/Error.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tamblor {

StampPageReader::StampPageReader(QObject *parent) : QObject(parent)
{
    // One thread, so reads never overlap; running_ and waiting_ depend on that.
    worker_.setMaxThreadCount(1);
}

StampPageReader::~StampPageReader()
{
    // stop_ reaches the running read through IsolatedLimits, so raising it lets waitForDone return
    // soon.
    stop_ = true;
    worker_.waitForDone();
}

void StampPageReader::useModule(const pdfview::Functions &module, int silenceMs)
{
    module_ = &module;
    silenceMs_ = silenceMs;
}

void StampPageReader::read(const PageViewRequest &request)
{
    ++asked_;
    if (running_) {
        // A second request during the same read overwrites waiting_, so only the latest is kept.
        stop_ = true; // its answer would be dropped anyway
        waiting_ = request;
        return;
    }
    start(request);
}

void StampPageReader::start(const PageViewRequest &request)
{
    // Taken now: if read is called again before finished, asked_ moves on and this answer no
    // longer matches.
    const quint64 generation = asked_;
    const pdfview::Functions *module = module_;
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kPageViewProgram);
    // With a module set, the program file is not needed and is not checked.
    if (!module && !QFileInfo(program).isExecutable()) {
        emit failed(request, QStringLiteral("Cannot find the PDF viewer: %1").arg(program));
        return;
    }
    running_ = true;
    stop_ = false;
    // limits carries a pointer to stop_, so raising it on the GUI thread reaches the worker while
    // it reads.
    worker_.start([this, generation, request, module, program, limits = IsolatedLimits{silenceMs_, &stop_}] {
        PageView view;
        QString error;
        try {
            // A stand-in module runs in a forked copy; the real one in the viewer program.
            view = module ? viewPdfPage(request, *module, limits) : viewPdfPage(request, program, limits);
        } catch (const TamblorError &e) {
            error = e.message();
        }
        // Queued so that finished runs on this object's thread, where running_ and waiting_ are
        // touched without locks.
        QMetaObject::invokeMethod(
            this, [=, this] { finished(generation, request, view, error); }, Qt::QueuedConnection);
    });
}

void StampPageReader::finished(quint64 generation, const PageViewRequest &request, const PageView &view,
                               const QString &error)
{
    running_ = false;
    // A waiting request always raised asked_, so this answer is stale. Example: read A (asked_ 1),
    // read B during A (asked_ 2), A ends and starts B; B ends with generation 2 and is emitted.
    if (waiting_) {
        const PageViewRequest next = *waiting_;
        waiting_.reset();
        start(next);
        return;
    }
    if (generation != asked_)
        return;
    if (error.isEmpty())
        emit pageRead(request, view);
    else
        emit failed(request, error);
}

} // namespace tamblor
