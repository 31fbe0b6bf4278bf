#include "core/effects/HandPressure.h"

#include "core/document/Random.h"
#include "core/effects/Hollowing.h"

namespace tamblor {

namespace {

// Fewer strokes than the window's ageing: a hand leaves most of the ink.
constexpr int kLeastStrokes = 40;
constexpr int kMoreStrokes = 120;

} // namespace

QImage unevenPressure(const QImage &seal, StrokeRun run, std::uint64_t seed)
{
    Random random;
    random.seed(seed);
    QImage image = seal.copy();
    run.lines = kLeastStrokes + random.below(kMoreStrokes);
    ageAutomatically(image, run, random);
    if (random.below(2) == 0)
        hollowOut(image, 2 + random.below(2));
    return image;
}

} // namespace tamblor
