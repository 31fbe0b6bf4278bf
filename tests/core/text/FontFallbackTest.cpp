// Texts in any script: a character the row's face lacks is drawn from the first
// face of our ordered list that has it, at the row's size and style; one no face
// draws is a "?"; text the face draws takes the usual path. Kazakh, Georgian and
// Armenian letters are drawn, never as empty boxes.

#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/raster/Canvas.h"
#include "core/text/FontFallback.h"
#include "core/text/Fonts.h"
#include "core/text/GlyphPainter.h"
#include "core/session/FreshDocument.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QRawFont>
#include <gtest/gtest.h>

using namespace tamblor;

namespace {

const QString kKazakh = QStringLiteral("ӘҒҚҢӨҰҮҺ әғқңөұүһ");
const QString kGeorgian = QStringLiteral("ქართული");
const QString kArmenian = QStringLiteral("Հայերեն");
const QString kUnassigned = QString(QChar(0x0378)); // no face draws it

bool haveFaces()
{
    const QStringList families = QFontDatabase::families();
    return families.contains(QStringLiteral("Liberation Sans")) && families.contains(QStringLiteral("DejaVu Sans"));
}

// The ink of image cut to its bounds (an empty image when there is none).
QImage cropToInk(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != 0xFFFFFFFFu)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds.isEmpty() ? QImage() : image.copy(bounds);
}

QImage whiteSheet()
{
    QImage image(220, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// One text drawn by the painter on a white sheet, standing on (110, 150): its ink.
QImage drawnInk(const QString &text, const QString &face, FontStyle style = {}, int size = 40)
{
    SealDocument doc = freshDocument();
    QImage image = whiteSheet();
    Canvas canvas(image);
    GlyphPainter painter(doc.design);
    painter.selectFont(size, face, style);
    painter.drawGlyph(text, 0, 110, 150, false, false, canvas);
    return cropToInk(image);
}

// What a face shows for a character it has no glyph for (its ".notdef" box).
QImage notdefBox(const QString &family, int size = 40)
{
    QFont font = sealFont(family, size, {});
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    QImage image = whiteSheet();
    textOutRotated(image, font, 80, 80, 0, kUnassigned, kBlack);
    return cropToInk(image);
}

QImage sealWithRow(const QString &upper, const QString &font)
{
    SealDocument doc = freshDocument();
    QJsonObject row{{"text", QJsonArray{upper, QString()}}, {"font", QJsonArray{font, font}}};
    applyJson(doc, QJsonObject{{"lines", QJsonArray{row}}});
    createSeal(doc, Progress());
    return doc.image.workImage;
}

} // namespace

TEST(FontFallback, OrderedListTakesTheRowFaceThenTheInstalledFacesThenNone)
{
    if (!haveFaces())
        GTEST_SKIP() << "Liberation Sans and DejaVu Sans are needed";
    struct Case {
        const char *family;
        char32_t character;
        const char *expected;
    };
    const Case cases[] = {
        {"Liberation Sans", U'ә', "Liberation Sans"}, // the row's face has it
        {"Liberation Serif", U'ğ', "Liberation Serif"},
        {"Liberation Sans", U'ქ', "DejaVu Sans"},  // Georgian: the first listed face that has it
        {"Liberation Serif", U'Հ', "DejaVu Sans"}, // Armenian
        {"DejaVu Serif", U'ქ', "DejaVu Serif"},
        {"Liberation Sans", 0x0378, ""}, // unassigned: no face
    };
    for (const Case &c : cases) {
        EXPECT_EQ(familyForCharacter(sealFont(QString::fromLatin1(c.family), 10, {}), c.character),
                  QString::fromLatin1(c.expected))
            << c.family << " U+" << std::hex << static_cast<unsigned>(c.character);
    }
    EXPECT_TRUE(someFaceDraws(U'ә'));
    EXPECT_TRUE(someFaceDraws(U'ქ'));
    EXPECT_FALSE(someFaceDraws(0x0378));
    EXPECT_EQ(installedFallbackFamilies().value(0), QStringLiteral("Liberation Sans"));
}

// Which characters a face draws is asked of the face a row is drawn with (its
// size, its style, Qt's other faces merged behind it); the answer must be that
// of the family alone, whatever the size.
TEST(FontFallback, TheRowsFaceHasTheCharactersOfItsFamilyAlone)
{
    if (!haveFaces())
        GTEST_SKIP() << "Liberation Sans and DejaVu Sans are needed";
    const struct {
        char32_t first, last;
    } ranges[] = {{0x20, 0x2FFF}, {0xFB00, 0xFFFD}, {0x1F300, 0x1F6FF}};
    for (const QString &family : installedFallbackFamilies()) {
        for (const FontStyle style :
             {FontStyle{}, FontStyle{true, false}, FontStyle{false, true}, FontStyle{true, true}}) {
            QFont alone(family);
            alone.setPixelSize(32);
            alone.setBold(style.bold);
            alone.setItalic(style.italic);
            alone.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont face = QRawFont::fromFont(alone);
            for (const int points : {7, 40}) {
                const QFont row = sealFont(family, points, style);
                int differing = 0;
                for (const auto &range : ranges) {
                    for (char32_t c = range.first; c <= range.last; ++c)
                        differing += fontDraws(row, c) != face.supportsCharacter(static_cast<uint>(c)) ? 1 : 0;
                }
                EXPECT_EQ(differing, 0) << family.toStdString() << (style.bold ? " bold" : "")
                                        << (style.italic ? " italic" : "") << ", " << points << " points";
            }
        }
    }
}

TEST(FontFallback, EveryLetterIsDrawnNeverAnEmptyBox)
{
    if (!haveFaces())
        GTEST_SKIP() << "Liberation Sans and DejaVu Sans are needed";
    const QImage box = notdefBox(QStringLiteral("Liberation Sans"));
    ASSERT_FALSE(box.isNull());
    const QImage question = drawnInk(QStringLiteral("?"), QStringLiteral("Arial"));
    for (const QString &text :
         {kKazakh, QStringLiteral("ğşçəı ĞŞÇƏİ"), QStringLiteral("ćčłńśšźžŭ"), kGeorgian, kArmenian}) {
        for (const QChar c : text) {
            if (c.isSpace())
                continue;
            const QImage ink = drawnInk(QString(c), QStringLiteral("Arial"));
            EXPECT_FALSE(ink.isNull()) << "no ink for U+" << std::hex << static_cast<unsigned>(c.unicode());
            EXPECT_NE(ink, box) << "empty box for U+" << std::hex << static_cast<unsigned>(c.unicode());
            EXPECT_NE(ink, question) << "question mark for U+" << std::hex << static_cast<unsigned>(c.unicode());
        }
    }
    // A character no installed face draws shows as "?", not as a box.
    EXPECT_EQ(drawnInk(kUnassigned, QStringLiteral("Arial")), question);
}

TEST(FontFallback, FallbackGlyphTakesTheRowSizeAndStyle)
{
    if (!haveFaces())
        GTEST_SKIP() << "Liberation Sans and DejaVu Sans are needed";
    // Liberation Sans has no Georgian or Armenian: the letters come from DejaVu
    // Sans, exactly as a row set in DejaVu Sans at that size and style draws them.
    const FontStyle styles[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const FontStyle style : styles) {
        for (int size : {18, 40}) {
            for (const QString &text : {QStringLiteral("ქ"), QStringLiteral("Հ"), QStringLiteral("ართ")}) {
                const QImage fallback = drawnInk(text, QStringLiteral("Arial"), style, size);
                EXPECT_FALSE(fallback.isNull());
                EXPECT_EQ(fallback, drawnInk(text, QStringLiteral("DejaVu Sans"), style, size))
                    << "bold " << style.bold << " italic " << style.italic << " size " << size;
            }
        }
    }
}

TEST(FontFallback, MixedTextIsMeasuredAndDrawnRunByRun)
{
    if (!haveFaces())
        GTEST_SKIP() << "Liberation Sans and DejaVu Sans are needed";
    SealDocument doc = freshDocument();
    GlyphPainter painter(doc.design);
    painter.selectFont(30, QStringLiteral("Arial"), {});
    const QString mixed = QStringLiteral("Tbilisi თბილისი");
    const QList<GlyphRun> runs = painter.runsOf(mixed);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].text, QStringLiteral("Tbilisi "));
    EXPECT_EQ(runs[0].font, painter.font());
    EXPECT_EQ(runs[1].text, QStringLiteral("თბილისი"));
    EXPECT_EQ(runs[1].font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(runs[1].font.pixelSize(), painter.font().pixelSize());
    EXPECT_EQ(painter.textWidth(mixed), painter.textWidth(runs[0].text) + painter.textWidth(runs[1].text));
    // The cell keeps the row's own height, so the layout of the row is unchanged.
    EXPECT_EQ(painter.textHeight(mixed), painter.textHeight(QStringLiteral("T")));
    // Text the face draws is one run in the selected font.
    EXPECT_EQ(painter.runsOf(QStringLiteral("ПЕЧАТЬ №5 «Ә»")).size(), 1);
}

TEST(FontFallback, TextTheFaceDrawsIsDrawnAsBefore)
{
    // The painter's usual path: the selected font drawn by textOutRotated.
    SealDocument doc = freshDocument();
    QImage viaPainter(300, 300, QImage::Format_RGB32), direct(300, 300, QImage::Format_RGB32);
    viaPainter.fill(Qt::white);
    direct.fill(Qt::white);
    Canvas canvas(viaPainter);
    GlyphPainter painter(doc.design);
    painter.selectFont(30, QStringLiteral("Arial"), {true, false});
    const QString text = QStringLiteral("Жә");
    const GlyphPlacement p = glyphPlacement(0, false, painter.textWidth(text), painter.textHeight(text));
    painter.drawGlyph(text, 0, 150, 150, false, false, canvas);
    textOutRotated(direct, painter.font(), 150 + p.dx, 150 + p.dy, p.escapement, text, kBlack);
    EXPECT_EQ(viaPainter, direct);
}

TEST(FontFallback, KazakhRowOfASealIsDrawnInItsLetters)
{
    if (!haveFaces())
        GTEST_SKIP() << "Liberation Sans and DejaVu Sans are needed";
    const QString kazakh = QStringLiteral("ҚАЗАҚСТАН ӘҒҚҢӨҰҮҺ");
    QString questions = kazakh;
    for (QChar &c : questions) {
        if (QStringLiteral("ӘҒҚҢӨҰҮҺ").contains(c))
            c = QLatin1Char('?');
    }
    const QImage arial = sealWithRow(kazakh, QStringLiteral("Arial"));
    const QImage dejavu = sealWithRow(kazakh, QStringLiteral("DejaVu Sans"));
    const QImage withQuestions = sealWithRow(questions, QStringLiteral("Arial"));
    const QImage blank = sealWithRow(QString(), QStringLiteral("Arial"));
    EXPECT_NE(arial, blank);
    EXPECT_NE(dejavu, blank);
    EXPECT_NE(arial, dejavu);        // another face that has the letters draws them its own way
    EXPECT_NE(arial, withQuestions); // the letters are not question marks
    EXPECT_EQ(arial, sealWithRow(kazakh, QStringLiteral("Arial"))); // repeatable
}
