#pragma once
// Rotation of the seal on its image by whole degrees.

#include "core/effects/EffectSteps.h"
#include "core/raster/Canvas.h"

#include <QImage>

namespace tamblor {

// A whole number of turns, which rotation leaves alone.
constexpr bool isWholeTurn(int degrees)
{
    return degrees % 360 == 0;
}

// Rotates the seal by whole degrees clockwise about pixel (384, 384), painting
// every non-white pixel in ink; pixels 0..766 of both axes take the result, the
// last row and column keep theirs. One step per source row (768). Does nothing
// and returns false for a whole turn. The image becomes RGB32.
bool rotateImage(QImage &image, int degrees, WinColour ink, const EffectSteps &steps = {});

} // namespace tamblor
