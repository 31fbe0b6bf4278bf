#pragma once
// Progress of long operations: prefix + percentage + "%", the prefix in the
// installed language (core/lang/Translation.h).

#include <QString>
#include <functional>

namespace tamblor {

enum class ProgressStage {
    Frame,
    RingText,
    CentrePicture,
    CentreLines,
    LoadCentrePicture,
    Negative,
    Rotation,
    Ageing,
    StampPdf,
};

QString progressPrefix(ProgressStage stage);
// prefix + done * 100 div total + "%"; a total of 0 or less counts as 1.
QString progressText(ProgressStage stage, long long done, long long total);

// Receives status texts; an empty text clears the status bar.
using StatusSink = std::function<void(const QString &)>;

class Progress {
public:
    Progress() = default;
    explicit Progress(StatusSink sink) : sink_(std::move(sink)) {}
    // Gives the sink progressText; the text of the last report is kept, as a build
    // reports each percentage many times over.
    void report(ProgressStage stage, long long done, long long total) const;
    void clear() const;
    void message(const QString &text) const;

private:
    StatusSink sink_;
    mutable ProgressStage lastStage_ = ProgressStage::Frame;
    mutable long long lastPercent_ = -1;
    mutable QString lastText_;
};

} // namespace tamblor
