/*
 * Checks GlyphPainter and its helpers, with angles in units of 1/1440 of a turn. glyphPlacement
 * turns an angle and an upper or lower flag into the offset of the text cell from its anchor, plus
 * an escapement. selectFont converts a point size, scaled by design.imageSize against 768 pixels,
 * into a pixel font, and resolveFamily maps Windows face names to installed ones. drawGlyph ANDs
 * non-antialiased ink into a Canvas, or white ink on inverse. Sheet gives each drawing a fresh
 * square image with its canvas, and inkBounds and countPixels read the result back.
 */
#include "core/document/SealDocument.h"
#include "core/raster/Canvas.h"
#include "core/text/Fonts.h"
#include "core/text/GlyphPainter.h"
#include "core/session/FreshDocument.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace tamblor;

namespace {

// Bounding box of the pixels that differ from background.
QRect inkBounds(const QImage &image, QRgb background = 0xFFFFFFFFu)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The alpha byte is forced to opaque on both sides, so only RGB decides whether a
            // pixel counts as ink.
            if ((line[x] | 0xFF000000u) != (background | 0xFF000000u))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Counts exact matches of colour only; a blended edge pixel would be missed, which the
// no-antialiasing test relies on.
int countPixels(const QImage &image, WinColour colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += fromQRgb(image.pixel(x, y)) == colour;
    return n;
}

// image is declared before canvas, so it is constructed first and canvas wraps a live image; the
// fill in the body then paints the paper colour.
struct Sheet {
    explicit Sheet(int size = 400, WinColour paper = kWhite) : image(size, size, QImage::Format_RGB32), canvas(image)
    {
        image.fill(toQRgb(paper));
    }
    QImage image;
    Canvas canvas;
};

} // namespace

// Each case lists the input angle and lower flag with the expected normalised angle a, offsets and
// escapement. a is reduced to 0..1439, and a lower line adds a half turn (720). The table fits
// escapement = a * 5 / 2 + 1: for example, 1439 gives 3597 + 1 = 3598.
TEST(GlyphPlacement, OffsetsFromTheAnchor)
{
    // A 41 x 46 cell: odd width shows that division truncates toward zero.
    struct Case {
        int angle;
        bool lower;
        int a, dx, dy, escapement;
    };
    const Case cases[] = {
        {0, false, 0, -20, -46, 1},  // upright, standing on the point
        {0, true, 720, 20, 0, 1801}, // upside down above the point
        {720, true, 0, -20, 0, 1},   // upright, hanging from the point
        {-360, false, 1080, 46, -20, 2701},  {1080, false, 1080, 46, -20, 2701}, {360, false, 360, -46, 20, 901},
        {1439, false, 1439, -20, -46, 3598}, // cos/sin of 359.75 degrees differ from 0 by under a pixel
        {-1, false, 1439, -20, -46, 3598},   {2880 + 720, true, 0, -20, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << (c.lower ? " lower" : " upper"));
        const GlyphPlacement p = glyphPlacement(c.angle, c.lower, 41, 46);
        EXPECT_EQ(p.angle, c.a);
        EXPECT_EQ(p.dx, c.dx);
        EXPECT_EQ(p.dy, c.dy);
        EXPECT_EQ(p.escapement, c.escapement);
    }
    // Any integer angle: no overflow adding the half turn.
    EXPECT_EQ(glyphPlacement(2147483647, true, 41, 46).angle, (2147483647 % 1440 + 720) % 1440);
}

TEST(GlyphFonts, PointsAreFixedAt96DotsPerInchAndScaleWithTheImage)
{
    SealDocument doc = freshDocument();
    GlyphPainter glyphs(doc.design);
    glyphs.selectFont(30, QStringLiteral("Arial"), {});
    // 30 points at 96 dots per inch: 30 * 96 / 72 = 40 pixels.
    EXPECT_EQ(glyphs.font().pixelSize(), 40);
    doc.design.imageSize = 1536;
    glyphs.selectFont(30, QStringLiteral("Arial"), {});
    // Doubling imageSize doubles the points to 60, which is 80 pixels.
    EXPECT_EQ(glyphs.font().pixelSize(), 80);
    doc.design.imageSize = 1000; // 30 * 1000 div 768 = 39 points -> 52 pixels
    glyphs.selectFont(30, QStringLiteral("Arial"), {});
    EXPECT_EQ(glyphs.font().pixelSize(), 52);
    EXPECT_EQ(pointsToPixels(11), 15); // 14.67 rounds up
    // Zero points still gives one pixel, so a font is never zero-sized.
    EXPECT_EQ(pointsToPixels(0), 1);
}

TEST(GlyphFonts, WindowsFacesResolveToInstalledCounterparts)
{
    EXPECT_EQ(resolveFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(resolveFamily(QStringLiteral("arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(resolveFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(resolveFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(resolveFamily(QStringLiteral("DejaVu Serif")), QStringLiteral("DejaVu Serif"));
    // Unknown faces and symbol faces such as Wingdings both fall back to the default family.
    EXPECT_EQ(resolveFamily(QStringLiteral("No Such Face 123")), defaultFamily());
    EXPECT_EQ(resolveFamily(QStringLiteral("Wingdings")), defaultFamily());
    EXPECT_EQ(defaultFamily(), QStringLiteral("Liberation Sans"));

    // The fallback measures like the default row font.
    SealDocument doc = freshDocument();
    GlyphPainter glyphs(doc.design);
    glyphs.selectFont(30, QStringLiteral("No Such Face 123"), {true, false});
    // Measured bold, so the fallback must also keep the requested style, not just the family.
    const int fallbackWidth = glyphs.textWidth(QStringLiteral("Печать"));
    glyphs.selectFont(30, QStringLiteral("Arial"), {true, false});
    EXPECT_EQ(glyphs.textWidth(QStringLiteral("Печать")), fallbackWidth);
    EXPECT_GT(fallbackWidth, 0);
}

TEST(GlyphFonts, BoldDrawsHeavierAndItalicLeans)
{
    SealDocument doc = freshDocument();
    GlyphPainter glyphs(doc.design);
    // Each call reselects the font and draws on a fresh sheet, so the three images do not share
    // ink.
    const auto draw = [&](FontStyle style) {
        glyphs.selectFont(30, QStringLiteral("Arial"), style);
        Sheet sheet;
        glyphs.drawGlyph(QStringLiteral("l"), 0, 200, 200, false, false, sheet.canvas);
        return sheet.image;
    };
    const QImage plain = draw({}), bold = draw({true, false}), italic = draw({false, true});
    // Bold must ink more than 10% more black pixels than plain.
    EXPECT_GT(countPixels(bold, kBlack), countPixels(plain, kBlack) * 11 / 10);
    // The upright "l" is one column band; the italic one leans across more columns.
    EXPECT_GT(inkBounds(italic).width(), inkBounds(plain).width() + 4);
}

// Where the ink of "H" lands relative to its anchor (200, 200).
TEST(GlyphPainter, GlyphStandsOnOrHangsFromItsAnchor)
{
    SealDocument doc = freshDocument();
    GlyphPainter glyphs(doc.design);
    glyphs.selectFont(30, QStringLiteral("Arial"), {});
    const QFontMetrics fm = QFontMetrics(glyphs.font());
    const int descent = fm.descent(), h = glyphs.textHeight(QStringLiteral("H"));
    // capTop is the gap from the cell's top to the top of the capital, which faces the anchor when
    // the glyph hangs or is upside down.
    const int capTop = fm.ascent() - fm.capHeight(); // from the cell's top to the top of "H"

    enum class Side { Above, Below, Left, Right };
    struct Case {
        int angle;
        bool lower;
        Side side;
        int gap; // pixels between the anchor and the nearest ink
    };
    const Case cases[] = {
        {0, false, Side::Above, descent},    // upright on the point
        {720, true, Side::Below, capTop},    // upright, hanging: a lower line at the bottom of a circle
        {0, true, Side::Above, capTop},      // upside down above the point
        {360, false, Side::Left, descent},   // turned a quarter counter-clockwise
        {1080, false, Side::Right, descent}, // turned a quarter clockwise
        {-360, false, Side::Right, descent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << (c.lower ? " lower" : " upper"));
        Sheet sheet;
        glyphs.drawGlyph(QStringLiteral("H"), c.angle, 200, 200, c.lower, false, sheet.canvas);
        const QRect ink = inkBounds(sheet.image);
        ASSERT_FALSE(ink.isEmpty());
        const QPointF centre = QRectF(ink).center();
        switch (c.side) {
        case Side::Above:
            // ink.bottom() + 1 is the first clear row below the ink. The gap to the anchor is
            // allowed a two-pixel tolerance.
            EXPECT_NEAR(200 - (ink.bottom() + 1), c.gap, 2);
            EXPECT_GE(ink.top(), 200 - h - 1);
            EXPECT_NEAR(centre.x(), 200, 2);
            break;
        case Side::Below:
            EXPECT_NEAR(ink.top() - 200, c.gap, 2);
            EXPECT_LE(ink.bottom(), 200 + h);
            EXPECT_NEAR(centre.x(), 200, 2);
            break;
        case Side::Left:
            EXPECT_NEAR(200 - (ink.right() + 1), c.gap, 2);
            EXPECT_NEAR(centre.y(), 200, 2);
            break;
        case Side::Right:
            EXPECT_NEAR(ink.left() - 200, c.gap, 2);
            EXPECT_NEAR(centre.y(), 200, 2);
            break;
        }
    }
}

TEST(GlyphPainter, InkIsAndedIntoTheTargetWithoutAntialiasing)
{
    SealDocument doc = freshDocument();
    doc.design.inkColour = 0x000FFFF0;
    GlyphPainter glyphs(doc.design);
    glyphs.selectFont(40, QStringLiteral("Times New Roman"), {false, true});
    Sheet white;
    glyphs.drawGlyph(QStringLiteral("Жg"), 137, 200, 200, false, false, white.canvas);
    const int inked = countPixels(white.image, doc.design.inkColour);
    EXPECT_GT(inked, 100);
    // Every pixel is either pure ink or pure white, which rules out antialiased edge shades.
    EXPECT_EQ(inked + countPixels(white.image, kWhite), 400 * 400); // pure ink or pure paper

    // On a coloured target the glyph's pixels become target AND ink.
    Sheet coloured(400, 0x00F0F00F);
    glyphs.drawGlyph(QStringLiteral("Жg"), 137, 200, 200, false, false, coloured.canvas);
    // 0x00F0F00F AND 0x000FFFF0 gives 0x0000F000, and that colour must cover exactly the pixels
    // the glyph inked on white.
    EXPECT_EQ(countPixels(coloured.image, 0x0000F000), inked);
}

TEST(GlyphPainter, InverseIsWhiteOnInkAndInvisibleOnPaper)
{
    SealDocument doc = freshDocument();
    GlyphPainter glyphs(doc.design);
    glyphs.selectFont(30, QStringLiteral("Arial"), {true, false});

    Sheet paper;
    glyphs.drawGlyph(QStringLiteral("Ф"), 300, 200, 200, true, true, paper.canvas);
    // White drawn on white paper leaves no trace, so the inverse glyph is invisible there.
    EXPECT_TRUE(inkBounds(paper.image).isEmpty());

    Sheet normal;
    glyphs.drawGlyph(QStringLiteral("Ф"), 300, 200, 200, true, false, normal.canvas);
    Sheet band(400, kBlack);
    glyphs.drawGlyph(QStringLiteral("Ф"), 300, 200, 200, true, true, band.canvas);
    int whites = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool glyphPixel = fromQRgb(normal.image.pixel(x, y)) == kBlack;
            // Pixel by pixel, the inverse drawing on black must be white exactly where the normal
            // drawing put black ink, and black everywhere else.
            ASSERT_EQ(fromQRgb(band.image.pixel(x, y)), glyphPixel ? kWhite : kBlack) << x << "," << y;
            whites += glyphPixel;
        }
    EXPECT_GT(whites, 50);
}

TEST(GlyphPainter, LargeTextsAreNotClipped)
{
    SealDocument doc = freshDocument();
    doc.design.imageSize = 2000;
    GlyphPainter glyphs(doc.design);
    // 300 * 2000 / 768 = 781 points; the text is large enough that drawing it must not be cut to a
    // small fixed scratch area.
    glyphs.selectFont(300, QStringLiteral("Arial"), {}); // 781 points, 1041 pixels
    Sheet single(2000);
    glyphs.drawGlyph(QStringLiteral("W"), 0, 1000, 1500, false, false, single.canvas);
    const QRect w = inkBounds(single.image);
    EXPECT_GT(w.height(), 700); // the cap height, far beyond a 500-pixel scratch square
    EXPECT_GT(w.width(), 900);

    // A whole centre line wider than the image, turned a little: ink right across.
    Sheet line(2000);
    // An angle of 8 is 8 * 360 / 1440 = 2 degrees.
    glyphs.drawGlyph(QStringLiteral("ПЕЧАТЬ ПЕЧАТЬ"), 8, 1000, 1500, false, false, line.canvas);
    const QRect ink = inkBounds(line.image);
    EXPECT_LE(ink.left(), 10);
    EXPECT_GE(ink.right(), 1990);
}

TEST(GlyphPainter, EmptyOrOffImageTextsChangeNothing)
{
    SealDocument doc = freshDocument();
    GlyphPainter glyphs(doc.design);
    glyphs.selectFont(30, QStringLiteral("Arial"), {});
    Sheet sheet;
    glyphs.drawGlyph(QString(), 0, 200, 200, false, false, sheet.canvas);
    // The anchor is far enough off the sheet that no part of the glyph lands on it.
    glyphs.drawGlyph(QStringLiteral("A"), 0, -500, -500, false, false, sheet.canvas);
    glyphs.drawGlyph(QStringLiteral("A"), 400, 5000, 200, true, false, sheet.canvas);
    EXPECT_TRUE(inkBounds(sheet.image).isEmpty());
    // A glyph that is partly off the image is clipped at the edge rather than dropped.
    glyphs.drawGlyph(QStringLiteral("A"), 720, 2, 2, true, false, sheet.canvas); // hangs partly off the image
    EXPECT_FALSE(inkBounds(sheet.image).isEmpty());
}

// Renders every star of the star table; each must come from a face that has
// it (no missing-glyph box) and look different from the others. With
// TAMBLOR_GLYPH_SHEET set, the sheet (stars and turned glyphs) is written there.
TEST(StarGlyphs, EveryStarHasItsOwnShape)
{
    SealDocument doc = freshDocument();
    GlyphPainter glyphs(doc.design);
    Sheet sheet(600);
    std::vector<QImage> shapes;
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(testing::Message() << "star " << i);
        // selectStar selects the star's font and returns its text. NoFontMerging then asks the
        // face alone, so no other face can stand in for a missing star glyph.
        const QString star = glyphs.selectStar(30, i, {});
        QFont exact = glyphs.font();
        exact.setStyleStrategy(QFont::NoFontMerging);
        EXPECT_TRUE(QRawFont::fromFont(exact).supportsCharacter(star.toUcs4().at(0))) << starFamily(i).toStdString();

        Sheet cell(120);
        glyphs.drawGlyph(star, 0, 60, 90, false, false, cell.canvas);
        EXPECT_GT(countPixels(cell.image, kBlack), 20);
        shapes.push_back(cell.image);
        // The sheet is a grid of six stars per row, 90 pixels apart.
        glyphs.drawGlyph(star, 0, 60 + (i % 6) * 90, 90 + (i / 6) * 90, false, false, sheet.canvas);
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_NE(shapes[i], shapes[j]) << "stars " << i << " and " << j;

    glyphs.selectFont(30, QStringLiteral("Times New Roman"), {true, false});
    // Steps of 180, that is 45 degrees, round a full turn.
    const int angles[] = {0, 180, 360, 540, 720, 900, 1080, 1260};
    for (int k = 0; k < 8; ++k) {
        const QPoint anchor(45 + k * 72, 400);
        glyphs.drawGlyph(QStringLiteral("Я"), angles[k], anchor.x(), anchor.y(), false, false, sheet.canvas);
        glyphs.drawGlyph(QStringLiteral("g"), angles[k], anchor.x(), anchor.y() + 90, true, false, sheet.canvas);
        // A blue pixel marks each anchor on the saved sheet.
        sheet.canvas.setPixel(anchor.x(), anchor.y(), 0x000000FF);
        sheet.canvas.setPixel(anchor.x(), anchor.y() + 90, 0x000000FF);
    }
    // The sheet is written only when TAMBLOR_GLYPH_SHEET is set to a path.
    if (const QByteArray path = qgetenv("TAMBLOR_GLYPH_SHEET"); !path.isEmpty())
        sheet.image.save(QString::fromLocal8Bit(path));
}
