#pragma once
// The ring text stage of "Create": rows 1..50 laid along the contour from the
// outside inward, each on its own inset path, then the outline ring.
//
// A row takes its top indent, a strip as high as its text, its bottom indent and
// its underline. The upper line runs along the path with the glyph tops facing
// outward, the lower line runs against it turned half a turn, so on a round
// contour both read from left to right. Text positions are pixels along the
// text, scaled onto the samples of the row's inset path.

#include "core/geometry/InsetPath.h"
#include "core/raster/ShapeSink.h"
#include "core/text/GlyphPainter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tamblor {

struct BuildFigures;
struct SealDesign;
struct RingRow;
class Canvas;
class Progress;

// The layout reads at most this many characters of a text; longer texts are
// cut there (the editors keep texts within it).
constexpr int kMaxLayoutText = 255;

// One glyph as the layout hands it to drawGlyph.
struct LaidGlyph {
    QString text;
    int angle = 0;    // drawGlyph's angle, quarter degrees
    int x = 0, y = 0; // bitmap point
    bool lower = false;
    bool inverse = false;
    int sample = -1; // index of the inset path sample it stands on; -1 for a corner star
    bool cornerStar = false;
    int row = 0; // 1..50
};
using GlyphObserver = std::function<void(const LaidGlyph &)>;

class RingTextLayout {
public:
    // Starts at depth figures.ringInset (where the frame left it) and counts the
    // characters laid in figures.
    // Glyphs and bands are drawn through cache when one is given (GlyphPainter, drawBand).
    RingTextLayout(const SealDesign &design, Canvas &canvas, BuildFigures &figures, const Progress &progress,
                   DrawingCache *cache = nullptr);

    // Called for every glyph and corner star before it is drawn.
    void setGlyphObserver(GlyphObserver observer) { observer_ = std::move(observer); }
    // The painter the glyphs are drawn with; while an observer is called it has
    // the font of the glyph observed selected, so the observer can draw it too.
    GlyphPainter &painter() { return painter_; }

    // Counts the characters, lays rows 1..50 and draws the outline ring
    // after row 50.
    void layAllRows();
    // Lays one row (1..50) and advances figures.ringInset past it.
    void layRow(int row);

    // Width of text in the font of line 1 (upper) or 2 (lower) of the current
    // row, lineGap after every character; "*" is measured as the row's star.
    int measureLine(const QString &text, int line);
    // Lays an upper and a lower text of the current row along the current
    // inset path; either may be empty.
    void layLines(const QString &upper, const QString &lower);
    // A position-derived index turned into the index of an inset path sample.
    int pathIndex(long long i) const;

    // Working state of the last row laid.
    int lineGap() const { return lineGap_; }
    int rowStep() const { return rowStep_; }
    int upperWidth() const { return upperWidth_; }
    int lowerWidth() const { return lowerWidth_; }
    int textSpan() const { return textSpan_; }
    const InsetPath &path() const { return path_; }
    // Status texts of rows whose split layout could not lay everything.
    const QStringList &notices() const { return notices_; }

private:
    const RingRow &row() const;
    FontStyle lineStyle(int line) const;
    QString lineText(int line) const;
    // Selects the font of the glyph c of line 1 or 2 (the star font for "*")
    // and returns the text to measure and draw.
    QString selectGlyph(QChar c, int line);
    int lineHeight(int line);
    void sampleRound();
    void sampleSegmented();
    void laySplitRow();
    void cornerStar();
    void layPass(const QString &text, int line);
    void placeGlyph(const QString &glyph, int sample, int line);
    void finishRow();
    void drawOutline();
    // Names the element the canvas's shape sink receives next, when it has one.
    void tagShapes(ShapeElement::Kind kind, int index, const QString &text);

    const SealDesign &design_;
    BuildFigures &figures_;
    Canvas &canvas_;
    const Progress &progress_;
    DrawingCache *cache_;
    GlyphPainter painter_;
    GlyphObserver observer_;
    InsetPath path_;
    // The last round walk sampleRound made, at depth (-1: none yet).
    struct RoundWalk {
        int depth = -1;
        std::vector<int> x, y, angle;
        double length = 0.0;
    } walk_;
    QStringList notices_;

    int row_ = 1;
    bool splitMode_ = false;
    bool bothLines_ = false; // the texts given to layLines are both non-empty
    int lineGap_ = 0;
    int rowStep_ = 0;
    int upperWidth_ = 0;
    int lowerWidth_ = 0;
    int textSpan_ = 0;
    int textPos_ = 0;
    bool seamless_ = false;
    int glyphIndex_ = 0; // the place in its line of the glyph being laid
};

// layAllRows, the ring text stage of "Create": the whole layout above, its notices
// added to figures.notices.
void drawRingText(const SealDesign &design, Canvas &canvas, BuildFigures &figures, const Progress &progress,
                  DrawingCache *cache = nullptr);

} // namespace tamblor
