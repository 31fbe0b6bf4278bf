#pragma once
// The list of a batch run (tamblor-render --batch LIST): one job a line,
//   IN OUT [OPTIONS...]
// IN a document (.json, .t73 or .bmp), OUT its output (-o OUT of a single run), then
// any options of a single run but those that write to the terminal (--dump,
// --verbose). Words are separated by spaces or tabs; a word in '...' is taken as it
// is, in "..." a backslash keeps the next character (\" and \\), outside quotes a
// backslash keeps the next character too. Blank lines and lines whose first word
// starts with '#' are skipped. Relative paths are taken from the current folder, as
// the same job run alone would.

#include "cli/RenderCommand.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tamblor {

struct BatchJob {
    int line = 0;          // 1-based line number in the list
    RenderOptions options; // what the job does, parsed as a single run's arguments
    QString error;         // why the line cannot run (then options are not used)
};

// The words of one line. Throws TamblorError on a quote left open.
QStringList splitBatchLine(const QString &line);

// The jobs of a list's text, in line order. A line that cannot be a job (bad
// words, a bad option, an output another line also writes, an input another line
// writes) is kept as a job with its error, so the other lines still run.
std::vector<BatchJob> parseBatchList(const QString &text);

} // namespace tamblor
