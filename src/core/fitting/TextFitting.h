#pragma once
// Sizes that fit: the largest font size at which a ring row's letters keep a
// clear gap from each other (and its upper line from its lower one), or at which
// a centre line keeps that gap from the rings, the outline and the other centre
// lines. The letters are measured where "Create" lays them, by the same layout
// (RingText.h, CentreLines.h), and their ink is compared pixel by pixel. The
// sizes chosen are ordinary row sizes: a fitted design is a plain design.

#include <QList>
#include <QString>

#include <optional>

namespace tamblor {

struct SealDesign;
struct SealDocument;
struct SealPictures;

struct FitSettings {
    double gapMm = 0.3; // least clear space between the ink of two letters
    int minSize = 8;    // the range of sizes tried, points
    int maxSize = 34;   // for ring rows
    int maxCentreSize = 40;
    // The size a text has is its largest: fitting only makes it smaller (a
    // template's sizes are its design; a longer value shrinks, a short one stays).
    bool currentIsLargest = false;
};

// The largest size in the range at which the text keeps the gap (every larger
// size of the range breaks it), or nothing when no size of the range keeps it.
// It depends on the text and the design alone.
using FittedSize = std::optional<int>;

// Whether the glyphs of ring row `row` (1..50), laid as the design stands, keep
// gapMm apart, every glyph from every other glyph of the row.
bool ringRowKeepsGap(const SealDesign &design, const SealPictures &pictures, int row, double gapMm);
// Whether centre line `line` (1..50) keeps gapMm from every other ink of the
// seal but the centre picture, which the lines overprint.
bool centreLineKeepsGap(const SealDesign &design, const SealPictures &pictures, int line, double gapMm);

// The fitted size of both lines of a row, or of a centre line; the design is
// left as it was. A row or line without text has nothing to fit (its size).
FittedSize fitRingRow(const SealDesign &design, const SealPictures &pictures, int row, const FitSettings &settings);
FittedSize fitCentreLine(const SealDesign &design, const SealPictures &pictures, int line, const FitSettings &settings);

// What to fit: ring rows and centre lines by number (1..50).
struct FitTargets {
    QList<int> rows;
    QList<int> centreLines;
};

// Fits the rows from the outside inward, then the centre lines from the top,
// each in the space the ones before it left, and sets the sizes found. Throws
// TamblorError naming the first row or line that does not fit at any size of the
// range ("Строка 2 не помещается ни при каком размере от 8 до 34"), leaving the
// design as it was.
void fitDesign(SealDesign &design, const SealPictures &pictures, const FitTargets &targets,
               const FitSettings &settings = {});

// fitDesign for a document: the texts are measured on the contour "Create" would
// draw (a first build makes it from the radius box), and only the sizes change,
// in the records and on the pages showing them. The pages must have been written
// back to the records first (storeAllPages) when they hold edits.
void fitDocument(SealDocument &doc, const FitTargets &targets, const FitSettings &settings = {});

// Every row and centre line that has text.
FitTargets allTextTargets(const SealDesign &design);

} // namespace tamblor
