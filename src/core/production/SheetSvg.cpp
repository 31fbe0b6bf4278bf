/*
 * Writes a production sheet as an SVG document whose viewBox equals the sheet's size in
 * millimetres, so path coordinates go out unscaled. Each cut becomes a clip path that keeps
 * everything outside it. Each segment's inks are wrapped in nested groups clipped by its own cuts
 * and by those of every later segment, so a cut removes the ink drawn before it. For a negative,
 * the ground is filled in the ink colour and the seal's ink turns white. The cut contour is
 * stroked last as a red hairline.
 */
#include "core/production/ProductionFile.h"

#include <QColor>

namespace tamblor {

namespace {

// Millimetres written to a ten-thousandth, without trailing zeros.
QByteArray number(double value)
{
    // Examples: 1.5 becomes "1.5000" and then "1.5"; 2.0 becomes "2"; -0.00001 becomes "-0.0000",
    // then "-0", which is returned as "0".
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray point(double x, double y)
{
    return number(x) + ' ' + number(y);
}

QByteArray pathData(const QPainterPath &path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A new subpath first closes the one before it, and the trailing Z closes the last, so
            // every subpath is written closed.
            if (i > 0)
                d += 'Z';
            d += 'M' + point(e.x, e.y);
            break;
        case QPainterPath::LineToElement: d += 'L' + point(e.x, e.y); break;
        case QPainterPath::CurveToElement: {
            // A cubic is stored as this element plus two data elements (second control point and
            // end), which are consumed here and skipped by the loop.
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += 'C' + point(e.x, e.y) + ' ' + point(c2.x, c2.y) + ' ' + point(end.x, end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement: break;
        }
    }
    if (!d.isEmpty())
        d += 'Z';
    return d;
}

QByteArray fillRule(const QPainterPath &path)
{
    return path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
}

QByteArray colour(QRgb rgb)
{
    return QColor(rgb).name().toLatin1();
}

QByteArray filledPath(const QPainterPath &path)
{
    return "<path fill-rule=\"" + fillRule(path) + "\" d=\"" + pathData(path) + "\"/>\n";
}

} // namespace

QByteArray sheetSvg(const ProductionSheet &sheet)
{
    const QByteArray w = number(sheet.widthMm), h = number(sheet.heightMm);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                     w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + ' ' + h + "\">\n";
    // Each cut is a clip: everything outside the cut's outline.
    QByteArray defs;
    // A rectangle reaching one sheet's size beyond the sheet on every side. Under the even-odd
    // rule, the cut's outline added to it excludes the cut's inside, so the clip is everything
    // outside the cut.
    const QByteArray around = 'M' + point(-sheet.widthMm, -sheet.heightMm) + 'H' + number(2 * sheet.widthMm) + 'V' +
                              number(2 * sheet.heightMm) + 'H' + number(-sheet.widthMm) + 'Z';
    int cutCount = 0;
    for (const SheetSegment &segment : sheet.segments) {
        for (const QPainterPath &cut : segment.cuts)
            defs += "<clipPath id=\"cut" + QByteArray::number(cutCount++) + "\"><path clip-rule=\"evenodd\" d=\"" +
                    around + pathData(cut) + "\"/></clipPath>\n";
    }
    if (!defs.isEmpty())
        svg += "<defs>\n" + defs + "</defs>\n";
    const QRgb inkTone = sheet.negative ? 0xFFFFFFFFu : sheet.ink;
    if (sheet.negative)
        svg += "<g id=\"ground\" fill=\"" + colour(sheet.ink) + "\">\n" + filledPath(sheet.ground) + "</g>\n";
    svg += "<g id=\"seal\" fill=\"" + colour(inkTone) + "\">\n";
    // firstCut is the index of the current segment's first cut. With segments holding 1, 2 and 0
    // cuts, segment 0 is clipped by cuts 0 to 2, segment 1 by cuts 1 and 2, and segment 2 by none.
    int firstCut = 0;
    for (const SheetSegment &segment : sheet.segments) {
        QByteArray open, close;
        for (int k = firstCut; k < cutCount; ++k) {
            open += "<g clip-path=\"url(#cut" + QByteArray::number(k) + ")\">";
            close += "</g>";
        }
        QByteArray inks;
        for (const QPainterPath &ink : segment.inks)
            inks += filledPath(ink);
        // A segment without inks writes nothing here, though its cuts still clip the earlier
        // segments.
        if (!inks.isEmpty())
            svg += open + '\n' + inks + close + '\n';
        // Advances past this segment's cuts, so the next segment is clipped only by the cuts that
        // come after it.
        firstCut += static_cast<int>(segment.cuts.size());
    }
    svg += "</g>\n";
    if (!sheet.cutContour.isEmpty())
        svg += "<g id=\"cut-contour\" fill=\"none\" stroke=\"" + colour(kCutColour) + "\" stroke-width=\"" +
               number(kCutLineMm) + "\">\n<path d=\"" + pathData(sheet.cutContour) + "\"/>\n</g>\n";
    svg += "</svg>\n";
    return svg;
}

} // namespace tamblor
