#pragma once
// The centre picture: loaded at full size with a two-tone preview, and imposed
// in ink into the middle of the seal during "Create", scaled into a box that by
// default fills the free area inside the rings.

#include <QImage>
#include <QPoint>
#include <QString>

namespace tamblor {

struct SealDesign;
struct SealPictures;
class Canvas;
class Progress;

// A picture pixel is dark when its red + green + blue is below this threshold,
// 384 - the brightness slider's position (1 at 383, 768 at -384).
int brightnessThreshold(int trackPosition);

// The 89 x 89 preview, black where the picture is dark, white elsewhere,
// reporting "Преобразование картинки: " progress as it goes.
QImage centrePreview(const QImage &picture, int threshold, const Progress &progress);

// Where the picture goes: half sizes of the box in pixels (negative when the
// rings leave no room: nothing is drawn) and its centre in bitmap coordinates.
struct PictureBox {
    int hx = 0;
    int hy = 0;
    QPoint centre;
};

// The box for the design's settings inside the rings, ringInset from the
// contour. Throws the conversion error of an unreadable offset box of the centre picture.
PictureBox centrePictureBox(const SealDesign &design, const SealPictures &pictures, int ringInset);

// The centre picture stage of "Create", after the ring text and its outline
// ring (ringInset deep): paints the dark pixels of the picture, stretched
// nearest-neighbour onto the box, in ink. Nothing when "Картинка в центре" is
// not ticked or no picture is held.
void imposeCentrePicture(const SealDesign &design, const SealPictures &pictures, Canvas &canvas, int ringInset,
                         const Progress &progress);

} // namespace tamblor
