// The drawing cache changes no pixel: seals and single glyphs drawn with it (its
// stores empty, then full from earlier drawing) come out exactly as the plain
// path draws them, compared within the run. And the cache keeps to its budget.

#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/frame/DefaultPictures.h"
#include "core/files/JsonDocument.h"
#include "core/progress/Progress.h"
#include "core/raster/Canvas.h"
#include "core/render/RenderSeal.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "core/raster/DrawingCache.h"
#include "core/text/GlyphPainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>
#include <vector>

using namespace tamblor;

namespace {

QString examplePath(const QString &name)
{
    return QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/") + name;
}

// The example with its pictures as the renderer loads them (the supplied ones
// beside the program), so its frame is drawn.
SealDocument openExample(const QString &file)
{
    SealDocument doc = freshDocument();
    doc.session.startDir = chooseStartDir(QDir::currentPath(), QCoreApplication::applicationDirPath());
    loadStartupPictures(doc, Progress());
    openJsonDocument(doc, examplePath(file));
    reloadDocumentPictures(doc, Progress());
    return doc;
}

// Every row and centre line filled with words of one script, small type so that
// the rows fit; every fifth row underlined, every tenth inverse.
void fillEverything(SealDocument &doc, const QString &upper, const QString &lower, const QString &centre)
{
    for (int i = 1; i <= kRowCount; ++i) {
        RingRow &row = doc.design.lines[static_cast<std::size_t>(i)];
        row.text = {upper.arg(i), lower.arg(i)};
        row.size = {8, 8};
        row.topIndent = 0;
        row.bottomIndent = 0;
        row.inverse = i % 10 == 0;
        row.underline = i % 5 == 0 ? 0.1 : 0.0;
        row.bold[1] = i % 3 == 0;
        row.italic[0] = i % 4 == 0;
    }
    for (int i = 1; i <= kCentreLineCount; ++i) {
        CentreLine &line = doc.design.centreLines[static_cast<std::size_t>(i)];
        line.text = centre.arg(i);
        line.size = 6;
    }
    doc.design.settings.centrePicture = false;
}

void fillRussian(SealDocument &doc)
{
    fillEverything(doc, QStringLiteral("ВЕРХНЯЯ СТРОКА НОМЕР %1 *"), QStringLiteral("НИЖНЯЯ СТРОКА %1"),
                   QStringLiteral("Центральная строка %1"));
}

struct SealCase {
    const char *name;
    const char *example;                      // the example the seal starts from
    std::function<void(SealDocument &)> fill; // then changed by this, when given
};

// Renders the document's seal on a copy of its working image.
SealRender render(const SealDocument &doc, bool drawingCache)
{
    return renderSeal(doc.design, doc.pictures, doc.image.workImage, Progress(),
                      DrawingOptions{.drawingCache = drawingCache});
}

void expectSameRender(const SealRender &fast, const SealRender &plain, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(fast.image.format(), plain.image.format());
    EXPECT_TRUE(fast.image == plain.image);
    EXPECT_EQ(fast.figures.ringInset, plain.figures.ringInset);
    EXPECT_EQ(fast.figures.textCharDone, plain.figures.textCharDone);
    EXPECT_EQ(fast.figures.notices, plain.figures.notices);
    EXPECT_EQ(fast.failure.has_value(), plain.failure.has_value());
}

// The seal rendered plain, then with the cache emptied first (every glyph and
// band drawn and stored), then again (all from the store), and once more in
// another ink (masks are kept without their colour).
void expectFastIsPlain(SealDocument &doc)
{
    createSeal(doc, Progress()); // the first build makes the contour
    const SealRender plain = render(doc, false);
    ASSERT_FALSE(plain.failure.has_value());
    threadDrawingCache().clear();
    expectSameRender(render(doc, true), plain, "cache empty");
    EXPECT_GT(threadDrawingCache().maskCount(), 0u);
    expectSameRender(render(doc, true), plain, "cache full");

    doc.design.inkColour = 0x00C02010;
    expectSameRender(render(doc, true), render(doc, false), "another ink");
}

} // namespace

TEST(DrawingCache, EveryExampleDrawsTheSameWithAndWithout)
{
    const QStringList examples = QDir(examplePath(QString())).entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_FALSE(examples.isEmpty());
    for (const QString &file : examples) {
        SCOPED_TRACE(file.toStdString());
        SealDocument doc = openExample(file);
        ASSERT_FALSE(doc.pictures.framePicture.isNull());
        expectFastIsPlain(doc);
    }
}

TEST(DrawingCache, FullSealsDrawTheSameWithAndWithout)
{
    const SealCase cases[] = {
        {"full round", "round-company.json", fillRussian},
        {"full hexagon split", "hexagon-split.json", fillRussian},
        {"full ellipse", "ellipse-notary.json", fillRussian},
        {"full polygon with corner stars", "hexagon-stars.json", fillRussian},
        {"full rectangle split", "rectangle-split.json", fillRussian},
        {"English", "round-company.json",
         [](SealDocument &doc) {
             fillEverything(doc, QStringLiteral("LIMITED LIABILITY COMPANY %1 *"), QStringLiteral("CITY OF YORK %1"),
                            QStringLiteral("Accounts dept. %1"));
         }},
        {"Kazakh", "kazakh-round.json",
         [](SealDocument &doc) {
             fillEverything(doc, QStringLiteral("ЖАУАПКЕРШІЛІГІ ШЕКТЕУЛІ СЕРІКТЕСТІК %1"),
                            QStringLiteral("ҚАЗАҚСТАН ӨСКЕМЕН ҰЙЫМ %1"), QStringLiteral("Бухгалтерия үшін %1"));
         }},
        {"Georgian from a fallback face", "georgian-round.json",
         [](SealDocument &doc) {
             fillEverything(doc, QStringLiteral("შეზღუდული პასუხისმგებლობის %1 *"), QStringLiteral("თბილისი %1"),
                            QStringLiteral("ბუღალტერია %1"));
         }},
    };
    for (const SealCase &c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc = openExample(QString::fromLatin1(c.example));
        c.fill(doc);
        expectFastIsPlain(doc);
    }
}

// A render on another thread (a batch job, the live preview) fills that thread's
// cache, not this one's, and draws the same pixels.
TEST(DrawingCache, EachThreadKeepsItsOwn)
{
    SealDocument doc = openExample(QStringLiteral("hexagon-stars.json"));
    createSeal(doc, Progress());
    const SealRender plain = render(doc, false);
    threadDrawingCache().clear();
    std::vector<SealRender> onThread;
    std::size_t masksThere = 0;
    std::thread worker([&] {
        onThread.push_back(render(doc, true));
        onThread.push_back(render(doc, true));
        masksThere = threadDrawingCache().maskCount();
    });
    worker.join();
    EXPECT_GT(masksThere, 0u);
    EXPECT_EQ(threadDrawingCache().maskCount(), 0u);
    for (const SealRender &r : onThread)
        expectSameRender(r, plain, "on another thread");
}

namespace {

// Single glyphs on a 200 x 200 image, some with their composing area cut by its edge.
struct GlyphDraw {
    QString text;
    int angle, x, y;
    bool lower, inverse;
};

std::vector<GlyphDraw> glyphsNearTheEdge()
{
    const QString georgian = QStringLiteral("ა");
    return {
        {QStringLiteral("Ж"), 0, 100, 100, false, false},
        {QStringLiteral("Ж"), 0, 3, 100, false, false},     // cut on the left
        {QStringLiteral("Ж"), 0, 100, 5, false, false},     // cut at the top
        {QStringLiteral("Ж"), 0, 100, 5, true, true},       // hanging, off the top
        {QStringLiteral("Ж"), 360, 198, 100, false, false}, // cut on the right
        {QStringLiteral("Ж"), 360, 150, 100, false, false},
        {QStringLiteral("W"), 1000, 198, 198, true, false}, // bottom-right corner
        {QStringLiteral("W"), 1000, 100, 150, true, false},
        {QStringLiteral("Ab") + georgian, 200, 2, 2, false, false}, // two faces in one text
        {QStringLiteral("Ab") + georgian, 200, 60, 60, false, true},
    };
}

} // namespace

// The same glyph at the same turn is drawn whole and cut, so a mask stored for
// one must not serve the other.
TEST(DrawingCache, GlyphsCutByTheEdgeDrawTheSame)
{
    const std::vector<GlyphDraw> draws = glyphsNearTheEdge();
    const SealDocument doc = freshDocument();
    DrawingCache cache;
    QImage plainImage(200, 200, QImage::Format_RGB32), fastImage(200, 200, QImage::Format_RGB32);
    for (int pass = 0; pass < 2; ++pass) { // the second pass takes every mask from the cache
        plainImage.fill(Qt::white);
        fastImage.fill(Qt::white);
        Canvas plainCanvas(plainImage), fastCanvas(fastImage);
        GlyphPainter plain(doc.design), fast(doc.design, &cache);
        for (const GlyphDraw &d : draws) {
            for (GlyphPainter *painter : {&plain, &fast})
                painter->selectFont(20, QStringLiteral("Arial"), {true, false});
            plain.drawGlyph(d.text, d.angle, d.x, d.y, d.lower, d.inverse, plainCanvas);
            fast.drawGlyph(d.text, d.angle, d.x, d.y, d.lower, d.inverse, fastCanvas);
            ASSERT_TRUE(fastImage == plainImage)
                << "pass " << pass << ", " << d.text.toStdString() << " at " << d.x << "," << d.y;
        }
    }
}

// A glyph's mask, asked for without drawing, holds exactly the pixels drawing it
// inks, where it inks them (the fitting measures glyphs by their masks).
TEST(DrawingCache, GlyphMaskIsTheInkDrawn)
{
    const SealDocument doc = freshDocument();
    DrawingCache cache;
    GlyphPainter painter(doc.design, &cache), uncached(doc.design);
    for (const GlyphDraw &d : glyphsNearTheEdge()) {
        QImage drawn(200, 200, QImage::Format_RGB32), fromMask(200, 200, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        fromMask.fill(Qt::white);
        Canvas canvas(drawn);
        for (GlyphPainter *p : {&painter, &uncached})
            p->selectFont(20, QStringLiteral("Arial"), {true, false});
        cache.clear(); // the mask asked for first, then drawn from the cache
        const GlyphPainter::PlacedMask placed = painter.glyphMask(d.text, d.angle, d.x, d.y, d.lower, drawn);
        painter.drawGlyph(d.text, d.angle, d.x, d.y, d.lower, false, canvas);
        ASSERT_NE(placed.mask, nullptr) << d.text.toStdString();
        applyMask(*placed.mask, fromMask, placed.topLeft, [](QRgb) { return qRgb(0, 0, 0); });
        EXPECT_TRUE(fromMask == drawn) << d.text.toStdString() << " at " << d.x << "," << d.y;
        EXPECT_EQ(uncached.glyphMask(d.text, d.angle, d.x, d.y, d.lower, drawn).mask, nullptr);
    }
}

// Bands of quadrilaterals of every kind (slivers, bow-ties, points, lines, large
// ones, whole-pixel corners anywhere, those cut by the image's edges) come out of
// the cache exactly as the painter draws them, also when their shapes are stored.
TEST(DrawingCache, QuadrilateralsOfAnyShapeDrawTheSame)
{
    std::mt19937 random(17);
    const auto within = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    struct Kind {
        const char *name;
        int reach; // how far the other corners lie from the first
    };
    DrawingCache cache;
    for (const Kind &kind : {Kind{"tiny", 2}, Kind{"small", 6}, Kind{"large", 60}}) {
        SCOPED_TRACE(kind.name);
        for (int band = 0; band < 6; ++band) {
            std::vector<QPoint> corners;
            for (int q = 0; q < 400; ++q) {
                const QPoint first(within(-10, 210), within(-10, 160));
                corners.push_back(first);
                for (int k = 0; k < 3; ++k)
                    corners.push_back(first + QPoint(within(-kind.reach, kind.reach), within(-kind.reach, kind.reach)));
            }
            QImage plainImage(200, 150, QImage::Format_RGB32), fastImage(200, 150, QImage::Format_RGB32);
            plainImage.fill(Qt::white);
            fastImage.fill(Qt::white);
            Canvas plain(plainImage), fast(fastImage);
            for (Canvas *canvas : {&plain, &fast}) {
                canvas->setPenColour(0x00204080);
                canvas->setBrushColour(0x00204080);
            }
            plain.polygons(corners.data(), static_cast<int>(corners.size() / 4), 4);
            fillQuadsFromCache(fast, corners, cache);
            ASSERT_TRUE(fastImage == plainImage) << "band " << band;
        }
    }
}

TEST(DrawingCache, MeasuresAsThePlainPainter)
{
    const SealDocument doc = freshDocument();
    DrawingCache cache;
    GlyphPainter plain(doc.design), fast(doc.design, &cache);
    const QString texts[] = {QStringLiteral("Ж"), QStringLiteral("i"), QStringLiteral("Wide text"), QStringLiteral("ქ"),
                             QStringLiteral("Aქ")};
    for (int round = 0; round < 2; ++round) {
        for (const FontStyle style : {FontStyle{}, FontStyle{true, true}}) {
            for (const QString &text : texts) {
                SCOPED_TRACE(text.toStdString());
                plain.selectFont(14, QStringLiteral("Times New Roman"), style);
                fast.selectFont(14, QStringLiteral("Times New Roman"), style);
                EXPECT_EQ(fast.textWidth(text), plain.textWidth(text));
                EXPECT_EQ(fast.textHeight(text), plain.textHeight(text));
                // A star after a text font, and back: the chosen fonts are told apart.
                EXPECT_EQ(fast.selectStar(14, 3, style), plain.selectStar(14, 3, style));
                EXPECT_EQ(fast.textWidth(text), plain.textWidth(text));
            }
        }
    }
}

TEST(BoundedStore, KeepsToItsBudgetAndTheRecentEntries)
{
    struct IntHash {
        std::size_t operator()(int k) const { return std::hash<int>()(k); }
    };
    constexpr std::size_t kBudget = 1000, kCost = 10;
    BoundedStore<int, int, IntHash> store(kBudget);
    for (int k = 0; k < 1000; ++k) {
        // A long-lived entry used all along stays however much passes through.
        if (k > 0)
            ASSERT_NE(store.find(-1), nullptr) << "after " << k << " entries";
        else
            store.insert(-1, -1, kCost);
        store.insert(k, k * 2, kCost);
        ASSERT_LE(store.bytes(), kBudget);
    }
    // The most recent entries are all there with their values; the oldest are gone.
    for (int k = 1000 - static_cast<int>(kBudget / kCost / 2) + 1; k < 1000; ++k) {
        const int *value = store.peek(k);
        ASSERT_NE(value, nullptr) << k;
        EXPECT_EQ(*value, k * 2);
    }
    EXPECT_EQ(store.peek(0), nullptr);
    store.clear();
    EXPECT_EQ(store.bytes(), 0u);
    EXPECT_EQ(store.peek(999), nullptr);
}

TEST(BoundedStore, DrawingCacheStaysWithinItsBudget)
{
    const SealDocument doc = freshDocument();
    constexpr std::size_t kMasks = 20000, kMetrics = 4000;
    DrawingCache cache(kMasks, kMetrics);
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    GlyphPainter painter(doc.design, &cache);
    painter.selectFont(12, QStringLiteral("Arial"), {});
    for (int angle = 0; angle < 1440; angle += 7) {
        painter.drawGlyph(QString(QChar(0x410 + angle % 32)), angle, 150, 150, false, false, canvas);
        ASSERT_LE(cache.bytes(), kMasks + kMetrics);
    }
    EXPECT_GT(cache.maskCount(), 0u);
}
