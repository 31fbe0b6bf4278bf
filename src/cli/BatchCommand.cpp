#include "cli/BatchCommand.h"

#include "cli/BatchList.h"
#include "cli/EditingOptions.h"
#include "cli/RenderCommand.h"

#include "core/document/SealDocument.h"
#include "core/io/InputFile.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <latch>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace tamblor {

namespace {

constexpr int kMaxThreads = 256; // -j takes 1..kMaxThreads
// A list may come from a pipe or a device that never ends (yes | ..., /dev/zero):
// what is read is bounded, not what the file claims. 64 MB is about half a million jobs.
constexpr qint64 kMaxListBytes = 64 << 20;

QString readList(const QString &path)
{
    QFile file;
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    const QByteArray bytes = readAtMost(file, kMaxListBytes, path);
    if (bytes.size() > kMaxListBytes)
        throw TamblorError(QStringLiteral("The list %1 is longer than %2 MB").arg(path).arg(kMaxListBytes >> 20));
    return QString::fromUtf8(bytes);
}

// What one job came to: its error, or the warnings and notes of its success.
struct Outcome {
    QString error;
    QStringList messages;
};

Outcome runJob(const BatchJob &job, const RenderSetting &setting)
{
    if (!job.error.isEmpty())
        return {job.error, {}};
    try {
        SealDocument doc = freshDocument();
        return {{}, renderDocument(job.options, setting, doc)};
    } catch (const PreflightBreaches &e) {
        return {e.oneLine(), e.lines()};
    } catch (const TamblorError &e) {
        return {e.oneLine(), {}};
    } catch (const std::exception &e) {
        return {QString::fromLocal8Bit(e.what()), {}};
    }
}

// Standard error of a batch: "LIST:LINE: message" for each failure and warning,
// a count of the jobs done (rewritten in place on a terminal, a line a job with
// --verbose), and a last line with the totals. Called from every worker.
class BatchReport {
public:
    BatchReport(QString listName, std::size_t total, bool verbose)
        : listName_(std::move(listName)), total_(total), verbose_(verbose), terminal_(::isatty(STDERR_FILENO) == 1)
    {
    }

    void finished(const BatchJob &job, const Outcome &outcome)
    {
        const std::lock_guard lock(mutex_);
        ++done_;
        clearCounter();
        if (!outcome.error.isEmpty()) {
            ++failed_;
            printAt(job, outcome.error);
        }
        for (const QString &message : outcome.messages)
            printAt(job, message);
        if (verbose_)
            std::fprintf(stderr, "tamblor-render: [%zu/%zu] %s:%d %s\n", done_, total_, name(), job.line,
                         outcome.error.isEmpty() ? "done" : "failed");
        else if (terminal_)
            std::fprintf(stderr, "\rtamblor-render: %zu/%zu", done_, total_);
    }

    void summary(qint64 milliseconds)
    {
        clearCounter();
        const double seconds = static_cast<double>(milliseconds) / 1000.0;
        std::fprintf(stderr, "tamblor-render: %zu of %zu jobs done, %zu failed (%.2f s)\n", done_ - failed_, total_,
                     failed_, seconds);
    }

    bool anyFailed() const { return failed_ > 0; }

private:
    const char *name() const { return listUtf8_.constData(); }

    void printAt(const BatchJob &job, const QString &message)
    {
        std::fprintf(stderr, "%s:%d: %s\n", name(), job.line, escapeControls(message).toUtf8().constData());
    }

    // Takes the count off a terminal's line before a message is printed there.
    void clearCounter()
    {
        if (terminal_ && !verbose_)
            std::fputs("\r\033[K", stderr);
    }

    QString listName_;
    QByteArray listUtf8_ = escapeControls(listName_).toUtf8();
    std::size_t total_;
    bool verbose_;
    bool terminal_;
    std::mutex mutex_;
    std::size_t done_ = 0;
    std::size_t failed_ = 0;
};

// Runs the jobs on `threads` workers, each taking the next job not yet taken.
// No worker ends before all are done: a font face first loaded on a thread goes
// with it when it ends, and a job still running elsewhere may be using it.
void runJobs(const std::vector<BatchJob> &jobs, int threads, const RenderSetting &setting, BatchReport &report)
{
    std::atomic<std::size_t> next{0};
    std::latch allDone(threads);
    const auto work = [&] {
        for (std::size_t n = next++; n < jobs.size(); n = next++)
            report.finished(jobs[n], runJob(jobs[n], setting));
        allDone.arrive_and_wait();
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work(); // the main thread is one of the workers
    for (std::thread &worker : workers)
        worker.join();
}

} // namespace

bool isBatchCommand(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--batch"));
}

BatchOptions parseBatchArguments(const QStringList &args)
{
    BatchOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--batch"))
            options.list = takeValue(args, i);
        else if (a == QLatin1String("-j") || a == QLatin1String("--jobs"))
            options.threads = intInRange(QStringLiteral("-j"), takeValue(args, i), 1, kMaxThreads);
        else if (a == QLatin1String("--verbose"))
            options.verbose = true;
        else
            throw TamblorError(
                QStringLiteral("--batch takes only -j N and --verbose (a job's options go on its line): %1")
                    .arg(shortText(a)));
    }
    if (options.list.isEmpty())
        throw TamblorError(QStringLiteral("Option --batch needs a list (a file, or - for standard input)"));
    return options;
}

int runJobList(const QString &listName, const std::vector<BatchJob> &jobs, int threads, bool verbose)
{
    QElapsedTimer timer;
    timer.start();
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int workers = std::min(threads > 0 ? threads : cores, static_cast<int>(jobs.size()));
    // The progress texts are not shown: no job installs a translation.
    RenderSetting setting = programSetting();
    setting.setLanguage = false;
    setting.liveProgress = false; // the batch shows its own
    BatchReport report(listName, jobs.size(), verbose);
    runJobs(jobs, std::max(workers, 1), setting, report);
    report.summary(timer.elapsed());
    return report.anyFailed() ? 1 : 0;
}

int runBatch(const BatchOptions &options)
{
    std::vector<BatchJob> jobs;
    try {
        jobs = parseBatchList(readList(options.list));
    } catch (const TamblorError &e) {
        printLine(e.oneLine());
        return 1;
    }
    const QString listName = options.list == QLatin1String("-") ? QStringLiteral("<stdin>") : options.list;
    return runJobList(listName, jobs, options.threads, options.verbose);
}

} // namespace tamblor
