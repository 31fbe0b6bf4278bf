/*
 * Turns the stamping options into StampOptions, checks how they combine with the rest of
 * RenderOptions, and copies them into a StampRequest. parseStampOption runs once for each argument
 * and raises the flags any and onAnchor. checkStampOptions must run after every argument is read,
 * because its rules compare options set by different arguments. applyStampOptions then fills the
 * request.
 */
#include "cli/StampOptions.h"

#include "cli/EditingOptions.h"
#include "cli/RenderCommand.h"
#include "core/pdf/PdfStamp.h"
#include "core/pdf/PdfView.h"
#include "core/util/Error.h"

#include <cmath>

namespace tamblor {

namespace {

// Keeps the number only within min..max, both ends included. The test is negated so that a NaN,
// for which every comparison is false, is refused too. The message quotes the text as it was
// given.
double numberInRange(const QString &option, const QString &text, double min, double max)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !(v >= min && v <= max))
        throw TamblorError(QStringLiteral("Bad value for %1 (use %2..%3): %4").arg(option).arg(min).arg(max).arg(text));
    return v;
}

// Needs exactly one comma. With any other count of parts the ok flags stay false, so "5" and
// "1,2,3" are refused just like "a,b". For example, "5,-3" gives (5, -3), and "1500,0" is refused
// for lying beyond 1000 mm.
QPointF parseOffset(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool okX = false, okY = false;
    const QPointF offset = parts.size() == 2 ? QPointF(parts[0].toDouble(&okX), parts[1].toDouble(&okY)) : QPointF();
    constexpr double kMostOffsetMm = 1000;
    if (!okX || !okY || std::abs(offset.x()) > kMostOffsetMm || std::abs(offset.y()) > kMostOffsetMm)
        throw TamblorError(QStringLiteral("Bad value for --anchor-offset (use DX,DY in millimetres): %1").arg(text));
    return offset;
}

} // namespace

// On false, i is left unchanged so the caller can try its other option parsers. Every matched
// option sets any, which checkStampOptions uses to demand --stamp.
bool parseStampOption(const QStringList &args, int &i, RenderOptions &options)
{
    const QString &a = args.at(i);
    StampOptions &stamping = options.stamping;
    if (a == QLatin1String("--pages")) {
        stamping.pages = PageList::parse(takeValue(args, i));
    } else if (a == QLatin1String("--across-pages")) {
        stamping.acrossPages = PageList::parse(takeValue(args, i));
    } else if (a == QLatin1String("--anchor")) {
        const QString text = takeValue(args, i);
        // A text of spaces alone is refused, but the text kept is the untrimmed one.
        if (text.trimmed().isEmpty())
            throw TamblorError(QStringLiteral("Bad value for --anchor (an empty text)"));
        stamping.anchors << text;
        stamping.onAnchor = true;
    } else if (a == QLatin1String("--anchor-offset")) {
        stamping.anchorOffsetMm = parseOffset(takeValue(args, i));
        // An offset alone (and likewise --anchor-last) still turns anchoring on.
        stamping.onAnchor = true;
    } else if (a == QLatin1String("--anchor-last")) {
        stamping.anchorLast = true;
        stamping.onAnchor = true;
    } else if (a == QLatin1String("--hand-turn")) {
        stamping.look.turnDeg = numberInRange(a, takeValue(args, i), 0, kMostTurnDeg);
    } else if (a == QLatin1String("--hand-shift")) {
        stamping.look.shiftMm = numberInRange(a, takeValue(args, i), 0, kMostShiftMm);
    } else if (a == QLatin1String("--hand-ink")) {
        stamping.look.inkPercent = intInRange(a, takeValue(args, i), kLeastInkPercent, 100);
    } else if (a == QLatin1String("--hand-pressure")) {
        stamping.look.pressure = true;
    } else {
        return false;
    }
    stamping.any = true;
    return true;
}

// --across-pages excludes every per-page placement, and any anchor option excludes the fixed
// --place centre.
void checkStampOptions(const RenderOptions &options)
{
    const StampOptions &stamping = options.stamping;
    if (stamping.any && options.stampInput.isEmpty())
        throw TamblorError(QStringLiteral("--pages, --across-pages, --anchor and --hand-... need --stamp DOC.pdf"));
    if (!stamping.pages.isEmpty() && options.stampPage)
        throw TamblorError(QStringLiteral("--page and --pages cannot go together"));
    if (!stamping.acrossPages.isEmpty() && (!stamping.pages.isEmpty() || options.stampPage || stamping.onAnchor))
        throw TamblorError(QStringLiteral("--across-pages cannot go with --page, --pages or --anchor"));
    if (stamping.onAnchor && options.printPlace)
        throw TamblorError(QStringLiteral("--place and --anchor cannot go together"));
}

void applyStampOptions(const RenderOptions &options, StampRequest &request)
{
    const StampOptions &stamping = options.stamping;
    request.pages = stamping.pages;
    request.acrossPages = stamping.acrossPages;
    // The anchor fields are filled only when an anchor option was given. With no --anchor text,
    // defaultAnchorTexts() is used.
    if (stamping.onAnchor) {
        request.anchors = stamping.anchors.isEmpty() ? defaultAnchorTexts() : stamping.anchors;
        request.anchorOffsetMm = stamping.anchorOffsetMm;
        request.anchorLast = stamping.anchorLast;
    }
    request.look = stamping.look;
    // The seed is copied only when --seed was given; otherwise the request keeps its own seed.
    if (options.seed)
        request.seed = *options.seed;
}

QString stampUsage()
{
    return QStringLiteral(
        "stamping (with --stamp):\n"
        "  --pages LIST  pages to stamp, e.g. 1,3-5,last or all (in place of --page)\n"
        "  --anchor TEXT  centre the seal on the first place of TEXT on each page (repeatable;\n"
        "    --anchor-offset DX,DY or --anchor-last alone use \"М.П.\", \"МП\", \"M.P.\", \"Место печати\");\n"
        "    --anchor-offset DX,DY moves it by DX,DY mm; --anchor-last takes the last place\n"
        "  --across-pages LIST  one seal split across the right edges of these pages (fanned out),\n"
        "    at the height of --place\n"
        "  a hand-stamped look, different on each page, repeatable with --seed N:\n"
        "  --hand-turn DEG (0..30)  --hand-shift MM (0..20)  --hand-ink PERCENT (60..100)  --hand-pressure\n");
}

} // namespace tamblor
