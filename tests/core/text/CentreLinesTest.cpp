/*
 * Checks the centre-line stage, which stacks the rows of doc.design.centreLines into a block
 * centred on the image and draws them onto the working image. measureCentreBlock gives each row's
 * height, bottom and indent in pixels, with the block's middle at 0. drawCentreLines paints the
 * rows through a Canvas and reports percentages through a Progress. CentreStage pairs a fresh
 * document with a Progress that collects every status text, so each test sets some rows, runs the
 * stage, and then checks the ink bounds and the statuses.
 */
#include "core/progress/Progress.h"
#include "core/render/RenderSeal.h"
#include "core/document/SealDocument.h"
#include "core/raster/Canvas.h"
#include "core/text/CentreLines.h"
#include "core/text/GlyphPainter.h"
#include "core/session/FreshDocument.h"

#include "SealTestSupport.h"

#include <gtest/gtest.h>

using namespace tamblor;
using namespace tamblor::testsupport;

namespace {

// Cell height of "Q" in Arial at the given size, scaled by the document's design; the first test
// expects a one-row block of that size to be exactly this tall.
int heightOfQ(const SealDocument &doc, int size)
{
    GlyphPainter painter(doc.design);
    painter.selectFont(size, QStringLiteral("Arial"), {});
    return painter.textHeight(QStringLiteral("Q"));
}

struct CentreStage {
    void run()
    {
        Canvas canvas(doc.image.workImage);
        drawCentreLines(doc.design, canvas, progress);
    }
    CentreLine &line(int i) { return doc.design.centreLines[static_cast<std::size_t>(i)]; }
    SealDocument doc = freshDocument();
    QStringList statuses;
    // Members are built in declaration order, so doc and statuses exist before progress; the
    // callback captures this and appends every status text to statuses.
    Progress progress{[this](const QString &s) { statuses << s; }};
};

} // namespace

TEST(CentreLines, OneLineIsCentredOnTheImageCentre)
{
    CentreStage stage;
    stage.line(1).text = QStringLiteral("ТЕСТ");
    stage.line(1).size = 40;
    const int h = heightOfQ(stage.doc, 40);

    GlyphPainter painter(stage.doc.design);
    const CentreBlock block = measureCentreBlock(stage.doc.design, painter);
    EXPECT_EQ(block.total, h);
    EXPECT_EQ(block.height[1], h);
    // For example, h = 45 gives a cell from -22 to 23, so the bottom is 45 - 22 = 23.
    EXPECT_EQ(block.bottom[1], h - h / 2); // the cell spans -(h div 2) .. h - (h div 2)
    EXPECT_EQ(block.height[2], 0);

    stage.run();
    const QRect ink = inkBounds(stage.doc.image.workImage);
    ASSERT_FALSE(ink.isEmpty());
    // 384 is the centre of the default 768-pixel image, so the ink must stay inside the row's cell
    // around it.
    EXPECT_GE(ink.top(), 384 - h / 2);
    EXPECT_LE(ink.bottom(), 384 + h - h / 2);
    EXPECT_NEAR(ink.center().x(), 384, 2);

    ASSERT_GE(stage.statuses.size(), 2);
    EXPECT_EQ(stage.statuses[0], QStringLiteral("Наложение центральных строк: 0%"));
    EXPECT_EQ(stage.statuses[1], QStringLiteral("Наложение центральных строк: 100%"));
    EXPECT_EQ(stage.statuses.size(), 100); // before and after each of the 50 lines
    EXPECT_EQ(stage.statuses.back(), QStringLiteral("Наложение центральных строк: 100%"));
}

TEST(CentreLines, EmptyLineWithAnIndentPushesTheBlock)
{
    CentreStage stage;
    // 1.0 * 768 / 40 = 19.2, which rounds to 19; the indent counts in the block even though the
    // row has no text.
    stage.line(1).indent = 1.0; // 19 pixels at the default scale, no text
    stage.line(2).text = QStringLiteral("ТЕСТ");
    const int h = heightOfQ(stage.doc, 30);
    GlyphPainter painter(stage.doc.design);
    const CentreBlock block = measureCentreBlock(stage.doc.design, painter);
    EXPECT_EQ(block.indentPx[1], 19);
    EXPECT_EQ(block.total, 19 + h);
    // The block's top is minus half its total height, truncated. If h were 34, the total would be
    // 53, the top -26, and row 2's bottom -26 + 53 = 27.
    EXPECT_EQ(block.top(), -((19 + h) / 2));
    EXPECT_EQ(block.bottom[2], -((19 + h) / 2) + 19 + h);
}

TEST(CentreLines, NothingToDrawShowsNoProgress)
{
    CentreStage stage;
    stage.run();
    // With every row empty the stage reports nothing at all, not even 0%.
    EXPECT_TRUE(stage.statuses.isEmpty());
    EXPECT_TRUE(inkBounds(stage.doc.image.workImage).isEmpty());
}

TEST(CentreLines, BoldTakesEffect)
{
    CentreStage plain, bold;
    plain.line(1).text = bold.line(1).text = QStringLiteral("ЖЖЖ");
    bold.line(1).bold = true;
    plain.run();
    bold.run();
    const auto inkCount = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    // Bold must add more than a quarter more non-white pixels: for example, 1000 plain pixels need
    // more than 1250 in bold.
    EXPECT_GT(inkCount(bold.doc.image.workImage), inkCount(plain.doc.image.workImage) * 5 / 4);
}
