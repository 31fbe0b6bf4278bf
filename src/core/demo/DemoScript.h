#pragma once
// Recordings written from a script instead of recorded by hand, so a
// demonstration can be rebuilt whenever the window's layout changes.
//
// One command per line; '#' starts a comment. POS is "X Y" in screen
// coordinates or the name of a control (e.g. "SpeedButton2", "TabbedNotebook1:4"
// for a notebook tab), which the locator turns into a point.
//
//   move POS            the pointer jumps to POS (one tick)
//   glide POS [TICKS]   the pointer travels to POS in TICKS ticks (default 8)
//   click [POS]         a left click at POS, or where the pointer is
//   type N TEXT         TEXT typed into watched edit N (1..9), one character a tick;
//                       TEXT may be given in double quotes
//   wait TICKS          the pointer stays where it is for TICKS ticks
//
// The pointer starts at (0, 0).

#include "core/io/DemoRecording.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tamblor {

using DemoLocator = std::function<std::optional<QPoint>(const QString &target)>;

// Throws TamblorError("Line N: ...") for a line it cannot read or a target the
// locator does not know.
std::vector<DemoRecord> compileDemoScript(const QString &script, const DemoLocator &locate = {});

// One line of text per record ("move 10 20", "click 10 20", "type 7 'A' at 10 20").
QString describeDemoRecord(const DemoRecord &record);

} // namespace tamblor
