/*
 * Turns tamblor-render's command line into RenderOptions and carries out one run. Options are
 * parsed and cross-checked first. Next, every output file is planned and checked against the
 * inputs before any work starts. The document is then prepared from pictures, template, input,
 * ink, place and fit, and the seal is built. All outputs are written, and last come the preflight
 * and GOST check. Writers planned early capture the document by reference and run only in
 * writeAll, after the build. Warnings and notes gathered on the way are printed only once the run
 * succeeds. runRender turns a TamblorError into one line on standard error and status 1.
 */
#include "cli/RenderCommand.h"

#include "cli/EditingOptions.h"
#include "cli/OutputSet.h"
#include "cli/StampOptions.h"

#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/frame/DefaultPictures.h"
#include "core/io/BmpFile.h"
#include "core/io/DocumentKind.h"
#include "core/io/InputOrigin.h"
#include "core/files/JsonDocument.h"
#include "core/files/JsonDocumentFile.h"
#include "core/files/ParameterFile.h"
#include "core/io/SealBitmap.h"
#include "core/lang/Translation.h"
#include "core/output/Printing.h"
#include "core/output/SealExport.h"
#include "core/pdf/PdfStamp.h"
#include "core/editor/InkColour.h"
#include "core/util/Error.h"
#include "core/session/FreshDocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <cstdio>

#include <unistd.h>

namespace tamblor {

namespace {

bool hasSuffix(const QString &path, const char *suffix)
{
    // Compares only the last extension, ignoring case: "SEAL.BMP" and "a.tar.bmp" both match
    // "bmp".
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

bool isParameterFile(const QString &path)
{
    return hasSuffix(path, "t73");
}
bool isBitmapPath(const QString &path)
{
    return hasSuffix(path, "bmp");
}
// An input that is a finished seal is opened, not built.
bool isFinishedSeal(const QString &input)
{
    // Unlike isBitmapPath, this uses the same test loadInput uses, so it decides the same way the
    // input is actually opened.
    return !input.isEmpty() && documentKindOf(input) == DocumentKind::Bitmap;
}

// Stores an output option's value; one run writes each kind of output once.
void takeOutput(const QStringList &args, int &i, QString &slot)
{
    const QString &option = args.at(i);
    // The value is taken before the check so the error can name both: "-o a.png -o b.png" throws
    // "Option -o is given more than once (a.png and b.png)".
    const QString value = takeValue(args, i);
    if (!slot.isEmpty())
        throw TamblorError(QStringLiteral("Option %1 is given more than once (%2 and %3)").arg(option, slot, value));
    slot = value;
}

int parseDpi(const QString &text)
{
    bool ok = false;
    const int dpi = text.toInt(&ok);
    // Accepts 10..4800 inclusive; "9" or "4801" throws.
    if (!ok || dpi < 10 || dpi > 4800)
        throw TamblorError(QStringLiteral("Bad resolution (10..4800 dpi): %1").arg(shortText(text)));
    return dpi;
}

QPoint parsePlace(const QString &text)
{
    // Needs exactly two comma-separated integers: "150,230" gives (150,230). For "150" or "1,2,3"
    // the ok flags stay false, and "1.5,2" fails toInt, so each of these throws.
    const QStringList parts = text.split(QLatin1Char(','));
    bool okX = false, okY = false;
    const QPoint place = parts.size() == 2 ? QPoint(parts[0].toInt(&okX), parts[1].toInt(&okY)) : QPoint();
    if (!okX || !okY)
        throw TamblorError(QStringLiteral("Bad place (use X,Y in whole millimetres): %1").arg(shortText(text)));
    return place;
}

void printDump(const SealDocument &doc)
{
    const QByteArray json = documentJsonText(doc); // what the window's JSON save writes
    // The bytes are written as they are; no newline is added after them.
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
}

// Pictures that could not be read do not stop a render: the seal is drawn
// without them, and each is reported once the run has succeeded.
void collectWarnings(QStringList &warnings, const PictureFailures &failures)
{
    for (const TamblorError &failure : failures)
        warnings << QStringLiteral("warning: ") + failure.oneLine();
}

// Keys a document has that no seal document has: a warning, at most a few named.
void warnUnknownKeys(const QString &path, const QStringList &keys, QStringList &warnings)
{
    // Example: seven unknown keys name the first five, each cut to 60 characters, then " (and 2
    // more)".
    constexpr qsizetype kNamed = 5;
    if (keys.isEmpty())
        return;
    QStringList named;
    for (const QString &key : keys.mid(0, kNamed))
        named << shortText(key, 60);
    QString line = QStringLiteral("warning: %1: unknown keys ignored: %2").arg(path, named.join(QStringLiteral(", ")));
    if (keys.size() > kNamed)
        line += QStringLiteral(" (and %1 more)").arg(keys.size() - kNamed);
    warnings << line;
}

// Reads the input named on the command line into doc; origin learns where
// its fields came from, warnings what it ignored. Its kind is told as the window
// tells it: by the name, else by the first bytes.
void loadInput(SealDocument &doc, const QString &path, InputOrigin &origin, QStringList &warnings)
{
    switch (documentKindOf(path)) {
    // A bitmap's error gets the path attached before it travels on; the input becomes the origin
    // of every field.
    case DocumentKind::Bitmap: try { openFinishedSeal(doc, path);
        } catch (TamblorError &e) {
            e.inFile(path);
            throw;
        }
        origin.setFile(path);
        break;
    // The empty second argument means no pictures are loaded here.
    case DocumentKind::ParameterFile:
        // Pictures are reloaded by the caller: the renderer goes on without them.
        openParameterFile(doc, path, {}, &origin);
        break;
    case DocumentKind::Json:
        openJsonDocument(doc, path, &origin);
        // origin collected the keys no seal document has while the JSON was read.
        warnUnknownKeys(path, origin.unknownKeys(), warnings);
        break;
    case DocumentKind::Unknown:
        throw TamblorError(QStringLiteral("Unknown input type (use .json, .t73 or .bmp): %1").arg(path));
    }
}

// --stamp DOC.pdf -o OUT.pdf: the document with the seal laid on one page.
StampRequest stampRequest(const RenderOptions &options, const QString &path)
{
    // printPlace is whole millimetres and is widened to QPointF; without --place, placeMm keeps
    // its default. applyStampOptions then adds the remaining stamp options.
    StampRequest request;
    request.input = options.stampInput;
    request.output = path;
    request.page = options.stampPage;
    if (options.printPlace)
        request.placeMm = QPointF(*options.printPlace);
    applyStampOptions(options, request);
    return request;
}

// Writes bytes to out; a failed write is found when the output is finished.
void writeBytes(QIODevice &out, const QByteArray &bytes)
{
    // The count QIODevice::write returns is not looked at here.
    out.write(bytes);
}

// With --verbose, each new percentage of a long step is a line on standard error.
StatusSink verboseSink(const RenderOptions &options)
{
    // An empty sink means no progress lines. The empty text, which stampProgressSink uses to clear
    // its line, is skipped here.
    if (!options.verbose)
        return {};
    return [](const QString &text) {
        if (!text.isEmpty())
            std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    };
}

// A stamp of many pages takes seconds: its percentage is shown on standard error,
// as lines with --verbose, else rewritten in place on a terminal (never in a batch,
// which shows its own), and the line is cleared when the stamp ends.
StatusSink stampProgressSink(const RenderOptions &options, const RenderSetting &setting)
{
    if (options.verbose)
        return verboseSink(options);
    // No live progress when the setting forbids it or standard error is not a terminal, so
    // redirected logs get no carriage returns.
    if (!setting.liveProgress || ::isatty(STDERR_FILENO) != 1)
        return {};
    return [](const QString &text) {
        // "\r\033[K" moves to the line's start and erases it, so each percentage overwrites the
        // last one; the empty text only erases.
        if (text.isEmpty())
            std::fputs("\r\033[K", stderr);
        else
            std::fprintf(stderr, "\r\033[Ktamblor-render: %s", text.toUtf8().constData());
    };
}

void stampWithProgress(SealDocument &doc, const StampRequest &request, QIODevice &out, const StatusSink &sink)
{
    const Progress progress(sink);
    // A failed stamp leaves no half line before its message.
    const auto cleared = qScopeGuard([&progress] { progress.clear(); });
    stampPdf(doc, request, out, progress);
}

OutputSet::Writer imageWriter(SealDocument &doc, const RenderOptions &options, const RenderSetting &setting)
{
    const QString &target = options.output;
    if (isBitmapPath(target)) // as the window's save: 8 bits after a build
        return [&doc](QIODevice &out) { writeBytes(out, sealBitmapBytes(doc)); };
    if (hasSuffix(target, "png")) {
        // The seal at its true resolution, paper white or transparent.
        const Paper paper = options.transparent ? Paper::Transparent : Paper::White;
        return [&doc, paper](QIODevice &out) { writeBytes(out, encodeSealPng(doc, paper)); };
    }
    if (hasSuffix(target, "pdf")) {
        // target and the sink are copied into the writer; options is held by reference and read
        // when the writer runs.
        return [&doc, &options, target, sink = stampProgressSink(options, setting)](QIODevice &out) {
            stampWithProgress(doc, stampRequest(options, target), out, sink);
        };
    }
    throw TamblorError(QStringLiteral("Unknown output type (use .png, .bmp or .pdf): %1").arg(target));
}

int parsePage(const QString &text)
{
    bool ok = false;
    // Only checks that the text is an integer.
    const int page = text.toInt(&ok);
    if (!ok)
        throw TamblorError(QStringLiteral("Bad page number: %1").arg(shortText(text)));
    return page;
}

// The options that belong to one output must come with it.
void checkOutputOptions(const RenderOptions &options)
{
    // Examples: "-o a.pdf" without --stamp throws. "--stamp d.pdf -o a.png" throws. "--transparent
    // -o a.bmp" throws.
    const bool pdfOutput = hasSuffix(options.output, "pdf");
    if (options.transparent && !hasSuffix(options.output, "png"))
        throw TamblorError(QStringLiteral("--transparent needs -o OUT.png"));
    if (!options.stampInput.isEmpty() && !pdfOutput)
        throw TamblorError(QStringLiteral("--stamp needs -o OUT.pdf"));
    if (pdfOutput && options.stampInput.isEmpty())
        throw TamblorError(QStringLiteral("-o OUT.pdf needs --stamp DOC.pdf (--pdf OUT.pdf prints on a blank sheet)"));
    if (options.stampPage && options.stampInput.isEmpty())
        throw TamblorError(QStringLiteral("--page needs --stamp DOC.pdf"));
    checkStampOptions(options);
}

// No output may replace a file the run reads.
void checkNoOutputIsAnInput(const RenderOptions &options, const OutputSet &outputs)
{
    if (!options.stampInput.isEmpty()) {
        // The stamp's source PDF may be neither -o nor --pdf; after that, every planned output is
        // checked against the main input.
        for (const QString &target : {options.output, options.pdfOutput})
            if (!target.isEmpty())
                checkOutputIsNotInput(options.stampInput, target);
    }
    outputs.checkNotInput(options.input);
}

// Every file the run writes, checked before any work is done.
OutputSet plannedOutputs(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc,
                         QStringList &notes)
{
    OutputSet outputs;
    // A .t73 output is written from the parameters alone, so neither image writers nor --pdf are
    // planned in that case.
    if (isParameterFile(options.output)) {
        outputs.add(options.output,
                    [&doc, &notes](QIODevice &out) { writeBytes(out, encodeParameterFile(doc, &notes)); });
    } else {
        if (!options.output.isEmpty())
            outputs.add(options.output, imageWriter(doc, options, setting));
        if (!options.pdfOutput.isEmpty())
            outputs.add(options.pdfOutput, [&doc, dpi = options.pdfDpi, target = options.pdfOutput](QIODevice &out) {
                printSealToPdf(doc, out, dpi, target);
            });
    }
    // A finished seal is passed on so the production file is traced from its working image rather
    // than built.
    if (!options.production.output.isEmpty())
        outputs.add(options.production.output, [&doc, &options](QIODevice &out) {
            writeProduction(doc, isFinishedSeal(options.input), options.production, out);
        });
    checkNoOutputIsAnInput(options, outputs);
    return outputs;
}

// The document the options describe: pictures, input, ink and print place.
void prepareDocument(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc, InputOrigin &origin,
                     QStringList &warnings)
{
    // Order matters. The seed is set before any random choice is made. Ink and print place are
    // applied after the input is loaded, so command-line values replace the loaded document's.
    if (options.seed)
        doc.session.random.seed(*options.seed);
    doc.session.english = options.english;
    if (!setting.startDir.isEmpty())
        doc.session.startDir = setting.startDir;
    collectWarnings(warnings, loadStartupPictures(doc, Progress()));
    if (!options.templating.name.isEmpty())
        warnings << applyTemplateRequest(options, setting, doc);
    if (!options.input.isEmpty()) {
        loadInput(doc, options.input, origin, warnings);
        // A finished seal has no pictures to reload and gets no requested picture.
        if (!isFinishedSeal(options.input))
            collectWarnings(warnings, reloadDocumentPictures(doc, Progress()));
    }
    if (!isFinishedSeal(options.input))
        putRequestedPicture(options, setting, doc);
    if (options.ink)
        setInkFromDialog(doc, *options.ink);
    if (options.printPlace) {
        doc.design.printPosX = options.printPlace->x();
        doc.design.printPosY = options.printPlace->y();
    }
    // This test is by name only (isBitmapPath), unlike the isFinishedSeal tests above.
    if (!isBitmapPath(options.input))
        warnings << fitRequested(options, doc);
}

// Builds the seal (unless a finished one was opened) and applies the editing steps.
void buildSeal(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc)
{
    const StatusSink sink = verboseSink(options);
    // The progress speaks the document's language: --lang, or the one the input document keeps.
    if (setting.setLanguage)
        useLanguage(languageCode(doc.session.english));
    if (!isFinishedSeal(options.input))
        createSeal(doc, Progress(sink));
    // The editing steps run on a finished seal too, in the order the options gave them.
    for (const auto &step : options.afterBuild)
        step(doc);
}

} // namespace

QString takeValue(const QStringList &args, int &i)
{
    // Example: "--seed" as the last argument throws "Option --seed needs a value"; otherwise i is
    // left on the value.
    if (i + 1 >= args.size())
        throw TamblorError(QStringLiteral("Option %1 needs a value").arg(shortText(args.at(i))));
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
               "       tamblor-render --batch LIST|- [-j N] [--verbose]\n"
               "       runs the jobs of LIST (- for standard input) on N threads (one a core), one a line:\n"
               "       IN OUT [OPTIONS...] as IN -o OUT OPTIONS... alone would; '...' or \"...\" quote a word,\n"
               "       blank lines and lines starting with # are skipped; a failed job is reported as\n"
               "       LIST:LINE: message and leaves no output, the others go on\n"
               "       tamblor-render --help | --version\n") +
           productionUsage() + templateUsage() + editingUsage() + stampUsage();
}

RenderOptions parseRenderArguments(const QStringList &args)
{
    RenderOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Production options are tried first. --dpi and --negative come back false from there, so
        // --dpi is also parsed below for --pdf with its own 10..4800 check, and --negative reaches
        // the editing options.
        if (parseProductionOption(args, i, options.production))
            continue;
        if (a == QLatin1String("--seed")) {
            bool ok = false;
            const QString v = takeValue(args, i);
            options.seed = v.toULongLong(&ok);
            if (!ok)
                throw TamblorError(QStringLiteral("Bad seed: %1").arg(shortText(v)));
        } else if (a == QLatin1String("--lang")) {
            const QString v = takeValue(args, i);
            if (v != QLatin1String("ru") && v != QLatin1String("en"))
                throw TamblorError(QStringLiteral("Bad language (use ru or en): %1").arg(shortText(v)));
            options.english = v == QLatin1String("en");
        } else if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            takeOutput(args, i, options.output);
        } else if (a == QLatin1String("--pdf")) {
            takeOutput(args, i, options.pdfOutput);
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
        } else if (parseTemplateOption(args, i, options)) {
            continue;
        } else if (parseEditingOption(args, i, options) || parseStampOption(args, i, options)) {
            continue;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            throw TamblorError(QStringLiteral("Unknown option: %1").arg(shortText(a)));
        } else if (options.input.isEmpty()) {
            options.input = a;
        } else {
            throw TamblorError(QStringLiteral("More than one input: %1").arg(a));
        }
    }
    // A run must ask for at least one thing; --preflight, --check-gost or a template listing
    // count, even without an output file.
    if (!options.dump && options.output.isEmpty() && options.pdfOutput.isEmpty() &&
        options.production.output.isEmpty() && !options.production.preflight && !options.production.checkGost &&
        !options.templating.list)
        throw TamblorError(QStringLiteral("Nothing to do: give -o OUT, --pdf OUT, --production OUT or --dump"));
    // A .t73 output builds no seal, so it cannot be combined with the production file or --pdf.
    if (isParameterFile(options.output) && !options.production.output.isEmpty())
        throw TamblorError(QStringLiteral("A parameter file output builds nothing: --production needs no -o OUT.t73"));
    checkProductionRequest(options.production);
    if (isParameterFile(options.output) && !options.pdfOutput.isEmpty())
        throw TamblorError(QStringLiteral("A parameter file output builds nothing: --pdf needs -o OUT.png or OUT.bmp"));
    checkOutputOptions(options);
    checkTemplateOptions(options);
    return options;
}

void printLine(const QString &line)
{
    std::fprintf(stderr, "tamblor-render: %s\n", escapeControls(line).toUtf8().constData());
}

RenderSetting programSetting()
{
    RenderSetting setting;
    // Without a QCoreApplication, startDir stays empty and prepareDocument leaves the document's
    // own start folder.
    if (QCoreApplication::instance() != nullptr) {
        const QString programDir = QCoreApplication::applicationDirPath();
        const QString supplied = suppliedDataDir(programDir);
        setting.startDir = supplied.isEmpty() ? programDir : supplied;
    }
    return setting;
}

QStringList renderDocument(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc)
{
    QStringList warnings;
    QStringList notes;
    // Planned before the document is touched, so a clash of outputs fails before any work.
    const OutputSet outputs = plannedOutputs(options, setting, doc, notes);
    InputOrigin origin;
    try {
        prepareDocument(options, setting, doc, origin, warnings);
        // Nothing is built when no file is written or the output is a parameter file; --dump alone
        // or a preflight alone go on without a build.
        if (!outputs.isEmpty() && !isParameterFile(options.output))
            buildSeal(options, setting, doc);
    } catch (TamblorError &e) {
        // origin ties the failure to the place in the input it came from before it travels on.
        origin.locate(e); // a box the build could not read came from the input
        throw;
    }
    outputs.writeAll();
    // Switched again after the outputs, so breaches and rule lines use the document's language.
    if ((options.production.preflight || options.production.checkGost) && setting.setLanguage)
        useLanguage(languageCode(doc.session.english)); // the breaches speak the document's language
    runPreflight(doc, isFinishedSeal(options.input), options.production);
    runGostCheck(doc, options.production);
    // Warnings come first, then the notes from encoding a parameter file.
    return warnings + notes;
}

int runRender(const RenderOptions &options)
{
    if (isTemplateCommand(options))
        return runTemplateCommand(options);
    try {
        SealDocument doc = freshDocument();
        // Warnings go to standard error before the dump goes to standard output.
        for (const QString &line : renderDocument(options, programSetting(), doc))
            printLine(line);
        if (options.dump)
            printDump(doc);
        return 0;
    } catch (const PreflightBreaches &e) {
        // A shop's script reads the breaches: one plain line each on standard output.
        for (const QString &line : e.lines())
            std::printf("%s\n", escapeControls(line).toUtf8().constData());
        return 1;
    } catch (const TamblorError &e) {
        printLine(e.oneLine());
        return 1;
    }
}

} // namespace tamblor
