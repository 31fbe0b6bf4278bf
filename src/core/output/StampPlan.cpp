/*
 * Parses a typed page list into ranges, turns it into page numbers for a document, gives each page
 * its own hand impression, and works out the geometry of joint slices and turned seals.
 * PageList::parse keeps "last" as 0, and only resolve, which knows the page count, replaces it.
 * impressionOf starts a fresh generator for every page, so it carries no state from one call to
 * the next. turnedStampMatrix takes stampMatrix from StampPlacement and turns it about the seal's
 * centre in user space, using the same shownMmToUser point.
 */
#include "core/output/StampPlan.h"

#include "core/util/Error.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tamblor {

namespace {

TamblorError badPageList(const QString &text)
{
    return TamblorError(QStringLiteral("Bad page list (use e.g. 1,3-5,last or all): %1").arg(text));
}

// A page number of the list, 0 for "last"; nullopt when the word is neither.
std::optional<int> pageWord(const QString &word)
{
    if (word == QLatin1String("last"))
        return 0;
    bool ok = false;
    const int page = word.toInt(&ok);
    // A leading '+' is refused here; 0 and negative numbers fail page < 1, which leaves 0 free to
    // stand for "last".
    if (!ok || page < 1 || word.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return page;
}

// A uniform number in -1..1 from the generator's next 53 bits.
double between(std::mt19937_64 &engine)
{
    // The top 53 bits fill a double's mantissa exactly, and 2^-53 scales them into 0..1 (never 1),
    // so the result lies in -1..1.
    const double unit = static_cast<double>(engine() >> 11) * 0x1.0p-53;
    return 2 * unit - 1;
}

} // namespace

PageList PageList::parse(const QString &text)
{
    PageList list;
    list.text_ = text.trimmed();
    if (list.text_ == QLatin1String("all")) {
        list.ranges_.push_back({1, 0});
        return list;
    }
    for (const QString &item : list.text_.split(QLatin1Char(','))) {
        // An item of more than two parts, such as "1-2-3", fails. An item of one part is a single
        // page with last = first, and an empty item, such as the one a trailing comma leaves,
        // fails in pageWord.
        const QStringList ends = item.trimmed().split(QLatin1Char('-'));
        const std::optional<int> first = ends.size() <= 2 ? pageWord(ends.front().trimmed()) : std::nullopt;
        const std::optional<int> last = ends.size() == 2 ? pageWord(ends.back().trimmed()) : first;
        // "last" may start a range only if it ends it too, as in "last-last"; "last-5" and "5-3"
        // are refused, and "3-last" becomes {3, 0}.
        if (!first || !last || (*first == 0 && *last != 0) || (*last != 0 && *first > *last))
            throw badPageList(text);
        list.ranges_.push_back({*first, *last});
    }
    return list;
}

std::vector<int> PageList::resolve(int count, const QString &docName) const
{
    std::vector<int> pages;
    for (const Range &range : ranges_) {
        const int first = range.first == 0 ? count : range.first;
        const int last = range.last == 0 ? count : range.last;
        // Checking both ends is enough: parse kept first <= last, and a "last" end is count
        // itself.
        for (const int page : {first, last})
            if (page > count)
                throw TamblorError(
                    QStringLiteral("No page %1 in %2: it has %3 pages").arg(page).arg(docName).arg(count));
        for (int page = first; page <= last; ++page)
            pages.push_back(page);
    }
    // "1-3,2,last" on 3 pages gives 1,2,3,2,3; sorting and unique leave 1,2,3.
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

Impression impressionOf(const HandLook &look, std::uint64_t seed, int page)
{
    // Each page's own generator, so that a page's impression does not depend on
    // which other pages are stamped.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(page)};
    // The seed's two 32-bit halves and the page are mixed into one sequence, so every (seed, page)
    // pair starts its own stream.
    std::mt19937_64 engine(sequence);
    Impression impression;
    // With turnDeg 5 and a draw of 0.4, the page turns 2° clockwise; a negative draw turns it the
    // other way.
    impression.turnDeg = look.turnDeg * between(engine);
    const double dx = between(engine), dy = between(engine);
    impression.shiftMm = QPointF(look.shiftMm * dx, look.shiftMm * dy);
    // Out-of-range ink is clamped first: 40 gives 0.6 and 120 gives 1.
    impression.opacity = std::clamp(look.inkPercent, kLeastInkPercent, 100) / 100.0;
    // This is the fourth draw, taken whatever look.pressure is, and kept only when the pressure is
    // uneven.
    const std::uint64_t pressureSeed = engine();
    if (look.pressure)
        impression.pressureSeed = pressureSeed;
    return impression;
}

JointSlice jointSlice(int index, int count, QSizeF pageMm, QSizeF sealMm, double heightMm)
{
    const double slice = sealMm.width() / count;
    JointSlice joint;
    joint.stripLeftMm = pageMm.width() - slice;
    // Each page shows the seal's slice index at its right edge. With a 40 mm seal, count 4 and a
    // 210 mm page, slice is 10 and the strip starts at 200. Index 0 is centred at 220, spanning
    // 200..240, so the page shows the seal's first 10 mm; index 3 is centred at 190, spanning
    // 170..210, so it shows the last 10 mm.
    joint.placeMm = QPointF(pageMm.width() - (index + 1) * slice + sealMm.width() / 2, heightMm);
    return joint;
}

PdfMatrix turnedStampMatrix(const PdfPageBox &page, QPointF placeMm, QSizeF sealMm, double turnDeg)
{
    const PdfMatrix m = stampMatrix(page, placeMm, sealMm);
    // An exact zero returns stampMatrix unchanged.
    if (turnDeg == 0)
        return m;
    // Clockwise as seen is clockwise in user space too (y up): a negative angle.
    const double angle = -turnDeg * std::numbers::pi / 180;
    const double cosT = std::cos(angle), sinT = std::sin(angle);
    const QPointF centre = shownMmToUser(page, placeMm);
    PdfMatrix t;
    // The turn R is applied to both columns of the linear part: (a, b) becomes R(a, b) and (c, d)
    // becomes R(c, d).
    t.a = cosT * m.a - sinT * m.b;
    t.b = sinT * m.a + cosT * m.b;
    t.c = cosT * m.c - sinT * m.d;
    t.d = sinT * m.c + cosT * m.d;
    // The offset is turned about the centre, e' = centre + R(e - centre), so the unit square's
    // middle still lands on the same user-space point.
    const double ex = m.e - centre.x(), ey = m.f - centre.y();
    t.e = centre.x() + cosT * ex - sinT * ey;
    t.f = centre.y() + sinT * ex + cosT * ey;
    return t;
}

PdfRect stripToRightEdge(const PdfPageBox &page, double leftMm)
{
    const QSizeF shown = shownPageSizeMm(page);
    const QPointF a = shownMmToUser(page, QPointF(leftMm, 0));
    const QPointF b = shownMmToUser(page, QPointF(shown.width(), shown.height()));
    // The page's rotation can reverse either axis in user space, so min and max rebuild a
    // normalised rectangle from the two opposite corners.
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

} // namespace tamblor
