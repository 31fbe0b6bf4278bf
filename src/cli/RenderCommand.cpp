#include "RenderCommand.h"

#include "EditingOptions.h"

#include "build/CreateSeal.h"
#include "build/Progress.h"
#include "document/SealDocument.h"
#include "frame/DefaultPictures.h"
#include "io/JsonDocument.h"
#include "io/JsonDocumentFile.h"
#include "io/ParameterFile.h"
#include "io/SealBitmap.h"
#include "output/Printing.h"
#include "output/SealExport.h"
#include "pdf/PdfStamp.h"
#include "raster/InkColour.h"
#include "util/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace tamblor {

namespace {

bool isParameterFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("t73"), Qt::CaseInsensitive) == 0;
}

// Pictures that could not be read do not stop a render: the seal is drawn without them.
void warnAboutPictures(const QStringList &messages)
{
    for (const QString &message : messages)
        std::fprintf(stderr, "tamblor-render: warning: %s\n", message.toUtf8().constData());
}

bool isBitmapPath(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
}

int parseDpi(const QString &text)
{
    bool ok = false;
    const int dpi = text.toInt(&ok);
    if (!ok || dpi < 10 || dpi > 4800)
        throw TamblorError(QStringLiteral("Bad resolution (10..4800 dpi): %1").arg(text));
    return dpi;
}

QPoint parsePlace(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool okX = false, okY = false;
    const QPoint place = parts.size() == 2 ? QPoint(parts[0].toInt(&okX), parts[1].toInt(&okY)) : QPoint();
    if (!okX || !okY)
        throw TamblorError(QStringLiteral("Bad place (use X,Y in whole millimetres): %1").arg(text));
    return place;
}

void printDump(const SealDocument &doc)
{
    const QByteArray json = documentJsonText(doc); // what the window's JSON save writes
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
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

bool hasSuffix(const QString &path, const char *suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// -o OUT.png: the seal at its true resolution, paper white or transparent.
void writePng(const SealDocument &doc, const QString &path, bool transparent)
{
    writeSealPng(doc, path, transparent ? Paper::Transparent : Paper::White);
}

// --stamp DOC.pdf -o OUT.pdf: the document with the seal laid on one page.
void writeStampedPdf(const SealDocument &doc, const RenderOptions &options)
{
    StampRequest request;
    request.input = options.stampInput;
    request.output = options.output;
    request.page = options.stampPage;
    if (options.printPlace)
        request.placeMm = QPointF(*options.printPlace);
    stampPdfFile(doc, request, Progress());
}

void writeOutput(SealDocument &doc, const RenderOptions &options)
{
    const QString &path = options.output;
    if (hasSuffix(path, "bmp"))
        saveSealBitmap(doc, path); // as the window's save command: 8 bits after a build
    else if (hasSuffix(path, "png"))
        writePng(doc, path, options.transparent);
    else if (hasSuffix(path, "pdf"))
        writeStampedPdf(doc, options);
    else
        throw TamblorError(QStringLiteral("Unknown output type (use .png, .bmp or .pdf): %1").arg(path));
}

int parsePage(const QString &text)
{
    bool ok = false;
    const int page = text.toInt(&ok);
    if (!ok)
        throw TamblorError(QStringLiteral("Bad page number: %1").arg(text));
    return page;
}

// The options that belong to one output must come with it.
void checkOutputOptions(const RenderOptions &options)
{
    const bool pdfOutput = hasSuffix(options.output, "pdf");
    if (options.transparent && !hasSuffix(options.output, "png"))
        throw TamblorError(QStringLiteral("--transparent needs -o OUT.png"));
    if (!options.stampInput.isEmpty() && !pdfOutput)
        throw TamblorError(QStringLiteral("--stamp needs -o OUT.pdf"));
    if (pdfOutput && options.stampInput.isEmpty())
        throw TamblorError(QStringLiteral("-o OUT.pdf needs --stamp DOC.pdf (--pdf OUT.pdf prints on a blank sheet)"));
    if (options.stampPage && options.stampInput.isEmpty())
        throw TamblorError(QStringLiteral("--page needs --stamp DOC.pdf"));
}

} // namespace

QString takeValue(const QStringList &args, int &i)
{
    if (i + 1 >= args.size())
        throw TamblorError(QStringLiteral("Option %1 needs a value").arg(args.at(i)));
    return args.at(++i);
}

QString renderUsage()
{
    return QStringLiteral(
        "usage: tamblor-render [--seed N] [--lang ru|en] [--verbose] [IN.json|IN.t73|IN.bmp] [-o OUT.png|OUT.bmp]\n"
        "                      [--pdf OUT.pdf [--dpi N] [--place X,Y]]\n"
        "       IN.bmp opens a finished seal (no build); --pdf prints the working image at true size\n"
        "       on an A4 page at N dpi (600), centred at X,Y mm from the top-left corner (150,230)\n"
        "       --transparent: OUT.png with paper (pure white) transparent; every PNG carries the seal's\n"
        "       true resolution (768 pixels across the seal's size in mm)\n"
        "       tamblor-render [IN] --stamp DOC.pdf [--page N] [--place X,Y] -o OUT.pdf\n"
        "       lays the seal at true size on page N (the last) of DOC, centred X,Y mm from the page's\n"
        "       top-left corner (60 mm from its right and 67 mm from its bottom edge); DOC is not changed\n"
        "       tamblor-render [IN.json|IN.t73] --dump\n"
        "       tamblor-render [IN.json|IN.t73] -o OUT.t73 [--dump]   (parameter file, nothing is built)\n"
        "       tamblor-render --help | --version\n") +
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
        } else if (a == QLatin1String("--pdf")) {
            options.pdfOutput = takeValue(args, i);
        } else if (a == QLatin1String("--dpi")) {
            options.pdfDpi = parseDpi(takeValue(args, i));
        } else if (a == QLatin1String("--place")) {
            options.printPlace = parsePlace(takeValue(args, i));
        } else if (a == QLatin1String("--transparent")) {
            options.transparent = true;
        } else if (a == QLatin1String("--stamp")) {
            options.stampInput = takeValue(args, i);
        } else if (a == QLatin1String("--page")) {
            options.stampPage = parsePage(takeValue(args, i));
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
    if (!options.dump && options.output.isEmpty() && options.pdfOutput.isEmpty())
        throw TamblorError(QStringLiteral("Nothing to do: give -o OUT, --pdf OUT or --dump"));
    checkOutputOptions(options);
    return options;
}

int runRender(const RenderOptions &options)
{
    try {
        SealDocument doc;
        if (options.seed)
            doc.random.seed(*options.seed);
        doc.english = options.english;
        // The default pictures lie beside the executable, or in ../share/tamblor when installed.
        if (QCoreApplication::instance() != nullptr) {
            const QString programDir = QCoreApplication::applicationDirPath();
            const QString supplied = suppliedDataDir(programDir);
            doc.startDir = supplied.isEmpty() ? programDir : supplied;
        }
        warnAboutPictures(loadStartupPictures(doc, Progress()));
        const bool finishedSeal = !options.input.isEmpty() && isBitmapPath(options.input);
        if (finishedSeal)
            openFinishedSeal(doc, options.input);
        else if (!options.input.isEmpty()) {
            loadInput(doc, options.input);
            warnAboutPictures(reloadDocumentPictures(doc, Progress()));
        }
        if (options.ink)
            setInkFromDialog(doc, *options.ink);
        if (options.printPlace) {
            doc.printPosX = options.printPlace->x();
            doc.printPosY = options.printPlace->y();
        }
        if (options.dump && options.output.isEmpty() && options.pdfOutput.isEmpty()) {
            printDump(doc);
            return 0;
        }
        if (isParameterFile(options.output)) {
            QStringList notes;
            writeParameterFile(doc, options.output, &notes);
            for (const QString &note : notes)
                std::fprintf(stderr, "tamblor-render: %s\n", note.toUtf8().constData());
            if (options.dump)
                printDump(doc);
            return 0;
        }
        StatusSink sink;
        if (options.verbose)
            sink = [](const QString &text) {
                if (!text.isEmpty())
                    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
            };
        if (!finishedSeal)
            createSeal(doc, Progress(sink, doc.english));
        for (const auto &step : options.afterBuild)
            step(doc);
        if (!options.output.isEmpty())
            writeOutput(doc, options);
        if (!options.pdfOutput.isEmpty())
            printSealToPdf(doc, options.pdfOutput, options.pdfDpi);
        if (options.dump)
            printDump(doc);
        return 0;
    } catch (const TamblorError &e) {
        std::fprintf(stderr, "tamblor-render: %s\n", e.message().toUtf8().constData());
        return 1;
    }
}

} // namespace tamblor
