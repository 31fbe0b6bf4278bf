/*
 * Reads the stamp maker's options out of tamblor-render's arguments into a ProductionRequest,
 * settles its format and TIFF resolution once every option is read, and then serves three later
 * steps of a run that share that request: writing the production file, the preflight and the GOST
 * check. Writing and the preflight both start from one vector form of the seal, either built from
 * the design or traced from a finished bitmap's working image. The GOST check reads the design and
 * pictures directly. A breach or an unmet rule ends the run by throwing, so the caller's exit
 * status becomes 1.
 */
#include "cli/ProductionOptions.h"

#include "cli/RenderCommand.h"

#include "core/document/SealDocument.h"
#include "core/production/ProductionFile.h"
#include "core/production/VectorForm.h"
#include "core/production/GostCheck.h"
#include "core/util/Error.h"

#include <cstdio>

namespace tamblor {

namespace {

// Upper end of --cut; millimetres() accepts 0 as well.
constexpr double kMaxCutMm = 50.0;

// Keeps a value only inside [min, max], both ends included; the error names the option, the range
// and the text as given.
double millimetres(const QString &option, const QString &text, double min, double max)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The negated range test also rejects NaN, which compares false both ways. Example: "--cut 60"
    // gives 60 > 50 and throws "Bad value of --cut (0..50 mm): 60".
    if (!ok || !(value >= min && value <= max))
        throw TamblorError(QStringLiteral("Bad value of %1 (%2..%3 mm): %4").arg(option).arg(min).arg(max).arg(text));
    return value;
}

// Upper end shared by the four --min-* preflight limits.
constexpr double kMaxLimitMm = 10.0;

// A seal opened from a bitmap has no design to build from, so its working image is traced instead:
// the top-left 768×768 pixels, at the design's seal size and ink colour. Otherwise the form is
// built from the design and pictures, and only the form member of the result is kept.
VectorForm vectorFormOf(const SealDocument &doc, bool openedBitmap)
{
    if (openedBitmap)
        return traceFinishedSeal(doc.image.workImage.copy(0, 0, 768, 768), doc.design.sealSizeMm, doc.design.inkColour);
    return std::move(buildVectorForm(doc.design, doc.pictures).form);
}

} // namespace

// The message counts every line handed in, accepted breaches included: three lines give
// "Preflight: 3 limit(s) of the stamp maker broken".
PreflightBreaches::PreflightBreaches(QStringList lines)
    : TamblorError(QStringLiteral("Preflight: %1 limit(s) of the stamp maker broken").arg(lines.size())),
      lines_(std::move(lines))
{
}

// takeValue moves i onto the value, so the caller's loop steps past both. --negative and --dpi
// return false after being noted, so the later parsers still see them.
bool parseProductionOption(const QStringList &args, int &i, ProductionRequest &request)
{
    const QString &a = args.at(i);
    ProductionSettings &s = request.settings;
    if (a == QLatin1String("--production")) {
        // output stays empty until the first --production, so a second one is caught here.
        if (!request.output.isEmpty())
            throw TamblorError(QStringLiteral("Option --production is given more than once"));
        request.output = takeValue(args, i);
    } else if (a == QLatin1String("--mirror")) {
        s.mirror = true;
    } else if (a == QLatin1String("--a4")) {
        s.a4 = true;
    } else if (a == QLatin1String("--black")) {
        s.pureBlack = true;
    } else if (a == QLatin1String("--cut")) {
        s.cutMm = millimetres(a, takeValue(args, i), 0, kMaxCutMm);
    } else if (a == QLatin1String("--margin")) {
        s.marginMm = millimetres(a, takeValue(args, i), 0, kMaxMarginMm);
    } else if (a == QLatin1String("--preflight")) {
        request.preflight = true;
    } else if (a == QLatin1String("--check-gost")) {
        request.checkGost = true;
    } else if (a == QLatin1String("--min-line")) {
        request.limits.lineMm = millimetres(a, takeValue(args, i), 0, kMaxLimitMm);
    } else if (a == QLatin1String("--min-gap")) {
        request.limits.gapMm = millimetres(a, takeValue(args, i), 0, kMaxLimitMm);
    } else if (a == QLatin1String("--min-letter")) {
        request.limits.letterMm = millimetres(a, takeValue(args, i), 0, kMaxLimitMm);
    } else if (a == QLatin1String("--min-edge")) {
        request.limits.edgeMm = millimetres(a, takeValue(args, i), 0, kMaxLimitMm);
    } else if (a == QLatin1String("--negative")) {
        s.negative = true; // also the working image's editing step
        return false;
    } else if (a == QLatin1String("--dpi") && i + 1 < args.size()) {
        bool ok = false;
        const int dpi = args.at(i + 1).toInt(&ok);
        request.dpi = ok ? dpi : -1; // also the resolution of --pdf, which reads it itself
        return false;
    } else {
        return false;
    }
    return true;
}

// Without --production, format and dpi keep their defaults. The format comes from the output's
// name. A given --dpi is checked and used only for a TIFF; for the other formats it serves --pdf
// alone. Example: "--production seal.tif --dpi 2400" sets settings.dpi to 2400 once
// checkProductionDpi accepts it.
void checkProductionRequest(ProductionRequest &request)
{
    if (request.output.isEmpty())
        return;
    request.settings.format = productionFormatOf(request.output);
    if (request.settings.format == ProductionFormat::Tiff && request.dpi) {
        checkProductionDpi(*request.dpi);
        request.settings.dpi = *request.dpi;
    }
}

// The form is laid out on the sheet the settings describe before being written in the chosen
// format. request.output is passed along with out.
void writeProduction(const SealDocument &doc, bool openedBitmap, const ProductionRequest &request, QIODevice &out)
{
    writeProductionFile(layOutSheet(vectorFormOf(doc, openedBitmap), request.settings), request.settings, out,
                        request.output);
}

// Every breach found gets a line, but only breaches that are not accepted fail the run. Example:
// two breaches, one accepted, throw with both lines. If every breach is accepted, the lines go to
// standard error and the run goes on.
void runPreflight(const SealDocument &doc, bool openedBitmap, const ProductionRequest &request)
{
    if (!request.preflight)
        return;
    QStringList lines;
    bool breached = false;
    for (const PreflightBreach &breach : preflight(vectorFormOf(doc, openedBitmap), request.settings, request.limits)) {
        lines << describeBreach(breach);
        breached = breached || !breach.accepted;
    }
    if (breached)
        throw PreflightBreaches(lines);
    // Thin lines accepted on purpose are told of and fail nothing.
    for (const QString &line : lines)
        std::fprintf(stderr, "%s\n", qPrintable(line));
}

void runGostCheck(const SealDocument &doc, const ProductionRequest &request)
{
    if (!request.checkGost)
        return;
    // Each rule is printed before any throw, so the figures measured are reported even when the
    // run fails.
    const std::vector<GostRule> rules = checkGost(doc.design, doc.pictures);
    int broken = 0;
    for (const GostRule &rule : rules) {
        std::printf("%s\n", describeGostRule(rule).toUtf8().constData());
        broken += rule.met ? 0 : 1;
    }
    // Flushed so that the rule lines are out before an error message that goes to standard error.
    // Example: two unmet rules throw "GOST R 51511-2001: 2 rule(s) not met".
    std::fflush(stdout);
    if (broken > 0)
        throw TamblorError(QStringLiteral("GOST R 51511-2001: %1 rule(s) not met").arg(broken));
}

// Help text appended to renderUsage(); the defaults it names are the ones the shown parsers and
// settings use.
QString productionUsage()
{
    return QStringLiteral(
        "       --production OUT.pdf|OUT.svg|OUT.eps|OUT.tif: the seal for the stamp maker, drawn from the design\n"
        "       as outlines (no fonts, no images; a finished .bmp seal is traced), the size of the seal plus\n"
        "       --margin MM (2) on each side, or centred on an A4 page with --a4; --mirror swaps left and\n"
        "       right, --negative swaps ink and paper within the outline and the margin, --cut MM adds a\n"
        "       hairline cut contour MM outside the outline, --black draws the ink black; a TIFF is 1 bit\n"
        "       at --dpi N (300..4800, 1200)\n"
        "       --preflight: checks the seal for the stamp maker (measured at 2400 dpi): ink lines of at least\n"
        "       --min-line MM (0.1), white gaps of --min-gap MM (0.2), capitals --min-letter MM (1.5) high, ink\n"
        "       --min-edge MM (0.5) clear of the edge (the cut contour, or the outline plus the margin); one\n"
        "       line for each breach on standard output, exit status 1 when there is one\n"
        "       --check-gost: checks an emblem seal against GOST R 51511-2001 (round, 40..50 mm across, a 1.3 mm\n"
        "       rim carrying negative microtext, letters of 1.5 mm, strokes of 0.1 mm, four protective elements);\n"
        "       one line a rule with the figure measured, exit status 1 when a rule is not met\n");
}

} // namespace tamblor
