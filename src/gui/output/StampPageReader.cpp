#include "gui/output/StampPageReader.h"

#include "core/pdf/PdfModuleLoader.h"
#include "core/util/Error.h"

namespace tamblor {

StampPageReader::StampPageReader(QObject *parent) : QObject(parent)
{
    worker_.setMaxThreadCount(1);
}

StampPageReader::~StampPageReader()
{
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
        stop_ = true; // its answer would be dropped anyway
        waiting_ = request;
        return;
    }
    start(request);
}

void StampPageReader::start(const PageViewRequest &request)
{
    const quint64 generation = asked_;
    const pdfview::Functions *module = module_;
    if (!module) {
        // Loaded here, on the GUI thread, never in the child (see core/util/IsolatedRun.h).
        try {
            module = &pdfViewModule();
        } catch (const TamblorError &e) {
            emit failed(request, e.message());
            return;
        }
    }
    running_ = true;
    stop_ = false;
    worker_.start([this, generation, request, module, limits = IsolatedLimits{silenceMs_, &stop_}] {
        PageView view;
        QString error;
        try {
            view = viewPdfPage(request, *module, limits);
        } catch (const TamblorError &e) {
            error = e.message();
        }
        QMetaObject::invokeMethod(
            this, [=, this] { finished(generation, request, view, error); }, Qt::QueuedConnection);
    });
}

void StampPageReader::finished(quint64 generation, const PageViewRequest &request, const PageView &view,
                               const QString &error)
{
    running_ = false;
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
