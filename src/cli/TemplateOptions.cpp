/*
 * Reads the template, table, fitting and picture options, checks how they combine, and carries
 * them out. For one seal, applyTemplateRequest fills a template into the document and warns of bad
 * values, while fitRequested and putRequestedPicture change a loaded document. With --csv,
 * runTable makes one BatchJob from each table row. Each job is a copy of the options holding the
 * row's values and an output name built from the -o pattern. The jobs are checked for clashing
 * outputs and then handed to runJobList. isTemplateCommand tells the caller whether
 * runTemplateCommand replaces the single render.
 */
#include "cli/TemplateOptions.h"

#include "cli/BatchCommand.h"
#include "cli/BatchList.h"
#include "cli/EditingOptions.h"
#include "cli/RenderCommand.h"

#include "core/document/SealDocument.h"
#include "core/fitting/TextFitting.h"
#include "core/io/CsvTable.h"
#include "core/lang/Translation.h"
#include "core/templates/PictureLibrary.h"
#include "core/util/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cstdio>

namespace tamblor {

namespace {

// The upper bound for -j. The lower bound is 1, and 0 stands for "not given".
constexpr int kMaxThreads = 256;
// 256 MiB, i.e. 268435456 bytes; a larger table is refused before it is read.
constexpr qint64 kMaxTableFile = 256LL * 1024 * 1024;

// Splits at the first '='. eq <= 0 refuses text without '=' (-1) and text starting with it ("=x").
// Only the key is trimmed: "inn = 77" gives key "inn" and value " 77".
void parseSet(const QString &text, FieldValues &values)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        throw TamblorError(QStringLiteral("Bad value for --set (use KEY=VALUE): %1").arg(text));
    values.insert(text.left(eq).trimmed(), text.mid(eq + 1));
}

double parseGap(const QString &text)
{
    bool ok = false;
    const double gap = text.toDouble(&ok);
    // 0 and 5 mm themselves are accepted.
    if (!ok || gap < 0.0 || gap > 5.0)
        throw TamblorError(QStringLiteral("Bad value for --gap (use 0..5 mm): %1").arg(text));
    return gap;
}

// The gap is overridden only when --gap was given; otherwise FitSettings keeps its default.
FitSettings fitSettings(const TemplateRequest &request)
{
    FitSettings settings;
    if (request.gapMm)
        settings.gapMm = *request.gapMm;
    return settings;
}

QString dataDir(const RenderSetting &setting)
{
    return setting.startDir;
}

// The values a seal is made of: those given, then the samples for the rest when asked.
FieldValues valuesFor(const SealTemplate &seal, const TemplateRequest &request)
{
    // Values given with --set (or from a table row) always win; samples only fill the keys still
    // missing.
    FieldValues values = request.values;
    if (request.samples)
        for (const TemplateField &field : seal.fields)
            if (!values.contains(field.key))
                values.insert(field.key, field.sample);
    return values;
}

QStringList placeholdersOf(const QString &pattern)
{
    // Captures the text between braces that contain no brace themselves. For example,
    // "out/{inn}-{kpp}.png" gives "inn" and "kpp", and "{}" gives an empty key.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]*)\\}"));
    QStringList keys;
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();)
        keys << it.next().captured(1);
    return keys;
}

// A value as part of a file name: no folder separators, no control characters.
QString fileNamePart(const QString &value)
{
    // A value can then never add or leave a folder. For example, " a/b\\c " gives "a_b_c".
    QString part = value.trimmed();
    for (QChar &c : part)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return part;
}

// The output of one row: the pattern with each {key} replaced by the row's value.
QString outputFor(const QString &pattern, const FieldValues &values)
{
    QString out = pattern;
    for (const QString &key : placeholdersOf(pattern)) {
        const QString part = fileNamePart(values.value(key));
        // ".", ".." or nothing would leave a bare folder name in the path, so such a row fails
        // instead of writing there.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            throw TamblorError(QStringLiteral("The output name's field {%1} is empty").arg(key));
        // Every occurrence of the key is replaced at once, so a key used twice is already gone
        // when its second match comes round.
        out.replace(QStringLiteral("{%1}").arg(key), part);
    }
    return out;
}

QByteArray readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    // The size is checked after opening and before readAll, so an oversized file is never loaded
    // into memory.
    if (file.size() > kMaxTableFile)
        throw TamblorError(QStringLiteral("A table is at most %1 bytes").arg(kMaxTableFile));
    return file.readAll();
}

// Every column names a field of the template; the output pattern takes only columns.
void checkColumns(const CsvTable &table, const SealTemplate &seal, const QString &pattern)
{
    // An unknown column goes through checkKnownFields, the same check that --set values get.
    for (const QString &column : table.header)
        if (seal.field(column) == nullptr) {
            FieldValues unknown;
            unknown.insert(column, QString());
            checkKnownFields(seal, unknown);
        }
    // The output name can use only columns, because a row gives values only for the table's
    // columns.
    for (const QString &key : placeholdersOf(pattern))
        if (!table.header.contains(key))
            throw TamblorError(QStringLiteral("The output name's {%1} is not a column of the table").arg(key));
}

BatchJob rowJob(const RenderOptions &options, const CsvTable &table, const CsvRecord &record)
{
    BatchJob job;
    job.line = record.line;
    job.options = options;
    // Cleared so that the job renders one seal and does not start another table.
    job.options.templating.csv.clear();
    // A row with the wrong field count still becomes a job, one carrying an error. It is then
    // reported with its line while the other rows are made.
    if (record.fields.size() != table.header.size()) {
        job.error = QStringLiteral("%1 fields, the header has %2").arg(record.fields.size()).arg(table.header.size());
        return job;
    }
    for (qsizetype i = 0; i < table.header.size(); ++i)
        job.options.templating.values.insert(table.header.at(i), record.fields.at(i));
    try {
        job.options.output = outputFor(options.output, job.options.templating.values);
    } catch (const TamblorError &e) {
        // A bad output name fails only this row, recorded as its one-line error.
        job.error = e.oneLine();
    }
    return job;
}

// Two rows writing one file are refused before any seal is made.
bool outputsDistinct(const QString &tableName, const std::vector<BatchJob> &jobs)
{
    // Maps each absolute output path to the line of the row that first claimed it.
    QHash<QString, int> writers;
    bool distinct = true;
    for (const BatchJob &job : jobs) {
        // Rows that already failed write nothing, so they cannot clash.
        if (!job.error.isEmpty())
            continue;
        // Absolute paths make "out/a.png" and "./out/a.png" count as one file.
        const QString target = QFileInfo(job.options.output).absoluteFilePath();
        const auto first = writers.constFind(target);
        if (first == writers.constEnd()) {
            writers.insert(target, job.line);
            continue;
        }
        std::fprintf(stderr, "%s:%d: %s\n", escapeControls(tableName).toUtf8().constData(), job.line,
                     escapeControls(QStringLiteral("writes %1, as line %2 does").arg(job.options.output).arg(*first))
                         .toUtf8()
                         .constData());
        distinct = false;
    }
    return distinct;
}

int runTable(const RenderOptions &options)
{
    const TemplateRequest &request = options.templating;
    std::vector<BatchJob> jobs;
    try {
        const SealTemplate seal = findTemplate(request.name, templateDirs(dataDir(programSetting())));
        CsvTable table;
        try {
            // Parse and read errors get the table's file attached before they are passed on.
            table = parseCsv(readTable(request.csv));
        } catch (TamblorError &e) {
            e.inFile(request.csv);
            throw;
        }
        checkColumns(table, seal, options.output);
        for (const CsvRecord &record : table.records)
            jobs.push_back(rowJob(options, table, record));
    } catch (const TamblorError &e) {
        // Failures of the template, the table or its columns stop the run before any job exists,
        // with status 1.
        printLine(e.oneLine());
        return 1;
    }
    if (!outputsDistinct(request.csv, jobs)) {
        printLine(QStringLiteral("Two rows would write one file: nothing was made"));
        return 1;
    }
    // Folders are made once, before the workers start, and only for rows that will write.
    for (const BatchJob &job : jobs)
        if (job.error.isEmpty())
            QDir().mkpath(QFileInfo(job.options.output).absolutePath());
    // The warnings speak the language asked for; the workers share the translation.
    useLanguage(languageCode(options.english));
    // The exit status is whatever runJobList returns for the whole list.
    return runJobList(request.csv, jobs, request.threads, options.verbose);
}

int listTemplatesCommand()
{
    QStringList failures;
    // Unreadable templates do not change the exit status: they are printed as warnings after the
    // list, which goes to standard output.
    for (const SealTemplate &seal : listTemplates(templateDirs(dataDir(programSetting())), &failures))
        std::printf("%s\n", templateSummary(seal).toUtf8().constData());
    for (const QString &failure : failures)
        printLine(QStringLiteral("warning: ") + failure);
    return 0;
}

} // namespace

// On false, i is unchanged. Both spellings of the jobs option are checked as 1..kMaxThreads and
// named "-j" in messages.
bool parseTemplateOption(const QStringList &args, int &i, RenderOptions &options)
{
    TemplateRequest &request = options.templating;
    const QString &a = args.at(i);
    if (a == QLatin1String("--template"))
        request.name = takeValue(args, i);
    else if (a == QLatin1String("--set"))
        parseSet(takeValue(args, i), request.values);
    else if (a == QLatin1String("--samples"))
        request.samples = true;
    else if (a == QLatin1String("--csv"))
        request.csv = takeValue(args, i);
    else if (a == QLatin1String("-j") || a == QLatin1String("--jobs"))
        request.threads = intInRange(QStringLiteral("-j"), takeValue(args, i), 1, kMaxThreads);
    else if (a == QLatin1String("--list-templates"))
        request.list = true;
    else if (a == QLatin1String("--fit"))
        request.fit = true;
    else if (a == QLatin1String("--gap"))
        request.gapMm = parseGap(takeValue(args, i));
    else if (a == QLatin1String("--picture"))
        request.picture = takeValue(args, i);
    else
        return false;
    return true;
}

void checkTemplateOptions(const RenderOptions &options)
{
    const TemplateRequest &request = options.templating;
    const bool fromTemplate = !request.name.isEmpty();
    // Values, samples and a table are only meaningful with a template.
    if (!fromTemplate && (!request.values.isEmpty() || request.samples || !request.csv.isEmpty()))
        throw TamblorError(QStringLiteral("--set, --samples and --csv need --template NAME"));
    if (fromTemplate && !options.input.isEmpty())
        throw TamblorError(QStringLiteral("--template takes the place of an input: %1").arg(options.input));
    // threads is above 0 only when -j was given, since its parsed range starts at 1.
    if (request.threads > 0 && request.csv.isEmpty())
        throw TamblorError(QStringLiteral("-j needs --csv (or --batch)"));
    if (request.gapMm && !request.fit && !fromTemplate)
        throw TamblorError(QStringLiteral("--gap needs --fit or --template"));
    // A .bmp input is a finished seal rather than a design, so there is no centre picture to
    // change.
    if (!request.picture.isEmpty() && options.input.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        throw TamblorError(QStringLiteral("--picture needs a design, not a finished seal: %1").arg(options.input));
    if (!request.csv.isEmpty()) {
        // Without a placeholder in -o, every row would get the same name.
        if (options.output.isEmpty() || placeholdersOf(options.output).isEmpty())
            throw TamblorError(QStringLiteral("--csv needs -o with a column in the name, e.g. -o 'out/{inn}.png'"));
        if (options.dump || !options.pdfOutput.isEmpty())
            throw TamblorError(QStringLiteral("--csv writes only -o OUT (no --dump, no --pdf)"));
    }
}

bool isTemplateCommand(const RenderOptions &options)
{
    return options.templating.list || !options.templating.csv.isEmpty();
}

int runTemplateCommand(const RenderOptions &options)
{
    return options.templating.list ? listTemplatesCommand() : runTable(options);
}

QStringList applyTemplateRequest(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc)
{
    const TemplateRequest &request = options.templating;
    const SealTemplate seal = findTemplate(request.name, templateDirs(dataDir(setting)));
    // Only the values given are checked for unknown keys; samples come from the template itself.
    checkKnownFields(seal, request.values);
    const FieldValues values = valuesFor(seal, request);
    if (setting.setLanguage)
        useLanguage(languageCode(options.english));
    QStringList warnings;
    for (const QString &warning : fieldWarnings(seal, values, options.english))
        warnings << QStringLiteral("warning: ") + warning;
    TemplateFilling filling;
    filling.picturesDir = pictureLibraryDir(dataDir(setting));
    filling.fitting = fitSettings(request);
    // Set for every build from a template, whatever --fit says.
    filling.fitting.currentIsLargest = true;
    for (const QString &failure : applyTemplate(doc, seal, values, filling))
        warnings << QStringLiteral("warning: ") + failure;
    return warnings;
}

// Returns no warnings. Fits every text target only when --fit was given.
QStringList fitRequested(const RenderOptions &options, SealDocument &doc)
{
    if (options.templating.fit)
        fitDocument(doc, allTextTargets(doc.design), fitSettings(options.templating));
    return {};
}

void putRequestedPicture(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc)
{
    const QString &name = options.templating.picture;
    // Does nothing without --picture. choosePictureFile resolves the name against the library
    // folder.
    if (!name.isEmpty())
        putCentrePicture(doc, choosePictureFile(pictureLibraryDir(dataDir(setting)), name));
}

QString templateUsage()
{
    return QStringLiteral(
        "       tamblor-render --template NAME|FILE [--set KEY=VALUE]... [--samples] -o OUT.png\n"
        "       a seal from a template, its fields filled (--samples: the others with their samples) and\n"
        "       its texts at the largest size whose letters keep --gap MM (0.3) apart; a wrong ИНН, ОГРН,\n"
        "       ОГРНИП or КПП is warned of, the seal still made\n"
        "       tamblor-render --template NAME --csv TABLE.csv -o 'out/{inn}.png' [-j N]\n"
        "       one seal a row of TABLE (its header names the fields); a failed row is reported as\n"
        "       TABLE.csv:LINE: message, the others are made; two rows writing one file stop the run first\n"
        "       tamblor-render --list-templates   one line a template: NAME: field, field, ...\n"
        "       --fit [--gap MM]: every row and centre line of IN at the size that fits\n"
        "       --picture NAME|FILE: the centre picture (\"Картинка в центре\" ticked), a picture of the\n"
        "       library by name (scales, medical-cross, ...: see share/tamblor/pictures/index.json) or a file\n");
}

} // namespace tamblor
