#pragma once
// The frame: a small picture repeated along the contour as a band, inside the
// contour or (when "Выпуклость" is ticked) outside it, its dark pixels in ink.

namespace tamblor {

struct BuildFigures;
struct SealDesign;
struct SealPictures;
class Canvas;
class DrawingCache;
class Progress;

// The band's thickness in pixels on an image of the given size: the
// thickness box's millimetres scaled by size / sealSizeMm and rounded. Throws the conversion
// error of an unreadable thickness box.
int frameWidthPx(const SealDesign &design, int size);

// How many steps one repeat of the picture takes on a run of n steps. a and b
// weigh the picture count for the piece (1 and 1 on a round contour); the result
// is at least 1 even when more repeats are asked for than there are steps.
int repeatLength(int pictureCount, long long a, long long b, int n);

// buildFrame, the frame stage of "Create": draws the band on canvas (working-image
// canvas, its pen and brush in ink) and sets figures.ringInset to the band's
// thickness when it lies inside the contour, 0 when it lies outside or there is
// none. Round contours walk the path, others the drawn pieces of the vertex list
// with mitred outer corners (figures.vertexListWalked is then set). With a
// drawing cache the band's pixels come from it when it holds the same band.
void buildFrame(const SealDesign &design, const SealPictures &pictures, Canvas &canvas, int size, BuildFigures &figures,
                const Progress &progress, DrawingCache *cache = nullptr);

} // namespace tamblor
