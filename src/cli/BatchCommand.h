#pragma once
// tamblor-render --batch LIST [-j N] [--verbose]: the jobs of LIST (BatchList.h),
// or of standard input for "-", run on a pool of threads. Each job has its own
// document and its own generator, so its output is the same as the same job run
// alone, whatever the number of threads. A failed job is reported as
// "LIST:LINE: message" and leaves no output; the others go on.

#include <QString>
#include <QStringList>
#include <vector>

namespace tamblor {

struct BatchOptions {
    QString list;         // the list's path, "-" for standard input
    int threads = 0;      // 0: one a core
    bool verbose = false; // a line for every job done
};

// Whether the arguments ask for a batch run.
bool isBatchCommand(const QStringList &arguments);

// Parses a batch run's arguments (without the program name). Throws TamblorError.
BatchOptions parseBatchArguments(const QStringList &arguments);

struct BatchJob;

// Runs jobs on threads workers (0: one a core), reporting each failure and warning
// as "LISTNAME:LINE: message" and the totals last; returns 0 when all succeeded.
int runJobList(const QString &listName, const std::vector<BatchJob> &jobs, int threads, bool verbose);

// Runs every job; returns 0 when all succeeded, 1 when any failed or the list
// could not be read.
int runBatch(const BatchOptions &options);

} // namespace tamblor
