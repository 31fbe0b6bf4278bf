#pragma once
// "Негатив": the complement of every colour channel.

#include "core/effects/EffectSteps.h"

#include <QImage>

namespace tamblor {

// Complements every channel of every pixel of the 768 x 768 area (limited to
// the image), one step per column (768), then ends its pass. The image becomes RGB32.
void makeNegative(QImage &image, const EffectSteps &steps = {});

} // namespace tamblor
