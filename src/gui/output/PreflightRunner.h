#pragma once
// The stamp maker's preflight run off the GUI thread, following the dialog's
// options: a short pause after the last change (kPauseMs), then one check in a
// worker thread on a vector form of its own (built there once from a copy of
// the document). A change while a check runs tells it to stop and checks again
// when it has ended; only the newest options' result is passed on. The result
// for options checked lately is passed on at once.

#include "core/production/Preflight.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tamblor {

struct SealDocument;

class PreflightRunner : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 250;

    explicit PreflightRunner(const SealDocument &doc, QObject *parent = nullptr);
    // Stops a check still running and waits for it.
    ~PreflightRunner() override;

    // The options changed: a check of them follows after the pause.
    void request(const ProductionSettings &settings, const PreflightLimits &limits);
    bool busy() const { return pause_.isActive() || running_; }

signals:
    // A check of the newest options is on its way.
    void checking();
    void checked(const std::vector<PreflightBreach> &breaches);

private:
    // What decides a check's result: the edge (margin, cut contour) and the limits.
    struct Question {
        double marginMm = 0;
        std::optional<double> cutMm;
        PreflightLimits limits;
        bool operator==(const Question &other) const;
    };

    void start();
    void finished(const Question &question, const std::vector<PreflightBreach> &breaches, bool stopped);

    std::shared_ptr<const SealDocument> copy_;
    std::shared_ptr<VectorForm> form_; // the worker's own, built by its first check
    QTimer pause_;
    QThreadPool worker_;
    ProductionSettings settings_;
    struct Answer {
        Question question;
        std::vector<PreflightBreach> breaches;
    };
    static constexpr std::size_t kAnswersKept = 16;
    const Answer *answerTo(const Question &question) const;

    Question asked_;
    Question checking_;           // the options of the check running
    std::vector<Answer> answers_; // the latest checks' results, the newest last
    std::shared_ptr<std::atomic<bool>> stop_;
    bool running_ = false;
};

} // namespace tamblor
