// Stamping page by page: the page lists as typed, the impression a hand leaves on
// each page (seeded, within the limits asked), the slices of a seal across the
// joint, and a turned seal's matrix.
#include "core/output/StampPlan.h"
#include "core/util/Error.h"

#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace tamblor;

namespace {

constexpr double kPt = 72.0 / 25.4; // points per millimetre

QPointF apply(const PdfMatrix &m, double x, double y)
{
    return {m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f};
}

} // namespace

TEST(PageList, ResolvesAgainstTheDocument)
{
    struct Case {
        const char *text;
        int count;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {"1,3-4,last", 6, {1, 3, 4, 6}}, {"all", 3, {1, 2, 3}}, {"last", 5, {5}},
        {" 2 , 2-3 ,1 ", 4, {1, 2, 3}}, // blanks, repeats and order do not matter
        {"3-last", 5, {3, 4, 5}},        {"last-last", 2, {2}}, {"1-1", 1, {1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageList::parse(QString::fromUtf8(c.text)).resolve(c.count, QStringLiteral("doc.pdf")), c.pages)
            << c.text;
}

TEST(PageList, RefusesBadListsAndMissingPages)
{
    for (const char *bad : {"", "0", "-1", "1,", ",1", "3-2", "1-2-3", "first", "last-2", "1.5", "+2", "a-b", "1 2"})
        EXPECT_THROW(PageList::parse(QString::fromUtf8(bad)), TamblorError) << bad;
    try {
        PageList::parse(QStringLiteral("1,7")).resolve(6, QStringLiteral("doc.pdf"));
        FAIL() << "page 7 of 6 accepted";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("No page 7 in doc.pdf: it has 6 pages"));
    }
    EXPECT_THROW(PageList::parse(QStringLiteral("5-last")).resolve(4, {}), TamblorError);
}

TEST(HandLook, PlainByDefault)
{
    const HandLook plain;
    EXPECT_TRUE(plain.isPlain());
    const Impression i = impressionOf(plain, 42, 3);
    EXPECT_EQ(i.turnDeg, 0);
    EXPECT_EQ(i.shiftMm, QPointF());
    EXPECT_EQ(i.opacity, 1);
    EXPECT_FALSE(i.pressureSeed);
}

// Turns and shifts stay within the limits, differ from page to page, use the
// range (not a corner of it), and a page's impression depends on seed and page only.
TEST(HandLook, EachPageItsOwnImpressionWithinTheLimits)
{
    HandLook look;
    look.turnDeg = 3;
    look.shiftMm = 2;
    look.inkPercent = 80;
    look.pressure = true;
    std::set<double> turns;
    std::set<std::uint64_t> seeds;
    double leastTurn = 0, mostTurn = 0;
    for (int page = 1; page <= 200; ++page) {
        const Impression i = impressionOf(look, 7, page);
        EXPECT_LE(std::abs(i.turnDeg), 3);
        EXPECT_LE(std::abs(i.shiftMm.x()), 2);
        EXPECT_LE(std::abs(i.shiftMm.y()), 2);
        EXPECT_DOUBLE_EQ(i.opacity, 0.8);
        ASSERT_TRUE(i.pressureSeed);
        turns.insert(i.turnDeg);
        seeds.insert(*i.pressureSeed);
        leastTurn = std::min(leastTurn, i.turnDeg);
        mostTurn = std::max(mostTurn, i.turnDeg);
        const Impression again = impressionOf(look, 7, page);
        EXPECT_EQ(again.turnDeg, i.turnDeg);
        EXPECT_EQ(again.shiftMm, i.shiftMm);
        EXPECT_EQ(again.pressureSeed, i.pressureSeed);
    }
    EXPECT_EQ(turns.size(), 200u);
    EXPECT_EQ(seeds.size(), 200u);
    EXPECT_LT(leastTurn, -2.5);
    EXPECT_GT(mostTurn, 2.5);
    EXPECT_NE(impressionOf(look, 8, 1).turnDeg, impressionOf(look, 7, 1).turnDeg);
}

// Three slices of a 40 mm seal on A4 pages: each page's strip is a third of the
// seal at its right edge, and the strips side by side (as the fanned pages show
// them) give the seal's whole width, left part on the first page.
TEST(JointSlice, StripsMakeTheWholeSeal)
{
    const QSizeF page(210, 297), seal(40, 40);
    double covered = 0;
    for (int i = 0; i < 3; ++i) {
        const JointSlice s = jointSlice(i, 3, page, seal, 100);
        EXPECT_NEAR(s.stripLeftMm, 210 - 40.0 / 3, 1e-9);
        EXPECT_EQ(s.placeMm.y(), 100);
        // The seal's part within the strip, measured from the seal's left edge.
        const double sealLeft = s.placeMm.x() - 20;
        EXPECT_NEAR(s.stripLeftMm - sealLeft, covered, 1e-9);
        covered += 210 - s.stripLeftMm;
    }
    EXPECT_NEAR(covered, 40, 1e-9);
}

TEST(TurnedStamp, TurnsAboutTheCentreClockwiseAsShown)
{
    const QSizeF seal(40, 40);
    for (const int rotation : {0, 90, 180, 270}) {
        const PdfPageBox page{{40, 50, 540, 800}, rotation, 1};
        const QPointF place(60, 50);
        const PdfMatrix plain = stampMatrix(page, place, seal);
        const PdfMatrix same = turnedStampMatrix(page, place, seal, 0);
        EXPECT_EQ(std::make_tuple(same.a, same.b, same.c, same.d, same.e, same.f),
                  std::make_tuple(plain.a, plain.b, plain.c, plain.d, plain.e, plain.f));
        const PdfMatrix turned = turnedStampMatrix(page, place, seal, 90);
        const QPointF centre = shownMmToUser(page, place);
        const QPointF c = apply(turned, 0.5, 0.5);
        EXPECT_NEAR(c.x(), centre.x(), 1e-9);
        EXPECT_NEAR(c.y(), centre.y(), 1e-9);
        // A quarter turn clockwise as shown: the picture's top edge's middle goes
        // to the right of the centre on the shown page.
        const QPointF right = shownMmToUser(page, place + QPointF(20, 0));
        const QPointF top = apply(turned, 0.5, 1);
        EXPECT_NEAR(top.x(), right.x(), 1e-9) << rotation;
        EXPECT_NEAR(top.y(), right.y(), 1e-9) << rotation;
        EXPECT_NEAR(std::hypot(turned.a, turned.b), 40 * kPt, 1e-9);
    }
}

TEST(TurnedStamp, StripReachesTheShownRightEdge)
{
    for (const int rotation : {0, 90, 180, 270}) {
        const PdfPageBox page{{40, 50, 540, 800}, rotation, 1};
        const QSizeF shown = shownPageSizeMm(page);
        const PdfRect strip = stripToRightEdge(page, shown.width() - 10);
        // Ten millimetres wide across the shown page, its whole height along it.
        const bool sideways = rotation == 90 || rotation == 270;
        EXPECT_NEAR(sideways ? strip.height() : strip.width(), 10 * kPt, 1e-9) << rotation;
        EXPECT_NEAR(sideways ? strip.width() : strip.height(), sideways ? 500 : 750, 1e-9) << rotation;
        const QPointF edge = shownMmToUser(page, QPointF(shown.width() - 1, 1));
        EXPECT_TRUE(edge.x() > strip.left && edge.x() < strip.right && edge.y() > strip.bottom && edge.y() < strip.top)
            << rotation;
    }
}
