// Protective elements drawn in the vector form match their parameters on a
// round, an elliptic and a polygonal contour: depths and widths of rings and
// microtext measured on a 4800-dpi raster, guilloche points against their
// closed form, the screen's pitch, angle and line width.

#include "ProtectionTestSupport.h"

#include "core/protection/InsetFamily.h"
#include "core/protection/ProtectionShapes.h"
#include "core/text/Fonts.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

using namespace tamblor;
using namespace tamblor::protectiontest;

namespace {

constexpr double kPi = std::numbers::pi;

// Every test that loops over these must hold on each of these example designs.
const char *const kContours[] = {"round-company.json", "ellipse-notary.json", "hexagon-stars.json"};

// Builds one protection entry with "kind" first; a later key of the same name overwrites an
// earlier one.
QJsonObject element(const char *kind, std::initializer_list<std::pair<const char *, QJsonValue>> values)
{
    QJsonObject o{{QStringLiteral("kind"), QLatin1String(kind)}};
    for (const auto &[key, value] : values)
        o[QLatin1String(key)] = value;
    return o;
}

// Replaces the example's whole protection array, so only the test's own elements are drawn.
SealDocument withElements(const char *example, const QJsonArray &elements)
{
    QJsonObject json = exampleJson(example);
    json[QStringLiteral("protection")] = elements;
    return openJson(json);
}

// Where depths are measured: the middle of the contour's first piece (the top of
// a round contour) and the unit normal pointing inward there.
struct Probe {
    // The probe point in the form's pixels.
    QPointF at;
    // Unit vector toward the contour's centre.
    QPointF inward;
};

// Takes the contour at parameters {0,0} and {1,0} with no inset and uses their midpoint. The
// normal is b − a turned a quarter turn and scaled to length one. It is flipped when its dot
// product with the direction to the centre is negative. For example, a = (0, 0) and b = (2, 0)
// give (0, 2), then (0, 1), kept only if the centre lies at larger y.
Probe probeOf(const SealDesign &design)
{
    const InsetFamily contour(design);
    const QPointF a = contour.at({0, 0}, 0), b = contour.at({1, 0}, 0);
    const QPointF at = (a + b) / 2;
    QPointF normal(-(b - a).y(), (b - a).x());
    normal /= std::hypot(normal.x(), normal.y());
    const QPointF toCentre = contour.centre() - at;
    if (normal.x() * toCentre.x() + normal.y() * toCentre.y() < 0)
        normal = -normal;
    return {at, normal};
}

// The depths (mm from the contour along the probe's normal) of the ink over a
// square of sideMm centred depthMm deep, within halfWidthMm of the normal: the
// least and the greatest.
std::pair<double, double> inkDepths(const VectorForm &form, const Probe &probe, double depthMm, double sideMm,
                                    double halfWidthMm = 0.1)
{
    // Pixels per millimetre of the form.
    const double ppm = 1 / form.mmPerPixel();
    // The raster is centred depthMm inward from the probe point, converted to form pixels.
    const QPointF centre = probe.at + probe.inward * depthMm * ppm;
    const QImage image = protectionRaster(form, centre, sideMm);
    double least = 1e9, most = -1e9;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y)) {
                // The dot centre's offset from the raster centre, in mm.
                const QPointF offset((x + 0.5 - image.width() / 2.0) / kDotsPerMm,
                                     (y + 0.5 - image.height() / 2.0) / kDotsPerMm);
                // Depth is the raster's own depth plus the offset's projection on the inward
                // normal.
                const double depth = depthMm + offset.x() * probe.inward.x() + offset.y() * probe.inward.y();
                // The cross product is the distance from the normal line. Dots farther than
                // halfWidthMm are skipped, so the contour's curvature across the square cannot
                // stretch the measured depths.
                if (std::abs(offset.x() * probe.inward.y() - offset.y() * probe.inward.x()) > halfWidthMm)
                    continue;
                least = std::min(least, depth);
                most = std::max(most, depth);
            }
    // With no ink the result stays (1e9, −1e9), which fails any EXPECT_NEAR that uses it.
    return {least, most};
}

} // namespace

TEST(ProtectionShapes, RingsAndMicrotextLieAtTheirDepthsOnEveryContour)
{
    const double tolerance = 0.015; // mm: under three dots at 4800 dpi
    for (const char *example : kContours) {
        SCOPED_TRACE(example);
        const SealDocument doc = withElements(example, {element("hairlineRing", {{"insetMm", 1.0}, {"widthMm", 0.1}}),
                                                        element("microtextRing", {{"insetMm", 2.0},
                                                                                  {"widthMm", 1.0},
                                                                                  {"letterMm", 0.6},
                                                                                  {"negative", false},
                                                                                  {"text", QStringLiteral("НННН")}}),
                                                        element("microtextRing", {{"insetMm", 3.5},
                                                                                  {"widthMm", 1.3},
                                                                                  {"letterMm", 0.7},
                                                                                  {"negative", true},
                                                                                  {"text", QStringLiteral("НОЛЬ")}})});
        const VectorForm form = buildVectorForm(doc.design, doc.pictures).form;
        const Probe probe = probeOf(doc.design);

        // The hairline sits at inset 1.0 with width 0.1, so ink should span depths 1.0 to 1.1; the
        // 0.3 mm square centred at 1.05 covers it.
        const auto ring = inkDepths(form, probe, 1.05, 0.3);
        EXPECT_NEAR(ring.first, 1.0, tolerance);
        EXPECT_NEAR(ring.second, 1.1, tolerance);

        // Capital Н: flat top and bottom, exactly the capital height, centred across its ring.
        const auto letters = inkDepths(form, probe, 2.5, 0.9, 0.3);
        // Letters of 0.6 mm in a 1.0 mm ring at inset 2.0: 2.0 + (1.0 − 0.6)/2 = 2.2 to 2.8.
        EXPECT_NEAR(letters.first, 2.2, tolerance);
        EXPECT_NEAR(letters.second, 2.8, tolerance);

        // Negative microtext: the ink band fills its ring and has letters cut out of it.
        const auto band = inkDepths(form, probe, 4.15, 1.6);
        // The negative ring spans inset 3.5 to 3.5 + 1.3 = 4.8; the 1.6 mm square at its middle,
        // 4.15, covers it whole.
        EXPECT_NEAR(band.first, 3.5, tolerance);
        EXPECT_NEAR(band.second, 4.8, tolerance);
        // A 1 mm raster inside the band; more than one dot in twenty must be paper, or no letters
        // were cut.
        const QImage bandImage = protectionRaster(form, probe.at + probe.inward * 4.15 / form.mmPerPixel(), 1.0);
        int white = 0;
        for (int y = 0; y < bandImage.height(); ++y)
            for (int x = 0; x < bandImage.width(); ++x)
                white += isInk(bandImage, x, y) ? 0 : 1;
        EXPECT_GT(white, bandImage.width() * bandImage.height() / 20) << "no letters cut out of the band";
    }
}

TEST(ProtectionShapes, MicrotextRepeatsEvenlyAtTheLettersOwnAdvance)
{
    // On a circle the middle of the ring has a closed-form length.
    const SealDocument doc =
        withElements("round-company.json", {element("microtextRing", {{"insetMm", 2.0},
                                                                      {"widthMm", 1.0},
                                                                      {"letterMm", 0.5},
                                                                      {"gapMm", 0.8},
                                                                      {"negative", false},
                                                                      {"text", QStringLiteral("НН")}})});
    const VectorForm form = buildVectorForm(doc.design, doc.pictures).form;
    // Bounding-box centres of the protection shapes, in the form's order; consecutive pairs are
    // taken as the two letters of one word.
    std::vector<QPointF> centres;
    for (const VectorShape &s : form.shapes())
        if (s.element.kind == ShapeElement::Kind::Protection)
            centres.push_back(s.area.boundingRect().center());
    // Expected advance of one Н, scaled so the capital height equals letterMm 0.5 mm, from bold
    // text at 1000 px in the family resolved for "Arial".
    QFont font(resolveFamily(QStringLiteral("Arial")));
    font.setPixelSize(1000);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double advanceMm = 0.5 * metrics.horizontalAdvance(QStringLiteral("Н")) / metrics.capHeight();
    const double mm = form.mmPerPixel();
    // The ring's middle lies at inset 2.0 plus half of width 1.0, so 2.5 mm inside the radius.
    const double circumference = 2 * kPi * (doc.design.radiusXPx * mm - 2.5);
    // One repeat is two advances plus the 0.8 mm gap. For instance, with radius 20 mm the
    // circumference is 2π·17.5 ≈ 109.96 mm; a 0.4 mm advance gives 1.6 mm per word, floor 68
    // repeats and 136 shapes.
    const auto repeats = static_cast<std::size_t>(std::floor(circumference / (2 * advanceMm + 0.8)));
    ASSERT_EQ(centres.size(), 2 * repeats);
    // The leftover length is spread evenly: in that example 109.96 / 68 ≈ 1.617 mm per word, not
    // 1.6.
    const double pitch = circumference / double(repeats);
    // Stops before the last word, so the next-word distance never wraps round to the first.
    for (std::size_t i = 0; i + 2 < centres.size(); i += 2) {
        const QPointF inWord = centres[i + 1] - centres[i], nextWord = centres[i + 2] - centres[i];
        const double radius = doc.design.radiusXPx * mm - 2.5;
        // Chords of the circle for the arcs of one advance and one pitch.
        EXPECT_NEAR(std::hypot(inWord.x(), inWord.y()) * mm, 2 * radius * std::sin(advanceMm / (2 * radius)), 0.01);
        EXPECT_NEAR(std::hypot(nextWord.x(), nextWord.y()) * mm, 2 * radius * std::sin(pitch / (2 * radius)), 0.01);
    }
}

TEST(ProtectionShapes, RosettePointsFollowTheirClosedForm)
{
    const int petals = 7, curves = 5;
    const double amplitude = 0.6, phase = 10, inset = 4;
    for (const char *example : kContours) {
        SCOPED_TRACE(example);
        const SealDocument doc = withElements(example, {element("guillocheRosette", {{"insetMm", inset},
                                                                                     {"petals", petals},
                                                                                     {"curves", curves},
                                                                                     {"amplitude", amplitude},
                                                                                     {"phaseDeg", phase}})});
        const InsetFamily contour(doc.design);
        const std::vector<QPolygonF> lines = guillocheCurves(contour, doc.design.protection.front());
        // One closed polygon per curve.
        ASSERT_EQ(lines.size(), std::size_t(curves));
        const double insetPx = inset * contour.pixelsPerMm();
        // The area is inset 0.01 px less than the rosette, so points lying on the inset line still
        // count as inside.
        const QPolygonF area = contour.inset(insetPx - 0.01);
        for (int k = 0; k < curves; ++k) {
            const QPolygonF &line = lines[std::size_t(k)];
            for (qsizetype i = 0; i < line.size(); ++i) {
                const QPointF step = line[(i + 1) % line.size()] - line[i];
                // The modulo also checks the step from the last point back to the first, so each
                // curve must close without a gap of a pixel or more.
                ASSERT_LT(std::hypot(step.x(), step.y()), 1.0) << "a gap in curve " << k; // continuous
                // Only every 16th point is tested for containment.
                if (i % 16 == 0) {
                    ASSERT_TRUE(area.containsPoint(line[i], Qt::OddEvenFill)) << "outside its area";
                }
                if (!contour.round() || doc.design.radiusXPx != doc.design.radiusYPx)
                    continue; // an ellipse's rosette is shrunk to fit its inset
                // Points are taken as evenly spaced in t over one full turn.
                const double t = 2 * kPi * double(i) / double(line.size());
                // d is half the amplitude, 0.3. Each curve k is turned by a further 2π/(7·5) ≈
                // 10.29° on top of the 10° phase.
                const double d = amplitude / 2, turn = phase * kPi / 180 + 2 * kPi * k / (petals * curves);
                // With d = 0.3, |z| runs between 1 − 2d = 0.4 and 1, so scaling by the inset
                // radius keeps the rosette inside it.
                const std::complex<double> z =
                    std::polar(1.0, turn) * ((1 - d) * std::polar(1.0, t) + d * std::polar(1.0, -(petals - 1) * t));
                // x and y are scaled by each radius less the inset and added to the contour's
                // centre.
                const QPointF expected = contour.centre() + QPointF((doc.design.radiusXPx - insetPx) * z.real(),
                                                                    (doc.design.radiusYPx - insetPx) * z.imag());
                ASSERT_NEAR(line[i].x(), expected.x(), 1e-6);
                ASSERT_NEAR(line[i].y(), expected.y(), 1e-6);
            }
        }
    }
}

TEST(ProtectionShapes, BorderOnACircleIsTheEpitrochoidsSwingAcrossItsRing)
{
    const int petals = 40, curves = 3;
    const double amplitude = 0.8, inset = 3, width = 1.5;
    const SealDocument doc =
        withElements("round-company.json", {element("guillocheBorder", {{"insetMm", inset},
                                                                        {"widthMm", width},
                                                                        {"petals", petals},
                                                                        {"curves", curves},
                                                                        {"amplitude", amplitude}})});
    const InsetFamily contour(doc.design);
    const double ppm = contour.pixelsPerMm();
    const std::vector<QPolygonF> lines = guillocheCurves(contour, doc.design.protection.front());
    ASSERT_EQ(lines.size(), std::size_t(curves));
    for (int k = 0; k < curves; ++k)
        for (qsizetype i = 0; i < lines[std::size_t(k)].size(); ++i) {
            const double t = 2 * kPi * double(i) / double(lines[std::size_t(k)].size());
            // With amplitude 0.8, |z| swings between 0.6 and 1.4 as t runs round the circle.
            const std::complex<double> z = std::polar(1.0, t) + amplitude / 2 * std::polar(1.0, (petals + 1) * t);
            const double angle = std::arg(z) + 2 * kPi * k / (petals * curves); // clockwise from the top
            // The ring's middle is at the radius less (3 + 0.75) mm. (|z| − 1)·1.5 mm swings ±0.6
            // mm about it, inside the ring's ±0.75 mm.
            const double radius = doc.design.radiusXPx - (inset + width / 2) * ppm + (std::abs(z) - 1) * width * ppm;
            // Angle 0 maps to straight up, since pixel y grows downward.
            const QPointF expected = contour.centre() + radius * QPointF(std::sin(angle), -std::cos(angle));
            const QPointF got = lines[std::size_t(k)][i];
            ASSERT_NEAR(got.x(), expected.x(), 0.01) << k << " " << i;
            ASSERT_NEAR(got.y(), expected.y(), 0.01) << k << " " << i;
        }
}

TEST(ProtectionShapes, ScreensKeepTheirPitchAngleAndLineWidth)
{
    const double pitchMm = 0.125, lineMm = 0.05; // 80 lines/cm
    struct Case {
        bool concentric;
        double angle;
    };
    for (const char *example : kContours)
        for (const Case c : {Case{false, 30}, Case{false, -75}, Case{true, 0}}) {
            SCOPED_TRACE(std::string(example) + (c.concentric ? " concentric" : " parallel ") +
                         std::to_string(c.angle));
            const SealDocument doc = withElements(example, {element("hairlineScreen", {{"insetMm", 2.0},
                                                                                       {"concentric", c.concentric},
                                                                                       {"linesPerCm", 80},
                                                                                       {"angleDeg", c.angle},
                                                                                       {"lineMm", lineMm}})});
            const VectorForm form = buildVectorForm(doc.design, doc.pictures).form;
            const Probe probe = probeOf(doc.design);
            // Across the lines: along the inward normal for concentric lines, else
            // perpendicular to the lines' angle (counter-clockwise from +x, y upward).
            const double a = c.angle * kPi / 180;
            // For parallel lines, (sin a, cos a) is perpendicular to the line direction (cos a,
            // −sin a) used below.
            const QPointF across = c.concentric ? probe.inward : QPointF(std::sin(a), std::cos(a));
            // 3 mm inward, past the screen's 2 mm inset, so the raster lies inside the screen.
            const QPointF middle = probe.at + probe.inward * 3.0 / form.mmPerPixel();
            const QImage image = protectionRaster(form, middle, 1.6);
            const QPointF centre(image.width() / 2.0, image.height() / 2.0);
            // Samples 1.4 mm, about 11.2 pitches of 0.125 mm, so nine or more runs are expected.
            const int count = static_cast<int>(1.4 * kDotsPerMm);
            const auto runs = inkRuns(image, centre - across * count / 2.0, across, count);
            ASSERT_GE(runs.size(), 9u);
            // The first and last runs may be cut off by the sampling window, so only inner runs
            // are measured.
            for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
                // A run's ends are inclusive sample indices, hence the +1.
                EXPECT_NEAR((runs[i].second - runs[i].first + 1) / kDotsPerMm, lineMm, 0.012);
                EXPECT_NEAR((runs[i + 1].first - runs[i].first) / kDotsPerMm, pitchMm, 0.012);
            }
            if (!c.concentric) {
                // Along a line the ink does not break.
                const QPointF along(std::cos(a), -std::sin(a));
                // Starts at the middle of the fifth run and samples 100 dots along the line, 50
                // each way.
                const QPointF start = centre - across * count / 2.0 + across * (runs[4].first + runs[4].second) / 2.0;
                const auto line = inkRuns(image, start - along * 50.0, along, 100);
                // A single run means the line is unbroken along that stretch.
                EXPECT_EQ(line.size(), 1u);
            }
        }
}
