/*
 * Runs the preflight for the production options in a one-thread pool and caches recent results.
 * request answers from the cache at once, lets a running check of the same question stand, or
 * restarts the pause timer, whose timeout calls start. finished comes back queued on the GUI
 * thread, caches an unstopped result, then starts the newest question if it is still unanswered or
 * emits the result.
 */
#include "gui/output/PreflightRunner.h"

#include "core/document/SealDocument.h"
#include "core/production/VectorForm.h"

#include <algorithm>
#include <exception>

namespace tamblor {

bool PreflightRunner::Question::operator==(const Question &other) const
{
    // Two questions without a cut contour compare equal, as empty optionals are equal; format,
    // mirror and the other settings take no part.
    return marginMm == other.marginMm && cutMm == other.cutMm && limits.lineMm == other.limits.lineMm &&
           limits.gapMm == other.limits.gapMm && limits.letterMm == other.limits.letterMm &&
           limits.edgeMm == other.limits.edgeMm;
}

const PreflightRunner::Answer *PreflightRunner::answerTo(const Question &question) const
{
    const auto it =
        std::find_if(answers_.begin(), answers_.end(), [&](const Answer &a) { return a.question == question; });
    return it == answers_.end() ? nullptr : &*it;
}

PreflightRunner::PreflightRunner(const SealDocument &doc, QObject *parent)
    : QObject(parent), copy_(std::make_shared<const SealDocument>(doc)), form_(std::make_shared<VectorForm>())
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &PreflightRunner::start);
    worker_.setMaxThreadCount(1);
}

PreflightRunner::~PreflightRunner()
{
    if (stop_)
        stop_->store(true);
    worker_.waitForDone();
}

void PreflightRunner::request(const ProductionSettings &settings, const PreflightLimits &limits)
{
    settings_ = settings;
    asked_ = {settings.marginMm, settings.cutMm, limits};
    const Answer *answered = answerTo(asked_);
    // Picking B while A runs tells A to stop; picking A again before it ends leaves that flag set,
    // so A ends stopped and finished starts it anew.
    if (running_ && (answered || !(checking_ == asked_)))
        stop_->store(true); // it checks options no longer asked for
    if (answered) {
        pause_.stop();
        emit checked(answered->breaches);
        return;
    }
    emit checking();
    if (running_ && checking_ == asked_)
        pause_.stop(); // the check running gives the answer
    else
        pause_.start();
}

void PreflightRunner::start()
{
    if (running_)
        return; // started again when the stopped check has ended
    running_ = true;
    checking_ = asked_;
    // Each check has a flag of its own, so a stop set for an ended check cannot reach this one.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    worker_.start([this, copy = copy_, form = form_, settings = settings_, question = asked_, stop = stop_] {
        std::vector<PreflightBreach> breaches;
        try {
            // Built only by the first check; later ones reuse it one at a time, as the pool has a
            // single thread.
            if (form->shapes().empty())
                *form = productionForm(*copy);
            breaches = preflight(*form, settings, question.limits, stop.get());
        } catch (const std::exception &) {
            // A form that cannot be drawn has nothing to check; the preview shows why.
        }
        const bool stopped = stop->load();
        QMetaObject::invokeMethod(
            this, [this, question, breaches = std::move(breaches), stopped] { finished(question, breaches, stopped); },
            Qt::QueuedConnection);
    });
}

void PreflightRunner::finished(const Question &question, const std::vector<PreflightBreach> &breaches, bool stopped)
{
    running_ = false;
    if (!stopped && !answerTo(question)) {
        if (answers_.size() == kAnswersKept)
            answers_.erase(answers_.begin());
        answers_.push_back({question, breaches});
    }
    if (pause_.isActive())
        return; // the newest options are checked after the pause
    // A stopped check leaves the newest question unanswered; it starts here, since start returned
    // early while this check ran.
    if (!answerTo(asked_))
        start();
    else if (!stopped && question == asked_)
        emit checked(breaches);
}

} // namespace tamblor
