/*
 * Gathers each output's target and writer and writes them as one set. add refuses a second name
 * for the same file, and a folder, before anything is written. checkNotInput compares the outputs
 * against the input. writeAll fills one PendingFile per output before committing any of them.
 */
#include "cli/OutputSet.h"

#include "PendingFile.h"

#include "core/util/Error.h"
#include "core/util/FilePaths.h"

#include <QFileInfo>
#include <memory>

namespace tamblor {

void OutputSet::add(const QString &target, Writer writer)
{
    for (const Output &output : outputs_)
        if (sameFile(output.target, target))
            throw TamblorError(QStringLiteral("%1 is given for two outputs").arg(target));
    if (QFileInfo(target).isDir())
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(target));
    outputs_.push_back({target, std::move(writer)});
}

void OutputSet::checkNotInput(const QString &input) const
{
    if (input.isEmpty())
        return;
    for (const Output &output : outputs_)
        if (sameFile(input, output.target))
            throw TamblorError(QStringLiteral("The output would replace the input: %1").arg(output.target));
}

void OutputSet::writeAll() const
{
    // Every file stays open until all are written. If a writer or finish throws, the files are
    // destroyed without ever being committed.
    std::vector<std::unique_ptr<PendingFile>> files;
    for (const Output &output : outputs_) {
        files.push_back(std::make_unique<PendingFile>(output.target));
        output.writer(files.back()->device());
        files.back()->finish();
    }
    // Commits run only after every write succeeded.
    for (const auto &file : files)
        file->commit();
}

} // namespace tamblor
