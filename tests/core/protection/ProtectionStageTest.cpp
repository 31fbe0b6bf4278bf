// The protective elements are drawn last: every pixel they change lies within
// their shapes, the rest of the working image is the seal without them, and
// the vector form hands their shapes over after every other one.

#include "ProtectionTestSupport.h"

#include "core/protection/InsetFamily.h"
#include "core/protection/ProtectionShapes.h"
#include "core/raster/Canvas.h"
#include "core/render/RenderSeal.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace tamblor;
using namespace tamblor::protectiontest;

namespace {

// Each render starts from a fresh white 768 x 768 RGB32 sheet rather than the document's working
// image, so the plain and guarded documents start from the same pixels. Only the image of the
// render result is kept.
QImage render(const SealDocument &doc)
{
    QImage sheet(768, 768, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return renderSeal(doc.design, doc.pictures, sheet, Progress()).image;
}

} // namespace

TEST(ProtectionStage, ElementsChangeOnlyTheirOwnPixelsAndComeLast)
{
    for (const char *example : {"round-company.json", "ellipse-notary.json", "hexagon-stars.json"}) {
        SCOPED_TRACE(example);
        // plain comes from the example as it is. json is a second copy that gets the protection
        // array, so the two documents differ only in their protective elements.
        const SealDocument plain = openJson(exampleJson(example));
        QJsonObject json = exampleJson(example);
        // The three elements are a negative microtext ring and two inset elements at 4 mm and 9
        // mm.
        json[QStringLiteral("protection")] = QJsonArray{
            QJsonObject{{QStringLiteral("kind"), QStringLiteral("microtextRing")}, {QStringLiteral("negative"), true}},
            QJsonObject{{QStringLiteral("kind"), QStringLiteral("guillocheBorder")}, {QStringLiteral("insetMm"), 4}},
            QJsonObject{{QStringLiteral("kind"), QStringLiteral("hairlineScreen")}, {QStringLiteral("insetMm"), 9}},
        };
        const SealDocument guarded = openJson(json);

        // Where the elements may paint: their shapes, as the stage fills them.
        QImage reach(768, 768, QImage::Format_RGB32);
        // The reach mask starts white and turns black wherever any piece of any element lies.
        reach.fill(Qt::white);
        {
            QPainter p(&reach);
            p.setPen(Qt::NoPen);
            // openJson has already run createSeal on the guarded design, so the contour built from
            // it is the one protectionPieces measures each element against.
            const InsetFamily contour(guarded.design);
            for (const ProtectiveElement &e : guarded.design.protection)
                for (const ProtectionPiece &piece : protectionPieces(contour, e))
                    p.fillPath(piece.area, Qt::black);
        }
        const QImage before = render(plain), after = render(guarded);
        int changed = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 768; ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++changed;
                    ASSERT_TRUE(isInk(reach, x, y)) << "pixel " << x << "," << y << " outside the elements";
                }
        // Without this check, elements that drew nothing would pass the loop above vacuously.
        EXPECT_GT(changed, 1000);

        const VectorForm form = buildVectorForm(guarded.design, guarded.pictures).form;
        // In the vector form, the protection shapes must make one unbroken tail.
        const auto firstGuard = std::find_if(form.shapes().begin(), form.shapes().end(), [](const VectorShape &s) {
            return s.element.kind == ShapeElement::Kind::Protection;
        });
        ASSERT_NE(firstGuard, form.shapes().end());
        EXPECT_TRUE(std::all_of(firstGuard, form.shapes().end(),
                                [](const VectorShape &s) { return s.element.kind == ShapeElement::Kind::Protection; }));
        // The number of shapes before the tail equals the plain form's whole shape count. For
        // example, a plain form of 40 shapes puts the first protection shape at index 40.
        EXPECT_EQ(static_cast<std::size_t>(firstGuard - form.shapes().begin()),
                  buildVectorForm(plain.design, plain.pictures).form.shapes().size());
    }
}

// The working image takes an element's pixels from the thread's store of them
// once drawn: what it lays must be what filling the element's pieces gives, and
// an element whose parameters change must be drawn anew, not taken from the store.
TEST(ProtectionStage, StoredElementPixelsAreThoseOfTheirPieces)
{
    // json is reused across the cases; each case overwrites only its protection key.
    QJsonObject json = exampleJson("round-company.json");
    const QJsonObject rim{{QStringLiteral("kind"), QStringLiteral("microtextRing")},
                          {QStringLiteral("negative"), true}};
    const QJsonObject rosette{{QStringLiteral("kind"), QStringLiteral("guillocheRosette")},
                              {QStringLiteral("insetMm"), 12}};
    // This rosette differs from the other only by petals 7, so the pixels stored for the earlier
    // rosette must not be reused for it.
    QJsonObject otherRosette = rosette;
    otherRosette[QStringLiteral("petals")] = 7;
    const SealDocument plain = openJson(json);
    // Rendered once, then copied as the base of each expected image.
    const QImage plainImage = render(plain);
    struct Case {
        const char *what;
        QJsonArray elements;
    };
    // Order matters. The second case repeats the first, so its elements are already in the
    // thread's store. The third changes only the rosette, and the fourth keeps the rim alone,
    // without the negative key.
    const Case cases[] = {
        {"first drawing", {rim, rosette}},
        {"from the store", {rim, rosette}},
        {"a changed rosette", {rim, otherRosette}},
        {"the rim alone, turned positive", {QJsonObject{{QStringLiteral("kind"), QStringLiteral("microtextRing")}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        json[QStringLiteral("protection")] = c.elements;
        const SealDocument guarded = openJson(json);
        // The expected image is the plain render with each piece filled over it: cut pieces white,
        // the rest in the design's ink colour.
        QImage expected = plainImage;
        {
            QPainter p(&expected);
            // With antialiasing off, an exact match needs the stage to lay the same hard-edged
            // fill.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
            const InsetFamily contour(guarded.design);
            for (const ProtectiveElement &e : guarded.design.protection)
                for (const ProtectionPiece &piece : protectionPieces(contour, e))
                    p.fillPath(piece.area, piece.cut ? QColor(Qt::white) : QColor(toQRgb(guarded.design.inkColour)));
        }
        // Each case's elements must change the image; otherwise a match with an untouched render
        // would prove nothing.
        ASSERT_NE(expected, plainImage);
        EXPECT_EQ(render(guarded), expected);
    }
}
