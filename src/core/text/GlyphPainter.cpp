#include "core/text/GlyphPainter.h"

#include "core/document/SealDesign.h"
#include "core/geometry/Trig.h"
#include "core/raster/ShapeSink.h"
#include "core/text/FontFallback.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace tamblor {

namespace {

constexpr QRgb kPaper = 0xFFFFFFFFu;
constexpr QRgb kOpaque = 0xFF000000u;
constexpr int kInkMargin = 3; // pixels around a glyph's ink bounds for rasterisation

// The scratch area is composed in black on white; a pixel that is not white
// belongs to the glyph.
bool isGlyphPixel(QRgb pixel)
{
    return (pixel | kOpaque) != kPaper;
}

// A target pixel under a glyph pixel: with ink, target AND ink; white on ink,
// target OR NOT ink.
QRgb underGlyph(QRgb target, QRgb ink, bool inverse)
{
    return (inverse ? (target | ~ink) : (target & ink)) | kOpaque;
}

// Combines the glyph mask (top-left size of scratch) into target at topLeft.
// Paper pixels of the mask leave the target as it is.
void combineGlyph(const QImage &scratch, QSize size, QImage &target, QPoint topLeft, bool inverse, WinColour ink)
{
    const QRgb inkRgb = toQRgb(ink);
    for (int row = 0; row < size.height(); ++row) {
        const auto *mask = reinterpret_cast<const QRgb *>(scratch.constScanLine(row));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(topLeft.y() + row)) + topLeft.x();
        for (int i = 0; i < size.width(); ++i) {
            if (isGlyphPixel(mask[i]))
                out[i] = underGlyph(out[i], inkRgb, inverse);
        }
    }
}

// What tells a seal font from any other: sealFont fixes all but the face, size
// and style, and the key names those with the rest.
QString fontKey(const QFont &font)
{
    return font.toString() + QLatin1Char('/') + QString::number(static_cast<int>(font.hintingPreference())) +
           QLatin1Char(font.kerning() ? 'K' : '-');
}

QTransform cellTransform(double x, double y, int escapement)
{
    QTransform t;
    t.translate(x, y);
    t.rotate(-escapement / 10.0); // Qt turns clockwise on screen, the escapement counter-clockwise
    return t;
}

} // namespace

GlyphPlacement glyphPlacement(int angle, bool lower, int w, int h)
{
    GlyphPlacement p;
    int a = lower ? angle % 1440 + 720 : angle;
    a = ((a % 1440) + 1440) % 1440;
    p.angle = a;
    // 64-bit products: a whole centre line on a large image is wide.
    const long long width = w, height = h;
    if (lower) {
        p.dx = static_cast<int>((width * -cosTable(a)) / 2000);
        p.dy = static_cast<int>((width * sinTable(a)) / 2000);
    } else {
        p.dx = static_cast<int>((height * -cosTable(a + 1080)) / 1000 - (width * cosTable(a)) / 2000);
        p.dy = static_cast<int>((height * sinTable(a + 1080)) / 1000 + (width * sinTable(a)) / 2000);
    }
    p.escapement = (a * 10) / 4 + 1;
    return p;
}

void textOutRotated(QImage &image, const QFont &font, int x, int y, int escapement, const QString &text,
                    WinColour colour, const QRect &clip)
{
    QPainter painter(&image);
    if (!clip.isNull())
        painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(toQRgb(colour)));
    painter.setTransform(cellTransform(x, y, escapement));
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), text);
}

// Draws runs one after another along one baseline, the selected font's (the
// first run's), as textOutRotated draws one text.
void runsOutRotated(QImage &image, const QList<GlyphRun> &runs, int x, int y, int escapement, WinColour colour,
                    const QRect &clip)
{
    QPainter painter(&image);
    if (!clip.isNull())
        painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor(toQRgb(colour)));
    painter.setTransform(cellTransform(x, y, escapement));
    painter.setFont(runs.constFirst().font);
    const int baseline = painter.fontMetrics().ascent();
    int offset = 0;
    for (const GlyphRun &run : runs) {
        painter.setFont(run.font);
        painter.drawText(QPointF(offset, baseline), run.text);
        offset += painter.fontMetrics().horizontalAdvance(run.text);
    }
}

namespace {
// The outline of a font's glyphs as the font itself draws them, not fitted to pixels.
QFont outlineFont(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
} // namespace

GlyphPainter::GlyphPainter(const SealDesign &design, DrawingCache *cache)
    : design_(design), cache_(cache), scratch_(64, 64, QImage::Format_RGB32),
      font_(sealFont(QStringLiteral("Arial"), 10, {})), metrics_(font_, &scratch_),
      family_(resolveFamily(QStringLiteral("Arial")))
{
}

void GlyphPainter::useFont(const QFont &font, const QString &family)
{
    ink_ = design_.inkColour;
    family_ = family;
    if (font == font_)
        return;
    font_ = font;
    metrics_ = QFontMetrics(font_, &scratch_);
}

void GlyphPainter::chooseFont(int points, const QString &name, FontStyle style)
{
    if (!cache_) {
        useFont(sealFont(name, points, style), resolveFamily(name));
        return;
    }
    const auto same = [&](const ChosenFont &f) {
        return f.points == points && f.style.bold == style.bold && f.style.italic == style.italic && f.name == name;
    };
    auto it = std::find_if(chosenFonts_.begin(), chosenFonts_.end(), same);
    if (it == chosenFonts_.end()) {
        const QFont font = sealFont(name, points, style);
        chosenFonts_.push_back({points, name, style, font, resolveFamily(name), fontKey(font)});
        it = chosenFonts_.end() - 1;
    }
    const int index = static_cast<int>(it - chosenFonts_.begin());
    if (index != chosen_) {
        useFont(it->font, it->family);
        fontKey_ = it->key;
        chosen_ = index;
    }
    ink_ = design_.inkColour;
}

int GlyphPainter::scaledPoints(int size) const
{
    return size * design_.imageSize / kDefaultImageSize;
}

void GlyphPainter::selectFont(int size, const QString &name, FontStyle style)
{
    chooseFont(scaledPoints(size), name, style);
}

QString GlyphPainter::selectStar(int size, int starIndex, FontStyle style)
{
    const int points = scaledPoints(size);
    chooseFont(points, starFamily(starIndex, points, style), style);
    return starText(starIndex);
}

// Control characters are left to the selected font as they always were.
bool GlyphPainter::faceDrawsAll(const QString &text) const
{
    for (const char32_t code : text.toUcs4()) {
        if (code >= 0x20 && (QChar::isSurrogate(code) || !fontDraws(font_, code)))
            return false;
    }
    return true;
}

QList<GlyphRun> GlyphPainter::runsOf(const QString &text) const
{
    if (faceDrawsAll(text))
        return {GlyphRun{text, font_}};
    QList<GlyphRun> runs;
    QString runFamily;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString piece(c);
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            piece = text.mid(i++, 2);
        }
        QString family = family_;
        if (code >= 0x20 && !QChar::isSurrogate(code)) // a lone surrogate half has no face
            family = familyForCharacter(font_, code);
        else if (code >= 0x20)
            family.clear();
        if (family.isEmpty()) {
            family = family_;
            piece = QStringLiteral("?");
        }
        if (runs.isEmpty() || family != runFamily) {
            QFont font = font_;
            if (family != family_)
                font.setFamily(family);
            runs.append(GlyphRun{QString(), font});
            runFamily = family;
        }
        runs.last().text += piece;
    }
    return runs;
}

int GlyphPainter::runsWidth(const QList<GlyphRun> &runs) const
{
    int width = 0;
    for (const GlyphRun &run : runs)
        width += QFontMetrics(run.font, &scratch_).horizontalAdvance(run.text);
    return width;
}

int GlyphPainter::measureWidth(const QString &text) const
{
    if (faceDrawsAll(text))
        return metrics_.horizontalAdvance(text);
    return runsWidth(runsOf(text));
}

int GlyphPainter::textWidth(const QString &text) const
{
    return cache_ ? cachedMetrics(text).width : measureWidth(text);
}

GlyphMetrics GlyphPainter::cachedMetrics(const QString &text) const
{
    return cache_->metrics({fontKey_, text}, [&] { return GlyphMetrics{measureWidth(text), measureInkBounds(text)}; });
}

QRectF GlyphPainter::inkBounds(const QString &text) const
{
    return cache_ ? cachedMetrics(text).inkBounds : measureInkBounds(text);
}

// The ink bounds of the text in its cell (top-left origin).
QRectF GlyphPainter::measureInkBounds(const QString &text) const
{
    if (faceDrawsAll(text))
        return metrics_.boundingRect(text).translated(0, metrics_.ascent());
    QRectF bounds;
    int offset = 0;
    for (const GlyphRun &run : runsOf(text)) {
        const QFontMetrics metrics(run.font, &scratch_);
        bounds = bounds.united(QRectF(metrics.boundingRect(run.text)).translated(offset, metrics_.ascent()));
        offset += metrics.horizontalAdvance(run.text);
    }
    return bounds;
}

int GlyphPainter::textHeight(const QString &) const
{
    return metrics_.height();
}

// The part of the target the glyph can touch: the square of side 2f centred on
// the anchor (what the composing square covers), cut to the target and to the
// turned bounds of the cell and of the glyph's ink. Only this part is composed,
// so a long line on a large image needs no huge scratch area.
QRect GlyphPainter::glyphArea(const QString &text, const GlyphPlacement &p, int x, int y, const QImage &target) const
{
    const int w = textWidth(text), h = textHeight(text);
    const int f = std::max(w, h);
    const QRect square(x - f, y - f, 2 * f, 2 * f);
    QRectF bounds = QRectF(0, 0, w, h).united(inkBounds(text));
    bounds.adjust(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    const QRect turned = cellTransform(x + p.dx, y + p.dy, p.escapement).mapRect(bounds).toAlignedRect();
    return square.intersected(target.rect()).intersected(turned);
}

void GlyphPainter::prepareScratch(QSize size)
{
    if (scratch_.width() < size.width() || scratch_.height() < size.height()) {
        // Grow only; the metrics stay valid (same resolution).
        scratch_ = QImage(std::max(size.width(), scratch_.width()), std::max(size.height(), scratch_.height()),
                          QImage::Format_RGB32);
    }
    for (int row = 0; row < size.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(scratch_.scanLine(row));
        std::fill(line, line + size.width(), kPaper);
    }
}

// Composes the glyph in black on white in the top-left area of the scratch
// image, its cell's top-left corner at cell, clipped to the area.
void GlyphPainter::composeGlyph(const QString &text, QPoint cell, int escapement, QSize area)
{
    prepareScratch(area);
    const QRect clip(QPoint(0, 0), area);
    if (faceDrawsAll(text))
        textOutRotated(scratch_, font_, cell.x(), cell.y(), escapement, text, kBlack, clip);
    else
        runsOutRotated(scratch_, runsOf(text), cell.x(), cell.y(), escapement, kBlack, clip);
}

// Adds text's outline in font to path, each character (with the marks that
// follow it) at the position the hinted font gives it on the image, so that a
// line keeps the letter spacing of its pixels while every letter keeps its
// true shape.
void GlyphPainter::addOutline(QPainterPath &path, const QString &text, const QFont &font, double x,
                              double baseline) const
{
    const QFontMetricsF metrics(font, &scratch_);
    const QFont outline = outlineFont(font);
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i + (text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
        while (end < text.size() && text.at(end).isMark())
            ++end;
        const double at = x + metrics.horizontalAdvance(text.left(i));
        path.addText(QPointF(at, baseline), outline, text.mid(i, end - i));
        i = end;
    }
}

// The text's outline in its cell (top-left origin), run after run on the
// selected font's baseline, as runsOutRotated places them.
QPainterPath GlyphPainter::outlineInCell(const QString &text) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // as the fonts' own outlines are filled
    const int baseline = metrics_.ascent();
    if (faceDrawsAll(text)) {
        addOutline(path, text, font_, 0, baseline);
        return path;
    }
    int offset = 0;
    for (const GlyphRun &run : runsOf(text)) {
        addOutline(path, run.text, run.font, offset, baseline);
        offset += QFontMetrics(run.font, &scratch_).horizontalAdvance(run.text);
    }
    return path;
}

// The text's outline and cap height, from the cache when there is one: a
// seal's letters repeat, and laying out a letter's outline costs far more than
// moving it into place.
GlyphOutline GlyphPainter::glyphOutline(const QString &text) const
{
    const auto make = [&] { return GlyphOutline{outlineInCell(text), QFontMetricsF(outlineFont(font_)).capHeight()}; };
    return cache_ ? cache_->outline({fontKey_, text}, make) : make();
}

// The glyph's mask over area, composed once per font, text, turn and place in the area.
const PixelMask &GlyphPainter::cachedMask(const QString &text, const GlyphPlacement &p, int x, int y, const QRect &area)
{
    const QPoint cell(x + p.dx - area.left(), y + p.dy - area.top());
    return cache_->mask({fontKey_, text, p.escapement, cell, area.size()}, [&] {
        composeGlyph(text, cell, p.escapement, area.size());
        return maskOfInk(scratch_, QRect(QPoint(0, 0), area.size()));
    });
}

GlyphPainter::PlacedMask GlyphPainter::glyphMask(const QString &text, int angle, int x, int y, bool lower,
                                                 const QImage &target)
{
    if (text.isEmpty() || !cache_)
        return {};
    const GlyphPlacement p = glyphPlacement(angle, lower, textWidth(text), textHeight(text));
    const QRect area = glyphArea(text, p, x, y, target);
    if (area.isEmpty())
        return {};
    return {&cachedMask(text, p, x, y, area), area.topLeft()};
}

void GlyphPainter::drawGlyph(const QString &text, int angle, int x, int y, bool lower, bool inverse, Canvas &canvas)
{
    if (text.isEmpty())
        return;
    const GlyphPlacement p = glyphPlacement(angle, lower, textWidth(text), textHeight(text));
    if (ShapeSink *shapes = canvas.shapeSink()) {
        const GlyphOutline outline = glyphOutline(text);
        shapes->glyph(cellTransform(x + p.dx, y + p.dy, p.escapement).map(outline.cell), inverse, outline.capHeight);
    }
    QImage &target = canvas.image();
    const QRect area = glyphArea(text, p, x, y, target);
    if (area.isEmpty())
        return;
    const QPoint cell(x + p.dx - area.left(), y + p.dy - area.top());
    if (!cache_) {
        composeGlyph(text, cell, p.escapement, area.size());
        combineGlyph(scratch_, area.size(), target, area.topLeft(), inverse, ink_);
        return;
    }
    const PixelMask &mask = cachedMask(text, p, x, y, area);
    const QRgb inkRgb = toQRgb(ink_);
    applyMask(mask, target, area.topLeft(), [=](QRgb pixel) { return underGlyph(pixel, inkRgb, inverse); });
}

} // namespace tamblor
