#include "gui/preview/LivePreview.h"

#include "core/document/SealDocument.h"
#include "core/render/RenderSeal.h"
#include "core/session/CreateSeal.h"

#include <exception>
#include <memory>

namespace tamblor {

namespace {

// The build of one copy; nothing it throws may leave the worker thread.
SealRender buildCopy(SealDocument copy, EditorPage shownPage)
{
    try {
        return renderOnCopy(std::move(copy), shownPage);
    } catch (const TamblorError &e) {
        SealRender refused;
        refused.failure = e;
        return refused;
    } catch (const std::exception &e) {
        SealRender refused;
        refused.failure = TamblorError(QString::fromLocal8Bit(e.what()));
        return refused;
    }
}

QString messageOf(const SealRender &render)
{
    if (render.failure)
        return render.failure->oneLine();
    return render.figures.notices.join(QStringLiteral("; "));
}

} // namespace

LivePreview::LivePreview(const SealDocument &doc, std::function<EditorPage()> shownPage, QObject *parent)
    : QObject(parent), doc_(doc), shownPage_(std::move(shownPage))
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &LivePreview::startBuild);
    worker_.setMaxThreadCount(1);
    // The build thread lives as long as the preview: font faces first loaded on a
    // thread go with it when it ends, and the window's own builds still use them.
    worker_.setExpiryTimeout(-1);
}

LivePreview::~LivePreview()
{
    worker_.waitForDone();
}

void LivePreview::setFollowing(bool on)
{
    if (on == following_)
        return;
    following_ = on;
    shown_ = started_; // whatever is on its way belongs to the other mode
    queued_ = false;
    pause_.stop();
    if (on)
        startBuild();
}

void LivePreview::documentEdited()
{
    if (following_)
        pause_.start();
}

void LivePreview::startBuild()
{
    if (running_) {
        queued_ = true;
        return;
    }
    running_ = true;
    queued_ = false;
    const quint64 generation = ++started_;
    // Taken here, in the thread that edits the document, so that no build reads a half-made edit.
    auto copy = std::make_shared<SealDocument>(doc_);
    const EditorPage page = shownPage_();
    emit buildStarted(generation);
    worker_.start([this, generation, copy, page] {
        SealRender render = buildCopy(std::move(*copy), page);
        QMetaObject::invokeMethod(
            this, [this, generation, render = std::move(render)] { finished(generation, render); },
            Qt::QueuedConnection);
    });
}

void LivePreview::finished(quint64 generation, const SealRender &render)
{
    running_ = false;
    if (following_ && generation > shown_) {
        shown_ = generation;
        emit built(render.image, messageOf(render), generation);
    }
    if (queued_ && following_)
        startBuild();
}

} // namespace tamblor
