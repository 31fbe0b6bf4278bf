// The seal's shapes come from the same render as its pixels: drawing with a
// shape sink changes no pixel, the cached and the plain path hand over the same
// shapes, an inverse row's letters are cut out of its band, pictures become
// curves, and the sheet for the maker is sized, mirrored and cut as asked.

#include "core/editor/PictureControls.h"
#include "core/document/SealDocument.h"
#include "core/frame/DefaultPictures.h"
#include "core/files/JsonDocument.h"
#include "core/production/ProductionSheet.h"
#include "core/production/Tracing.h"
#include "core/production/VectorForm.h"
#include "core/progress/Progress.h"
#include "core/render/RenderSeal.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace tamblor;

namespace {

// Builds a document in the order a session does: start folder, startup pictures, the JSON, the
// document's pictures reloaded after the open, and createSeal last.
SealDocument openDesign(const QString &path)
{
    SealDocument doc = freshDocument();
    doc.session.startDir = chooseStartDir(QDir::currentPath(), QCoreApplication::applicationDirPath());
    loadStartupPictures(doc, Progress());
    openJsonDocument(doc, path);
    reloadDocumentPictures(doc, Progress());
    createSeal(doc, Progress()); // the contour
    return doc;
}

SealDocument openExample(const QString &name)
{
    return openDesign(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/") + name);
}

// Renders the design, with or without the drawing cache, and hands shapes to the sink when one is
// given; the image returned is what the render produced on the sheet.
QImage renderWith(const SealDocument &doc, bool cache, ShapeSink *shapes)
{
    DrawingOptions options;
    options.drawingCache = cache;
    options.shapes = shapes;
    QImage sheet(768, 768, QImage::Format_RGB32);
    // Filling first keeps the untouched row and column white in every render, so two renders
    // compare pixel for pixel.
    sheet.fill(Qt::white); // the render leaves the last row and column as they were
    return renderSeal(doc.design, doc.pictures, sheet, Progress(), options).image;
}

// Qt stores each cubic segment as one CurveToElement and two CurveToDataElements, so counting only
// the first gives one per curve.
int countCurves(const QPainterPath &path)
{
    int curves = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        curves += path.elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
    return curves;
}

// True when any shape has both the given element kind and the given cut flag.
bool hasShape(const VectorForm &form, ShapeElement::Kind kind, bool cut)
{
    return std::any_of(form.shapes().begin(), form.shapes().end(),
                       [&](const VectorShape &s) { return s.element.kind == kind && s.cut == cut; });
}

} // namespace

// For every example, the render without a sink is the reference. Cached and uncached renders with
// sinks must match it exactly, and both sinks must hold the same number of shapes, with equal
// paths and cut flags in the same order.
TEST(VectorForm, ShapesChangeNoPixelAndBothPathsHandOverTheSame)
{
    const QStringList examples =
        QDir(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples")).entryList({QStringLiteral("*.json")}, QDir::Files);
    // Without this the loop would pass with no examples at all.
    ASSERT_FALSE(examples.isEmpty());
    for (const QString &file : examples) {
        SCOPED_TRACE(file.toStdString());
        const SealDocument doc = openExample(file);
        const QImage plain = renderWith(doc, false, nullptr);
        VectorForm cachedShapes, plainShapes;
        EXPECT_EQ(renderWith(doc, true, &cachedShapes), plain);
        EXPECT_EQ(renderWith(doc, false, &plainShapes), plain);
        ASSERT_EQ(cachedShapes.shapes().size(), plainShapes.shapes().size());
        ASSERT_FALSE(plainShapes.shapes().empty());
        for (std::size_t i = 0; i < plainShapes.shapes().size(); ++i) {
            // QPainterPath equality compares elements, so the two paths must match element for
            // element, not merely cover the same area.
            EXPECT_EQ(cachedShapes.shapes()[i].area, plainShapes.shapes()[i].area) << "shape " << i;
            EXPECT_EQ(cachedShapes.shapes()[i].cut, plainShapes.shapes()[i].cut);
        }
    }
}

TEST(VectorForm, EachElementArrivesAsItsShape)
{
    // Each openExample call loads a whole document; the design and the pictures come from two
    // identical loads.
    const VectorBuild inverse = buildVectorForm(openExample(QStringLiteral("inverted-row.json")).design,
                                                openExample(QStringLiteral("inverted-row.json")).pictures);
    EXPECT_TRUE(hasShape(inverse.form, ShapeElement::Kind::Band, false));
    EXPECT_TRUE(hasShape(inverse.form, ShapeElement::Kind::RingGlyph, true)) << "inverse letters cut the band";
    EXPECT_TRUE(hasShape(inverse.form, ShapeElement::Kind::Underline, false));
    EXPECT_TRUE(hasShape(inverse.form, ShapeElement::Kind::CentreLine, false));
    EXPECT_TRUE(hasShape(inverse.form, ShapeElement::Kind::Frame, false));
    int curves = 0;
    for (const VectorShape &shape : inverse.form.shapes()) {
        if (shape.element.kind == ShapeElement::Kind::RingGlyph) {
            curves += countCurves(shape.area);
            EXPECT_GT(shape.capHeight, 0.0);
            // In this example row 1 is the inverse row; a glyph's cut flag must equal whether it
            // belongs to that row.
            EXPECT_EQ(shape.cut, shape.element.row == 1) << "only the inverse row's letters are cut out";
        }
    }
    // Over a hundred cubic segments across all glyphs.
    EXPECT_GT(curves, 100) << "letters are their fonts' curves";

    const SealDocument framed =
        openDesign(QStringLiteral(TAMBLOR_SOURCE_DIR "/tests/data/production/frame-and-picture.json"));
    const VectorBuild build = buildVectorForm(framed.design, framed.pictures);
    ASSERT_TRUE(hasShape(build.form, ShapeElement::Kind::CentrePicture, false));
    for (const VectorShape &shape : build.form.shapes()) {
        if (shape.element.kind != ShapeElement::Kind::CentrePicture)
            continue;
        EXPECT_GT(countCurves(shape.area), 10) << "the picture is traced into curves";
        // It lies where its pixels are.
        const QRectF box = shape.area.boundingRect();
        // The traced picture must stay on the 768-pixel sheet, and its box centre must lie within
        // 40 pixels of x = 384, the sheet's middle.
        EXPECT_TRUE(QRectF(0, 0, 768, 768).contains(box));
        EXPECT_NEAR(box.center().x(), 384, 40);
    }
}

// The dot is pixel (3, 4). The block covers columns 10–34 and rows 10–24, with a hole in columns
// 18–25 and rows 14–19. Point (22, 17) lies in the hole and (38, 2) on blank paper. The right edge
// is 35 because column 34's pixel spans up to x = 35. An empty image traces to an empty path.
TEST(VectorForm, TracingKeepsEveryDarkPixel)
{
    QImage bitmap(40, 30, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    bitmap.setPixel(3, 4, qRgb(0, 0, 0)); // a single dot
    for (int y = 10; y < 25; ++y)
        for (int x = 10; x < 35; ++x)
            bitmap.setPixel(x, y, qRgb(0, 0, 0));
    for (int y = 14; y < 20; ++y) // with a hole
        for (int x = 18; x < 26; ++x)
            bitmap.setPixel(x, y, qRgb(255, 255, 255));
    const QPainterPath path = traceDarkPixels(bitmap);
    EXPECT_TRUE(path.contains(QPointF(3.5, 4.5)));
    EXPECT_TRUE(path.contains(QPointF(12, 12)));
    EXPECT_FALSE(path.contains(QPointF(22, 17))) << "the hole stays paper";
    EXPECT_FALSE(path.contains(QPointF(38, 2)));
    EXPECT_NEAR(path.boundingRect().right(), 35, 0.5);
    EXPECT_TRUE(traceDarkPixels(QImage()).isEmpty());
}

TEST(VectorForm, SheetIsSizedMirroredAndCutAsAsked)
{
    // A 40 mm seal drawn at 768 pixels, with a circular outline of radius 380 px and a 10-pixel
    // square dot spanning x 100–110.
    VectorForm form;
    form.imageSize = 768;
    form.sealMm = 40;
    form.outline.addEllipse(QPointF(384, 384), 380, 380);
    QPainterPath dot;
    dot.addRect(100, 384, 10, 10); // left of the centre
    form.ink(dot);

    struct Case {
        const char *name;
        ProductionSettings settings;
        double width;
        double dotX; // the dot's left edge on the sheet, mm
    };
    ProductionSettings mirrored;
    mirrored.mirror = true;
    ProductionSettings a4;
    a4.a4 = true;
    ProductionSettings bare;
    bare.marginMm = 0;
    // Millimetres per pixel: 40 / 768 ≈ 0.0521.
    const double px = 40.0 / 768;
    // Plain: 40 + 2·2 = 44 mm wide, dot at 2 + 5.21 ≈ 7.21. No margin: 40 mm, dot at ≈ 5.21.
    // Mirrored: the dot's right edge at 110 px becomes its left edge, 44 − 2 − 5.73 ≈ 36.27. A4:
    // 210 mm wide, with the seal at (210 − 40) / 2 = 85.
    const Case cases[] = {
        {"plain, 2 mm margin", {}, 44, 2 + 100 * px},
        {"no margin", bare, 40, 100 * px},
        {"mirrored", mirrored, 44, 44 - 2 - 110 * px},
        {"A4", a4, 210, 85 + 100 * px},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProductionSheet sheet = layOutSheet(form, c.settings);
        EXPECT_DOUBLE_EQ(sheet.widthMm, c.width);
        // A single segment holding the dot as its first ink path.
        ASSERT_EQ(sheet.segments.size(), 1u);
        EXPECT_NEAR(sheet.segments[0].inks[0].boundingRect().left(), c.dotX, 1e-9);
        EXPECT_TRUE(sheet.cutContour.isEmpty());
    }

    ProductionSettings cut;
    cut.cutMm = 1.5;
    const ProductionSheet withCut = layOutSheet(form, cut);
    const QRectF contour = withCut.cutContour.boundingRect();
    // The outline grown by 1.5 mm: 2·(19.79 + 1.5) ≈ 42.58 mm wide, centred at 2 mm margin + 20 mm
    // half seal = 22 mm.
    EXPECT_NEAR(contour.width(), 2 * (380 * px + 1.5), 0.01);
    EXPECT_NEAR(contour.center().x(), 22, 0.01);
    EXPECT_EQ(withCut.cutContour.toSubpathPolygons().size(), 1) << "one closed contour";

    ProductionSettings negative;
    negative.negative = true;
    const ProductionSheet ground = layOutSheet(form, negative);
    // 2·(19.79 + 2) ≈ 43.58 mm with the default 2 mm margin.
    EXPECT_NEAR(ground.ground.boundingRect().width(), 2 * (380 * px + 2), 0.01) << "the outline plus the margin";
}
