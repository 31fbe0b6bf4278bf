/*
 * Ages the working image in the square ageing area at its top-left corner. It draws random strokes
 * between scaled points of the design's path. Each stroke either smears ink along a Bresenham line
 * or is a white pen line. The "spoil" path whitens every pixel whose whole disc of radius
 * tolerance is ink, via a snapshot mask and a run-length hollowing pass. The design's smudge
 * direction biases the choice of stroke ends, and the session's random source drives every choice.
 * The stroke functions save undo before they change the image, except when a caller has already
 * done so.
 */
#include "core/raster/Ageing.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/raster/Canvas.h"
#include "core/raster/Preview.h"
#include "core/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace tamblor {

namespace {

// Index of the last row or column of the ageing area, used both to clamp stroke ends and to scale
// progress.
constexpr int kLastAreaPixel = kAgeingArea - 1;
// A pixel counts as ink for smearing when any colour bit is below full, i.e. anything but pure
// white; alpha is ignored.
constexpr QRgb kColourBits = 0x00FFFFFFu;

int limitUnit(int v)
{
    // Keeps a direction component in -1..1, so a stored dx of 5 acts as 1.
    return std::clamp(v, -1, 1);
}

void reportPercent(const Progress &progress, long long percent)
{
    progress.report(ProgressStage::Ageing, percent, 100);
}

// Replaces a by the rival c when c lies further in the chosen direction; the
// four tests in this order, each on the current a.
int favourDirection(const SealDocument &doc, int a, int c)
{
    const auto &px = doc.design.pathX;
    const auto &py = doc.design.pathY;
    const auto i = [](int k) { return static_cast<std::size_t>(k); };
    // Because the tests run in order on the updated a, c wins if it lies further along either
    // axis: once c has replaced a, the later test compares c with itself and cannot undo it.
    if (doc.design.smudgeDx < 0 && px[i(c)] < px[i(a)])
        a = c;
    if (doc.design.smudgeDx > 0 && px[i(c)] > px[i(a)])
        a = c;
    if (doc.design.smudgeDy < 0 && py[i(c)] < py[i(a)])
        a = c;
    if (doc.design.smudgeDy > 0 && py[i(c)] > py[i(a)])
        a = c;
    return a;
}

// Carries ink along one walk: an ink pixel refills the budget with its colour,
// and while the budget lasts every pixel takes the carried colour.
class InkCarrier {
public:
    explicit InkCarrier(int tolerance) : tolerance_(tolerance) {}
    // With tolerance 3, an ink pixel sets the budget to 3 and keeps its own colour; the next two
    // pixels are painted with it (budget 2, then 1) and the third is left alone. A tolerance of 0
    // or less changes nothing.
    void visit(QRgb &pixel)
    {
        if ((pixel & kColourBits) != kColourBits) {
            budget_ = tolerance_;
            carried_ = pixel;
        }
        if (budget_ > 0)
            pixel = carried_;
        // The budget keeps falling past zero, so only a new ink pixel can restart carrying.
        --budget_;
    }

private:
    int tolerance_;
    int budget_ = 0;
    QRgb carried_ = 0;
};

// Any other pixel, including pale tints that fail the red threshold, counts as ink in the
// snapshot.
bool isPaperForHollowing(QRgb p)
{
    // 0x00BBGGRR >= 0xFFFFF0: blue and green 255, red 240 or more.
    return (p & 0x0000FFFFu) == 0x0000FFFFu && (p & 0x00FF0000u) >= 0x00F00000u;
}

} // namespace

// ---- Direction -------------------------------------------------------------

SmudgeDirection directionOfButton(int buttonNumber)
{
    // Buttons 26, 25, 24 / 23, 22, 21 / 20, 19, 18 from top-left to bottom-right.
    if (buttonNumber < 18 || buttonNumber > 26)
        return {};
    // Button 26 gives cell 0 and direction (-1, -1); button 22 gives cell 4 and (0, 0); button 18
    // gives cell 8 and (1, 1).
    const int cell = 26 - buttonNumber; // 0..8, row by row from the top-left
    return {cell % 3 - 1, cell / 3 - 1};
}

int buttonOfDirection(SmudgeDirection direction)
{
    // Inverse of directionOfButton after clamping: dx = 1, dy = -1 gives cell 0 * 3 + 2 = 2, so
    // button 24.
    const int cell = (limitUnit(direction.dy) + 1) * 3 + (limitUnit(direction.dx) + 1);
    return 26 - cell;
}

void setSmudgeDirection(SealDocument &doc, SmudgeDirection direction)
{
    doc.design.smudgeDx = limitUnit(direction.dx);
    doc.design.smudgeDy = limitUnit(direction.dy);
}

// ---- Strokes -------------------------------------------------------------------

Stroke nextStroke(SealDocument &doc)
{
    // Only indices that exist in both path arrays and do not pass pathLast can be drawn.
    const int count = std::clamp(doc.design.pathLast + 1, 0, static_cast<int>(std::min(doc.design.pathX.size(), doc.design.pathY.size())));
    const auto draw = [&] { return doc.session.random.below(count); };
    // Each end starts from its own draw and then meets two rival draws that can pull it toward the
    // smudge direction. The draws happen in this fixed order: a, b, a's rivals, b's rivals, then
    // the two scale factors.
    int a = draw();
    int b = draw();
    a = favourDirection(doc, a, draw());
    a = favourDirection(doc, a, draw());
    b = favourDirection(doc, b, draw());
    b = favourDirection(doc, b, draw());
    // Percent scale for each end about the image centre: a path x of 40 with ka = 120 lands 40 *
    // 120 / 100 = 48 pixels right of centre.
    const int ka = doc.session.random.below(100) + 50;
    const int kb = doc.session.random.below(100) + 50;
    const int halfW = doc.image.workImage.width() / 2;
    const int halfH = doc.image.workImage.height() / 2;
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    return {halfW + doc.design.pathX[ia] * ka / 100, halfH + doc.design.pathY[ia] * ka / 100,
            halfW + doc.design.pathX[ib] * kb / 100, halfH + doc.design.pathY[ib] * kb / 100};
}

void smearLine(QImage &image, int tolerance, int x1, int y1, int x2, int y2)
{
    const int maxX = std::min(kAgeingArea, image.width()) - 1;
    const int maxY = std::min(kAgeingArea, image.height()) - 1;
    // Pixels are written as raw QRgb words, so any format other than RGB32 is left untouched.
    if (maxX < 0 || maxY < 0 || image.format() != QImage::Format_RGB32)
        return;
    // Ends are clamped into both the ageing area and the image, so no step of the walk can leave
    // the buffer.
    x1 = std::clamp(x1, 0, std::min(kLastAreaPixel, maxX));
    x2 = std::clamp(x2, 0, std::min(kLastAreaPixel, maxX));
    y1 = std::clamp(y1, 0, std::min(kLastAreaPixel, maxY));
    y2 = std::clamp(y2, 0, std::min(kLastAreaPixel, maxY));

    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    // Row stride in pixels rather than bytes, since bits is indexed as QRgb.
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    InkCarrier carrier(tolerance);

    // The longer axis is walked one pixel per step. When both changes are equal, the flat branch
    // takes the line.
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        // Steep: walk y upwards, x follows.
        if (y1 > y2) {
            // After the swap the walk, and so the carried ink, always runs from the lower end to
            // the higher. The order of the ends as given has no effect.
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int dx = std::abs(x2 - x1), dy = y2 - y1;
        const int step = x2 > x1 ? 1 : -1;
        // Midpoint error term: with dx = 1 and dy = 3, e starts at -1. It becomes 1 after the
        // first step with no sideways move, and the second step moves x and sets e to -3.
        int e = 2 * dx - dy;
        for (int y = y1, x = x1;; ++y) {
            carrier.visit(bits[y * stride + x]);
            if (y == y2)
                break;
            if (e >= 0) {
                x += step;
                e += 2 * (dx - dy);
            } else {
                e += 2 * dx;
            }
        }
    } else {
        // Flat: walk x to the right, y follows.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int dx = x2 - x1, dy = std::abs(y2 - y1);
        const int step = y2 > y1 ? 1 : -1;
        int e = 2 * dy - dx;
        // The walk steps this row pointer by a whole stride whenever y changes, instead of
        // recomputing the address.
        QRgb *row = bits + y1 * stride;
        for (int x = x1;; ++x) {
            carrier.visit(row[x]);
            if (x == x2)
                break;
            if (e >= 0) {
                row += step * stride;
                e += 2 * (dy - dx);
            } else {
                e += 2 * dy;
            }
        }
    }
}

void strokes(SealDocument &doc, bool smear, bool saveUndoFirst, const Progress &progress)
{
    // autoAge passes false here and saves once itself, so both of its passes undo together.
    if (saveUndoFirst)
        saveUndo(doc);
    Canvas canvas(doc.image.workImage); // makes the working image RGB32
    const int count = doc.design.settings.ageingLines;
    const int tolerance = doc.design.settings.ageingTolerance;
    for (int s = 1; s <= count; ++s) {
        progress.report(ProgressStage::Ageing, s, count);
        const Stroke st = nextStroke(doc);
        if (smear) {
            smearLine(doc.image.workImage, tolerance, st.x1, st.y1, st.x2, st.y2);
        } else {
            // The white line is drawn with the canvas pen, and the pen is then set back to the ink
            // colour for later drawing.
            canvas.setPenColour(kWhite);
            canvas.moveTo(st.x1, st.y1);
            canvas.lineTo(st.x2, st.y2);
            canvas.setPenColour(doc.design.inkColour);
        }
    }
    progress.clear();
}

// ---- The four buttons --------------------------------------------------------

void smear(SealDocument &doc, const Progress &progress)
{
    strokes(doc, true, true, progress);
}

void inexact(SealDocument &doc, const Progress &progress)
{
    strokes(doc, false, true, progress);
}

void autoAge(SealDocument &doc, const Progress &progress)
{
    saveUndo(doc);
    // The user's direction is kept and put back at the end. The smear pass uses a random
    // direction, and the white-line pass uses its opposite.
    const SmudgeDirection kept{doc.design.smudgeDx, doc.design.smudgeDy};
    doc.design.smudgeDx = doc.session.random.below(3) - 1;
    doc.design.smudgeDy = doc.session.random.below(3) - 1;
    strokes(doc, true, false, progress);
    doc.design.smudgeDx = -doc.design.smudgeDx;
    doc.design.smudgeDy = -doc.design.smudgeDy;
    strokes(doc, false, false, progress);
    doc.design.smudgeDx = kept.dx;
    doc.design.smudgeDy = kept.dy;
}

void spoil(SealDocument &doc, const Progress &progress)
{
    saveUndo(doc);
    Canvas canvas(doc.image.workImage); // makes the working image RGB32
    // A negative tolerance acts as radius 0, whose disc is a single cell, so every ink pixel in
    // the area is whitened.
    const int r = std::max(0, doc.design.settings.ageingTolerance);
    // The snapshot fills progress 0 to 50. The hollowing pass fills 50 to 100 and starts above 50,
    // because its rows begin at y = radius and are reported as y + r.
    const InkMask snapshot = inkSnapshot(doc.image.workImage, [&](int row) {
        reportPercent(progress, static_cast<long long>(row) * 50 / kLastAreaPixel);
    });
    const InkMask hollow = hollowMask(snapshot, r, [&](int y) {
        reportPercent(progress, static_cast<long long>(y + r) * 50 / kLastAreaPixel + 50);
    });
    QImage &work = doc.image.workImage;
    const int w = std::min(kAgeingArea, work.width());
    const int h = std::min(kAgeingArea, work.height());
    const QRgb white = toQRgb(kWhite);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(work.scanLine(y));
        // The mask is always kAgeingArea cells wide, whatever the image width, so its rows are
        // indexed with that stride.
        const std::uint8_t *marks = hollow.data() + static_cast<std::ptrdiff_t>(y) * kAgeingArea;
        for (int x = 0; x < w; ++x)
            if (marks[x])
                line[x] = white;
    }
    progress.clear();
}

// ---- Hollowing -------------------------------------------------------------------

InkMask inkSnapshot(const QImage &image, const std::function<void(int row)> &rowDone)
{
    // Cells start as ink, so the part of the area beyond a smaller image counts as ink and can let
    // discs near its edge qualify.
    InkMask snapshot(static_cast<std::size_t>(kAgeingArea) * kAgeingArea, 1);
    const QImage source = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(kAgeingArea, source.width());
    const int h = std::min(kAgeingArea, source.height());
    for (int y = 0; y < kAgeingArea; ++y) {
        if (y < h) {
            const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            std::uint8_t *out = snapshot.data() + static_cast<std::ptrdiff_t>(y) * kAgeingArea;
            for (int x = 0; x < w; ++x)
                out[x] = isPaperForHollowing(line[x]) ? 0 : 1;
        }
        // Called once for every area row, including rows past the image's height.
        if (rowDone)
            rowDone(y);
    }
    return snapshot;
}

// Half-width of each disc row at distance d from the centre: radius 2 gives 2, round(1.73) = 2 and
// 0.
std::vector<int> discHalfWidths(int radius)
{
    std::vector<int> f;
    for (int d = 0; d <= radius; ++d)
        f.push_back(roundi(std::sqrt(static_cast<double>(radius * radius - d * d))));
    return f;
}

InkMask hollowMask(const InkMask &snapshot, int radius, const std::function<void(int y)> &rowDone)
{
    constexpr int n = kAgeingArea;
    InkMask hollow(static_cast<std::size_t>(n) * n, 0);
    if (radius < 0)
        return hollow;
    // runs[y][x]: the run of equal cells that starts at (x, y) and goes right,
    // itself included: +length for ink, -length for paper.
    std::vector<std::int16_t> runs(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        const std::uint8_t *ink = snapshot.data() + static_cast<std::ptrdiff_t>(y) * n;
        std::int16_t *run = runs.data() + static_cast<std::ptrdiff_t>(y) * n;
        std::int16_t next = 0;
        for (int x = n - 1; x >= 0; --x) {
            if (ink[x])
                next = next > 0 ? static_cast<std::int16_t>(next + 1) : std::int16_t{1};
            else
                next = next < 0 ? static_cast<std::int16_t>(next - 1) : std::int16_t{-1};
            run[x] = next;
        }
    }
    const std::vector<int> f = discHalfWidths(radius);
    const auto rowAt = [&](int y) { return runs.data() + static_cast<std::ptrdiff_t>(y) * n; };

    // One disc row of half-width hw through column x, in one comparison. When
    // the row is all ink, returns 0 and lowers slack to the number of further
    // columns for which it stays all ink. Otherwise returns how far to move on:
    // every disc before that column meets the same paper cell.
    const auto probe = [](const std::int16_t *row, int x, int hw, int &slack) {
        // The run starting at the disc row's left end is enough on its own: the row is all ink
        // exactly when that run covers 2 * hw + 1 cells.
        const int run = row[x - hw];
        const int need = 2 * hw + 1;
        if (run >= need) {
            slack = std::min(slack, run - need);
            return 0;
        }
        return run > 0 ? run + 1 : -run; // past the paper cell after a short run, or past the paper
    };

    // Only centres whose whole disc fits in the area are tested, so a border of radius cells stays
    // 0.
    for (int y = radius; y <= n - 1 - radius; ++y) {
        std::uint8_t *out = hollow.data() + static_cast<std::ptrdiff_t>(y) * n;
        for (int x = radius; x <= n - 1 - radius;) {
            // Starts at n so the first all-ink probe sets the real slack through std::min.
            int slack = n;
            // The centre row (the widest) first: it decides most pixels.
            int jump = probe(rowAt(y), x, f[0], slack);
            for (int d = 1; d <= radius && jump == 0; ++d) {
                const int hw = f[static_cast<std::size_t>(d)];
                jump = probe(rowAt(y - d), x, hw, slack);
                if (jump == 0)
                    jump = probe(rowAt(y + d), x, hw, slack);
            }
            if (jump == 0) {
                // Every row stays all ink for slack more columns.
                const int last = std::min(x + slack, n - 1 - radius);
                std::fill(out + x, out + last + 1, std::uint8_t{1});
                x = last + 1;
            } else {
                x += jump;
            }
        }
        if (rowDone)
            rowDone(y);
    }
    return hollow;
}

// Checks every cell of every disc directly, with no run table, against the same disc half-widths.
InkMask hollowMaskDirect(const InkMask &snapshot, int radius)
{
    constexpr int n = kAgeingArea;
    InkMask hollow(static_cast<std::size_t>(n) * n, 0);
    if (radius < 0)
        return hollow;
    const std::vector<int> f = discHalfWidths(radius);
    const auto ink = [&](int x, int y) { return snapshot[static_cast<std::size_t>(y * n + x)] != 0; };
    // Stops at the first paper cell, row by row from the centre outwards.
    const auto discIsInk = [&](int x, int y) {
        for (int d = 0; d <= radius; ++d) {
            const int fd = f[static_cast<std::size_t>(d)];
            for (int c = x - fd; c <= x + fd; ++c)
                if (!ink(c, y - d) || !ink(c, y + d))
                    return false;
        }
        return true;
    };
    for (int y = radius; y <= n - 1 - radius; ++y)
        for (int x = radius; x <= n - 1 - radius; ++x)
            hollow[static_cast<std::size_t>(y * n + x)] = discIsInk(x, y) ? 1 : 0;
    return hollow;
}

} // namespace tamblor
