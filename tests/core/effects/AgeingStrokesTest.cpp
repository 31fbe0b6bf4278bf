// The ageing strokes: where their ends fall, the order of their draws, the smear
// along a line, and what "Размазать" and "Неточно" do to a seal.
#include "TestSeal.h"

#include "core/document/SealDocument.h"
#include "core/effects/AgeingStrokes.h"
#include "core/raster/Canvas.h"
#include "core/session/ImageEdits.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace tamblor;

namespace {

using testseal::kWhiteRgb;
using testseal::whiteImage;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

int countNonWhite(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != kWhiteRgb;
    return n;
}

// The strokes of a new document: its default circle contour, no direction,
// 300 lines, tolerance 3.
StrokeRun defaultRun()
{
    static const SealDocument defaults = freshDocument();
    return strokeRunOf(defaults);
}

// The next stroke of a document's own run, drawn from its generator.
Stroke nextStrokeOf(SealDocument &doc)
{
    return nextStroke(strokeRunOf(doc), doc.image.workImage.size(), doc.session.random);
}

struct SealFixture : ::testing::Test {
    QImage image = whiteImage();
    Random random;
    StrokeRun run = defaultRun();
    SealFixture()
    {
        random.seed(20240611);
        testseal::drawTestSeal(image, 0x00802010);
    }
};

} // namespace

// Mean stroke end relative to the centre over many strokes, per direction.
TEST(Strokes, EndsGatherInTheChosenDirection)
{
    const struct {
        int dx, dy;
    } cases[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
    for (const auto &c : cases) {
        SealDocument doc = freshDocument(); // default circle contour of radius 367 px
        doc.session.random.seed(7);
        setSmudgeDirection(doc, {c.dx, c.dy});
        double sumX = 0, sumY = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const Stroke s = nextStrokeOf(doc);
            sumX += s.x1 + s.x2 - 768;
            sumY += s.y1 + s.y2 - 768;
        }
        const double meanX = sumX / (2 * n), meanY = sumY / (2 * n);
        // The best of three points on the circle lies well out on that side
        // (less so when two axes compete); no preference leaves the mean near 0.
        const auto check = [&](int d, double mean, const char *axis) {
            if (d == 0)
                EXPECT_LT(std::abs(mean), 20) << axis << " for " << c.dx << "," << c.dy;
            else
                EXPECT_GT(mean * d, c.dx && c.dy ? 80 : 150) << axis << " for " << c.dx << "," << c.dy;
        };
        check(c.dx, meanX, "x");
        check(c.dy, meanY, "y");
    }
}

// The draws come in a fixed order: a, b, two rivals for a, two for b, ka, kb.
TEST(Strokes, DrawOrderIsFixed)
{
    SealDocument doc = freshDocument();
    doc.session.random.seed(99);
    setSmudgeDirection(doc, {1, -1});
    Random replay;
    replay.seed(99);
    for (int k = 0; k < 50; ++k) {
        const int n = doc.design.pathLast + 1;
        int a = replay.below(n), b = replay.below(n);
        const auto favour = [&](int cur, int c) {
            if (doc.design.pathX[c] > doc.design.pathX[cur])
                cur = c;
            if (doc.design.pathY[c] < doc.design.pathY[cur])
                cur = c;
            return cur;
        };
        a = favour(a, replay.below(n));
        a = favour(a, replay.below(n));
        b = favour(b, replay.below(n));
        b = favour(b, replay.below(n));
        const int ka = replay.below(100) + 50, kb = replay.below(100) + 50;
        const Stroke s = nextStrokeOf(doc);
        EXPECT_EQ(s.x1, 384 + doc.design.pathX[a] * ka / 100);
        EXPECT_EQ(s.y1, 384 + doc.design.pathY[a] * ka / 100);
        EXPECT_EQ(s.x2, 384 + doc.design.pathX[b] * kb / 100);
        EXPECT_EQ(s.y2, 384 + doc.design.pathY[b] * kb / 100);
    }
}

TEST(Strokes, EmptyPathUsesPointZero)
{
    SealDocument doc = freshDocument();
    doc.design.pathLast = -1;
    doc.design.pathX[0] = 100;
    doc.design.pathY[0] = -40;
    for (int k = 0; k < 20; ++k) {
        // Both ends on the ray of point 0, at 50..149 % of its distance.
        const Stroke s = nextStrokeOf(doc);
        for (const auto &[x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            const int ka = x - 384;
            EXPECT_GE(ka, 50);
            EXPECT_LE(ka, 149);
            EXPECT_EQ(y - 384, -40 * ka / 100);
        }
    }
}

// ---- smearLine ---------------------------------------------------------------------

// Expected walks of the integer line algorithm from (0, 0) to (10, 4).
TEST(SmearLine, FollowsBresenhamAndDragsTowardsIncreasingCoordinate)
{
    const int walk[11] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4};
    for (const bool steep : {false, true}) {
        QImage image = whiteImage();
        const auto at = [&](int i) { return steep ? QPoint(100 + walk[i], 200 + i) : QPoint(100 + i, 200 + walk[i]); };
        image.setPixel(at(0), kRed);
        image.setPixel(at(5), kBlue);
        // Given from the far end: the walk still starts at the near end.
        const QPoint far = at(10), near = at(0);
        smearLine(image, 4, far.x(), far.y(), near.x(), near.y());
        for (int i = 0; i <= 10; ++i) {
            const QRgb expected = i <= 3 ? kRed : (i >= 5 && i <= 8 ? kBlue : kWhiteRgb);
            EXPECT_EQ(image.pixel(at(i)), expected) << "steep " << steep << " step " << i;
        }
        EXPECT_EQ(countNonWhite(image), 8);
    }
}

TEST(SmearLine, EndsAreLimitedToTheImage)
{
    QImage image = whiteImage();
    image.setPixel(0, 100, kRed);
    image.setPixel(767, 300, kBlue);
    smearLine(image, 3, 900, 100, -50, 100);  // becomes 0..767 along row 100
    smearLine(image, 3, 767, -20, 767, 1000); // column 767 from 0 to 767
    EXPECT_EQ(image.pixel(1, 100), kRed);
    EXPECT_EQ(image.pixel(2, 100), kRed);
    EXPECT_EQ(image.pixel(3, 100), kWhiteRgb);
    EXPECT_EQ(image.pixel(767, 301), kBlue);
    EXPECT_EQ(image.pixel(767, 302), kBlue);
    EXPECT_EQ(countNonWhite(image), 6);

    QImage small = whiteImage(300); // never written past its edge
    small.setPixel(299, 10, kRed);
    smearLine(small, 5, 299, 0, 299, 767);
    EXPECT_EQ(small.pixel(299, 14), kRed);
    EXPECT_EQ(small.pixel(299, 15), kWhiteRgb);
}

// ---- "Размазать" and "Неточно" -----------------------------------------------

TEST_F(SealFixture, ToleranceOneSmearChangesNothing)
{
    run.tolerance = 1;
    const QImage before = image.copy();
    smearStrokes(image, run, random);
    EXPECT_EQ(image, before);
}

TEST_F(SealFixture, SmearOnlyAddsInk)
{
    const QImage before = image.copy();
    const int inkBefore = countNonWhite(before);
    smearStrokes(image, run, random);
    EXPECT_GT(countNonWhite(image), inkBefore);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x) {
            if (before.pixel(x, y) != kWhiteRgb) {
                ASSERT_EQ(image.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
}

TEST(Inexact, WhiteImageStaysWhite)
{
    QImage image = whiteImage();
    Random random;
    scratchStrokes(image, defaultRun(), random);
    EXPECT_EQ(countNonWhite(image), 0);
}

TEST(Inexact, ScratchesOnlyWhiteLines)
{
    QImage image = whiteImage();
    image.fill(Qt::black);
    StrokeRun run = defaultRun();
    run.lines = 20;
    Random random;
    scratchStrokes(image, run, random);
    int white = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == kWhiteRgb || p == qRgb(0, 0, 0));
            white += p == kWhiteRgb;
        }
    EXPECT_GT(white, 20 * 100); // strokes reach across the seal
}
