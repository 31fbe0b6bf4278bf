#pragma once
// "Create" as a pure render: the seal drawn from its design and pictures alone.
// The window, the renderer, the tests and the benchmarks all build through it;
// what a build changes in the document is the session's business (CreateSeal.h).

#include "core/document/BuildFigures.h"
#include "core/util/Error.h"

#include <QImage>
#include <optional>

namespace tamblor {

struct SealDesign;
struct SealPictures;
class Progress;
class ShapeSink;

// How a render goes about its work; every choice gives the same pixels.
struct DrawingOptions {
    // Glyph and band masks, glyph measurements and chosen fonts are reused from
    // this thread's drawing cache (DrawingCache.h). Off: the plain path, every
    // glyph and band drawn afresh.
    bool drawingCache = true;
    // Also receives every shape the stages draw, in full precision (ShapeSink.h).
    ShapeSink *shapes = nullptr;
};

struct SealRender {
    QImage image;         // the sheet with the seal drawn on it
    BuildFigures figures; // ring depth, character counts, notices of the build
    // The error of the stage that failed; image and figures then hold what the
    // stages before it did.
    std::optional<TamblorError> failure;
};

// Whitens the top-left 767 x 767 square of sheet (its right and bottom edge
// lines keep what they held), then runs the stages in their fixed order on it:
// frame, ring text with its outline ring, centre picture, centre lines. The
// figures start from those the design holds from its last build, so a failed
// build reports what it got to.
// sheet must be 768 x 768 pixels in Format_RGB32.
SealRender renderSeal(const SealDesign &design, const SealPictures &pictures, QImage sheet, const Progress &progress,
                      const DrawingOptions &options = {});

} // namespace tamblor
