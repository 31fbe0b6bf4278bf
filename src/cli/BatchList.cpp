/*
 * Turns a list's text into batch jobs. Each line that is not blank and not a '#' comment is split
 * into words, rearranged into a single run's arguments and parsed; any TamblorError is caught and
 * kept on that job, so one bad line never stops the others. After every line is parsed,
 * checkSharedFiles compares canonical paths across all jobs and marks conflicting ones. It has to
 * run last because it needs every job's outputs.
 */
#include "cli/BatchList.h"

#include "core/util/Error.h"
#include "core/util/FilePaths.h"

#include <QHash>

namespace tamblor {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// Reads one word from line at i (not blank), moving i past it.
QString takeWord(const QString &line, qsizetype &i)
{
    QString word;
    QChar quote;
    for (; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Blanks end a word only outside quotes, so "a b" gives one word with a space in it.
        if (quote.isNull() && isBlank(c))
            break;
        // A quote closes only the quote that opened it, so ' inside "..." is an ordinary
        // character.
        if (c == quote) {
            quote = QChar();
        } else if (quote.isNull() && (c == QLatin1Char('\'') || c == QLatin1Char('"'))) {
            quote = c;
        } else if (c == QLatin1Char('\\') && quote != QLatin1Char('\'') && i + 1 < line.size()) {
            word += line.at(++i);
        } else {
            word += c;
        }
    }
    if (!quote.isNull())
        throw TamblorError(QStringLiteral("Quote %1 is not closed").arg(quote));
    return word;
}

// The single run's arguments of a job's words: IN -o OUT OPTIONS...
RenderOptions jobOptions(const QStringList &words)
{
    const auto isOption = [](const QString &word) { return word.startsWith(QLatin1Char('-')) && word.size() > 1; };
    // A lone "-" is not an option, because isOption needs more than one character. So "- out.png"
    // names standard input as IN.
    if (words.size() < 2 || isOption(words.at(0)) || isOption(words.at(1)))
        throw TamblorError(QStringLiteral("A job is IN OUT [OPTIONS...]"));
    // For example, the words in.json out.png --rotate 90 become in.json -o out.png --rotate 90.
    QStringList args{words.at(0), QStringLiteral("-o"), words.at(1)};
    args += words.mid(2);
    RenderOptions options = parseRenderArguments(args);
    if (options.dump)
        throw TamblorError(QStringLiteral("--dump is not an option of a batch job"));
    if (options.verbose)
        throw TamblorError(QStringLiteral("--verbose is an option of the whole batch, not of a job"));
    return options;
}

// One name for each file, whatever folder links or spellings lead to it.
QString absolute(const QString &path)
{
    return canonicalPath(path);
}

// Jobs run in no set order: a file may be written by one job only, and a job may
// not read what another writes.
void checkSharedFiles(std::vector<BatchJob> &jobs)
{
    // Maps each canonical output path to the line that writes it. Lines start at 1, so value()
    // returning 0 means no writer.
    QHash<QString, int> writers;
    for (BatchJob &job : jobs) {
        if (!job.error.isEmpty())
            continue;
        // If a job's output and PDF output are the same file, the second one finds the job's own
        // line and is refused.
        for (const QString &output : {job.options.output, job.options.pdfOutput}) {
            if (output.isEmpty())
                continue;
            const int other = writers.value(absolute(output));
            if (other != 0)
                job.error = QStringLiteral("%1 is also written by line %2").arg(output).arg(other);
            else
                writers.insert(absolute(output), job.line);
        }
    }
    // This second pass runs after all writers are known, so an input written by a later line is
    // caught too. A job's own outputs are left out here.
    for (BatchJob &job : jobs) {
        if (!job.error.isEmpty())
            continue;
        for (const QString &input : {job.options.input, job.options.stampInput}) {
            const int writer = input.isEmpty() ? 0 : writers.value(absolute(input));
            if (writer != 0 && writer != job.line)
                job.error = QStringLiteral("%1 is written by line %2").arg(input).arg(writer);
        }
    }
}

} // namespace

QStringList splitBatchLine(const QString &line)
{
    QStringList words;
    for (qsizetype i = 0; i < line.size();) {
        if (isBlank(line.at(i)))
            ++i;
        else
            words << takeWord(line, i);
    }
    return words;
}

std::vector<BatchJob> parseBatchList(const QString &text)
{
    std::vector<BatchJob> jobs;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString trimmed = lines.at(n).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        BatchJob job;
        job.line = static_cast<int>(n + 1);
        try {
            // Checked on the raw line, before any splitting.
            if (lines.at(n).contains(QChar(0)))
                throw TamblorError(QStringLiteral("The line holds a NUL byte"));
            job.options = jobOptions(splitBatchLine(lines.at(n)));
        } catch (const TamblorError &e) {
            job.error = e.oneLine();
        }
        // A failed job is kept so that its line can be reported in order.
        jobs.push_back(std::move(job));
    }
    checkSharedFiles(jobs);
    return jobs;
}

} // namespace tamblor
