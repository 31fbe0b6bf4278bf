#pragma once
// The seal as a hand pressing unevenly prints it: the working image with a few
// smeared and scratched strokes in a random direction and, now and then, its
// thick areas hollowed, all drawn from one seed. Stamping gives each page its own
// seed, so no two pages show the same impression.

#include <QImage>
#include <cstdint>

namespace tamblor {

struct SealDocument;

// A copy of doc's working image (RGB32) pressed unevenly; the same seed gives the
// same pixels. The document is not changed.
QImage unevenPressure(const SealDocument &doc, std::uint64_t seed);

} // namespace tamblor
