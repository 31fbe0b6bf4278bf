#pragma once
// Playback of a recording, one record per timer tick, independent of widgets:
// each tick says what the window has to do (move the pointer, click, type a
// character into a watched edit).

#include "core/io/DemoRecording.h"

#include <QIODevice>
#include <QPoint>
#include <memory>
#include <vector>

namespace tamblor {

struct DemoAction {
    enum class Kind { MovePointer, Click, Type };
    Kind kind = Kind::MovePointer;
    QPoint position;    // MovePointer and Click: screen coordinates
    QChar character;    // Type
    int editNumber = 0; // Type: watched edit 1..9

    static DemoAction movePointer(QPoint p) { return {Kind::MovePointer, p, {}, 0}; }
    static DemoAction click(QPoint p) { return {Kind::Click, p, {}, 0}; }
    static DemoAction type(QChar ch, int editNumber) { return {Kind::Type, {}, ch, editNumber}; }
    friend bool operator==(const DemoAction &, const DemoAction &) = default;
};

class DemoPlayer {
public:
    DemoPlayer() = default;
    // Plays the open recording from its current position.
    explicit DemoPlayer(std::unique_ptr<QIODevice> device);

    bool playing() const { return playing_; }
    // Ends playback for good and closes the recording.
    void stop();

    // One tick: reads one record and returns its actions in order: the pointer
    // move, then the typed character (edit numbers outside 1..9 type nothing) or
    // the click. After the last record playing() is false. A recording that ends
    // inside a record, or fails to read, stops playback and throws TamblorError;
    // the partial record does nothing.
    std::vector<DemoAction> tick();

private:
    std::unique_ptr<QIODevice> device_;
    std::unique_ptr<DemoReader> reader_;
    bool playing_ = false;
};

// The actions that replay one record.
std::vector<DemoAction> actionsOf(const DemoRecord &record);

} // namespace tamblor
