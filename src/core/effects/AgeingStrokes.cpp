/*
 * Ages the seal by random strokes whose two ends are points of the seal's outline, pulled towards
 * the chosen direction and moved along their ray from the image centre. Each stroke either smears
 * ink along a Bresenham walk or is drawn as a white line through the Canvas. nextStroke takes its
 * random numbers before either kind of drawing, so smear and scratch passes use the same sequence.
 * "Авто" runs a smear pass and then a scratch pass in opposite directions on one generator.
 */
#include "core/effects/AgeingStrokes.h"

#include "core/document/Random.h"
#include "core/raster/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace tamblor {

namespace {

// Index of the last row and column of the 768-pixel ageing square (767).
constexpr int kLastAreaPixel = kAgeingArea - 1;
// Only the 24 colour bits count; the top byte is ignored, so a pixel is white only when all three
// channels are 255.
constexpr QRgb kColourBits = 0x00FFFFFFu;

// Keeps only the sign of a component: 5 gives 1, -3 gives -1, 0 stays 0.
int limitUnit(int v)
{
    return std::clamp(v, -1, 1);
}

// Replaces a by the rival c when c lies further in the chosen direction; the
// four tests in this order, each on the current a.
int favourDirection(const StrokeRun &run, int a, int c)
{
    const auto &px = run.outlineX;
    const auto &py = run.outlineY;
    const auto i = [](int k) { return static_cast<std::size_t>(k); };
    const SmudgeDirection d = run.direction;
    // Example: a at (5, 0), c at (2, 3), direction (-1, 1). The first test takes c because 2 < 5,
    // and the y test then compares c with itself, so c stays.
    if (d.dx < 0 && px[i(c)] < px[i(a)])
        a = c;
    if (d.dx > 0 && px[i(c)] > px[i(a)])
        a = c;
    if (d.dy < 0 && py[i(c)] < py[i(a)])
        a = c;
    if (d.dy > 0 && py[i(c)] > py[i(a)])
        a = c;
    return a;
}

// Carries ink along one walk: an ink pixel refills the budget with its colour,
// and while the budget lasts every pixel takes the carried colour.
class InkCarrier {
public:
    explicit InkCarrier(int tolerance) : tolerance_(tolerance) {}
    void visit(QRgb &pixel)
    {
        // Any pixel that is not pure white counts as ink and restarts the budget with its own
        // colour.
        if ((pixel & kColourBits) != kColourBits) {
            budget_ = tolerance_;
            carried_ = pixel;
        }
        if (budget_ > 0)
            pixel = carried_;
        // With tolerance 3, an ink pixel paints itself with budget 3, then the next two pixels at
        // budgets 2 and 1; the third is left as it is. So ink reaches tolerance - 1 pixels beyond
        // it.
        --budget_;
    }

private:
    int tolerance_;
    int budget_ = 0;
    QRgb carried_ = 0;
};

// One run of strokes: smearing (smear = true) or drawing one-pixel white lines.
void drawStrokes(QImage &image, const StrokeRun &run, bool smear, Random &random, const EffectSteps &steps)
{
    Canvas canvas(image); // makes the image RGB32
    canvas.setPenColour(kWhite);
    for (int s = 1; s <= run.lines; ++s) {
        steps.stepDone(s, run.lines);
        // Every stroke takes its random numbers here, whether it is smeared or drawn.
        const Stroke st = nextStroke(run, image.size(), random);
        if (smear) {
            smearLine(image, run.tolerance, st.x1, st.y1, st.x2, st.y2);
        } else {
            canvas.moveTo(st.x1, st.y1);
            canvas.lineTo(st.x2, st.y2);
        }
    }
    steps.passDone();
}

} // namespace

// ---- Direction -------------------------------------------------------------

SmudgeDirection limitedDirection(SmudgeDirection direction)
{
    return {limitUnit(direction.dx), limitUnit(direction.dy)};
}

// ---- Strokes -------------------------------------------------------------------

Stroke nextStroke(const StrokeRun &run, QSize imageSize, Random &random)
{
    // Indices are limited to points present in both outline spans.
    const int count =
        std::clamp(run.outlineLast + 1, 0, static_cast<int>(std::min(run.outlineX.size(), run.outlineY.size())));
    const auto draw = [&] { return random.below(count); };
    int a = draw();
    int b = draw();
    // Two rivals per end make each end the best of three draws in the chosen direction.
    a = favourDirection(run, a, draw());
    a = favourDirection(run, a, draw());
    b = favourDirection(run, b, draw());
    b = favourDirection(run, b, draw());
    // Scale factor in percent, 50..149. With ka = 75, image width 768 and outline x = 40, the
    // end's x is 384 + 40 * 75 / 100 = 414. The division truncates towards zero.
    const int ka = random.below(100) + 50;
    const int kb = random.below(100) + 50;
    const int halfW = imageSize.width() / 2;
    const int halfH = imageSize.height() / 2;
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    return {halfW + run.outlineX[ia] * ka / 100, halfH + run.outlineY[ia] * ka / 100,
            halfW + run.outlineX[ib] * kb / 100, halfH + run.outlineY[ib] * kb / 100};
}

void smearLine(QImage &image, int tolerance, int x1, int y1, int x2, int y2)
{
    // An empty image or one not in RGB32 is left untouched, since the walk writes raw QRgb words.
    const int maxX = std::min(kAgeingArea, image.width()) - 1;
    const int maxY = std::min(kAgeingArea, image.height()) - 1;
    if (maxX < 0 || maxY < 0 || image.format() != QImage::Format_RGB32)
        return;
    x1 = std::clamp(x1, 0, std::min(kLastAreaPixel, maxX));
    x2 = std::clamp(x2, 0, std::min(kLastAreaPixel, maxX));
    y1 = std::clamp(y1, 0, std::min(kLastAreaPixel, maxY));
    y2 = std::clamp(y2, 0, std::min(kLastAreaPixel, maxY));

    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    // Row stride counted in pixels, not bytes.
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    InkCarrier carrier(tolerance);

    // Equal spans take the flat branch.
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        // Steep: walk y upwards, x follows.
        if (y1 > y2) {
            // Swapping the ends makes the walk, and so the carried ink, always run towards larger
            // y, whatever order the stroke's ends came in.
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int dx = std::abs(x2 - x1), dy = y2 - y1;
        const int step = x2 > x1 ? 1 : -1;
        int e = 2 * dx - dy;
        for (int y = y1, x = x1;; ++y) {
            // Both end pixels are visited.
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
        // y moves by shifting the row pointer one stride up or down.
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

// ---- The three stroke effects --------------------------------------------------

void smearStrokes(QImage &image, const StrokeRun &run, Random &random, const EffectSteps &steps)
{
    drawStrokes(image, run, true, random, steps);
}

void scratchStrokes(QImage &image, const StrokeRun &run, Random &random, const EffectSteps &steps)
{
    drawStrokes(image, run, false, random, steps);
}

void ageAutomatically(QImage &image, const StrokeRun &run, Random &random, const EffectSteps &steps)
{
    StrokeRun chosen = run;
    // dx is drawn before dy, each in -1..1, and both come before any stroke of the pass.
    chosen.direction.dx = random.below(3) - 1;
    chosen.direction.dy = random.below(3) - 1;
    drawStrokes(image, chosen, true, random, steps);
    // The scratch pass keeps the same generator, so its strokes continue the sequence left by the
    // smear pass.
    chosen.direction = {-chosen.direction.dx, -chosen.direction.dy};
    drawStrokes(image, chosen, false, random, steps);
}

} // namespace tamblor
