// Where the seal goes on a PDF page: the shown page (crop box turned by the
// page's rotation), the signature place, and the matrix that puts the picture's
// centre at the place asked for with its top towards the shown page's top.
#include "core/document/SealDocument.h"
#include "core/output/StampPlacement.h"
#include "core/session/FreshDocument.h"

#include <QPointF>
#include <gtest/gtest.h>

using namespace tamblor;

namespace {

constexpr double kPt = 72.0 / 25.4; // points per millimetre

QPointF apply(const PdfMatrix &m, double x, double y)
{
    return {m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f};
}

void expectNear(QPointF got, QPointF want)
{
    EXPECT_NEAR(got.x(), want.x(), 1e-6);
    EXPECT_NEAR(got.y(), want.y(), 1e-6);
}

} // namespace

TEST(StampPlacement, RotationIsAQuarterTurn)
{
    EXPECT_EQ(normalisedRotation(0), 0);
    EXPECT_EQ(normalisedRotation(90), 90);
    EXPECT_EQ(normalisedRotation(-90), 270);
    EXPECT_EQ(normalisedRotation(450), 90);
    EXPECT_EQ(normalisedRotation(720), 0);
    EXPECT_EQ(normalisedRotation(45), 0); // not a quarter turn: readers ignore it
}

TEST(StampPlacement, ShownPageSize)
{
    const PdfRect a4{0, 0, 210 * kPt, 297 * kPt};
    EXPECT_NEAR(shownPageSizeMm({a4, 0, 1}).width(), 210, 1e-9);
    EXPECT_NEAR(shownPageSizeMm({a4, 90, 1}).width(), 297, 1e-9);
    EXPECT_NEAR(shownPageSizeMm({a4, 270, 1}).height(), 210, 1e-9);
    EXPECT_NEAR(shownPageSizeMm({{100, 100, 100 + 50 * kPt, 100 + 80 * kPt}, 180, 2}).width(), 100, 1e-9);
}

// The picture's centre, the middle of its top edge and its top-left corner, for
// each turn of a page whose crop box lies away from the origin. Place (60, 50) mm
// on a crop box of 500 x 750 points starting at (40, 50); seal 40 mm.
TEST(StampPlacement, CentreAndTopFollowTheShownPage)
{
    const PdfRect crop{40, 50, 540, 800};
    const double u = 60 * kPt, v = 50 * kPt, half = 20 * kPt;
    struct Case {
        int rotation;
        QPointF centre; // in user space
        QPointF up;     // user-space direction of the shown page's "up"
        QPointF right;  // user-space direction of the shown page's "right"
    };
    for (const Case &c : {
             Case{0, {40 + u, 800 - v}, {0, 1}, {1, 0}},
             Case{90, {40 + v, 50 + u}, {-1, 0}, {0, 1}},
             Case{180, {540 - u, 50 + v}, {0, -1}, {-1, 0}},
             Case{270, {540 - v, 800 - u}, {1, 0}, {0, -1}},
         }) {
        SCOPED_TRACE(c.rotation);
        const PdfMatrix m = stampMatrix({crop, c.rotation, 1}, {60, 50}, {40, 40});
        expectNear(apply(m, 0.5, 0.5), c.centre);
        expectNear(apply(m, 0.5, 1), c.centre + c.up * half);
        expectNear(apply(m, 0, 1), c.centre + c.up * half - c.right * half);
    }
}

// A user unit of 2 points halves every length in user space; a seal that is not
// square keeps its width across and its height up.
TEST(StampPlacement, UserUnitAndOblongSeal)
{
    const PdfMatrix m = stampMatrix({{0, 0, 300, 400}, 0, 2}, {10, 20}, {40, 20});
    expectNear(apply(m, 0.5, 0.5), {10 * kPt / 2, 400 - 20 * kPt / 2});
    EXPECT_NEAR(m.a, 40 * kPt / 2, 1e-9);
    EXPECT_NEAR(m.d, 20 * kPt / 2, 1e-9);
}

TEST(StampPlacement, SignaturePlace)
{
    const QSizeF seal(40, 40);
    struct Case {
        QSizeF page;
        QPointF place;
    };
    for (const Case &c : {
             Case{{210, 297}, {150, 230}},         // A4: the default print place
             Case{{215.9, 279.4}, {155.9, 212.4}}, // US Letter
             Case{{105, 148}, {45, 81}},           // A6
             Case{{50, 30}, {20, 15}},             // kept on the page; too low for the seal: the middle
             Case{{297, 210}, {237, 143}},         // A4 turned
         }) {
        SCOPED_TRACE(::testing::Message() << c.page.width() << " x " << c.page.height());
        const QPointF place = defaultStampPlaceMm(c.page, seal);
        EXPECT_NEAR(place.x(), c.place.x(), 1e-9);
        EXPECT_NEAR(place.y(), c.place.y(), 1e-9);
    }
}

TEST(StampPlacement, SealSizeFromTheDocumentsScale)
{
    SealDocument doc = freshDocument();
    doc.design.sealSizeMm = 60;
    EXPECT_EQ(sealSizeOnPaperMm(doc), QSizeF(60, 60));
    doc.image.workImage = QImage(384, 192, QImage::Format_RGB32); // a finished seal of another size
    EXPECT_EQ(sealSizeOnPaperMm(doc), QSizeF(30, 15));
}
