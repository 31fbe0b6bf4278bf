// tamblor-pdfstamp: reads or stamps a PDF document for the window and
// tamblor-render, in a process of its own. Arguments: "summary DOCUMENT" or
// "stamp JOB" (a job file written by the caller). The answer goes to standard
// output as the caller's messages (core/pdf/StampJob.h); nothing else is ever
// written there.
#include "core/pdf/StampWork.h"
#include "core/util/Error.h"
#include "core/util/IsolatedRun.h"

#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>

namespace {

tamblor::StampJob readJob(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw tamblor::TamblorError(QStringLiteral("Cannot open file %1").arg(name));
    return tamblor::readStampJob(file, name);
}

} // namespace

int main(int argc, char *argv[])
{
    const int answer = tamblor::takeAnswerChannel();
    if (answer < 0)
        return 2;

    const bool summary = argc == 3 && std::strcmp(argv[1], tamblor::kSummaryRequest) == 0;
    const bool stamp = argc == 3 && std::strcmp(argv[1], tamblor::kStampRequest) == 0;
    if (!summary && !stamp) {
        std::fprintf(stderr, "usage: tamblor-pdfstamp summary DOCUMENT | stamp JOB\n");
        return 2;
    }
    const QString file = QString::fromUtf8(argv[2]);
    return tamblor::serveAsChild(answer, [&](tamblor::ChildChannel &channel) {
        if (summary)
            tamblor::answerPdfSummary(channel, file);
        else
            tamblor::answerStampJob(channel, readJob(file));
    });
}
