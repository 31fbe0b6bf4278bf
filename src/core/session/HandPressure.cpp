#include "core/session/HandPressure.h"

#include "core/document/Random.h"
#include "core/document/SealDocument.h"
#include "core/effects/AgeingStrokes.h"
#include "core/effects/Hollowing.h"
#include "core/session/ImageEdits.h"

namespace tamblor {

namespace {

// Fewer strokes than the window's ageing: a hand leaves most of the ink.
constexpr int kLeastStrokes = 40;
constexpr int kMoreStrokes = 120;

} // namespace

QImage unevenPressure(const SealDocument &doc, std::uint64_t seed)
{
    Random random;
    random.seed(seed);
    QImage image = doc.image.workImage.convertToFormat(QImage::Format_RGB32);
    StrokeRun run = strokeRunOf(doc);
    run.lines = kLeastStrokes + random.below(kMoreStrokes);
    ageAutomatically(image, run, random);
    if (random.below(2) == 0)
        hollowOut(image, 2 + random.below(2));
    return image;
}

} // namespace tamblor
