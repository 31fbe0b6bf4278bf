#pragma once
// The seal as a hand pressing unevenly prints it: the working image with a few
// smeared and scratched strokes in a random direction and, now and then, its
// thick areas hollowed, all drawn from one seed. Stamping gives each page its own
// seed, so no two pages show the same impression.

#include "core/effects/AgeingStrokes.h"

#include <QImage>
#include <cstdint>

namespace tamblor {

// A copy of seal (Format_RGB32) pressed unevenly along the strokes of run (the
// seal's outline, core/session/ImageEdits.h strokeRunOf); the same seed gives the
// same pixels.
QImage unevenPressure(const QImage &seal, StrokeRun run, std::uint64_t seed);

} // namespace tamblor
