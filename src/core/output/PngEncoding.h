#pragma once
// PNG files of seals, written quickly. A seal is paper and ink in a few colours,
// so it is written with a palette: the fewest bits a pixel (1, 2, 4 or 8) that
// hold its colours, a sixth to a twenty-fourth of the bytes of RGB for zlib to
// compress. An image of more than 256 colours is written as RGB or RGBA. Rows
// are stored unfiltered and compressed with zlib's run-length strategy: paper and
// solid ink are long runs of one byte.

#include <QByteArray>
#include <QImage>

namespace tamblor {

// The image as PNG bytes, with its dots per metre as the pHYs chunk when set:
// indexed colour (alpha in the tRNS chunk) for at most 256 colours, else 8-bit
// RGB for an image without alpha and 8-bit RGBA with straight alpha otherwise.
// Every reader decodes exactly the image's pixels from any of these forms.
// Throws TamblorError("Cannot encode PNG") on failure.
QByteArray encodePng(const QImage &image);

// The same with dotsPerMetre across and down in place of the image's own: setting
// them on a shared image would copy all its pixels.
QByteArray encodePng(const QImage &image, int dotsPerMetre);

} // namespace tamblor
