#include "RenderCommand.h"

#include "EditingOptions.h"

#include "build/CreateSeal.h"
#include "build/Progress.h"
#include "document/SealDocument.h"
#include "io/BmpFile.h"
#include "io/JsonDocument.h"
#include "io/ParameterFile.h"
#include "raster/InkColour.h"
#include "util/Error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cstdio>

namespace tamblor {

namespace {

QString takeValue(const QStringList &args, int &i)
{
    if (i + 1 >= args.size())
        throw TamblorError(QStringLiteral("Option %1 needs a value").arg(args.at(i)));
    return args.at(++i);
}

bool isParameterFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("t73"), Qt::CaseInsensitive) == 0;
}

void loadInput(SealDocument &doc, const QString &path)
{
    if (isParameterFile(path)) {
        // Pictures are not reloaded here: the renderer builds with the ones it has.
        openParameterFile(doc, path);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("json")) {
        applyJson(doc, parseJsonText(file.readAll()));
        return;
    }
    throw TamblorError(QStringLiteral("Unknown input type: %1").arg(path));
}

void writeOutput(const SealDocument &doc, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("bmp")) {
        bytes = encodeBmp24(doc.workImage);
    } else if (suffix == QLatin1String("png")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!doc.workImage.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG"))
            throw TamblorError(QStringLiteral("Cannot encode PNG"));
    } else {
        throw TamblorError(QStringLiteral("Unknown output type (use .png or .bmp): %1").arg(path));
    }
    writeFileAtomically(path, bytes);
}

} // namespace

QString renderUsage()
{
    return QStringLiteral(
        "usage: tamblor-render [--seed N] [--lang ru|en] [--verbose] [IN.json|IN.t73] -o OUT.png|OUT.bmp\n"
        "       tamblor-render [IN.json|IN.t73] --dump\n"
        "       tamblor-render [IN.json|IN.t73] -o OUT.t73 [--dump]   (parameter file, nothing is built)\n") +
           editingUsage();
}

RenderOptions parseRenderArguments(const QStringList &args)
{
    RenderOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--seed")) {
            bool ok = false;
            const QString v = takeValue(args, i);
            options.seed = v.toULongLong(&ok);
            if (!ok)
                throw TamblorError(QStringLiteral("Bad seed: %1").arg(v));
        } else if (a == QLatin1String("--lang")) {
            const QString v = takeValue(args, i);
            if (v != QLatin1String("ru") && v != QLatin1String("en"))
                throw TamblorError(QStringLiteral("Bad language (use ru or en): %1").arg(v));
            options.english = v == QLatin1String("en");
        } else if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            options.output = takeValue(args, i);
        } else if (a == QLatin1String("--dump")) {
            options.dump = true;
        } else if (a == QLatin1String("--verbose")) {
            options.verbose = true;
        } else if (parseEditingOption(args, i, options)) {
            continue;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            throw TamblorError(QStringLiteral("Unknown option: %1").arg(a));
        } else if (options.input.isEmpty()) {
            options.input = a;
        } else {
            throw TamblorError(QStringLiteral("More than one input: %1").arg(a));
        }
    }
    if (!options.dump && options.output.isEmpty())
        throw TamblorError(QStringLiteral("Nothing to do: give -o OUT or --dump"));
    return options;
}

int runRender(const RenderOptions &options)
{
    try {
        SealDocument doc;
        if (options.seed)
            doc.random.seed(*options.seed);
        doc.english = options.english;
        if (!options.input.isEmpty())
            loadInput(doc, options.input);
        if (options.ink)
            setInkFromDialog(doc, *options.ink);
        if (options.dump && options.output.isEmpty()) {
            const QByteArray json = QJsonDocument(documentToJson(doc)).toJson(QJsonDocument::Indented);
            std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
            return 0;
        }
        if (isParameterFile(options.output)) {
            QStringList notes;
            writeParameterFile(doc, options.output, &notes);
            for (const QString &note : notes)
                std::fprintf(stderr, "tamblor-render: %s\n", note.toUtf8().constData());
            if (options.dump) {
                const QByteArray json = QJsonDocument(documentToJson(doc)).toJson(QJsonDocument::Indented);
                std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
            }
            return 0;
        }
        StatusSink sink;
        if (options.verbose)
            sink = [](const QString &text) {
                if (!text.isEmpty())
                    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
            };
        createSeal(doc, Progress(sink, doc.english));
        for (const auto &step : options.afterBuild)
            step(doc);
        writeOutput(doc, options.output);
        if (options.dump) {
            const QByteArray json = QJsonDocument(documentToJson(doc)).toJson(QJsonDocument::Indented);
            std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        }
        return 0;
    } catch (const TamblorError &e) {
        std::fprintf(stderr, "tamblor-render: %s\n", e.message().toUtf8().constData());
        return 1;
    }
}

} // namespace tamblor
