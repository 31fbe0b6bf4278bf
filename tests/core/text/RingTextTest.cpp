/*
 * Checks the ring-text stage. RingTextLayout lays each row's upper and lower text along the inset
 * path of the contour (a circle, a regular polygon or a vertex list). It draws on the working
 * image, reports every glyph to an observer as a LaidGlyph, and fills BuildFigures fields such as
 * ringInset and the character counters. RingStage starts from a fresh document with the outline
 * ring and centre picture turned off. It builds the layout on first use, so a test first changes
 * rows and settings, then lays one row or all rows and checks the glyph records, pixels or
 * statuses. Tests cover row depth, direction, angle shifts, stars, inverse bands, underline and
 * outline, progress, the text limit, segmented contours and split-by-sides mode.
 */
#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/render/RenderSeal.h"
#include "core/document/BuildFigures.h"
#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/raster/Canvas.h"
#include "core/text/Fonts.h"
#include "core/text/GlyphPainter.h"
#include "core/text/RingText.h"
#include "core/util/Error.h"
#include "core/session/FreshDocument.h"

#include "SealTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace tamblor;
using namespace tamblor::testsupport;

namespace {

// Ink pixels of image inside rect (bitmap coordinates).
int inkIn(const QImage &image, QRect rect)
{
    // The rectangle is clipped to the image first, so the scanline reads never go past its edges.
    rect = rect.intersected(image.rect());
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += (line[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return n;
}

// A document with every row empty, the default circle and no outline ring, and
// the ring text stage over its working image, recording glyphs and status texts.
struct RingStage {
    RingStage()
    {
        // An outline of "0" turns the ring outline off and adds no inset.
        doc.design.settings.outlineText = QStringLiteral("0");
        doc.design.settings.centrePicture = false;
        // Pen and brush on the canvas the layout draws with are both set to the ink colour.
        canvas.setPenColour(doc.design.inkColour);
        canvas.setBrushColour(doc.design.inkColour);
    }
    RingTextLayout &layout()
    {
        // Built on first use, after the test has set its rows and settings, and given the observer
        // before any row is laid.
        if (!layout_) {
            layout_ = std::make_unique<RingTextLayout>(doc.design, canvas, figures, progress);
            layout_->setGlyphObserver([this](const LaidGlyph &g) { glyphs.push_back(g); });
        }
        return *layout_;
    }
    void run() { layout().layAllRows(); }
    RingRow &row(int i) { return doc.design.lines[static_cast<std::size_t>(i)]; }
    // The glyphs of row 1 (rows left empty lay only spaces in split mode).
    std::vector<LaidGlyph> textGlyphs() const
    {
        // Keeps only row 1's text glyphs and drops the corner stars.
        std::vector<LaidGlyph> out;
        for (const LaidGlyph &g : glyphs) {
            if (!g.cornerStar && g.row == 1)
                out.push_back(g);
        }
        return out;
    }

    // Declaration order matters: doc exists before canvas binds its working image, and statuses
    // before progress. layout_ is declared last, so it is destroyed first, while the canvas,
    // figures and progress it was given still exist.
    SealDocument doc = freshDocument();
    BuildFigures figures;
    Canvas canvas{doc.image.workImage};
    std::vector<LaidGlyph> glyphs;
    QStringList statuses;
    Progress progress{[this](const QString &s) { statuses << s; }};

private:
    std::unique_ptr<RingTextLayout> layout_;
};

void makePolygon(SealDocument &doc, int sides)
{
    buildRegularPolygon(doc.design, sides, 63.0, 63.0, nullptr);
    sampleVertexList(doc.design);
    ASSERT_FALSE(doc.design.contourRound);
}

// A 680 by 440 rectangle centred on the origin; the last point repeats the first to close it.
const std::vector<QPoint> kWideRectangle{{-340, -220}, {340, -220}, {340, 220}, {-340, 220}, {-340, -220}};

} // namespace

// Default scale: 768 pixels for 40 mm.
TEST(RingRowDepth, IndentsAndGapAtTheDefaultScale)
{
    struct Case {
        const char *name;
        QString upper;
        double top, bottom, underline;
        bool textHeight; // the strip adds the text height
        int fixed;       // pixels besides the strip
    };
    // At 768 pixels for 40 mm, 0.2 mm is 3.84 and rounds to 4 pixels, 0.1 mm is 1.92 and rounds to
    // 2, and 0.5 mm is 9.6 and rounds to 10. An empty row counts its top indent and underline (4 +
    // 2) but not its bottom indent.
    const Case cases[] = {
        {"empty row: top indent and underline only", {}, 0.2, 0.1, 0.1, false, 4 + 2},
        {"text: top, strip, bottom, underline", QStringLiteral("А"), 0.2, 0.1, 0.0, true, 4 + 2},
        {"half a millimetre each", QStringLiteral("А"), 0.5, 0.5, 0.5, true, 10 + 10 + 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RingStage stage;
        stage.row(1).text[0] = c.upper;
        stage.row(1).topIndent = c.top;
        stage.row(1).bottomIndent = c.bottom;
        stage.row(1).underline = c.underline;
        stage.layout().layRow(1);
        EXPECT_EQ(stage.layout().lineGap(), 2); // Round(0.1 * 768 / 40) = Round(1.92)
        const int strip = c.textHeight ? stage.layout().rowStep() : 0;
        // The depth row 1 takes from the ring is its fixed indents plus the text strip when there
        // is text.
        EXPECT_EQ(stage.figures.ringInset, c.fixed + strip);
        EXPECT_EQ(stage.layout().rowStep() > 0, c.textHeight);
    }
}

TEST(RingRowDepth, RowStepWithAndWithoutMinimumIndent)
{
    const SealDocument doc = freshDocument();
    GlyphPainter painter{doc.design};
    const auto heightOf = [&](int size) {
        painter.selectFont(size, QStringLiteral("Arial"), {});
        return painter.textHeight(QStringLiteral("А"));
    };
    const int tall = heightOf(40), shortHeight = heightOf(30);
    ASSERT_GT(tall, shortHeight);

    struct Case {
        bool minimum;
        bool upperText, lowerText;
        int expected;
    };
    // With the minimum indent, the step is the smaller height among the texts present. Without it,
    // the 40-size height wins whenever the upper text is present. A row with no text has a step of
    // 0.
    const Case cases[] = {
        {false, true, true, tall},        {true, true, true, shortHeight}, {false, false, true, shortHeight},
        {true, false, true, shortHeight}, {false, true, false, tall},      {true, true, false, tall},
        {true, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << c.upperText << c.lowerText);
        RingStage stage;
        stage.doc.design.settings.minimumIndent = c.minimum;
        stage.row(1).size = {40, 30};
        stage.row(1).text = {c.upperText ? QStringLiteral("АБ") : QString(),
                             c.lowerText ? QStringLiteral("ВГ") : QString()};
        stage.layout().layRow(1);
        EXPECT_EQ(stage.layout().rowStep(), c.expected);
    }
}

// Where the lines land on a circle (the inset path starts at the bottom and runs
// clockwise on screen).
TEST(RingTextOnCircle, UpperTextOnlyStartsAtTheBottomAndRunsClockwiseRoundTheRing)
{
    RingStage stage;
    stage.row(1).text[0] = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ");
    stage.layout().layRow(1);
    const auto glyphs = stage.textGlyphs();
    // 28 letters and no spaces, so each glyph record is one letter.
    ASSERT_EQ(glyphs.size(), 28u);
    const int last = stage.layout().path().insetLast;
    // With auto-distribution, an upper text alone spans its own width rather than the whole path.
    EXPECT_EQ(stage.layout().textSpan(), stage.layout().upperWidth());
    EXPECT_LE(glyphs.front().sample, 1); // centred on the bottom sample (halved widths truncate)
    for (std::size_t i = 1; i < glyphs.size(); ++i)
        EXPECT_GT(glyphs[i].sample, glyphs[i - 1].sample); // clockwise, never wrapping
    // The last letter lies beyond 90% of the path, so the text reaches almost all the way round.
    EXPECT_GT(glyphs.back().sample, last * 9 / 10);        // round the whole ring
    // The first glyph stands upside down at the bottom of the circle.
    EXPECT_GT(glyphs.front().y, 384 + 300);
    // The angle is brought into 0..1439; 720 is a half turn, so the glyph is upside down.
    EXPECT_NEAR(((glyphs.front().angle % 1440) + 1440) % 1440, 720, 1);
}

TEST(RingTextOnCircle, LowerTextOnlyStartsAtTheTopAndRunsCounterClockwise)
{
    RingStage stage;
    stage.row(1).text[1] = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ");
    stage.layout().layRow(1);
    const auto glyphs = stage.textGlyphs();
    ASSERT_EQ(glyphs.size(), 28u);
    const int last = stage.layout().path().insetLast;
    // Sample last / 2 is half way along a path that starts at the bottom, which is the top of the
    // circle.
    EXPECT_EQ(glyphs.front().sample, last / 2); // the top
    EXPECT_LT(glyphs.front().y, 384 - 300);
    EXPECT_TRUE(glyphs.front().lower);
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        // The backward distance wraps round the last + 1 samples. With last = 1256, going from
        // sample 3 to 1255 gives (3 - 1255 + 1257) % 1257 = 5.
        const int step = (glyphs[i - 1].sample - glyphs[i].sample + last + 1) % (last + 1);
        EXPECT_GT(step, 0);
        EXPECT_LT(step, last / 10); // backward along the path, small steps
    }
}

// The rendered pixels: a "Т" (wide bar on top) at the start of a line shows
// where the line begins and whether it stands upright.
TEST(RingTextOnCircle, BothLinesReadLeftToRightUpright)
{
    for (bool autoDistribute : {true, false}) {
        SCOPED_TRACE(autoDistribute ? "auto-distribution" : "natural spacing");
        for (int line : {0, 1}) {
            RingStage stage;
            stage.doc.design.settings.autoDistribute = autoDistribute;
            stage.row(1).size = {40, 40};
            // This line takes a short arc (the other one is long but invisible).
            stage.row(1).text = {QString(40, QLatin1Char(' ')), QString(40, QLatin1Char(' '))};
            stage.row(1).text[static_cast<std::size_t>(line)] = QStringLiteral("Т    ");
            stage.layout().layRow(1);
            const QRect t = inkBounds(stage.doc.image.workImage);
            ASSERT_FALSE(t.isEmpty());
            EXPECT_LT(t.center().x(), 384 - 20) << "the line begins left of the middle";
            if (line == 0)
                EXPECT_LT(t.bottom(), 384 - 250) << "upper line at the top";
            else
                EXPECT_GT(t.top(), 384 + 250) << "lower line at the bottom";
            // The top and bottom thirds of the letter's ink bounds are compared; far more ink on
            // top means the bar is up and the letter upright.
            const int topThird = inkIn(stage.doc.image.workImage, QRect(t.left(), t.top(), t.width(), t.height() / 3));
            const int bottomThird = inkIn(stage.doc.image.workImage,
                                          QRect(t.left(), t.bottom() - t.height() / 3 + 1, t.width(), t.height() / 3));
            EXPECT_GT(topThird, bottomThird * 2) << "the bar of the Т is on top: upright";
        }
    }
}

TEST(RingTextOnCircle, NaturalSpacingCentresTheUpperTextAtTheTop)
{
    RingStage stage;
    stage.doc.design.settings.autoDistribute = false;
    stage.row(1).text = {QStringLiteral("ABCDEFG"), QStringLiteral("HIJ")};
    stage.layout().layRow(1);
    const auto glyphs = stage.textGlyphs();
    const int last = stage.layout().path().insetLast;
    // With natural spacing, the span is the whole inset path length, rounded.
    EXPECT_EQ(stage.layout().textSpan(), static_cast<int>(std::lround(stage.layout().path().insetLength)));
    EXPECT_NEAR(glyphs[3].sample, last / 2, 3); // the middle letter of 7 at the top
    // Glyph 8 is the middle letter of "HIJ". Its distance from sample 0 is taken both ways round,
    // since the bottom sits at the seam of the path.
    const int fromBottom = std::min(glyphs[7 + 1].sample, last + 1 - glyphs[7 + 1].sample);
    EXPECT_LE(fromBottom, 3); // the middle letter of 3 at the bottom
    // Natural spacing: neighbouring letters a letter's width apart, not stretched.
    EXPECT_LT(glyphs[6].sample - glyphs[0].sample, last / 6);
}

TEST(RingTextOnCircle, AngleMovesBothLinesAlongThePath)
{
    const auto samples = [](int angle) {
        RingStage stage;
        stage.row(1).text = {QStringLiteral("ВЕРХ"), QStringLiteral("НИЗ")};
        stage.row(1).angle = angle;
        stage.layout().layRow(1);
        std::vector<int> out;
        for (const LaidGlyph &g : stage.textGlyphs())
            out.push_back(g.sample);
        return std::make_pair(out, stage.layout().path().insetLast);
    };
    const auto [base, last] = samples(0);
    // The default circle's inset path runs from sample 0 to sample 1256.
    ASSERT_EQ(last, 1256);
    const int m = last + 1;
    struct Case {
        int angle;
        int shift; // angle * insetLast div 360 samples, forward along the path
    };
    // The shift is angle * 1256 / 360: 90 degrees gives 314, and 360 gives 1256, which is minus
    // one modulo 1257.
    for (const Case c : {Case{90, 314}, Case{-90, -314}, Case{360, 1256}}) {
        SCOPED_TRACE(c.angle);
        const auto moved = samples(c.angle).first;
        ASSERT_EQ(moved.size(), base.size());
        for (std::size_t i = 0; i < base.size(); ++i)
            EXPECT_EQ(moved[i], ((base[i] + c.shift) % m + m) % m);
    }
    // A full turn comes back to within one sample of the start.
    const auto full = samples(360).first;
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_LE(std::abs(full[i] - base[i]) % (m - 1), 1);
}

TEST(RingTextGlyphs, StarCharacterIsTheRowStarInTheLineSize)
{
    RingStage stage;
    stage.row(1).star = 1; // a filled five-pointed star
    stage.row(1).size = {50, 30};
    stage.row(1).text = {QStringLiteral("А*"), QStringLiteral("*")};
    stage.layout().layRow(1);
    const auto glyphs = stage.textGlyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    // Each "*" in either line is laid as the row's star text, not as an asterisk.
    EXPECT_EQ(glyphs[1].text, starText(1));
    EXPECT_EQ(glyphs[2].text, starText(1));

    GlyphPainter painter{stage.doc.design};
    const QString star = painter.selectStar(50, 1, {});
    const int starWidth = painter.textWidth(star);
    painter.selectFont(50, QStringLiteral("Arial"), {});
    const int letterWidth = painter.textWidth(QStringLiteral("А"));
    // Each glyph of a line adds one lineGap to the line's width: here a letter and a star at size
    // 50, so two gaps.
    EXPECT_EQ(stage.layout().upperWidth(), letterWidth + starWidth + 2 * stage.layout().lineGap());
    painter.selectStar(30, 1, {});
    // The lower line's star uses the lower size, 30, plus one gap.
    EXPECT_EQ(stage.layout().lowerWidth(), painter.textWidth(star) + stage.layout().lineGap());
    EXPECT_GT(inkIn(stage.doc.image.workImage, stage.doc.image.workImage.rect()), 0);
}

TEST(RingTextGlyphs, InverseRowIsAnInkBandWithWhiteGlyphs)
{
    RingStage stage;
    stage.row(1).inverse = true;
    stage.row(1).topIndent = 0;
    stage.row(1).bottomIndent = 0;
    stage.row(1).text[0] = QStringLiteral("ЖЖЖ"); // an upper line alone starts at the bottom
    stage.layout().layRow(1);
    const int step = stage.layout().rowStep();
    const QImage &image = stage.doc.image.workImage;
    // r is the horizontal radius in pixels. The band at the top is probed at x = 384 between rows
    // 384 - r + 2 and the strip's depth, keeping two pixels clear at each edge.
    const int r = stage.doc.design.radiusXPx;
    // The band at the top, where there is no glyph, is solid ink across the strip.
    EXPECT_EQ(inkIn(image, QRect(384 - 2, 384 - r + 2, 5, step - 4)), 5 * (step - 4));
    // At the bottom the glyphs cut white holes into it.
    const QRect bottomStrip(384 - 40, 384 + r - step + 2, 81, step - 4);
    // Less than 90% of the bottom strip is inked, because the white letters cut into the band.
    EXPECT_LT(inkIn(image, bottomStrip), bottomStrip.width() * bottomStrip.height() * 9 / 10);
    for (const LaidGlyph &g : stage.glyphs)
        EXPECT_TRUE(g.inverse);
}

TEST(RingRowBands, UnderlineAndOutline)
{
    struct Case {
        const char *name;
        double underline;
        QString outline;
        bool ink;
        int insetAdded; // beyond row 1's top indent (4 px)
    };
    const Case cases[] = {
        {"no underline, outline off at 0", 0.0, QStringLiteral("0"), false, 0},
        {"underline rounding to 0 pixels leaves a one-pixel line", 0.01, QStringLiteral("0"), true, 0},
        {"outline of 0,2 mm", 0.0, QStringLiteral("0,2"), true, 4},
        {"outline written with a point", 0.0, QStringLiteral("0.2"), true, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RingStage stage;
        stage.row(1).underline = c.underline;
        stage.doc.design.settings.outlineText = c.outline;
        stage.run();
        // Row 1's top indent of 0.2 mm gives 4 pixels. An outline of 0.2 mm adds another 4,
        // whether written with a comma or a point, while the thin underline adds nothing.
        EXPECT_EQ(stage.figures.ringInset, 4 + c.insetAdded);
        EXPECT_EQ(inkIn(stage.doc.image.workImage, stage.doc.image.workImage.rect()) > 0, c.ink);
        // The total stays 1 even when no row has text.
        EXPECT_EQ(stage.figures.textCharTotal, 1) << "never 0";
    }
    {
        SCOPED_TRACE("the thin underline sits on the ring at row 1's depth");
        RingStage stage;
        stage.row(1).underline = 0.01;
        stage.run();
        // The right edge of the circle, less row 1's 4-pixel top indent, less one pixel: the
        // underline is expected right there, at the vertical centre.
        const int x = 384 + stage.doc.design.radiusXPx - 4 - 1;
        EXPECT_GT(inkIn(stage.doc.image.workImage, QRect(x - 1, 380, 3, 9)), 0);
        // Nothing is drawn in the middle of the seal; the underline follows the ring only.
        EXPECT_EQ(inkIn(stage.doc.image.workImage, QRect(384 - 200, 384 - 200, 400, 400)), 0);
    }
}

TEST(RingRowBands, OutlineTextThatIsNotANumberStopsTheStage)
{
    RingStage stage;
    stage.doc.design.settings.outlineText = QStringLiteral("abc");
    try {
        stage.run();
        FAIL() << "no error";
    } catch (const TamblorError &e) {
        // The message quotes the outline text exactly as it was entered.
        EXPECT_EQ(e.message(), QStringLiteral("'abc' is not a valid floating point value"));
    }
}

TEST(RingTextProgress, OneMessagePerCharacter)
{
    RingStage stage;
    stage.row(1).text = {QStringLiteral("АБ"), QStringLiteral("В")};
    stage.row(2).text = {QStringLiteral("Г"), QString()};
    stage.run();
    EXPECT_EQ(stage.figures.textCharTotal, 4);
    EXPECT_EQ(stage.figures.textCharDone, 4);
    // Four characters in all (two plus one in row 1, one in row 2), so each laid character adds
    // 25% and sends one status.
    EXPECT_EQ(stage.statuses,
              QStringList({QStringLiteral("Наложение строк: 25%"), QStringLiteral("Наложение строк: 50%"),
                           QStringLiteral("Наложение строк: 75%"), QStringLiteral("Наложение строк: 100%")}));
}

TEST(RingTextLimits, LongTextsAreCutAt255Characters)
{
    RingStage stage;
    stage.row(1).size = {8, 8};
    stage.row(1).text = {QString(300, QLatin1Char('A')), QString(400, QLatin1Char('B'))};
    stage.run();
    // Both texts are cut to kMaxLayoutText characters each, so 300 and 400 characters give twice
    // the limit.
    EXPECT_EQ(stage.figures.textCharTotal, 2 * kMaxLayoutText);
    EXPECT_EQ(stage.textGlyphs().size(), 2u * kMaxLayoutText);
}

TEST(RingTextLimits, SegmentedContourWithNoDrawnPieceLaysNothing)
{
    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "split mode" : "along the path");
        RingStage stage;
        makePolygon(stage.doc, 5);
        // Every vertex gets flag 1, which this test expects to leave no drawn piece of the
        // contour.
        for (int k = 1; k <= stage.doc.design.vertexCount; ++k)
            stage.doc.design.vertexFlags(k) = 1;
        stage.doc.design.settings.splitBySides = split;
        stage.doc.design.settings.autoDistribute = false;
        stage.row(1).text = {QStringLiteral("ВЕРХ"), QStringLiteral("НИЗ")};
        stage.run();
        EXPECT_TRUE(stage.glyphs.empty());
        EXPECT_EQ(inkIn(stage.doc.image.workImage, stage.doc.image.workImage.rect()), 0);
    }
}

// Segmented contours laid along the whole path: one corner star per piece.
TEST(RingTextSegmented, CornerStarsAtEveryCorner)
{
    RingStage stage;
    makePolygon(stage.doc, 6);
    stage.row(1).star = 1;
    stage.row(1).text = {QStringLiteral("ВЕРХ"), QStringLiteral("НИЗ")};
    stage.run();
    std::vector<LaidGlyph> stars;
    for (const LaidGlyph &g : stage.glyphs) {
        if (g.cornerStar)
            stars.push_back(g);
    }
    // One star per corner of the hexagon, all lying between 300 and 370 pixels from the centre.
    ASSERT_EQ(stars.size(), 6u);
    for (const LaidGlyph &s : stars) {
        EXPECT_EQ(s.text, starText(1));
        const double r = std::hypot(s.x - 384, s.y - 384);
        EXPECT_GT(r, 300);
        EXPECT_LT(r, 370);
    }
    // Switched off, or with both texts empty: none.
    RingStage off;
    makePolygon(off.doc, 6);
    off.doc.design.settings.cornerStars = false;
    off.row(1).text[0] = QStringLiteral("ВЕРХ");
    off.run();
    // Any glyphs laid with cornerStars off must be text only.
    for (const LaidGlyph &g : off.glyphs)
        EXPECT_FALSE(g.cornerStar);
}

TEST(RingTextSegmented, AutoDistributionCentresTheUpperLineOnTheFirstVertex)
{
    RingStage stage;
    makePolygon(stage.doc, 6);
    stage.doc.design.settings.cornerStars = false;
    stage.row(1).text = {QStringLiteral("ABCDE"), QStringLiteral("FGH")};
    stage.run();
    const auto glyphs = stage.textGlyphs();
    ASSERT_EQ(glyphs.size(), 8u);
    // The upper line straddles the top vertex of the hexagon, reading left to right;
    // the lower line straddles the bottom vertex, half way along the path.
    EXPECT_LT(glyphs[0].x, 384);
    EXPECT_GT(glyphs[4].x, 384);
    // The middle letter of "ABCDE" sits near the centre column, above the top vertex; the lower
    // line's middle letter sits below the bottom vertex.
    EXPECT_NEAR(glyphs[2].x, 384, 40);
    EXPECT_LT(glyphs[2].y, 384 - 250);
    EXPECT_LT(glyphs[5].x, 384);
    EXPECT_GT(glyphs[7].x, 384);
    EXPECT_GT(glyphs[6].y, 384 + 250);
}

// Split mode: every word stays on one side (all its glyphs share the side's
// direction), the upper line on the sides around the first vertex.
TEST(RingTextSplit, WordsStayOnTheirSides)
{
    struct Case {
        const char *name;
        bool rectangle;
        QString upper, lower;
    };
    const Case cases[] = {
        {"rectangle", true, QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"),
         QStringLiteral("ГОРОД МОСКВА РОССИЯ")},
        {"hexagon", false, QStringLiteral("ЗАВОД ТОЧНЫХ ПРИБОРОВ И АППАРАТОВ"), QStringLiteral("ЕКАТЕРИНБУРГ 1941")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RingStage stage;
        if (c.rectangle)
            setVertices(stage.doc, kWideRectangle);
        else
            makePolygon(stage.doc, 6);
        stage.doc.design.settings.splitBySides = true;
        stage.row(1).size = {20, 20};
        stage.row(1).text = {c.upper, c.lower};
        stage.run();

        std::map<QString, std::set<int>> wordAngles; // word -> angles of its glyphs
        std::set<int> upperAngles, lowerAngles;
        for (int line : {1, 2}) {
            QString word;
            std::set<int> angles;
            for (const LaidGlyph &g : stage.textGlyphs()) {
                if (g.lower != (line == 2))
                    continue;
                (line == 1 ? upperAngles : lowerAngles).insert(g.angle);
                // A word is recorded only when a space glyph follows it.
                if (g.text == QStringLiteral(" ")) {
                    if (!word.isEmpty())
                        wordAngles[word] = angles;
                    word.clear();
                    angles.clear();
                } else {
                    word += g.text;
                    angles.insert(g.angle);
                }
            }
        }
        // The word count must equal the words of both texts, so every word, including the last of
        // each line, must be recorded.
        EXPECT_EQ(wordAngles.size(), static_cast<std::size_t>(c.upper.split(' ').size() + c.lower.split(' ').size()));
        for (const auto &[word, angles] : wordAngles)
            EXPECT_EQ(angles.size(), 1u) << word.toStdString() << " bends round a corner";
        // The two lines share no side.
        for (int a : upperAngles)
            EXPECT_EQ(lowerAngles.count(a), 0u);
        // The upper line takes the top of the seal: a side facing upward (glyph
        // angle within a quarter turn of upright).
        bool top = false;
        for (int a : upperAngles) {
            // Brings the angle into -720..719; a value under 360 in size is within a quarter turn
            // of upright.
            const int upright = ((a % 1440) + 1440 + 720) % 1440 - 720;
            top = top || std::abs(upright) < 360;
        }
        EXPECT_TRUE(top);
    }
}

TEST(RingTextSplit, UpperTextOnlyTakesEverySideFromSideOne)
{
    RingStage stage;
    setVertices(stage.doc, kWideRectangle);
    stage.doc.design.settings.splitBySides = true;
    stage.doc.design.settings.cornerStars = false;
    stage.row(1).text[0] = QStringLiteral("ОДИН ДВА ТРИ ЧЕТЫРЕ");
    stage.run();
    std::vector<int> sidesInOrder;
    for (const LaidGlyph &g : stage.textGlyphs()) {
        // Spaces are skipped and a side is recorded each time the glyph angle changes, so
        // consecutive letters on one side count once.
        if (g.text != QStringLiteral(" ") && (sidesInOrder.empty() || sidesInOrder.back() != g.angle))
            sidesInOrder.push_back(g.angle);
    }
    // Four words on four sides, starting on the top side (upright).
    ASSERT_EQ(sidesInOrder.size(), 4u);
    // The first word lies on the top side, upright at angle 0.
    EXPECT_EQ(((sidesInOrder[0] % 1440) + 1440) % 1440, 0);
}

// A range of more than 100 sides lays what fits and says so after "Create".
TEST(RingTextSplit, RangeBeyondTheLimitIsReportedInTheStatusBar)
{
    SealDocument doc = freshDocument();
    std::vector<QPoint> corners;
    const int sides = 120;
    for (int k = 0; k <= sides; ++k) {
        // k % sides makes the last corner repeat the first, closing the polygon. The -π/2 start
        // puts the first corner at the top, 340 pixels out.
        const double a = 2 * M_PI * (k % sides) / sides - M_PI / 2;
        corners.emplace_back(static_cast<int>(std::lround(340 * std::cos(a))),
                             static_cast<int>(std::lround(340 * std::sin(a))));
    }
    setVertices(doc, corners);
    doc.session.builtOnce = true; // keep this contour: no rebuild from the radius boxes
    doc.design.settings.splitBySides = true;
    doc.design.lines[1].size = {10, 10};
    doc.design.lines[1].text[0] = QStringLiteral("ОДИН ДВА ТРИ");
    QStringList statuses;
    createSeal(doc, Progress([&](const QString &s) { statuses << s; }));
    ASSERT_FALSE(statuses.isEmpty());
    // The final status names row 1 as the row whose range could not be laid in full.
    EXPECT_TRUE(statuses.back().startsWith(QStringLiteral("Разбиение по сторонам, строка 1: ")))
        << statuses.back().toStdString();
    // The document keeps the last status as its notice for the status bar.
    EXPECT_EQ(doc.statusNotice, statuses.back());

    // Rows without text leave nothing out: the status bar ends empty.
    doc.design.lines[1].text[0].clear();
    statuses.clear();
    createSeal(doc, Progress([&](const QString &s) { statuses << s; }));
    // With no text to leave out, the final status is empty, which clears the earlier notice.
    EXPECT_TRUE(statuses.back().isEmpty());
}
