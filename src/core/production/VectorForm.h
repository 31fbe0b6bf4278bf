#pragma once
// The seal as shapes: what the stages of "Create" draw, in the order drawn,
// each shape in working-image pixels at the full precision of the layout.
// Made by running the very render that makes the working image with a shape
// sink on its canvas, so the shapes and the pixels come from one layout.

#include "core/raster/ShapeSink.h"

#include <QImage>
#include <QPainterPath>
#include <vector>

namespace tamblor {

struct SealDesign;
struct SealPictures;

struct VectorShape {
    ShapeElement element;
    QPainterPath area;    // working-image pixels, filled by its own fill rule
    bool cut = false;     // cuts the ink drawn before it away instead of adding ink
    double capHeight = 0; // a glyph's capital height in pixels; 0 for other shapes
};

class VectorForm : public ShapeSink {
public:
    void setElement(const ShapeElement &element) override { element_ = element; }
    void ink(const QPainterPath &area) override;
    void cut(const QPainterPath &area) override;
    void glyph(const QPainterPath &outline, bool cut, double capHeight) override;
    void picture(const QImage &dark, const QTransform &toImage) override;

    const std::vector<VectorShape> &shapes() const { return shapes_; }

    // The working image's size in pixels and the seal's in millimetres: the
    // imageSize x imageSize square is sealMm x sealMm.
    int imageSize = 768;
    double sealMm = 40.0;
    // The seal's outer edge in working-image pixels (the contour, or past a
    // frame laid outside it), for the negative's area and the cut contour.
    QPainterPath outline;
    // The ink colour of the design, 0x00BBGGRR.
    std::uint32_t inkColour = 0;

    double mmPerPixel() const { return sealMm / imageSize; }

private:
    void add(const QPainterPath &area, bool cut, double capHeight = 0);

    ShapeElement element_;
    std::vector<VectorShape> shapes_;
};

struct VectorBuild {
    VectorForm form;
    QImage image; // the working image the same render drew
    bool failed = false;
};

// Builds the design as "Create" does, keeping its shapes.
VectorBuild buildVectorForm(const SealDesign &design, const SealPictures &pictures);

// A finished seal known only as its working image: its ink (every pixel that
// is not white) traced as a whole.
VectorForm traceFinishedSeal(const QImage &image, int sealSizeMm, std::uint32_t inkColour);

struct SealDocument;
// The document's seal for the stamp maker: its design built, or, for a finished
// seal opened without a design, its working image traced.
VectorForm productionForm(const SealDocument &doc);

// The outer edge of design's seal in working-image pixels.
QPainterPath sealOutline(const SealDesign &design);

// path grown outward by distance pixels (a sharp corner stays sharp).
QPainterPath grownOutline(const QPainterPath &path, double distance);

} // namespace tamblor
