#include "cli/OutputSet.h"

#include "core/util/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>

namespace tamblor {

namespace {

// The process's file mode mask. Reading it means setting it, so it is read once,
// before main and so before any thread: a batch's jobs create files at the same time,
// and one of them must never see the mask at 0 while another reads it.
mode_t readUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
const mode_t kUmask = readUmask();

[[noreturn]] void cannotCreate(const QString &target)
{
    throw TamblorError(QStringLiteral("Cannot create file %1").arg(target));
}

// The temporary files of one run, removed unless they were renamed into place.
class TemporaryFiles {
public:
    ~TemporaryFiles()
    {
        for (const QString &path : paths_)
            if (!path.isEmpty())
                QFile::remove(path);
    }

    // A new empty file beside target: hidden, named after it, keeping its
    // extension (writers such as the bitmap one look at the name).
    QString createBeside(const QString &target)
    {
        const QFileInfo info(target);
        QTemporaryFile file(info.dir().filePath(QStringLiteral(".%1.XXXXXX.%2").arg(info.completeBaseName(), info.suffix())));
        file.setAutoRemove(false);
        if (!file.open())
            cannotCreate(target);
        paths_.push_back(file.fileName());
        return paths_.back();
    }

    // Renames the n-th file over target (replacing a file of that name). The
    // file gets the permissions of the file it replaces, or those a new file
    // gets (temporary files are private to their owner).
    void commit(std::size_t n, const QString &target)
    {
        const QByteArray from = QFile::encodeName(paths_[n]);
        struct stat existing {};
        const mode_t mode = ::stat(QFile::encodeName(target).constData(), &existing) == 0 ? (existing.st_mode & 07777)
                                                                                          : (0666 & ~kUmask);
        ::chmod(from.constData(), mode);
        if (std::rename(from.constData(), QFile::encodeName(target).constData()) != 0)
            cannotCreate(target);
        paths_[n].clear();
    }

private:
    std::vector<QString> paths_;
};

} // namespace

void OutputSet::add(const QString &target, Writer writer)
{
    const QString absolute = QFileInfo(target).absoluteFilePath();
    for (const Output &output : outputs_)
        if (QFileInfo(output.target).absoluteFilePath() == absolute)
            throw TamblorError(QStringLiteral("%1 is given for two outputs").arg(target));
    if (QFileInfo(target).isDir())
        cannotCreate(target);
    outputs_.push_back({target, std::move(writer)});
}

void OutputSet::writeAll() const
{
    TemporaryFiles temporary;
    std::vector<QString> paths;
    for (const Output &output : outputs_) {
        paths.push_back(temporary.createBeside(output.target));
        try {
            output.writer(paths.back());
        } catch (const TamblorError &e) {
            // The writer names the file it wrote: the temporary one means the target.
            throw TamblorError(QString(e.message()).replace(paths.back(), output.target));
        }
    }
    for (std::size_t n = 0; n < outputs_.size(); ++n)
        temporary.commit(n, outputs_[n].target);
}

} // namespace tamblor
