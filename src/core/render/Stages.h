#pragma once
// The three drawing stages of "Create", each in its own module.

namespace tamblor {

struct SealDocument;
class Canvas;
class Progress;

// The frame of tiled pictures along the contour; starts ringInset.
void drawFrame(SealDocument &doc, Canvas &canvas, const Progress &progress);
// Rows 1..50 of ring text from the outside in, then the outline ring and the centre
// picture (imposeCentrePicture of frame/CentrePicture.h).
void drawRingText(SealDocument &doc, Canvas &canvas, const Progress &progress);
// The centre lines stacked in the middle.
void drawCentreLines(SealDocument &doc, Canvas &canvas, const Progress &progress);

} // namespace tamblor
