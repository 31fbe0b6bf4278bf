/*
 * Checks a seal against seven rules and turns each result into a line of translated text. Shape,
 * rim, microtext and element count are read from the design's contour and protective elements.
 * Diameter, letter height and stroke width are measured on the vector form, in millimetres through
 * mmPerPixel. Each GostRule records whether it is met and the figure it measured, and some also
 * record whether anything was found to measure. describeGostRule formats a rule as a verdict, the
 * requirement and that figure.
 */
#include "core/production/GostCheck.h"

#include "core/document/SealDesign.h"
#include "core/production/Preflight.h"
#include "core/production/VectorForm.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace tamblor {

namespace {

// Figures within this of a limit meet it (they are typed to a tenth of a millimetre).
constexpr double kToleranceMm = 0.005;

QString translated(const char *text)
{
    return QCoreApplication::translate("GostCheck", text);
}

// A rim element lies within 0.05 mm of the edge and is either a hairline ring or a microtext ring
// drawn in negative.
bool isOnRim(const ProtectiveElement &e)
{
    return e.insetMm <= 0.05 &&
           (e.kind == ProtectionKind::HairlineRing || (e.kind == ProtectionKind::MicrotextRing && e.negative));
}

GostRule shapeRule(const SealDesign &design)
{
    // The contour must be round with equal radii; 1 or 0 is stored as the figure.
    const bool round = design.contourRound && design.radiusXPx == design.radiusYPx;
    return {GostRule::Id::Shape, round, round ? 1.0 : 0.0};
}

GostRule diameterRule(const VectorForm &form)
{
    const QRectF bounds = form.outline.boundingRect();
    // The larger side of the outline's bounding box: 400 by 398 pixels at 0.1 mm a pixel gives 40
    // mm.
    const double mm = std::max(bounds.width(), bounds.height()) * form.mmPerPixel();
    return {GostRule::Id::Diameter, mm >= kGostMinDiameterMm - kToleranceMm && mm <= kGostMaxDiameterMm + kToleranceMm,
            mm};
}

GostRule rimRule(const SealDesign &design)
{
    // -1 marks no rim element found, which gives an unmet rule with no figure. Otherwise the
    // figure is the farthest outer edge: inset 0.02 plus width 1.3 gives 1.32 mm.
    double widest = -1;
    for (const ProtectiveElement &e : design.protection)
        if (isOnRim(e))
            widest = std::max(widest, e.insetMm + e.widthMm);
    if (widest < 0)
        return {GostRule::Id::Rim, false, 0, false};
    return {GostRule::Id::Rim, widest >= kGostRimMm - kToleranceMm, widest};
}

GostRule microtextRule(const SealDesign &design)
{
    int count = 0;
    bool negativeOnRim = false;
    for (const ProtectiveElement &e : design.protection)
        if (e.kind == ProtectionKind::MicrotextRing && !e.text.trimmed().isEmpty()) {
            ++count;
            negativeOnRim = negativeOnRim || isOnRim(e);
        }
    return {GostRule::Id::Microtext, negativeOnRim, double(count)};
}

GostRule lettersRule(const VectorForm &form)
{
    // The maximum value marks no letters found, for example when every shape with a cap height is
    // a protective element.
    double smallest = std::numeric_limits<double>::max();
    for (const VectorShape &shape : form.shapes())
        if (shape.capHeight > 0 && shape.element.kind != ShapeElement::Kind::Protection)
            smallest = std::min(smallest, shape.capHeight * form.mmPerPixel());
    if (smallest == std::numeric_limits<double>::max())
        return {GostRule::Id::Letters, false, 0, false};
    return {GostRule::Id::Letters, smallest >= kGostMinLetterMm - kToleranceMm, smallest};
}

GostRule strokesRule(const VectorForm &form)
{
    // Preflight is run with only the line limit set to the minimum stroke and the other limits
    // zeroed; only Line breaches outside protective elements are read below.
    PreflightLimits limits;
    limits.lineMm = kGostMinStrokeMm;
    limits.gapMm = 0;
    limits.letterMm = 0;
    limits.edgeMm = 0;
    double thinnest = std::numeric_limits<double>::max();
    for (const PreflightBreach &b : preflight(form, ProductionSettings(), limits))
        if (b.kind == PreflightBreach::Kind::Line && b.element.kind != ShapeElement::Kind::Protection)
            thinnest = std::min(thinnest, b.measuredMm);
    // With no thin stroke the rule is met, and the limit itself is stored as the figure.
    if (thinnest == std::numeric_limits<double>::max())
        return {GostRule::Id::Strokes, true, kGostMinStrokeMm};
    return {GostRule::Id::Strokes, false, thinnest};
}

GostRule elementsRule(const SealDesign &design)
{
    // Every protective element counts, whatever its kind.
    const auto count = static_cast<int>(design.protection.size());
    return {GostRule::Id::Elements, count >= kGostMinElements, double(count)};
}

QString mm(double value)
{
    return translated(QT_TRANSLATE_NOOP("GostCheck", "%1 мм")).arg(QString::number(value, 'f', 2));
}

} // namespace

std::vector<GostRule> checkGost(const SealDesign &design, const VectorForm &form)
{
    // The rules are returned in this fixed order, one of each.
    return {shapeRule(design), diameterRule(form), rimRule(design),     microtextRule(design),
            lettersRule(form), strokesRule(form),  elementsRule(design)};
}

std::vector<GostRule> checkGost(const SealDesign &design, const SealPictures &pictures)
{
    return checkGost(design, buildVectorForm(design, pictures).form);
}

bool allMet(const std::vector<GostRule> &rules)
{
    // An empty list counts as all met.
    return std::all_of(rules.begin(), rules.end(), [](const GostRule &r) { return r.met; });
}

QString describeGostRule(const GostRule &rule)
{
    QString what, figure;
    switch (rule.id) {
    case GostRule::Id::Shape:
        what = translated(QT_TRANSLATE_NOOP("GostCheck", "форма круглая"));
        figure = rule.met ? translated(QT_TRANSLATE_NOOP("GostCheck", "круг"))
                          : translated(QT_TRANSLATE_NOOP("GostCheck", "не круг"));
        break;
    case GostRule::Id::Diameter:
        what = translated(QT_TRANSLATE_NOOP("GostCheck", "диаметр от 40 до 50 мм"));
        figure = mm(rule.measured);
        break;
    case GostRule::Id::Rim:
        what = translated(QT_TRANSLATE_NOOP("GostCheck", "внешний ободок 1,3 мм"));
        figure = rule.measuredAny ? mm(rule.measured) : translated(QT_TRANSLATE_NOOP("GostCheck", "нет ободка"));
        break;
    case GostRule::Id::Microtext:
        what = translated(QT_TRANSLATE_NOOP("GostCheck", "негативный микротекст в ободке"));
        figure = translated(QT_TRANSLATE_NOOP("GostCheck", "колец микротекста: %1")).arg(int(rule.measured));
        break;
    case GostRule::Id::Letters:
        what = translated(QT_TRANSLATE_NOOP("GostCheck", "высота букв не менее 1,5 мм"));
        figure = rule.measuredAny ? mm(rule.measured) : translated(QT_TRANSLATE_NOOP("GostCheck", "нет букв"));
        break;
    case GostRule::Id::Strokes:
        what = translated(QT_TRANSLATE_NOOP("GostCheck", "толщина штрихов не менее 0,1 мм"));
        // The Strokes figure follows met rather than measuredAny, because a met rule stores the
        // limit and not a measured width.
        figure = rule.met ? translated(QT_TRANSLATE_NOOP("GostCheck", "тоньше нет"))
                          : translated(QT_TRANSLATE_NOOP("GostCheck", "тончайший %1")).arg(mm(rule.measured));
        break;
    case GostRule::Id::Elements:
        what = translated(QT_TRANSLATE_NOOP("GostCheck", "не менее четырёх элементов защиты"));
        figure = QString::number(int(rule.measured));
        break;
    }
    const QString verdict = rule.met ? translated(QT_TRANSLATE_NOOP("GostCheck", "выполнено"))
                                     : translated(QT_TRANSLATE_NOOP("GostCheck", "не выполнено"));
    return QStringLiteral("%1: %2 (%3)").arg(verdict, what, figure);
}

} // namespace tamblor
