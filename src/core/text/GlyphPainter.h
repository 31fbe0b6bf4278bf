#pragma once
// Drawing of one text (normally one glyph) on the working image, turned by any
// angle and placed so that a chosen point of its cell lies on a given point.
// Every text of the seal reaches the image through drawGlyph; every width and
// height the layout uses is measured with the font chosen by selectFont.

#include "core/raster/Canvas.h"
#include "core/raster/DrawingCache.h"
#include "core/text/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <vector>

namespace tamblor {

struct SealDesign;

// Where the rotated cell of a text goes relative to its anchor point.
struct GlyphPlacement {
    int angle = 0; // quarter degrees reduced into 0..1439 (half a turn added for a lower glyph)
    int dx = 0;    // anchor -> top-left corner of the rotated cell
    int dy = 0;
    int escapement = 0; // rotation of the font, tenths of a degree
};

// Placement of a w x h cell for drawGlyph's angle (quarter degrees, any integer):
// an upper glyph stands on the anchor (middle of the cell's bottom edge), a lower
// one is turned a further half turn and hangs from it (middle of the top edge).
GlyphPlacement glyphPlacement(int angle, bool lower, int w, int h);

// Draws text with font turned counter-clockwise by escapement tenths of a degree
// about the top-left corner of its cell, which is put at (x, y). Only the
// glyph's own pixels are painted, in colour, inside clip when one is given;
// antialiasing stays off.
void textOutRotated(QImage &image, const QFont &font, int x, int y, int escapement, const QString &text,
                    WinColour colour, const QRect &clip = QRect());

// A stretch of text drawn in one face: the selected font, or a fallback face
// (FontFallback.h) at the same size and style for characters it lacks.
struct GlyphRun {
    QString text;
    QFont font;
};

class GlyphPainter {
public:
    // Reads imageSize and inkColour of the design whenever a font is selected.
    // With a cache, chosen fonts are remembered and measurements and glyph masks
    // are taken from the cache when it has them; without one (the plain path)
    // every font is chosen, every text measured and every glyph drawn afresh.
    // Both give the same pixels.
    explicit GlyphPainter(const SealDesign &design, DrawingCache *cache = nullptr);

    // Selects the font for measuring and drawing; size is in points for a
    // 768-pixel working image and scales with the image (size * imageSize div 768).
    void selectFont(int size, const QString &name, FontStyle style);
    // Selects the font of star number starIndex (0..16) of the star table the way
    // selectFont would select its face, and returns the star's text to measure and draw.
    QString selectStar(int size, int starIndex, FontStyle style);

    const QFont &font() const { return font_; }
    // The text cut into runs by the face that draws each character; one run in the
    // selected font when its face draws all of it. A character no installed face
    // draws becomes "?".
    QList<GlyphRun> runsOf(const QString &text) const;

    // Advance width of the text and height of its cell, unrotated. The cell's
    // height is the selected font's, whatever faces draw the characters.
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    // Draws text at bitmap point (x, y) of canvas, turned by angle quarter degrees:
    // standing on the point, or hanging from it when lower; in the ink colour
    // (target AND ink), or white on ink when inverse (target OR NOT ink).
    void drawGlyph(const QString &text, int angle, int x, int y, bool lower, bool inverse, Canvas &canvas);

    // The pixels drawGlyph would ink on target, without drawing them: the glyph's
    // mask and where its top-left corner lands. No mask without a drawing cache,
    // or when the glyph falls outside the target.
    struct PlacedMask {
        const PixelMask *mask = nullptr;
        QPoint topLeft;
    };
    PlacedMask glyphMask(const QString &text, int angle, int x, int y, bool lower, const QImage &target);

private:
    // A font chosen by selectFont or selectStar, remembered when there is a cache.
    struct ChosenFont {
        int points = 0;
        QString name;
        FontStyle style;
        QFont font;
        QString family;
        QString key; // what tells this font from any other in the cache
    };

    void chooseFont(int points, const QString &name, FontStyle style);
    // A row's size in points, scaled from the 768-pixel image to the design's.
    int scaledPoints(int size) const;
    void useFont(const QFont &font, const QString &family);
    bool faceDrawsAll(const QString &text) const;
    int runsWidth(const QList<GlyphRun> &runs) const;
    int measureWidth(const QString &text) const;
    QRectF measureInkBounds(const QString &text) const;
    GlyphMetrics cachedMetrics(const QString &text) const;
    QRectF inkBounds(const QString &text) const;
    QPainterPath outlineInCell(const QString &text) const;
    GlyphOutline glyphOutline(const QString &text) const;
    void addOutline(QPainterPath &path, const QString &text, const QFont &font, double x, double baseline) const;
    QRect glyphArea(const QString &text, const GlyphPlacement &p, int x, int y, const QImage &target) const;
    void prepareScratch(QSize size);
    void composeGlyph(const QString &text, QPoint cell, int escapement, QSize area);
    const PixelMask &cachedMask(const QString &text, const GlyphPlacement &p, int x, int y, const QRect &area);

    const SealDesign &design_;
    DrawingCache *cache_;
    std::vector<ChosenFont> chosenFonts_;
    int chosen_ = -1; // index of the selected font in chosenFonts_
    QString fontKey_; // the selected font's key, with a cache
    QImage scratch_;  // where a glyph is composed before it is combined into the target
    QFont font_;
    QFontMetrics metrics_;
    QString family_; // the installed face of font_
    WinColour ink_ = kBlack;
};

} // namespace tamblor
