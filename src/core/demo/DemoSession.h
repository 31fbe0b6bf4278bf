#pragma once
// One timer tick of the demonstration, in order: the Escape key, recording,
// playback. Holds the "Play" and "Record" state that the window mirrors in its
// two hidden check boxes.

#include "core/demo/DemoPlayer.h"
#include "core/demo/DemoRecorder.h"

#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tamblor {

struct DemoTickInput {
    bool escapeDown = false;
    RecorderInput recorder; // read only while recording
};

struct DemoTickResult {
    std::vector<DemoAction> actions; // playback: perform in order
    std::vector<DemoRecord> written; // recording: appended to the file
    bool stopTimer = false;          // Escape: disable the timer
};

class DemoSession {
public:
    // Opens a recording for playback. Throws TamblorError("Cannot open file ...")
    // when it is missing or unreadable; nothing plays then.
    void openPlayback(const QString &path);
    void startPlayback(std::unique_ptr<QIODevice> device);
    // Creates (replaces) a recording. Throws TamblorError("Cannot create file ...").
    void createRecording(const QString &path);
    void startRecording(std::unique_ptr<QIODevice> device, const QString &name);

    bool playing() const { return player_.playing(); }
    // Ends playback for good ("Play" unchecked from outside).
    void stopPlayback() { player_.stop(); }
    bool recording() const { return writer_.has_value(); }

    // One tick. Escape stops playback for good and asks to disable the timer,
    // except while recording: a recording is only ended by closing the window.
    // A read or write failure ends that mode and throws TamblorError once.
    DemoTickResult tick(const DemoTickInput &input);

    // Closes the recording (the window closes).
    void finishRecording();

private:
    DemoPlayer player_;
    DemoRecorder recorder_;
    std::unique_ptr<QIODevice> recordDevice_;
    std::optional<DemoWriter> writer_;
};

} // namespace tamblor
