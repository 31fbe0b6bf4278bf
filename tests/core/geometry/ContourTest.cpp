// The contours the shape tools build: the default circle, round contours,
// regular polygons, sampled sides and the rectangle.
#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/session/FreshDocument.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tamblor;

TEST(DefaultContour, CircleOf63ModelUnits)
{
    SealDocument doc = freshDocument();
    EXPECT_DOUBLE_EQ(doc.design.modelScale, 768.0 / 132.0);
    EXPECT_EQ(doc.design.pathLast, 1439);
    EXPECT_EQ(doc.design.radiusXPx, 367);
    EXPECT_EQ(doc.design.radiusYPx, 367);
    EXPECT_TRUE(doc.design.contourRound);
    EXPECT_EQ(doc.design.pathShape, ShapeCircle);
    EXPECT_EQ(doc.design.shapeType, ShapeNone);
    EXPECT_EQ(doc.design.pathX[0], 0);
    EXPECT_EQ(doc.design.pathY[0], 367);
    // On a y-down screen, samples 0, 360, 720 and 1080 fall at the bottom, left, top and right of
    // the circle.
    EXPECT_EQ(doc.design.pathX[360], -367);
    EXPECT_EQ(doc.design.pathY[360], 0);
    EXPECT_EQ(doc.design.pathX[720], 0);
    EXPECT_EQ(doc.design.pathY[720], -367);
    EXPECT_EQ(doc.design.pathX[1080], 367);
    // The direction codes count down by one per sample and wrap within 0..1439, so sample 1
    // carries 1439 and sample 720 carries 720.
    EXPECT_EQ(doc.design.pathAngle[0], 0);
    EXPECT_EQ(doc.design.pathAngle[1], 1439);
    EXPECT_EQ(doc.design.pathAngle[720], 720);
}

TEST(RoundContour, CircleAgainstEllipse)
{
    SealDocument doc = freshDocument();
    // A height of 62.9 units rounds to 366 pixels, so the contour is an ellipse: it gets 1257
    // samples and a first code of 1350 instead of the circle's 1440 and 0.
    buildRoundContour(doc.design, 63, 62.9);
    EXPECT_EQ(doc.design.pathLast, 1256);
    EXPECT_EQ(doc.design.pathAngle[0], 1350);
    EXPECT_EQ(doc.design.pathX[0], 0);
    EXPECT_EQ(doc.design.radiusYPx, 366);
    // A negative first size still yields the 1440-sample circle of radius 367.
    buildRoundContour(doc.design, -63, 63);
    EXPECT_EQ(doc.design.pathLast, 1439);
    EXPECT_EQ(doc.design.radiusXPx, 367);
    buildRoundContour(doc.design, 63, 5); // flat: short steps near the long axis ends yield no point
    EXPECT_LT(doc.design.pathLast, 1256);
    EXPECT_GT(doc.design.pathLast, 100);
}

TEST(RegularPolygon, TriangleAndDiamond)
{
    SealDocument doc = freshDocument();
    // A triangle of 60 units, about 349 pixels, has its vertices from index 1 and a fourth vertex
    // that repeats the first to close it.
    buildRegularPolygon(doc.design, 3, 60, 60, nullptr);
    ASSERT_EQ(doc.design.vertexCount, 4);
    EXPECT_EQ(doc.design.vertexX(1), 0);
    EXPECT_EQ(doc.design.vertexY(1), -349);
    EXPECT_EQ(doc.design.vertexY(2), doc.design.vertexY(3));
    EXPECT_GT(doc.design.vertexX(2), 0);
    EXPECT_LT(doc.design.vertexX(3), 0);
    EXPECT_EQ(doc.design.vertexX(4), 0);
    EXPECT_EQ(doc.design.vertexY(4), -349);

    // The square stands on a corner: 5 vertices, the last repeating the top.
    buildRegularPolygon(doc.design, 4, 60, 60, nullptr);
    ASSERT_EQ(doc.design.vertexCount, 5);
    // top, right, bottom, left, top
    EXPECT_EQ(doc.design.vertexX(2), 349);
    EXPECT_EQ(doc.design.vertexY(2), 0);
    EXPECT_EQ(doc.design.vertexX(3), 0);
    EXPECT_EQ(doc.design.vertexY(3), 349);
    EXPECT_EQ(doc.design.vertexX(4), -349);
    EXPECT_EQ(doc.design.vertexY(5), -349);
}

TEST(SampledSide, PieceThroughCentre)
{
    SealDocument doc = freshDocument();
    // A pathLast of -1 marks an empty path, so sampleSide writes from index 0.
    doc.design.pathLast = -1;
    ASSERT_TRUE(sampleSide(doc.design, 0, 0, 100, 0));
    // A 100-pixel side gets 1.5 samples per pixel plus its end, 151 in all; x at step k is
    // k·100/150 with the fraction dropped, so k = 4 gives 2.
    ASSERT_EQ(doc.design.pathLast, 150);
    const int expectX[] = {0, 0, 1, 2, 2, 3};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(doc.design.pathX[static_cast<std::size_t>(k)], expectX[k]);
        EXPECT_EQ(doc.design.pathY[static_cast<std::size_t>(k)], 0);
        EXPECT_EQ(doc.design.pathAngle[static_cast<std::size_t>(k)], 0);
    }
    EXPECT_EQ(doc.design.pathX[150], 100);
    // Sampling a side marks the contour as not round.
    EXPECT_FALSE(doc.design.contourRound);
}

TEST(SampledSide, DirectionCodesOfTheFoot)
{
    struct Case {
        int x1, y1, x2, y2, code;
    };
    // Foot below the centre (0, +100): a = 360 -> code 1440 - ... (1800 - 360) mod 1440 = 0
    // Foot above (0, -100): a = 1440 - 360 = 1080 -> (1800 - 1080) = 720
    // Foot right (100, 0): a = 0 -> 1800 mod 1440 = 360
    // Foot left (-100, 0): a = 720 -> 1080
    const Case cases[] = {
        {-50, 100, 50, 100, 0},
        {50, -100, -50, -100, 720},
        {100, 50, 100, -50, 360},
        {-100, -50, -100, 50, 1080},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh document so no earlier samples remain.
        SealDocument doc = freshDocument();
        doc.design.pathLast = -1;
        ASSERT_TRUE(sampleSide(doc.design, c.x1, c.y1, c.x2, c.y2));
        EXPECT_EQ(doc.design.pathAngle[0], c.code) << c.x1 << "," << c.y1;
    }
}

TEST(SampledSide, ZeroLengthAddsNothingAndFullPathRefuses)
{
    SealDocument doc = freshDocument();
    doc.design.pathLast = -1;
    // A zero-length side succeeds yet adds no sample.
    EXPECT_TRUE(sampleSide(doc.design, 5, 5, 5, 5));
    EXPECT_EQ(doc.design.pathLast, -1);
    // With 100 slots left, a 1000-pixel side needing about 1501 samples is refused and pathLast is
    // left as it was.
    doc.design.pathLast = kPathCapacity - 100;
    EXPECT_FALSE(sampleSide(doc.design, 0, 0, 1000, 0));
    EXPECT_EQ(doc.design.pathLast, kPathCapacity - 100);
}

TEST(Rectangle, DirectionOfTravel)
{
    // Corner (100, 50): (100,50) -> (-100,50) -> (-100,-50): leftward along the bottom,
    // clockwise on screen (y down). Corner (100, -50): rightward... counter-clockwise.
    auto signedArea = [](const SealDocument &d) {
        // The shoelace sum over vertices 1 to vertexCount, closing vertex included, is positive
        // for clockwise travel on a y-down screen.
        long long area = 0;
        for (int k = 1; k < d.design.vertexCount; ++k)
            area += static_cast<long long>(d.design.vertexX(k)) * d.design.vertexY(k + 1) -
                    static_cast<long long>(d.design.vertexX(k + 1)) * d.design.vertexY(k);
        return area;
    };
    SealDocument doc = freshDocument();
    buildRectangle(doc.design, 100, 50);
    EXPECT_EQ(doc.design.vertexCount, 5);
    EXPECT_GT(signedArea(doc), 0); // clockwise on a y-down screen
    buildRectangle(doc.design, 100, -50);
    EXPECT_LT(signedArea(doc), 0);
    ASSERT_TRUE(sampleVertexList(doc.design));
    // Sides of 200 and 100 pixels take 301 and 151 samples each, so the last index is 903.
    EXPECT_EQ(doc.design.pathLast, 301 + 151 + 301 + 151 - 1); // four pieces, shared corners repeated
}
