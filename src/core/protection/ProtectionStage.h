#pragma once
// The last stage of "Create": the design's protective elements drawn into the
// working image and handed, as the same shapes, to the canvas's shape sink.

namespace tamblor {

struct SealDesign;
class Canvas;

void drawProtection(const SealDesign &design, Canvas &canvas);

} // namespace tamblor
