#include "core/demo/StartOptions.h"

#include "core/util/Error.h"

namespace tamblor {

namespace {

bool englishFrom(const QString &value)
{
    if (value == QLatin1String("en"))
        return true;
    if (value == QLatin1String("ru"))
        return false;
    throw TamblorError(QStringLiteral("Bad language (use ru or en): %1").arg(value));
}

// The first plain argument names the file to open; "demo" or "record" in first
// place is the mode, not a file.
bool isDocumentArgument(const QString &argument, int index, const StartOptions &options)
{
    if (!options.file.isEmpty() || argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
        return false;
    return index > 0 || (!options.play && !options.record);
}

} // namespace

StartOptions parseStartOptions(const QStringList &arguments)
{
    StartOptions options;
    if (!arguments.isEmpty()) {
        options.play = arguments.first() == QLatin1String("demo");
        options.record = arguments.first() == QLatin1String("record");
    }
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--record")) {
            options.record = true;
        } else if (a == QLatin1String("--lang")) {
            if (i + 1 >= arguments.size())
                throw TamblorError(QStringLiteral("Option --lang needs a value"));
            options.english = englishFrom(arguments[++i]);
        } else if (a.startsWith(QLatin1String("--lang="))) {
            options.english = englishFrom(a.mid(7));
        } else if (isDocumentArgument(a, i, options)) {
            options.file = a;
        }
    }
    // Recorded positions are those of the Russian window: a demonstration
    // always plays in Russian, as the chooser's demonstration button does.
    if (options.play)
        options.english = false;
    return options;
}

} // namespace tamblor
