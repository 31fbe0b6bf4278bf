#pragma once
// The 150 x 150 preview of the working image.

#include <QImage>
#include <QPoint>

namespace tamblor {

constexpr int kPreviewSize = 150;

// The working image shrunk whole (keeping dark pixels) into 149 x 149
// preview pixels, or, when zoomed, the 149 x 149 window whose top-left corner is
// the working image's pixel scroll.
QImage renderPreview(const QImage &work, bool zoomed, QPoint scroll);

} // namespace tamblor
