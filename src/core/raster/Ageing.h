#pragma once
// Ageing effects: smear ink along random strokes, scratch white strokes through
// it, both at once in a random direction, and hollow out thick areas of ink.
// Every effect is one undo step; the caller refreshes the preview afterwards.

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

namespace tamblor {

struct SealDocument;
class Progress;

// The effects work on this square of the working image whatever its size.
constexpr int kAgeingArea = 768;

// ---- Direction -------------------------------------------------------------

struct SmudgeDirection {
    int dx = 0; // -1 left, 0, 1 right
    int dy = 0; // -1 up, 0, 1 down
    friend bool operator==(const SmudgeDirection &, const SmudgeDirection &) = default;
};

// The direction of SpeedButton18..SpeedButton26 (3 x 3 grid, 22 is the centre).
// Any other number gives (0, 0).
SmudgeDirection directionOfButton(int buttonNumber);
// The button (18..26) that stands for a direction; components are limited to -1..1.
int buttonOfDirection(SmudgeDirection direction);
// A direction button pressed: smudgeDx, smudgeDy := the direction, each limited to -1..1.
void setSmudgeDirection(SealDocument &doc, SmudgeDirection direction);

// ---- Strokes -------------------------------------------------------------------

struct Stroke {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // bitmap pixels, possibly outside the image
};

// Draws the random numbers of one stroke in their fixed order (a, b, two rivals
// for a, two for b, ka, kb) and returns its two ends: contour points favouring
// the direction, moved along their ray from the centre to 50..149 % of their distance.
Stroke nextStroke(SealDocument &doc);

// smearLine: drags every ink pixel met along the Bresenham walk from one end to
// the other (always towards increasing x, or y for steep strokes) over the next
// tolerance - 1 pixels. Ends are limited to 0..767 (and to the image).
// The image must be Format_RGB32.
void smearLine(QImage &image, int tolerance, int x1, int y1, int x2, int y2);

// strokes: one run of settings.ageingLines strokes, smearing (smear = true) or
// drawing one-pixel white lines. Saves for undo first when saveUndo. Reports
// "Коррекция печати: N%" per stroke and clears the status at the end.
void strokes(SealDocument &doc, bool smear, bool saveUndo, const Progress &progress);

// ---- The four buttons --------------------------------------------------------

// "Размазать": strokes(true, true).
void smear(SealDocument &doc, const Progress &progress);
// "Неточность": strokes(false, true).
void inexact(SealDocument &doc, const Progress &progress);
// "Авто": one undo step; a random direction (dx then dy), a smear run in it, a
// scratch run in the opposite direction; the chosen direction is restored after.
void autoAge(SealDocument &doc, const Progress &progress);
// "Испортить": whitens every pixel whose disc of radius settings.ageingTolerance
// was all ink before the effect began, so thick ink keeps only a rim.
void spoil(SealDocument &doc, const Progress &progress);

// ---- Hollowing, exposed for tests and benchmarks ------------------------------

// One byte per pixel of the kAgeingArea square, row by row: 1 ink, 0 paper.
// Paper is 0xFFFFF0 or more (blue and green 255, red 240 or more); pixels
// outside the image read as an invalid colour and count as ink.
using InkMask = std::vector<std::uint8_t>;
InkMask inkSnapshot(const QImage &image, const std::function<void(int row)> &rowDone = {});

// Half-widths of the disc rows: f(d) = Round(sqrt(r*r - d*d)), d = 0..r.
std::vector<int> discHalfWidths(int radius);

// Pixels (1 in the result) at least radius away from the area's border whose
// whole disc is ink in the snapshot. Uses per-row run lengths, so each disc row
// costs one comparison, and the run lengths tell how many following pixels share
// the outcome, so most pixels are never tested. rowDone is called after each
// tested row y.
InkMask hollowMask(const InkMask &snapshot, int radius, const std::function<void(int y)> &rowDone = {});
// The same by testing every cell of every disc; the reference for hollowMask.
InkMask hollowMaskDirect(const InkMask &snapshot, int radius);

} // namespace tamblor
