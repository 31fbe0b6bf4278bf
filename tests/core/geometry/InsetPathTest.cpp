#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/geometry/InsetPath.h"
#include "core/raster/Canvas.h"
#include "core/session/FreshDocument.h"

#include "SealTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tamblor;
using namespace tamblor::testsupport;

namespace {

QPoint sample(const InsetPath &path, int i)
{
    return {path.insetX[static_cast<std::size_t>(i)], path.insetY[static_cast<std::size_t>(i)]};
}

int code(const InsetPath &path, int i)
{
    return path.insetAngle[static_cast<std::size_t>(i)];
}

const std::vector<QPoint> kClockwiseSquare{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}};
const std::vector<QPoint> kCounterClockwiseSquare{{-100, -100}, {-100, 100}, {100, 100}, {100, -100}, {-100, -100}};

} // namespace

TEST(InsetPiece, TopOfTheSquareAtDepthTen)
{
    SealDocument doc = freshDocument();
    setVertices(doc, kClockwiseSquare);
    InsetPath path;
    sampleInsetPiece(doc.design, 1, 10, path);
    ASSERT_EQ(path.insetLast, 300); // 300 steps, both corners included
    for (int r : {0, 1, 2, 150, 299, 300}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(sample(path, r), QPoint(-90 + (r * 180) / 300, -90));
        EXPECT_EQ(code(path, r), 1080);
    }
    EXPECT_DOUBLE_EQ(path.insetLength, 180.0);
}

// Every piece of the square in both directions of travel: mitred corners and the
// direction codes. Travelling counter-clockwise turns every code half a turn.
TEST(InsetContour, SquareInBothDirections)
{
    struct Piece {
        QPoint start, end;
        int code;
    };
    struct Case {
        const char *name;
        std::vector<QPoint> vertices;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"clockwise",
         kClockwiseSquare,
         {{{-90, -90}, {90, -90}, 1080},  // top: outward is up
          {{90, -90}, {90, 90}, 1439},    // right: the steep stand-in line is a quarter degree off
          {{90, 90}, {-90, 90}, 1800},    // bottom
          {{-90, 90}, {-90, -90}, 721}}}, // left
        {"counter-clockwise",
         kCounterClockwiseSquare,
         {{{-90, -90}, {-90, 90}, 1439},
          {{-90, 90}, {90, 90}, 1080},
          {{90, 90}, {90, -90}, 721},
          {{90, -90}, {-90, -90}, 1800}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc = freshDocument();
        setVertices(doc, c.vertices);
        InsetPath path;
        path.insetLength = 99.0; // sampling the contour starts afresh
        sampleInsetContour(doc.design, 10, path);
        ASSERT_EQ(path.count(), 4 * 301);
        EXPECT_DOUBLE_EQ(path.insetLength, 720.0);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k + 1);
            const Piece &piece = c.pieces[static_cast<std::size_t>(k)];
            EXPECT_EQ(sample(path, k * 301), piece.start);
            EXPECT_EQ(sample(path, k * 301 + 300), piece.end);
            EXPECT_EQ(code(path, k * 301), piece.code);
            EXPECT_EQ(code(path, k * 301 + 300), piece.code);
        }
    }
}

TEST(InsetContour, LiftedAndEmptyPiecesAddNothing)
{
    SealDocument doc = freshDocument();
    setVertices(doc, {{-100, -100}, {100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}});
    doc.design.vertexFlags(5) = 1; // the piece from vertex 4 to vertex 5 is a lift of the pen
    InsetPath path;
    sampleInsetContour(doc.design, 10, path);
    // Pieces 1, 3 and 5 are sampled; piece 2 has zero length, piece 4 is not drawn.
    EXPECT_EQ(path.count(), 3 * 301);
}

TEST(InsetContour, LongPathsGrowTheStorage)
{
    // A zig-zag broken line on a large image: far more than 40001 samples.
    SealDocument doc = freshDocument();
    std::vector<QPoint> zigzag;
    for (int i = 0; i < 31; ++i)
        zigzag.emplace_back(i % 2 == 0 ? -1000 : 1000, -900 + i * 60);
    setVertices(doc, zigzag);
    InsetPath path;
    sampleInsetContour(doc.design, 20, path);
    int expected = 0;
    for (int k = 1; k < 31; ++k) {
        const double dx = zigzag[static_cast<std::size_t>(k)].x() - zigzag[static_cast<std::size_t>(k - 1)].x();
        const double dy = zigzag[static_cast<std::size_t>(k)].y() - zigzag[static_cast<std::size_t>(k - 1)].y();
        expected += static_cast<int>(std::lround(1.5 * std::hypot(dx, dy))) + 1;
    }
    EXPECT_GT(expected, InsetPath::kInitialCapacity);
    EXPECT_EQ(path.count(), expected);
    EXPECT_GE(static_cast<int>(path.insetX.size()), path.count());
}

TEST(InsetContour, ReversalKeepsCoordinatesBounded)
{
    // A broken line that doubles back on itself has parallel neighbours whose
    // mitre lies very far away; the samples stay finite and bounded.
    SealDocument doc = freshDocument();
    setVertices(doc, {{-200, -100}, {200, -100}, {-200, -100}});
    InsetPath path;
    sampleInsetContour(doc.design, 10, path);
    ASSERT_GT(path.count(), 0);
    for (int i = 0; i < path.count(); ++i) {
        ASSERT_LE(std::abs(path.insetX[static_cast<std::size_t>(i)]), kFarCoordinate);
        ASSERT_LE(std::abs(path.insetY[static_cast<std::size_t>(i)]), kFarCoordinate);
    }
}

TEST(InsetGeometry, NormalsLinesAndIntersections)
{
    EXPECT_EQ(pieceNormal(-100, -100, 100, -100, 10), QPoint(0, -10));
    EXPECT_EQ(pieceNormal(100, -100, 100, 100, 10), QPoint(10, 0));
    EXPECT_EQ(pieceNormal(0, -100, 100, 0, 10), QPoint(7, -7));
    EXPECT_EQ(pieceNormal(100, 0, 0, 100, 10), QPoint(7, 7));

    const SlopeLine vertical = lineThrough(5, 0, 5, 10); // steep stand-in: slope 10 / 0.5
    EXPECT_FLOAT_EQ(vertical.k, 20.0f);
    EXPECT_FLOAT_EQ(vertical.m, -100.0f);
    const SlopeLine third = lineThrough(0, 0, 3, 1);
    EXPECT_EQ(third.k, static_cast<float>(1.0 / 3.0)); // held in single precision

    // The stand-in for x = 5 meets y = -90 at x = 0.5, which rounds to the even 0.
    EXPECT_EQ(intersectLines({0.0f, -90.0f}, vertical), QPoint(0, -90));
    EXPECT_EQ(intersectLines({0.0f, -90.0f}, {0.0f, -80.0f}), QPoint(-1000000, -80)); // parallel
    EXPECT_EQ(intersectLines({1.0f, 5.0f}, {1.0f, 5.0f}), QPoint(0, 5));              // one line
    EXPECT_EQ(intersectLines({0.0f, 1.0e9f}, {0.0f, -1.0e9f}), QPoint(kFarCoordinate, -kFarCoordinate));
}

TEST(RoundInset, CircleOfRadius367AtDepth60)
{
    SealDocument doc = freshDocument(); // the default circle, 367 pixels
    InsetPath path;
    path.insetLast = 17;
    sampleRoundInset(doc.design, 60, path);
    ASSERT_EQ(path.insetLast, 1256);
    EXPECT_EQ(sample(path, 0), QPoint(0, 307));
    EXPECT_EQ(code(path, 0), 360);
    int top = 314; // becomes the sample nearest the top: above the centre, closest to x = 0
    for (int i = 0; i <= path.insetLast; ++i) {
        const QPoint p = sample(path, i);
        ASSERT_NEAR(std::hypot(p.x(), p.y()), 307.0, 0.75) << i;
        if (p.y() < 0 && std::abs(p.x()) < std::abs(sample(path, top).x()))
            top = i;
    }
    EXPECT_NEAR(code(path, top), 1080, 2);
    EXPECT_LT(sample(path, 314).x(), -300); // clockwise on screen: the left side comes first
    EXPECT_NEAR(path.insetLength, 2 * M_PI * 307 * 1256 * 0.005 / (2 * M_PI), 0.5);
    EXPECT_EQ(code(path, 1256), 1799); // not reduced into one turn
}

TEST(RoundInset, EllipseShrinksBothSemiAxes)
{
    SealDocument doc = freshDocument();
    doc.design.radiusXPx = 367;
    doc.design.radiusYPx = 250;
    InsetPath path;
    sampleRoundInset(doc.design, 50, path);
    ASSERT_EQ(path.insetLast, 1256);
    for (int i = 0; i <= path.insetLast; i += 7) {
        const QPoint p = sample(path, i);
        const double r = std::hypot(p.x() / 317.0, p.y() / 200.0);
        ASSERT_NEAR(r, 1.0, 0.006) << i;
    }
}

TEST(CornerStar, FacesAwayFromTheCentre)
{
    struct Case {
        int x, y, angle;
    };
    const Case cases[] = {
        {90, -90, 1260},                                   // up and right
        {-90, -90, 1620},                                  // up and left: 180 after reduction
        {90, 90, 900},    {-90, 90, 1980}, {0, -50, 1438}, // straight up, the steep stand-in a little off
        {0, 50, 722},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cornerAngle(c.x, c.y), c.angle) << c.x << "," << c.y;
}

namespace {

struct BandFixture : ::testing::Test {
    void SetUp() override
    {
        doc.image.workImage = QImage(doc.design.imageSize, doc.design.imageSize, QImage::Format_RGB32);
        doc.image.workImage.fill(Qt::white);
    }
    WinColour at(int x, int y) const
    {
        const int c = doc.design.imageSize / 2;
        return fromQRgb(doc.image.workImage.pixel(c + x, c + y));
    }
    SealDocument doc = freshDocument();
    InsetPath path;
};

} // namespace

TEST_F(BandFixture, RoundBandIsARingOfInk)
{
    Canvas canvas(doc.image.workImage);
    doc.design.ringInset = 10;
    doc.image.workImage.fill(Qt::black); // everything inside the inner edge is whitened
    drawBand(doc.design, canvas, doc.design.ringInset, 0, path);
    EXPECT_EQ(doc.design.ringInset, 10);
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(0, -350), kWhite);
    EXPECT_EQ(at(0, -357), kBlack); // the pen outline alone
    EXPECT_EQ(at(0, -365), kBlack); // outside the band: untouched
    EXPECT_EQ(path.insetLast, -1);  // a round band does not sample

    SetUp();
    drawBand(doc.design, canvas, doc.design.ringInset, 20, path);
    EXPECT_EQ(doc.design.ringInset, 10);
    for (int y : {-356, -350, -340})
        EXPECT_EQ(at(0, y), kBlack) << y;
    EXPECT_EQ(at(0, -330), kWhite);
    EXPECT_EQ(at(0, -365), kWhite);
    EXPECT_EQ(at(345, 0), kBlack);
    EXPECT_EQ(canvas.brushColour(), doc.design.inkColour);
}

TEST_F(BandFixture, SegmentedBandFollowsTheMitredPath)
{
    setVertices(doc, {{-300, -300}, {300, -300}, {300, 300}, {-300, 300}, {-300, -300}});
    Canvas canvas(doc.image.workImage);
    doc.design.ringInset = 10;
    drawBand(doc.design, canvas, doc.design.ringInset, 0, path);
    EXPECT_EQ(doc.design.ringInset, 10);
    EXPECT_EQ(at(0, -290), kBlack); // a one-pixel line along the inset path
    EXPECT_EQ(at(0, -289), kWhite);
    EXPECT_EQ(at(0, -291), kWhite);
    EXPECT_EQ(at(290, 0), kBlack);

    drawBand(doc.design, canvas, doc.design.ringInset, 20, path);
    EXPECT_EQ(doc.design.ringInset, 10);
    for (int y : {-290, -280, -271})
        EXPECT_EQ(at(0, y), kBlack) << y;
    EXPECT_EQ(at(0, -268), kWhite);
    EXPECT_EQ(at(-280, 280), kBlack); // the corner is filled
    EXPECT_EQ(at(0, 0), kWhite);
    // The path now holds the inner edge.
    EXPECT_EQ(sample(path, 0), QPoint(-270, -270));
    EXPECT_EQ(path.count(), 4 * 901);
}
