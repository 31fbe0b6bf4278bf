/*
 * Tests for turning the working image and the seal, for the shrunken and zoomed preview, for
 * building the seal and for the progress texts. Fixture gives each test a fresh document whose
 * working image is a white 768 x 768 RGB32 picture, and a Progress that keeps every text it is
 * sent. ink and at write and read single pixels through Canvas. Rotation checks trace pixels as
 * offsets from the centre 384, 384. rotateSeal and rotateImage act on the same image: the tests
 * show rotateSeal also making undo available and reporting progress, while rotateImage returns
 * whether anything turned.
 */
#include "LanguageScope.h"

#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/raster/Canvas.h"
#include "core/effects/Rotation.h"
#include "core/editor/SealPreview.h"
#include "core/session/ImageEdits.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

struct Fixture : ::testing::Test {
    SealDocument doc = freshDocument();
    std::vector<QString> messages;
    // Every text is kept in order, so tests can check the first, the last and the second-to-last
    // one.
    Progress progress{[this](const QString &t) { messages.push_back(t); }};

    void SetUp() override
    {
        // The document's working image is replaced by a known white 768 x 768 one, so the pixel
        // offsets below are exact.
        doc.image.workImage = QImage(768, 768, QImage::Format_RGB32);
        doc.image.workImage.fill(Qt::white);
    }
    // Each call builds a temporary Canvas over the working image.
    void ink(int x, int y, WinColour c = kBlack) { Canvas(doc.image.workImage).setPixel(x, y, c); }
    WinColour at(int x, int y) { return Canvas(doc.image.workImage).pixel(x, y); }
};

using Rotation = Fixture;

TEST_F(Rotation, NinetyDegreesMovesRightOfCentreBelowIt)
{
    ink(384 + 10, 384); // x = 10, y = 0; its right neighbour is white
    ASSERT_TRUE(rotateSeal(doc, 90, progress));
    // c = 0, s = 1000: (x, y) -> (-y + 384, x + 384)
    EXPECT_EQ(at(384, 394), kBlack);
    // The source spot 394, 384 is white after the turn. 385, 394, right of the target, stays white
    // because the source's right neighbour was white.
    EXPECT_EQ(at(394, 384), kWhite);
    EXPECT_EQ(at(385, 394), kWhite);
    EXPECT_TRUE(doc.image.undoAvailable);
    // The last text is empty and the one before it carries 100%.
    EXPECT_TRUE(messages.back().isEmpty());
    EXPECT_EQ(messages.front(), QStringLiteral("Поворот печати: 0%"));
    EXPECT_EQ(messages.at(messages.size() - 2), QStringLiteral("Поворот печати: 100%"));
}

// Turning by -90 and by 270 must give identical images.
TEST_F(Rotation, MinusNinetyIsTwoSeventy)
{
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
    doc.design.inkColour = 0x000000FC; // red ink
    ink(384, 384, 0x00808080);         // grey
    ink(385, 384, 0x00808080);
    // At 180 degrees each source pixel lands at its mirror point and also paints the pixel right
    // of it, so the two-pixel run covers the three targets 383 to 385.
    rotateImage(doc.image.workImage, 180, doc.design.inkColour);
    // (0,0) -> (384,384), also (385,384); (1,0) -> (383,384), also (384,384)
    EXPECT_EQ(at(384, 384), 0x000000FCu);
    EXPECT_EQ(at(385, 384), 0x000000FCu);
    EXPECT_EQ(at(383, 384), 0x000000FCu);
}

// For 0, 360 and -360, rotateSeal returns false, leaves undo unavailable and sends no progress
// text, and rotateImage returns false with the pixels unchanged.
TEST_F(Rotation, WholeTurnsDoNothing)
{
    ink(400, 300, 0x00808080);
    const QImage before = doc.image.workImage.copy();
    for (int degrees : {0, 360, -360}) {
        // Reset on each pass, so undo being set by any one of the degree values would be caught.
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
    // Column 767 is x = 383 from the centre, and 180 degrees maps it to column 1. Because the
    // neighbour past the edge does not count as white, column 2 is painted too.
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
    // Only the 767 x 767 block from the origin is compared. That leaves out the last row and
    // column, where 767, 767 was inked.
    EXPECT_EQ(doc.image.workImage.copy(0, 0, 767, 767), before.copy(0, 0, 767, 767));
    // After one undo, no further undo is available.
    EXPECT_FALSE(doc.image.undoAvailable);
    EXPECT_FALSE(undo(doc)); // one step only
}

TEST_F(Rotation, SmallOpenedImageIsNotFlooded)
{
    doc.image.workImage = QImage(100, 100, QImage::Format_RGB32);
    doc.image.workImage.fill(Qt::white);
    ink(50, 50);
    rotateImage(doc.image.workImage, 45, kBlack);
    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            inked += at(x, y) != kWhite;
    // A single inked pixel on a 100 x 100 image turned by 45 degrees leaves at most two inked
    // pixels, so nothing around it is filled.
    EXPECT_LE(inked, 2);
}

using PreviewTest = Fixture;

// A one-pixel line across the 768 image must survive the shrink to 150 x 150 as exactly one black
// row in column 75.
TEST_F(PreviewTest, ShrinkKeepsThinDarkLines)
{
    for (int x = 0; x < 768; ++x)
        ink(x, 401); // one-pixel line
    const QImage p = renderPreview(doc);
    ASSERT_EQ(p.size(), QSize(150, 150));
    int darkRows = 0;
    // Rows 0 to 148 only; row 149 is checked on its own below.
    for (int y = 0; y < 149; ++y)
        darkRows += (fromQRgb(p.pixel(75, y)) & 0xFFFFFF) == 0;
    EXPECT_EQ(darkRows, 1);
    EXPECT_EQ(fromQRgb(p.pixel(75, 149)) & 0xFFFFFF, kWhite); // row 149 is not written
}

// The zoomed preview is unscaled. Pixel 500, 600 minus the scroll offsets 450, 580 lands at 50,
// 20, and its white neighbour 501 lands at 51, 20.
TEST_F(PreviewTest, ZoomedShowsWindowAtScrollPosition)
{
    ink(500, 600);
    doc.editor.zoomed = true;
    doc.editor.scrollX = 450;
    doc.editor.scrollY = 580;
    const QImage p = renderPreview(doc);
    EXPECT_EQ(fromQRgb(p.pixel(50, 20)) & 0xFFFFFF, kBlack);
    EXPECT_EQ(fromQRgb(p.pixel(51, 20)) & 0xFFFFFF, kWhite);
}

// Starting from a wrong-sized indexed image with undo set, createSeal must restore 768 x 768
// RGB32, set scrollMax to 617, mark builtOnce and clear undo.
TEST(CreateSeal, RepeatableAndRestoresSize)
{
    SealDocument doc = freshDocument();
    std::vector<QString> messages;
    Progress progress([&](const QString &t) { messages.push_back(t); });
    doc.image.workImage = QImage(100, 50, QImage::Format_Indexed8);
    doc.editor.scrollMax = 0;
    doc.image.undoAvailable = true;
    createSeal(doc, progress);
    EXPECT_EQ(doc.image.workImage.size(), QSize(768, 768));
    EXPECT_EQ(doc.image.workImage.format(), QImage::Format_RGB32);
    EXPECT_EQ(doc.editor.scrollMax, 617);
    EXPECT_TRUE(doc.session.builtOnce);
    EXPECT_FALSE(doc.image.undoAvailable);
    EXPECT_GE(doc.design.textCharTotal, 1);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().isEmpty());
    EXPECT_TRUE(messages.front().startsWith(QStringLiteral("Создание рамки: ")));
    const QImage first = doc.image.workImage.copy();
    // A second build must reproduce the same pixels, so building does not depend on what the first
    // build left.
    createSeal(doc, progress);
    EXPECT_EQ(doc.image.workImage, first);
}

// createSeal whitens 766, 766 but leaves the pixels in the last column and the last row as they
// were.
TEST(CreateSeal, LastRowAndColumnAreNotWhitened)
{
    SealDocument doc = freshDocument();
    Canvas(doc.image.workImage).setPixel(767, 10, 0x00112233);
    Canvas(doc.image.workImage).setPixel(10, 767, 0x00112233);
    Canvas(doc.image.workImage).setPixel(766, 766, 0x00112233);
    createSeal(doc, Progress());
    Canvas c(doc.image.workImage);
    EXPECT_EQ(c.pixel(767, 10), 0x00112233u);
    EXPECT_EQ(c.pixel(10, 767), 0x00112233u);
    EXPECT_EQ(c.pixel(766, 766), kWhite);
}

TEST(ProgressText, PrefixesAndTruncation)
{
    // The percentage is truncated: 2 of 3 gives 66, not 67, and a total of 0 gives 0%.
    EXPECT_EQ(progressText(ProgressStage::Frame, 2, 3), QStringLiteral("Создание рамки: 66%"));
    {
        // The texts are English only inside this block.
        const LanguageScope english(true);
        EXPECT_EQ(progressText(ProgressStage::Negative, 767, 767), QStringLiteral("Converting colors: 100%"));
    }
    EXPECT_EQ(progressText(ProgressStage::RingText, 0, 0), QStringLiteral("Наложение строк: 0%"));
}

// The sink gets one text a report, the one progressText gives for it, whatever
// was reported before (the same percentage again, another stage, the same
// percentage of another stage).
TEST(ProgressText, EveryReportReachesTheSinkWithItsOwnText)
{
    struct Report {
        ProgressStage stage;
        long long done, total;
    };
    // The reports repeat texts, switch stages at the same counts and use a total of 0 with done 0
    // and 7. Dropped repeats or mixed-up stages would show as a missing or wrong text.
    const Report reports[] = {
        {ProgressStage::Frame, 0, 1440},        {ProgressStage::Frame, 1, 1440},
        {ProgressStage::Frame, 14, 1440},       {ProgressStage::Frame, 15, 1440},
        {ProgressStage::RingText, 15, 1440},    {ProgressStage::RingText, 15, 1440},
        {ProgressStage::Frame, 15, 1440},       {ProgressStage::CentreLines, 0, 0},
        {ProgressStage::CentreLines, 7, 0},     {ProgressStage::CentreLines, 7, 700},
        {ProgressStage::CentreLines, 700, 700},
    };
    QStringList texts, expected;
    const Progress progress([&](const QString &t) { texts << t; });
    for (const Report &r : reports) {
        progress.report(r.stage, r.done, r.total);
        expected << progressText(r.stage, r.done, r.total);
    }
    // Both the count and the order of the texts must match.
    EXPECT_EQ(texts, expected);
}

} // namespace
