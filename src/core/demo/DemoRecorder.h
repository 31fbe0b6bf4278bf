#pragma once
// The recorder's decisions, one tick at a time, independent of widgets: given
// the pointer, the clicks noticed since the last tick and the texts of the nine
// watched edits, which records to append.

#include "core/io/DemoRecording.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

namespace tamblor {

struct WatchedEdit {
    QString text;
    // False when the text was changed by the program (a page reloaded from the
    // rows, a parameter file opened) rather than typed: the copy follows it but
    // nothing is recorded, so playback does not type stray characters.
    bool typed = true;
};
using WatchedEdits = std::array<WatchedEdit, kWatchedEditCount>;

struct RecorderInput {
    QPoint pointer;             // screen coordinates now
    std::vector<QPoint> clicks; // left-button presses since the last tick, in order
    WatchedEdits edits;         // index 0 = watched edit 1
};

class DemoRecorder {
public:
    // Records for this tick, in file order. A character is pending when a watched
    // edit's text changed and is not empty: its last character; the highest edit
    // number wins. The tick writes that character, or else a move when the
    // pointer has moved since the last record; then one click record per click.
    // Characters with 1251 codes 0 and 1, or none, are dropped (they would read
    // back as a move or a click).
    std::vector<DemoRecord> tick(const RecorderInput &input);

private:
    std::array<QString, kWatchedEditCount> demoWatchText;
    QPoint demoLast{0, 0};
};

} // namespace tamblor
