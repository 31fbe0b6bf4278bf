#pragma once
// The 150 x 150 preview of the working image.

#include <QImage>

namespace tamblor {

struct SealDocument;

constexpr int kPreviewSize = 150;

// The working image shrunk whole (keeping dark pixels) into 149 x 149
// preview pixels, or, when zoomed, the 149 x 149 window at the scroll position.
QImage renderPreview(const SealDocument &doc);

} // namespace tamblor
