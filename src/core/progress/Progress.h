#pragma once
// Progress of long operations: prefix + percentage + "%", in Russian or English.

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

QString progressPrefix(ProgressStage stage, bool english);
// prefix + done * 100 div total + "%"; a total of 0 or less counts as 1.
QString progressText(ProgressStage stage, bool english, long long done, long long total);

// Receives status texts; an empty text clears the status bar.
using StatusSink = std::function<void(const QString &)>;

class Progress {
public:
    Progress() = default;
    Progress(StatusSink sink, bool english) : sink_(std::move(sink)), english_(english) {}
    void setEnglish(bool english) { english_ = english; }
    bool english() const { return english_; }
    void report(ProgressStage stage, long long done, long long total) const;
    void clear() const;
    void message(const QString &text) const;

private:
    StatusSink sink_;
    bool english_ = false;
};

} // namespace tamblor
