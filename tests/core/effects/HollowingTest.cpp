// "Испортить": ink pixels whose neighbourhood is all ink turn to paper, leaving a
// rim; the run-length method against the cell-by-cell one.
#include "TestSeal.h"

#include "core/effects/Hollowing.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace tamblor;

using testseal::kWhiteRgb;
using testseal::whiteImage;

// Fills the square with ink at a 70% chance per pixel and checks hollowOut at tolerance 1 pixel by
// pixel: a pixel turns white only when it lies off the one-pixel border and it and its four edge
// neighbours were all ink; every other pixel, the border included, keeps its colour.
TEST(Spoil, ToleranceOneWhitensPixelsWithFourInkNeighbours)
{
    std::mt19937 gen(5);
    std::bernoulli_distribution inkChance(0.7);
    QImage img = whiteImage();
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x)
            img.setPixel(x, y, inkChance(gen) ? qRgb(10, 10, 10) : kWhiteRgb);
    // The rule below reads neighbours from this copy, so hollowOut must decide from the image as
    // it was before any pixel turned white.
    const QImage before = img.copy();
    hollowOut(img, 1);
    const auto ink = [&](int x, int y) { return before.pixel(x, y) != kWhiteRgb; };
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x) {
            const bool inside = x >= 1 && y >= 1 && x <= 766 && y <= 766;
            const bool hollow = inside && ink(x, y) && ink(x - 1, y) && ink(x + 1, y) && ink(x, y - 1) && ink(x, y + 1);
            ASSERT_EQ(img.pixel(x, y), hollow ? kWhiteRgb : before.pixel(x, y)) << x << "," << y;
        }
}

TEST(Spoil, SolidDiscKeepsARim)
{
    QImage image = whiteImage();
    {
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(384, 384), 25, 25); // 50 pixels across
    }
    // At tolerance 3 the disc keeps a rim three pixels thick along each axis and its inside turns
    // to paper.
    hollowOut(image, 3);
    const auto ink = [&](int x, int y) { return image.pixel(x, y) != kWhiteRgb; };
    // Along both axes, from each edge inwards: 3 ink pixels, then paper to the centre.
    const struct {
        int dx, dy;
    } axes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto &a : axes) {
        // Each walk starts 30 pixels from the centre, 5 pixels outside the disc's edge, steps
        // inward to the first ink and counts the ink run until paper.
        int x = 384 - 30 * a.dx, y = 384 - 30 * a.dy;
        while (!ink(x, y)) {
            x += a.dx;
            y += a.dy;
        }
        int rim = 0;
        while (ink(x, y)) {
            ++rim;
            x += a.dx;
            y += a.dy;
        }
        EXPECT_EQ(rim, 3) << a.dx << "," << a.dy;
    }
    // The square 364..404 spans radius 20 about the centre; every pixel within radius 19 must be
    // paper, inside the rim's inner edge near radius 22.
    for (int y = 364; y <= 404; ++y)
        for (int x = 364; x <= 404; ++x) {
            if ((x - 384) * (x - 384) + (y - 384) * (y - 384) <= 19 * 19) {
                ASSERT_FALSE(ink(x, y)) << x << "," << y;
            }
        }
}

TEST(Spoil, SnapshotPaperThreshold)
{
    // The image is 4 pixels across but the snapshot keeps a 768 stride: index 768 + 1 is pixel (1,
    // 1), and index 5 is (5, 0), outside the image.
    QImage image = whiteImage(4);
    const struct {
        QRgb colour;
        bool ink;
    } cases[] = {
        {qRgb(255, 255, 255), false}, {qRgb(240, 255, 255), false}, {qRgb(239, 255, 255), true},
        {qRgb(255, 254, 255), true},  {qRgb(255, 255, 254), true},  {qRgb(0, 0, 0), true},
    };
    // Paper means red of at least 240 with green and blue both 255: red 240 reads as paper, 239 as
    // ink, and 254 in green or blue is already ink.
    for (const auto &c : cases) {
        image.setPixel(1, 1, c.colour);
        const InkMask snap = inkSnapshot(image);
        EXPECT_EQ(snap[768 + 1], c.ink ? 1 : 0) << std::hex << c.colour;
        EXPECT_EQ(snap[0], 0);
        EXPECT_EQ(snap[5], 1) << "outside the image counts as ink";
        EXPECT_EQ(snap[768 * 767 + 767], 1);
    }
}

// The run-length method against the cell-by-cell reference on blotchy random images.
TEST(Spoil, RunLengthMethodEqualsDirectTest)
{
    std::mt19937 gen(123);
    for (int trial = 0; trial < 3; ++trial) {
        // Each trial scatters 400 discs of radius 3..60 centred from -20 to 787, so some are cut
        // by the edges, then punches random holes at 0.2%, 0.4% and 0.6%.
        InkMask snap(768 * 768, 0);
        std::uniform_int_distribution<int> pos(-20, 787), size(3, 60);
        for (int blob = 0; blob < 400; ++blob) {
            const int cx = pos(gen), cy = pos(gen), r = size(gen);
            for (int y = std::max(0, cy - r); y < std::min(768, cy + r); ++y)
                for (int x = std::max(0, cx - r); x < std::min(768, cx + r); ++x)
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                        snap[y * 768 + x] = 1;
        }
        std::bernoulli_distribution hole(0.002 * (trial + 1));
        for (auto &cell : snap)
            if (hole(gen))
                cell = 0;
        for (int r : {0, 1, 2, 3, 4, 6, 9, 12}) {
            // Radius 0 is included; for radii up to 9 the result must hold more than 1000 ones, so
            // the comparison covers real work.
            const InkMask fast = hollowMask(snap, r);
            ASSERT_EQ(fast, hollowMaskDirect(snap, r)) << "trial " << trial << " radius " << r;
            if (r <= 9) {
                EXPECT_GT(std::count(fast.begin(), fast.end(), 1), 1000) << "the case is not trivial";
            }
        }
    }
    // Fine noise: short runs of both kinds everywhere.
    for (const double density : {0.85, 0.97}) {
        InkMask snap(768 * 768);
        std::bernoulli_distribution ink(density);
        for (auto &cell : snap)
            cell = ink(gen) ? 1 : 0;
        for (int r : {0, 1, 2, 3})
            ASSERT_EQ(hollowMask(snap, r), hollowMaskDirect(snap, r)) << "density " << density << " radius " << r;
    }
}

// Each list holds the half-width of a radius-r disc at row offsets 0..r, sqrt(r² − d²) rounded to
// nearest: for r = 3, d = 1 gives 2.83 → 3, d = 2 gives 2.24 → 2 and d = 3 gives 0.
TEST(Spoil, DiscHalfWidths)
{
    EXPECT_EQ(discHalfWidths(1), (std::vector<int>{1, 0}));
    EXPECT_EQ(discHalfWidths(3), (std::vector<int>{3, 3, 2, 0}));
    EXPECT_EQ(discHalfWidths(9), (std::vector<int>{9, 9, 9, 8, 8, 7, 7, 6, 4, 0}));
}
