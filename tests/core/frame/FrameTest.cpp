// The frame band: thickness and ringInset, the side of the contour, the repeat
// of the picture, mitred corners and the pieces that are not drawn.
#include "FrameTestSupport.h"
#include "LanguageScope.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/document/BuildFigures.h"
#include "core/frame/Frame.h"
#include "core/session/CreateSeal.h"
#include "core/geometry/Contour.h"
#include "core/raster/Canvas.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tamblor;
using namespace tamblor::frametest;

namespace {

class FrameBand : public ::testing::Test {
protected:
    void SetUp() override
    {
        setDecimalSeparator(QLatin1Char(','));
        doc.pictures.framePicture = filledPicture(8, 8, kDark);
        doc.image.workImage.fill(Qt::white);
    }

    void draw()
    {
        Canvas canvas(doc.image.workImage);
        canvas.setPenColour(kBlack);
        canvas.setBrushColour(kBlack);
        // The figures start from the design's, as a build's do, and are stored back
        // into it as the session stores them.
        const LanguageScope language(english);
        BuildFigures figures;
        figures.ringInset = doc.design.ringInset;
        buildFrame(doc.design, doc.pictures, canvas, doc.design.imageSize, figures,
                   Progress([this](const QString &t) { messages << t; }));
        recordBuild(doc.design, figures);
    }

    bool ink(int x, int y) const { return inkAt(doc.image.workImage, x, y); }

    // Any ink within radius pixels of (x, y).
    bool inkNear(int x, int y, int radius) const
    {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (ink(x + dx, y + dy))
                    return true;
        return false;
    }

    void useSquare(const std::vector<QPoint> &points)
    {
        setVertices(doc, points);
        doc.design.pathShape = ShapeRectangle;
    }

    SealDocument doc = freshDocument();
    QStringList messages;
    bool english = false;
};

const std::vector<QPoint> kSquare{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}};

} // namespace

// Default circle of radius 367: the band 19 pixels deep inside, outside, or none.
TEST_F(FrameBand, ThicknessSideAndRingInsetOnTheDefaultCircle)
{
    struct Case {
        const char *thickness;
        bool convex;
        int frameW;
        int ringInset;
        bool inkInside;
        bool inkOutside;
    };
    const Case cases[] = {
        {"1", false, 19, 19, true, false},
        {"1", true, 19, 0, false, true},
        {"0", false, 0, 0, false, false},
        {"0,02", false, 0, 0, false, false}, // rounds to 0 pixels
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.thickness) + (c.convex ? " outside" : " inside"));
        doc.image.workImage.fill(Qt::white);
        doc.design.ringInset = 77;
        doc.design.settings.frameThicknessText = QString::fromLatin1(c.thickness);
        doc.design.settings.frameConvex = c.convex;
        EXPECT_EQ(frameWidthPx(doc.design, doc.design.imageSize), c.frameW);
        draw();
        EXPECT_EQ(doc.design.ringInset, c.ringInset);
        // Bottom, left, top and right of the circle, 10 pixels in and out.
        for (const QPoint &dirn : {QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0)}) {
            EXPECT_EQ(ink(dirn.x() * 357, dirn.y() * 357), c.inkInside);
            EXPECT_EQ(ink(dirn.x() * 377, dirn.y() * 377), c.inkOutside);
        }
        EXPECT_FALSE(ink(0, 340)); // deeper than the band
        if (c.frameW == 0) {
            EXPECT_EQ(inkCount(doc.image.workImage), 0);
        }
    }
}

TEST_F(FrameBand, ProgressRunsFromZeroToHundredInEitherLanguage)
{
    draw();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), QStringLiteral("Создание рамки: 0%"));
    EXPECT_EQ(messages.last(), QStringLiteral("Создание рамки: 100%"));
    messages.clear();
    english = true;
    draw();
    EXPECT_EQ(messages.first(), QStringLiteral("Making of frame: 0%"));
}

TEST_F(FrameBand, UnreadableThicknessStopsWithTheConversionError)
{
    doc.design.settings.frameThicknessText = QStringLiteral("1,5мм");
    try {
        draw();
        FAIL() << "no error";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1,5мм' is not a valid floating point value"));
    }
    EXPECT_EQ(inkCount(doc.image.workImage), 0);
}

// Outside the contour the picture is upside down: its top row, at the contour
// inside, lies at the far edge of an outside band.
TEST_F(FrameBand, PictureTurnsUpsideDownOutside)
{
    QImage picture = filledPicture(4, 8, kLight);
    for (int x = 0; x < 4; ++x)
        picture.setPixel(x, 0, kDark);
    doc.pictures.framePicture = picture;
    buildRoundContour(doc.design, 50.0, 50.0); // radius 291, room for a band outside
    ASSERT_EQ(doc.design.radiusXPx, 291);

    draw();
    EXPECT_TRUE(ink(0, 290));
    EXPECT_FALSE(ink(0, 281));

    doc.image.workImage.fill(Qt::white);
    doc.design.settings.frameConvex = true;
    draw();
    EXPECT_FALSE(ink(0, 295));
    EXPECT_TRUE(ink(0, 309));
}

TEST(RepeatLength, ThreeWaysOfSharingThePictures)
{
    struct Case {
        int count;
        long long a, b;
        int n;
        int period;
    };
    const Case cases[] = {
        {10, 1, 1, 1440, 110},     // round: 13 repeats round the circle
        {10, 300, 300, 300, 50},   // piece on its own: 6 repeats
        {10, 300, 3000, 300, 300}, // shared by length: q = 0, one repeat over the piece
        {40, 300, 1800, 300, 75},  // shared by length: 4 repeats
        {10, 4, 4, 6, 1},          // more repeats than steps: at least 1
        {1000, 1, 1, 1257, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(repeatLength(c.count, c.a, c.b, c.n), c.period);
    }
}

// Ten pictures on the circle: a repeat of 110 steps, 13 whole ones and a last
// one of 10 steps. Only the picture's first column is dark, so ink appears at
// the first step of every repeat.
TEST_F(FrameBand, TenPicturesRepeatEvery110StepsRoundTheCircle)
{
    QImage picture = filledPicture(110, 4, kLight);
    for (int y = 0; y < 4; ++y)
        picture.setPixel(0, y, kDark);
    doc.pictures.framePicture = picture;
    draw();
    const auto inner = [&](int i) {
        const double scale = 357.0 / 367.0;
        return QPoint(roundi(doc.design.pathX[std::size_t(i)] * scale),
                      roundi(doc.design.pathY[std::size_t(i)] * scale));
    };
    for (int i : {0, 110, 220, 1320, 1430}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(inkNear(inner(i).x(), inner(i).y(), 1));
    }
    for (int i : {55, 165, 1375, 1436}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(inkNear(inner(i).x(), inner(i).y(), 2));
    }
}

// Every step of an ellipse, the closing one from the last point back to the
// first included, lies on the side of the contour the band belongs to.
TEST_F(FrameBand, EllipseBandStaysOnItsSideIncludingTheClosingStep)
{
    buildRoundContour(doc.design, 63.0, 40.0);
    doc.design.pathShape = ShapeEllipse;
    const double rx = doc.design.radiusXPx, ry = doc.design.radiusYPx;
    ASSERT_GT(doc.design.pathLast, 1000);
    const auto ellipseValue = [](int x, int y, double a, double b) { return (x * x) / (a * a) + (y * y) / (b * b); };

    for (const bool convex : {false, true}) {
        SCOPED_TRACE(convex ? "outside" : "inside");
        doc.image.workImage.fill(Qt::white);
        doc.design.settings.frameConvex = convex;
        draw();
        const QImage &image = doc.image.workImage;
        int wrongSide = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int px = x - 384, py = y - 384;
                if (!inkAt(image, px, py))
                    continue;
                const bool outside =
                    convex ? ellipseValue(px, py, rx - 2, ry - 2) < 1.0 : ellipseValue(px, py, rx + 2, ry + 2) > 1.0;
                wrongSide += outside;
            }
        EXPECT_EQ(wrongSide, 0);
        // The closing step is at the bottom, just right of the first point.
        EXPECT_TRUE(ink(0, convex ? int(ry) + 8 : int(ry) - 8));
        EXPECT_TRUE(ink(1, convex ? int(ry) + 8 : int(ry) - 8));
    }
}

// The band's inner edge is mitred at the corners of a square; a piece that is
// not drawn gets no band but still shapes the mitre of its neighbours.
TEST_F(FrameBand, UndrawnPieceStillShapesTheMitreOfItsNeighbours)
{
    useSquare(kSquare);
    doc.design.vertexFlags(3) = 1; // the right side, vertex 2 to vertex 3, is not drawn

    draw();
    EXPECT_EQ(doc.design.ringInset, 19);
    EXPECT_TRUE(ink(0, -92));   // top band
    EXPECT_TRUE(ink(-92, 0));   // left band
    EXPECT_TRUE(ink(88, -92));  // top band, inside the mitre towards the right side
    EXPECT_FALSE(ink(95, -92)); // beyond the mitre: the right side's own band
    EXPECT_FALSE(ink(92, 0));   // the right side has no band
    EXPECT_TRUE(ink(-95, -92)); // the drawn corner top-left: both bands meet

    // Without "Равномерность" the top band is a plain strip up to the corner.
    doc.image.workImage.fill(Qt::white);
    doc.design.settings.frameEven = false;
    draw();
    EXPECT_TRUE(ink(95, -92));
    EXPECT_FALSE(ink(92, 0));
}

TEST_F(FrameBand, SquareBandOutsideHasMitredCorners)
{
    useSquare(kSquare);
    doc.design.settings.frameConvex = true;
    draw();
    EXPECT_EQ(doc.design.ringInset, 0);
    EXPECT_TRUE(ink(0, -110));
    EXPECT_TRUE(ink(110, 110)); // the corner is filled out to the mitre
    EXPECT_FALSE(ink(0, -90));
    // The scratch vertices hold the neighbours across the closing corner.
    EXPECT_EQ(QPoint(doc.design.vertexX(0), doc.design.vertexY(0)), QPoint(-100, 100));
    EXPECT_EQ(QPoint(doc.design.vertexX(6), doc.design.vertexY(6)), QPoint(100, -100));
}
