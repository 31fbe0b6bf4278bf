/*
 * Turns one protective element into filled paths in working-image pixels, all measured against one
 * InsetFamily. Microtext letters are set along a ring's middle inset. Guilloche rosettes and
 * borders are sampled as dense closed curves and then stroked. Hairline screens are made of
 * parallel or concentric bars, and plain rings are bands between two depths. Millimetre settings
 * become pixels through the family's pixelsPerMm, with depths taken from insetMm and widthMm.
 * protectionPieces dispatches by kind and returns the pieces in drawing order; guillocheCurves,
 * built on rosettePoint and borderPlace, also gives the bare curves.
 */
#include "core/protection/ProtectionShapes.h"

#include "core/protection/InsetFamily.h"
#include "core/text/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tamblor {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Letters are shaped at this pixel size and scaled down to the microtext's.
constexpr int kLetterShapeSize = 256;

double degrees(double d)
{
    // Returns radians for d degrees: 90 gives pi / 2.
    return d * std::numbers::pi / 180.0;
}

// Points enough for a curve moving speed pixels per unit of its parameter
// (over 0..2 pi): a step of half a pixel at most, where a chord strays from a
// hairline's curve by far less than a dot of the maker's output.
int samplesFor(double speed)
{
    // At 100 pixels per radian, the curve's 628 pixels need 1257 points. The count never falls
    // below 720 or exceeds 200000.
    return static_cast<int>(std::clamp(std::ceil(kTwoPi * speed / 0.5), 720.0, 200000.0));
}

double curvePhase(const ProtectiveElement &e, int k)
{
    // The curves are spread evenly over one petal's period: 12 petals and 3 curves step them 2 pi
    // / 36 apart.
    return degrees(e.phaseDeg) + kTwoPi * k / (std::max(1, e.petals) * std::max(1, e.curves));
}

// A closed polyline given its width: its points moved by half the width either
// way along their normals, the one side run forward and the other back, so that
// under the winding rule every piece of the line counts once (a general stroker
// on curves of tens of thousands of points is far slower).
QPainterPath strokedCurve(const QPolygonF &curve, double width)
{
    const qsizetype n = curve.size();
    QPolygonF left(n), right(n);
    for (qsizetype i = 0; i < n; ++i) {
        // The direction is the central difference of the two neighbours. Coincident neighbours
        // give a zero normal, leaving that point on the centre line.
        const QPointF along = curve[(i + 1) % n] - curve[(i + n - 1) % n];
        const double l = std::hypot(along.x(), along.y());
        const QPointF normal = l > 0 ? QPointF(-along.y(), along.x()) * (width / 2 / l) : QPointF();
        left[i] = curve[i] + normal;
        // The right side is stored in reverse, so the two offset runs wind opposite ways.
        right[n - 1 - i] = curve[i] - normal;
    }
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    area.addPolygon(left);
    area.closeSubpath();
    area.addPolygon(right);
    area.closeSubpath();
    return area;
}

// ---------------------------------------------------------------- microtext

struct LetterShapes {
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, QPainterPath> outlines;

    // The metrics depend on the font, so font must be built first, and it is declared first.
    LetterShapes() : font(microtextFont()), metrics(font) {}

    static QFont microtextFont()
    {
        QFont f(resolveFamily(QStringLiteral("Arial")));
        f.setPixelSize(kLetterShapeSize);
        f.setBold(true);
        // Kerning is off, so each letter's advance is the same whatever its neighbours, which the
        // per-letter placing in addMicrotext relies on.
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setStyleStrategy(QFont::NoFontMerging);
        return f;
    }

    const QPainterPath &outline(const QString &letter)
    {
        auto it = outlines.find(letter);
        if (it == outlines.end()) {
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            // Each outline is shaped once per letter, with its baseline at y = 0, and cached for
            // later calls on the same thread.
            path.addText(QPointF(0, 0), font, letter);
            it = outlines.insert(letter, path);
        }
        return *it;
    }
};

// The text cut into letters (a surrogate pair or a letter with its marks is one).
QStringList lettersOf(const QString &text)
{
    QStringList letters;
    qsizetype i = 0;
    while (i < text.size()) {
        // A high surrogate takes its partner only when one follows, and any combining marks then
        // join the letter: "e" followed by a combining acute is one letter.
        qsizetype end = i + (text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
        while (end < text.size() && text.at(end).isMark())
            ++end;
        letters << text.mid(i, end - i);
        i = end;
    }
    return letters;
}

void addMicrotext(const InsetFamily &contour, const ProtectiveElement &e, std::vector<ProtectionPiece> &pieces)
{
    const double ppm = contour.pixelsPerMm();
    const double from = e.insetMm * ppm, to = (e.insetMm + e.widthMm) * ppm;
    // A negative ring is pushed first as a band, and its letters follow with the flag set.
    if (e.negative)
        pieces.push_back({contour.ring(from, to), false, 0});
    const QStringList letters = lettersOf(e.text);
    if (letters.isEmpty())
        return;
    // One cache per thread, so threads never share the font or the outline table.
    static thread_local LetterShapes shapes;
    const double capHeight = e.letterMm * ppm;
    // The shaping font's capital height scales to letterMm: a 2-pixel cap from a 180-unit one
    // gives scale 1/90.
    const double scale = capHeight / shapes.metrics.capHeight();
    std::vector<double> advances;
    double textLength = 0;
    for (const QString &letter : letters) {
        advances.push_back(shapes.metrics.horizontalAdvance(letter) * scale);
        textLength += advances.back();
    }
    const QPolygonF middle = contour.inset((from + to) / 2);
    const RunWalker walk(middle);
    const double gap = e.gapMm * ppm;
    // A 2000-pixel path with 450 pixels of text and a 50-pixel gap gives 4 repeats. A 2100-pixel
    // path also gives 4, and each gap widens to 75. Text longer than the path still gives one
    // repeat.
    const double repeats = std::max(1.0, std::floor(walk.length() / (textLength + gap)));
    // The repeats share the path evenly: what is left over widens each gap.
    const double pitch = walk.length() / repeats;
    for (int r = 0; r < static_cast<int>(repeats); ++r) {
        double s = r * pitch;
        for (std::size_t i = 0; i < advances.size(); ++i) {
            const double half = advances[i] / 2;
            // The letter's centre point on the path and its direction across its own advance, so
            // that a letter on a curve sits along its chord.
            const QPointF at = walk.pointAt(s + half);
            QPointF along = walk.pointAt(s + advances[i]) - walk.pointAt(s);
            const double l = std::hypot(along.x(), along.y());
            along = l > 0 ? along / l : QPointF(1, 0);
            // Letters stand on the path's inner side, tops outward, centred across the ring.
            QTransform place(along.x() * scale, along.y() * scale, -along.y() * scale, along.x() * scale, at.x(),
                             at.y());
            // The transform rotates the letter so its x runs along the path and its downward y
            // points inward, which is the inward side for a clockwise run. The cell shift then
            // centres the advance on the point and places the baseline half a capital height
            // inward, so the capital spans the middle line evenly.
            const QTransform cell = QTransform::fromTranslate(-half / scale, shapes.metrics.capHeight() / 2) * place;
            QPainterPath letter = cell.map(shapes.outline(letters[static_cast<qsizetype>(i)]));
            letter.setFillRule(Qt::WindingFill);
            pieces.push_back({letter, e.negative, capHeight});
            s += advances[i];
        }
    }
}

// ---------------------------------------------------------------- screens

// Where the line {p : (p - origin) . normal = offset} crosses the polygon's
// sides, as positions along direction.
void crossings(const QPolygonF &polygon, QPointF origin, QPointF direction, QPointF normal, double offset,
               std::vector<double> &out)
{
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i] - origin, b = polygon[(i + 1) % n] - origin;
        const double fa = a.x() * normal.x() + a.y() * normal.y() - offset;
        const double fb = b.x() * normal.x() + b.y() * normal.y() - offset;
        // A vertex lying exactly on the line counts as non-negative, so where two sides meet on
        // the line the crossing is counted once.
        if ((fa < 0) == (fb < 0))
            continue;
        // The crossing is interpolated where the signed distance reaches zero.
        const QPointF p = a + (b - a) * (fa / (fa - fb));
        out.push_back(p.x() * direction.x() + p.y() * direction.y());
    }
}

QPainterPath parallelScreen(const InsetFamily &contour, const ProtectiveElement &e, double from, double to)
{
    const double ppm = contour.pixelsPerMm();
    // The pitch is pixels per line: at 10 lines per cm and 19.2 pixels per mm, it is 19.2 pixels.
    const double pitch = 10.0 / e.linesPerCm * ppm, half = e.lineMm * ppm / 2;
    const double a = degrees(e.angleDeg);
    // u runs along the lines at angle a, counterclockwise on the screen (hence -sin with y
    // downward), and v is across them.
    const QPointF u(std::cos(a), -std::sin(a)), v(std::sin(a), std::cos(a));
    std::vector<QPolygonF> sides{contour.inset(from)};
    // With an inner inset present, the sorted crossings pair up into spans between the two insets.
    // Without one, the spans cover the whole inside.
    if (to > from)
        sides.push_back(contour.inset(to));
    const QRectF bounds = sides.front().boundingRect();
    const double reach = std::hypot(bounds.width(), bounds.height());
    const QPointF origin = contour.centre();
    QPainterPath lines;
    lines.setFillRule(Qt::WindingFill);
    // The diagonal of the bounds is enough for lines through the centre to reach every part of the
    // shape on both sides.
    const int count = static_cast<int>(std::ceil(reach / pitch));
    std::vector<double> at;
    for (int k = -count; k <= count; ++k) {
        const double offset = k * pitch;
        at.clear();
        for (const QPolygonF &side : sides)
            crossings(side, origin, u, v, offset, at);
        std::sort(at.begin(), at.end());
        for (std::size_t i = 0; i + 1 < at.size(); i += 2) {
            const QPointF mid = origin + offset * v;
            QPolygonF bar;
            bar << mid + at[i] * u - half * v << mid + at[i + 1] * u - half * v << mid + at[i + 1] * u + half * v
                << mid + at[i] * u + half * v;
            lines.addPolygon(bar);
            lines.closeSubpath();
        }
    }
    return lines;
}

QPainterPath concentricScreen(const InsetFamily &contour, const ProtectiveElement &e, double from, double to)
{
    const double ppm = contour.pixelsPerMm();
    const double pitch = 10.0 / e.linesPerCm * ppm, half = e.lineMm * ppm / 2;
    QPainterPath lines;
    lines.setFillRule(Qt::OddEvenFill);
    // Each ring is 2 * half wide, centred pitch / 2 in from from, and must fit before to. With
    // from 0, pitch 10, half 1 and to 25, the rings sit at depths 5 and 15.
    for (double depth = from + pitch / 2; depth + half <= to; depth += pitch) {
        lines.addPolygon(contour.inset(depth - half));
        lines.closeSubpath();
        lines.addPolygon(contour.inset(depth + half));
        lines.closeSubpath();
    }
    return lines;
}

// The semi-axes of the largest ellipse like the contour (a circle in a polygon)
// about the centre that stays within the inset at depth inset: the rosette's
// curves never leave it.
QPointF rosetteAxes(const InsetFamily &contour, double inset)
{
    if (!contour.round())
        return {contour.deepestPx() - inset, contour.deepestPx() - inset};
    const QPointF axes = contour.semiAxes() - QPointF(inset, inset);
    if (axes.x() <= 0 || axes.y() <= 0)
        return {};
    // An ellipse's inset is not an ellipse: shrink to where the inset comes closest.
    double reach = 1;
    for (const QPointF &q : contour.inset(inset)) {
        const QPointF v = q - contour.centre();
        // reach starts at 1 and only shrinks, to the inset point that is nearest relative to the
        // axes.
        reach = std::min(reach, std::hypot(v.x() / axes.x(), v.y() / axes.y()));
    }
    return axes * reach;
}

} // namespace

QPointF rosettePoint(const ProtectiveElement &e, int k, double t)
{
    using C = std::complex<double>;
    // z is the sum of two unit-circle terms weighted m and d, where m + d = 1, so |z| never
    // exceeds 1 and the rosette stays within the axes. At amplitude 0.4, the radius ranges from
    // 0.6 to 1.0. At amplitude 0, the curve is a circle.
    const double d = e.amplitude / 2, m = 1 - d;
    const C z = std::polar(1.0, curvePhase(e, k)) * (m * std::polar(1.0, t) + d * std::polar(1.0, -(e.petals - 1) * t));
    return {z.real(), z.imag()};
}

QPointF borderPlace(const ProtectiveElement &e, int k, double t)
{
    using C = std::complex<double>;
    const double d = e.amplitude / 2;
    const C z = std::polar(1.0, t) + d * std::polar(1.0, (e.petals + 1) * t);
    // Returns the angle plus the phase as a fraction of a turn in [0, 1), and the radial swing |z|
    // - 1, which lies within plus or minus d.
    double turn = (std::arg(z) + curvePhase(e, k)) / kTwoPi;
    turn -= std::floor(turn);
    return {turn, std::abs(z) - 1};
}

std::vector<QPolygonF> guillocheCurves(const InsetFamily &contour, const ProtectiveElement &e)
{
    std::vector<QPolygonF> curves;
    if (contour.empty())
        return curves;
    const double ppm = contour.pixelsPerMm();
    if (e.kind == ProtectionKind::GuillocheRosette) {
        const double inset = e.insetMm * ppm;
        const QPointF axes = rosetteAxes(contour, inset);
        if (axes.x() <= 0 || axes.y() <= 0)
            return curves;
        const double d = e.amplitude / 2;
        // The bound on the curve's speed: the largest axis times the two terms' weights times
        // their angular rates.
        const int samples = samplesFor(std::max(axes.x(), axes.y()) * ((1 - d) + d * (e.petals - 1)));
        for (int k = 0; k < e.curves; ++k) {
            QPolygonF curve;
            for (int i = 0; i < samples; ++i) {
                const QPointF p = rosettePoint(e, k, kTwoPi * i / samples);
                curve << contour.centre() + QPointF(axes.x() * p.x(), axes.y() * p.y());
            }
            curves.push_back(curve);
        }
        return curves;
    }
    const double from = e.insetMm * ppm, width = e.widthMm * ppm, middle = from + width / 2;
    const RunWalker walk(contour.inset(middle));
    // The run's length over 2 pi stands for its radius, and the radial swing adds its own speed
    // across the width.
    const int samples = samplesFor(walk.length() / kTwoPi + e.amplitude / 2 * (e.petals + 1) * width);
    for (int k = 0; k < e.curves; ++k) {
        QPolygonF curve;
        for (int i = 0; i < samples; ++i) {
            const QPointF place = borderPlace(e, k, kTwoPi * i / samples);
            // The turn fraction becomes arc length along the middle inset. The swing moves the
            // point across it: at amplitude 1, d = 0.5, so the depth spans from middle - width / 2
            // to middle + width / 2, the ring's full width.
            curve << contour.at(walk.placeAt(place.x() * walk.length()), middle - place.y() * width);
        }
        curves.push_back(curve);
    }
    return curves;
}

std::vector<ProtectionPiece> protectionPieces(const InsetFamily &contour, const ProtectiveElement &e)
{
    std::vector<ProtectionPiece> pieces;
    if (contour.empty())
        return pieces;
    const double ppm = contour.pixelsPerMm();
    const double from = e.insetMm * ppm, to = (e.insetMm + e.widthMm) * ppm;
    switch (e.kind) {
    case ProtectionKind::MicrotextRing: addMicrotext(contour, e, pieces); break;
    case ProtectionKind::GuillocheRosette:
    case ProtectionKind::GuillocheBorder:
        for (const QPolygonF &curve : guillocheCurves(contour, e))
            pieces.push_back({strokedCurve(curve, e.lineMm * ppm), false, 0});
        break;
    case ProtectionKind::HairlineScreen: {
        // With centreArea set, concentric bars run down to deepestPx. The parallel screen instead
        // gets an end of 0, which is not past from, so it uses only the outer inset and the bars
        // fill the whole inside.
        const double deepest = e.centreArea ? contour.deepestPx() : to;
        const double end = e.centreArea ? 0.0 : to;
        const QPainterPath lines =
            e.concentric ? concentricScreen(contour, e, from, deepest) : parallelScreen(contour, e, from, end);
        pieces.push_back({lines, false, 0});
        break;
    }
    case ProtectionKind::HairlineRing: pieces.push_back({contour.ring(from, to), false, 0}); break;
    }
    return pieces;
}

} // namespace tamblor
