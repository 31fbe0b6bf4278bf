#pragma once
// The stamping program's side (kStampProgram, core/pdf/StampJob.h): reads the
// document with the stamping module and sends its answer through channel. A
// TamblorError thrown here reaches the caller with its message.

#include "core/pdf/StampJob.h"
#include "core/util/IsolatedRun.h"

#include <QString>

namespace tamblor {

// The page sizes of the document at path, as readPdfSummary gives them.
void answerPdfSummary(ChildChannel &channel, const QString &path);

// The document of job.request stamped: its bytes in pieces, the writing's
// progress, then the result.
void answerStampJob(ChildChannel &channel, const StampJob &job);

} // namespace tamblor
