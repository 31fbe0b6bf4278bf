#pragma once
// The demonstration seen from the main window: opens the recording when the
// window first shows, runs one tick per timeout of the demonstration timer,
// performs the playback actions on the screen and gathers what the recorder
// needs. Finds its controls by object name (gui/ControlNames.h): the hidden
// check boxes "Play" and "Record", the timer and the nine watched edits.

#include "core/demo/DemoSession.h"
#include "gui/demo/DemoInputWatcher.h"
#include "gui/demo/InputInjector.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class QAbstractButton;
class QTimer;
class QWidget;

namespace tamblor {

class DemoController : public QObject {
public:
    explicit DemoController(QWidget *mainWindow, std::unique_ptr<InputInjector> injector = createInputInjector());

    // "Play" and "Record": the window's check boxes when it has them, else flags.
    bool playChecked() const;
    void setPlayChecked(bool on);
    bool recordChecked() const;
    void setRecordChecked(bool on);

    // Steps of the window's first showing: when "Play" is checked, moves the window
    // to (0, 0), unchecks "Record" and opens recordingPath for playback; when
    // "Record" is checked, moves the window to (0, 0) and creates recordingPath.
    // Returns whether the demonstration timer is to be enabled. Throws TamblorError when the file
    // cannot be opened or created, with both boxes unchecked.
    bool openRecording(const QString &recordingPath);

    // One tick of the demonstration timer. A failure is reported once (reportMessage).
    void tick();

    // The window closes: ends the recording.
    void finishRecording();

    DemoSession &session() { return session_; }
    InputInjector &injector() { return *injector_; }

private:
    QAbstractButton *button(QLatin1String name) const;
    QWidget *watchedEdit(int number) const;
    void watchTyping();
    RecorderInput recorderInput();
    void perform(const std::vector<DemoAction> &actions);
    void syncCheckBoxes();

    QPointer<QWidget> window_;
    std::unique_ptr<InputInjector> injector_;
    DemoInputWatcher watcher_;
    DemoSession session_;
    std::array<bool, kWatchedEditCount> typed_{};
    bool play_ = false;
    bool record_ = false;
};

} // namespace tamblor
