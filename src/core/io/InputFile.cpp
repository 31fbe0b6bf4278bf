#include "core/io/InputFile.h"

#include "core/util/Error.h"

#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamblor {

void openRegularFile(QFile &file, const QString &path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (S_ISDIR(status.st_mode)) // as any reader says of a folder
            throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
        throw TamblorError(QStringLiteral("Not a regular file: %1").arg(path));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    }
}

QByteArray readAtMost(QFile &file, qint64 maxBytes, const QString &path)
{
    // A pipe gives what it has at each read: read until its end or the bound.
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = file.read(std::min<qint64>(maxBytes + 1 - bytes.size(), 1 << 20));
        if (file.error() != QFileDevice::NoError)
            throw TamblorError(QStringLiteral("Cannot read file %1").arg(path));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    return bytes;
}

} // namespace tamblor
