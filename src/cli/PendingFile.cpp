#include "PendingFile.h"

#include "core/util/Error.h"

#include <QFileInfo>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

[[noreturn]] void cannotCreate(const QString &target, const QString &reason = {})
{
    if (reason.isEmpty())
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(target));
    throw TamblorError(QStringLiteral("Cannot create file %1: %2").arg(target, reason));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The hidden named files in use, for the signal handler to remove: fixed slots, so
// that the handler reads them without taking a lock or allocating.
constexpr std::size_t kSlots = 512;
constexpr std::size_t kSlotSize = 4096;
std::array<std::array<char, kSlotSize>, kSlots> namedFiles{};
std::array<std::atomic<bool>, kSlots> slotUsed{};
std::once_flag handlersInstalled;

extern "C" void removeNamedFilesAndDie(int signal)
{
    for (std::size_t n = 0; n < kSlots; ++n)
        if (slotUsed[n].load())
            ::unlink(namedFiles[n].data());
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void installHandlers()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        if (action.sa_handler != SIG_DFL)
            continue; // the program handles it itself (or ignores it)
        action.sa_handler = removeNamedFilesAndDie;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(signal, &action, nullptr);
    }
}

// Keeps path for the handler; returns its slot, or kSlots when every slot is taken.
std::size_t rememberNamed(const QByteArray &path)
{
    std::call_once(handlersInstalled, installHandlers);
    if (path.size() >= static_cast<qsizetype>(kSlotSize))
        return kSlots;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    for (std::size_t n = 0; n < kSlots; ++n) {
        if (!slotUsed[n].load()) {
            std::memcpy(namedFiles[n].data(), path.constData(), static_cast<std::size_t>(path.size()) + 1);
            slotUsed[n].store(true);
            return n;
        }
    }
    return kSlots;
}

void forgetNamed(const QByteArray &path)
{
    for (std::size_t n = 0; n < kSlots; ++n)
        if (slotUsed[n].load() && path == namedFiles[n].data())
            slotUsed[n].store(false);
}

// A short hidden name in folder, not used yet: the target's own name may already
// be as long as the file system allows.
QByteArray hiddenName(const QByteArray &folder)
{
    return folder + "/.tamblor-XXXXXX";
}

bool unnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

PendingFile::PendingFile(const QString &target) : target_(target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    fd_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ < 0 && unnamedFilesUnsupported(errno)) {
        QByteArray name = hiddenName(folder);
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0) {
            namedPath_ = name;
            rememberNamed(namedPath_);
        }
    }
    if (fd_ < 0)
        cannotCreate(target);
    if (!file_.open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        cannotCreate(target, file_.errorString());
}

PendingFile::~PendingFile()
{
    file_.close();
    if (fd_ >= 0)
        ::close(fd_);
    if (!namedPath_.isEmpty()) {
        ::unlink(namedPath_.constData());
        forgetNamed(namedPath_);
    }
}

void PendingFile::finish()
{
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        cannotCreate(target_, file_.errorString());
}

void PendingFile::commit()
{
    const QByteArray target = QFile::encodeName(target_);
    struct stat existing {};
    const mode_t mode = ::stat(target.constData(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~kUmask);
    ::fchmod(fd_, mode);
    if (namedPath_.isEmpty()) {
        commitUnnamed(target);
    } else {
        if (std::rename(namedPath_.constData(), target.constData()) != 0)
            cannotCreate(target_, systemReason(errno));
        forgetNamed(namedPath_);
        namedPath_.clear();
    }
}

// Links the unnamed file in: straight under target's name when there is no such
// file yet, else under a hidden name renamed over it at once.
void PendingFile::commitUnnamed(const QByteArray &target)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
        return;
    if (errno != EEXIST)
        cannotCreate(target_, systemReason(errno));
    const QByteArray folder = QFile::encodeName(QFileInfo(target_).absolutePath());
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = hiddenName(folder);
        // A fresh name: made by mkostemp, then taken away again for the link.
        const int probe = ::mkostemp(name.data(), O_CLOEXEC);
        if (probe < 0)
            cannotCreate(target_, systemReason(errno));
        ::close(probe);
        ::unlink(name.constData());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            cannotCreate(target_, systemReason(errno));
        }
        if (std::rename(name.constData(), target.constData()) != 0) {
            const int error = errno;
            ::unlink(name.constData());
            cannotCreate(target_, systemReason(error));
        }
        return;
    }
    cannotCreate(target_);
}

} // namespace tamblor
