#pragma once
// The 150 x 150 preview of the working image, one-step undo and rotation.

#include <QImage>

namespace tamblor {

struct SealDocument;
class Progress;

constexpr int kPreviewSize = 150;

// The working image shrunk whole (keeping dark pixels) into 149 x 149
// preview pixels, or, when zoomed, the 149 x 149 window at the scroll position.
QImage renderPreview(const SealDocument &doc);

// Saves pixels 0..766 of the working image into the undo buffer and makes Undo available.
void saveUndo(SealDocument &doc);
// Undo: puts the undo buffer back over pixels 0..766 and makes Undo unavailable.
// Returns false when there was nothing to undo.
bool undo(SealDocument &doc);

// Rotates the seal by whole degrees clockwise about pixel (384, 384), painting every
// non-white pixel in the ink colour. Does nothing (returns false) when degrees mod 360 = 0.
bool rotateSeal(SealDocument &doc, int degrees, const Progress &progress);

} // namespace tamblor
