#pragma once
// One output of a run while it is being written: a file without a name in the
// target's folder (Linux's O_TMPFILE), given its name only when the whole run has
// succeeded. A process interrupted in any way, even by SIGKILL, leaves nothing
// behind. Where the file system has no unnamed files, a hidden named one is used
// and removed again on SIGINT, SIGTERM, SIGHUP and at any failure.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tamblor {

class PendingFile {
public:
    // Opens the file for target; throws TamblorError("Cannot create file TARGET").
    explicit PendingFile(const QString &target);
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    QIODevice &device() { return file_; }

    // Flushes what was written; throws TamblorError("Cannot create file TARGET:
    // REASON") when any write failed (a full disk).
    void finish();

    // Puts the file in place under target's name, replacing a file of that name,
    // with the permissions of the file it replaces or those a new file gets.
    void commit();

private:
    void commitUnnamed(const QByteArray &target);

    QString target_;
    int fd_ = -1;
    QByteArray namedPath_; // the hidden file's name when the file system has no unnamed files
    QFile file_;
};

} // namespace tamblor
