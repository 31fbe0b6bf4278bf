#pragma once
// Ageing by strokes between points of the seal's outline: smear ink along them
// ("Размазать"), scratch white lines through it ("Неточность"), or both at once
// in a random direction ("Авто"). The random numbers come from the generator
// given, in a fixed order, so a seed repeats every pixel.

#include "core/effects/EffectSteps.h"

#include <QImage>
#include <QSize>
#include <span>

namespace tamblor {

class Random;

// The effects work on this square of the image whatever its size.
constexpr int kAgeingArea = 768;

// ---- Direction -------------------------------------------------------------

struct SmudgeDirection {
    int dx = 0; // -1 left, 0, 1 right
    int dy = 0; // -1 up, 0, 1 down
    friend bool operator==(const SmudgeDirection &, const SmudgeDirection &) = default;
};

// The direction with each component limited to -1..1.
SmudgeDirection limitedDirection(SmudgeDirection direction);

// ---- Strokes -------------------------------------------------------------------

// What a run of strokes is drawn from and how much it does.
struct StrokeRun {
    // The seal's outline, points relative to the image centre; points
    // 0..outlineLast are used (point 0 alone when outlineLast < 0).
    std::span<const int> outlineX, outlineY;
    int outlineLast = -1;
    SmudgeDirection direction; // stroke ends favour this side
    int lines = 300;           // strokes per run
    int tolerance = 3;         // how many pixels a smear carries ink
};

struct Stroke {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // bitmap pixels, possibly outside the image
};

// Draws the random numbers of one stroke in their fixed order (a, b, two rivals
// for a, two for b, ka, kb) and returns its two ends: outline points favouring
// the direction, moved along their ray from the image centre to 50..149 % of
// their distance.
Stroke nextStroke(const StrokeRun &run, QSize imageSize, Random &random);

// smearLine: drags every ink pixel met along the Bresenham walk from one end to
// the other (always towards increasing x, or y for steep strokes) over the next
// tolerance - 1 pixels. Ends are limited to 0..767 (and to the image).
// The image must be Format_RGB32.
void smearLine(QImage &image, int tolerance, int x1, int y1, int x2, int y2);

// ---- The three stroke effects --------------------------------------------------

// "Размазать": run.lines strokes, each smearing ink along it. One step per
// stroke, then the pass ends. The image becomes RGB32.
void smearStrokes(QImage &image, const StrokeRun &run, Random &random, const EffectSteps &steps = {});
// "Неточность": run.lines one-pixel white lines, as steps as the smear.
void scratchStrokes(QImage &image, const StrokeRun &run, Random &random, const EffectSteps &steps = {});
// "Авто": a random direction (dx, then dy, each -1..1) in place of run.direction,
// a smear pass in it, then a scratch pass in the opposite direction.
void ageAutomatically(QImage &image, const StrokeRun &run, Random &random, const EffectSteps &steps = {});

} // namespace tamblor
