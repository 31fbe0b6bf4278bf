/*
 * Turns tamblor-render's editing options into steps. Each effect option appends a closure to
 * options.afterBuild, carrying its already checked value, and the steps run on the document later
 * in command-line order. --ink is the exception: it sets a field of the options directly. A bad
 * value throws TamblorError naming the option and its range before any step runs.
 */
#include "cli/EditingOptions.h"

#include "cli/RenderCommand.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/session/ImageEdits.h"
#include "core/util/Error.h"

#include <QRegularExpression>

namespace tamblor {

int intInRange(const QString &option, const QString &text, int min, int max)
{
    bool ok = false;
    // Leading and trailing blanks are allowed. toInt works in base 10 and sets ok to false for
    // empty text, text that is not a number, and overflow. So "0x10" is refused.
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < min || v > max)
        throw TamblorError(
            QStringLiteral("Bad value for %1 (use %2..%3): %4").arg(option).arg(min).arg(max).arg(shortText(text)));
    return v;
}

namespace {

SmudgeDirection parseDirection(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Each part is trimmed and checked by intInRange. So "1, -1" gives {1, -1}, while "1,0,1" is
    // refused.
    if (parts.size() != 2)
        throw TamblorError(
            QStringLiteral("Bad value for --direction (use DX,DY, each -1, 0 or 1): %1").arg(shortText(text)));
    return {intInRange(QStringLiteral("--direction"), parts.at(0), -1, 1),
            intInRange(QStringLiteral("--direction"), parts.at(1), -1, 1)};
}

// RRGGBB (an optional leading '#') to 0x00BBGGRR.
std::uint32_t parseInk(const QString &text)
{
    // The pattern is anchored, so any extra character fails the match. It is static, so it is
    // compiled only once.
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch m = hex.match(text);
    if (!m.hasMatch())
        throw TamblorError(QStringLiteral("Bad value for --ink (use RRGGBB in hexadecimal): %1").arg(shortText(text)));
    // This conversion cannot fail after the match.
    const std::uint32_t rgb = m.captured(1).toUInt(nullptr, 16);
    // Swaps the red and blue bytes. For example, "#FF8000" gives rgb 0xFF8000 and becomes
    // 0x0080FF.
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

using Step = std::function<void(SealDocument &)>;

Step effectStep(void (*effect)(SealDocument &, const Progress &))
{
    // Each effect runs with a default Progress, so no progress is reported from a command-line
    // step.
    return [effect](SealDocument &doc) { effect(doc, Progress()); };
}

} // namespace

bool parseEditingOption(const QStringList &args, int &i, RenderOptions &options)
{
    const QString &a = args.at(i);
    auto &steps = options.afterBuild;
    if (a == QLatin1String("--rotate")) {
        const int degrees = intInRange(a, takeValue(args, i), -360, 360);
        // The value is captured by copy, because the step runs after parsing has finished.
        steps.push_back([degrees](SealDocument &doc) { rotateSeal(doc, degrees, Progress()); });
    } else if (a == QLatin1String("--negative")) {
        steps.push_back(effectStep(&negative));
    } else if (a == QLatin1String("--smear")) {
        steps.push_back(effectStep(&smear));
    } else if (a == QLatin1String("--scratch")) {
        steps.push_back(effectStep(&inexact));
    } else if (a == QLatin1String("--auto")) {
        steps.push_back(effectStep(&autoAge));
    } else if (a == QLatin1String("--spoil")) {
        steps.push_back(effectStep(&spoil));
    } else if (a == QLatin1String("--direction")) {
        const SmudgeDirection direction = parseDirection(takeValue(args, i));
        steps.push_back([direction](SealDocument &doc) { setSmudgeDirection(doc, direction); });
    } else if (a == QLatin1String("--lines")) {
        const int lines = intInRange(a, takeValue(args, i), 1, 5000);
        steps.push_back([lines](SealDocument &doc) { doc.design.settings.ageingLines = lines; });
    } else if (a == QLatin1String("--tolerance")) {
        const int tolerance = intInRange(a, takeValue(args, i), 1, 9);
        steps.push_back([tolerance](SealDocument &doc) { doc.design.settings.ageingTolerance = tolerance; });
    } else if (a == QLatin1String("--ink")) {
        // Not a step: it is applied before the build, wherever it appears on the command line.
        options.ink = parseInk(takeValue(args, i));
    } else {
        // i is left unchanged, so the caller can try its other options on args[i].
        return false;
    }
    return true;
}

QString editingUsage()
{
    return QStringLiteral("editing after the build, in the order given:\n"
                          "  --rotate DEG  --negative  --smear  --scratch  --auto  --spoil\n"
                          "  --direction DX,DY (each -1, 0, 1)  --lines N (1..5000)  --tolerance N (1..9)\n"
                          "    (these three set what the following effects use)\n"
                          "  --ink RRGGBB  ink colour for the whole seal, set before the build\n");
}

} // namespace tamblor
