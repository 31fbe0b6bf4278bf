/*
 * Tests rotation of the work image about the point (384, 384), both through rotateSeal, which
 * records one undo step and reports progress, and through rotateImage, which paints in the colour
 * it is given. A rotated ink pixel also paints the target to its right when its right-hand source
 * neighbour is not white, a neighbour past the last column counting as not white. Whole turns
 * change nothing and return false, and a 100-pixel image ends with no more than two ink pixels.
 */
#include "WorkImageFixture.h"

#include "core/effects/Rotation.h"
#include "core/session/ImageEdits.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

using Rotation = WorkImageFixture;

TEST_F(Rotation, NinetyDegreesMovesRightOfCentreBelowIt)
{
    ink(384 + 10, 384); // x = 10, y = 0; its right neighbour is white
    ASSERT_TRUE(rotateSeal(doc, 90, progress));
    // c = 0, s = 1000: (x, y) -> (-y + 384, x + 384)
    EXPECT_EQ(at(384, 394), kBlack);
    EXPECT_EQ(at(394, 384), kWhite);
    // The right target stays white because the source's right neighbour was paper.
    EXPECT_EQ(at(385, 394), kWhite);
    EXPECT_TRUE(doc.image.undoAvailable);
    // The progress ends with an empty text after the 100% step.
    EXPECT_TRUE(messages.back().isEmpty());
    EXPECT_EQ(messages.front(), QStringLiteral("Поворот печати: 0%"));
    EXPECT_EQ(messages.at(messages.size() - 2), QStringLiteral("Поворот печати: 100%"));
}

TEST_F(Rotation, MinusNinetyIsTwoSeventy)
{
    // Relative to the centre this pixel is (16, −84); a −90° turn sends it to (−84, −16), that is
    // (300, 368).
    ink(400, 300);
    ink(401, 300);
    QImage other = doc.image.workImage.copy();
    rotateImage(doc.image.workImage, -90, kBlack);
    rotateImage(other, 270, kBlack);
    EXPECT_EQ(doc.image.workImage, other);
    // (16, -84) -> X = (-84 * -1000)... s = -1000: X = 0 + (-84) ... check one pixel
    EXPECT_EQ(at(384 - 84, 384 - 16), kBlack);
}

TEST_F(Rotation, HorizontalRunPaintsRightNeighbourAndInkColour)
{
    // Both grey pixels come out in the ink colour passed in, not in their own colour.
    doc.design.inkColour = 0x000000FC; // red ink
    ink(384, 384, 0x00808080);         // grey
    ink(385, 384, 0x00808080);
    rotateImage(doc.image.workImage, 180, doc.design.inkColour);
    // (0,0) -> (384,384), also (385,384); (1,0) -> (383,384), also (384,384)
    EXPECT_EQ(at(384, 384), 0x000000FCu);
    EXPECT_EQ(at(385, 384), 0x000000FCu);
    EXPECT_EQ(at(383, 384), 0x000000FCu);
}

TEST_F(Rotation, WholeTurnsDoNothing)
{
    ink(400, 300, 0x00808080);
    const QImage before = doc.image.workImage.copy();
    for (int degrees : {0, 360, -360}) {
        // Cleared first so that a whole turn is seen not to record an undo step.
        doc.image.undoAvailable = false;
        EXPECT_FALSE(rotateSeal(doc, degrees, progress));
        EXPECT_FALSE(doc.image.undoAvailable);
        EXPECT_FALSE(rotateImage(doc.image.workImage, degrees, kBlack));
        EXPECT_EQ(doc.image.workImage, before);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Rotation, LastColumnPaintsItsRightTarget)
{
    // A pixel in column 767 (x = 383) reads a neighbour past the edge: not white.
    ink(767, 384);
    rotateImage(doc.image.workImage, 180, kBlack);
    // (383, 0) -> (1, 384) and its neighbour (2, 384)
    EXPECT_EQ(at(1, 384), kBlack);
    EXPECT_EQ(at(2, 384), kBlack);
}

TEST_F(Rotation, UndoRestoresPixelsUpTo766)
{
    for (int i = 100; i < 300; ++i)
        ink(i, i / 2 + 50);
    ink(767, 767, 0x00123456);
    const QImage before = doc.image.workImage.copy();
    rotateSeal(doc, 30, progress);
    EXPECT_NE(doc.image.workImage, before);
    ASSERT_TRUE(undo(doc));
    // copy(0, 0, 767, 767) compares rows and columns 0..766 only, leaving pixel (767, 767) out of
    // the check.
    EXPECT_EQ(doc.image.workImage.copy(0, 0, 767, 767), before.copy(0, 0, 767, 767));
    EXPECT_FALSE(doc.image.undoAvailable);
    EXPECT_FALSE(undo(doc)); // one step only
}

TEST_F(Rotation, SmallOpenedImageIsNotFlooded)
{
    // On a 100 × 100 image the single ink pixel may yield itself and its right target, never more.
    doc.image.workImage = QImage(100, 100, QImage::Format_RGB32);
    doc.image.workImage.fill(Qt::white);
    ink(50, 50);
    rotateImage(doc.image.workImage, 45, kBlack);
    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            inked += at(x, y) != kWhite;
    EXPECT_LE(inked, 2);
}

} // namespace
