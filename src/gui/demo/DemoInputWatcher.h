#pragma once
// Watches the application's own input events for the demonstration: left-button
// presses (for the recorder) and the Escape key (to stop playback).

#include <QObject>
#include <QPoint>
#include <vector>

namespace tamblor {

class DemoInputWatcher : public QObject {
public:
    // Installs itself as an event filter of the application.
    explicit DemoInputWatcher(QObject *parent = nullptr);
    ~DemoInputWatcher() override;

    // Screen positions of the left-button presses since the last call.
    std::vector<QPoint> takeClicks();
    // Escape is held, or was pressed since the last call.
    bool takeEscape();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QPoint> clicks_;
    bool escapePressed_ = false;
    bool escapeHeld_ = false;
};

} // namespace tamblor
