#include "core/util/IsolatedRun.h"

#include "core/util/Error.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamblor {

namespace {

// The runner's own tags: the work finished, or failed with a message.
constexpr char kFinished = '\0';
constexpr char kFailed = '\1';

// A message is its tag, its length (4 bytes, the machine's order) and its bytes.
constexpr std::size_t kHeaderSize = 5;

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

[[noreturn]] void runChild(int fd, const std::function<void(ChildChannel &)> &work)
{
    serveAsChild(fd, work);
    // No destructor or exit handler of the caller's copy runs in the child.
    ::_exit(0);
}

// The child until it has been waited for: ended and reaped whatever happens.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // Waits for the child's end; returns its status as waitpid gives it.
    int wait()
    {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }
    void kill() const { ::kill(pid_, SIGKILL); }

private:
    pid_t pid_;
};

QString endReason(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("it was ended by signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
    return QStringLiteral("it ended with status %1 before finishing").arg(WEXITSTATUS(status));
}

// Reads the child's messages until it finishes, fails or falls silent.
class Reader {
public:
    Reader(int fd, const std::function<void(char, const QByteArray &)> &onMessage) : fd_(fd), onMessage_(onMessage) {}

    enum class End { Finished, Failed, Closed, Silent, Stopped };

    End run(const IsolatedLimits &limits)
    {
        // A caller that may stop the child is looked at this often while it works.
        constexpr int kStopCheckMs = 20;
        QElapsedTimer silence;
        silence.start();
        for (;;) {
            if (limits.stop && limits.stop->load())
                return End::Stopped;
            const auto left = static_cast<int>(std::max<qint64>(0, limits.silenceMs - silence.elapsed()));
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, limits.stop ? std::min(left, kStopCheckMs) : left);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                if (silence.elapsed() >= limits.silenceMs)
                    return End::Silent;
                continue;
            }
            silence.restart();
            char chunk[65536];
            const ssize_t got = ::read(fd_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return End::Closed;
            buffer_.append(chunk, got);
            if (const auto end = takeMessages())
                return *end;
        }
    }

    const QByteArray &failure() const { return failure_; }

private:
    std::optional<End> takeMessages()
    {
        qsizetype at = 0;
        std::optional<End> end;
        while (!end && buffer_.size() - at >= static_cast<qsizetype>(kHeaderSize)) {
            quint32 length = 0;
            std::memcpy(&length, buffer_.constData() + at + 1, sizeof length);
            if (buffer_.size() - at - static_cast<qsizetype>(kHeaderSize) < static_cast<qsizetype>(length))
                break;
            const char tag = buffer_.at(at);
            const QByteArray payload = buffer_.mid(at + static_cast<qsizetype>(kHeaderSize), length);
            at += static_cast<qsizetype>(kHeaderSize) + static_cast<qsizetype>(length);
            if (tag == kFinished) {
                end = End::Finished;
            } else if (tag == kFailed) {
                failure_ = payload;
                end = End::Failed;
            } else {
                onMessage_(tag, payload);
            }
        }
        buffer_.remove(0, at);
        return end;
    }

    int fd_;
    const std::function<void(char, const QByteArray &)> &onMessage_;
    QByteArray buffer_;
    QByteArray failure_;
};

// A pipe's two ends, closed when no longer needed.
struct Pipe {
    int read = -1, write = -1;
    Pipe()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw IsolatedFailure(
                QStringLiteral("no pipe to a child process: %1").arg(QString::fromLocal8Bit(::strerror(errno))));
        read = fds[0];
        write = fds[1];
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

} // namespace

bool ChildChannel::send(char tag, const char *data, std::size_t size)
{
    char header[kHeaderSize];
    header[0] = tag;
    const auto length = static_cast<quint32>(size);
    std::memcpy(header + 1, &length, sizeof length);
    return writeAll(fd_, header, sizeof header) && writeAll(fd_, data, size);
}

namespace {

// Takes the child's messages until it ends and says how it ended, as runIsolated does.
void awaitChild(pid_t pid, Pipe &pipe, const std::function<void(char, const QByteArray &)> &onMessage,
                const IsolatedLimits &limits)
{
    Child child(pid);
    pipe.closeWrite();
    Reader reader(pipe.read, onMessage);
    const Reader::End end = reader.run(limits);
    if (end == Reader::End::Silent || end == Reader::End::Stopped) {
        child.kill();
        child.wait();
        if (end == Reader::End::Stopped)
            throw IsolatedFailure(QStringLiteral("it was stopped"));
        throw IsolatedFailure(QStringLiteral("it gave no answer for %1 s").arg(limits.silenceMs / 1000.0));
    }
    const int status = child.wait();
    if (end == Reader::End::Failed)
        throw TamblorError(QString::fromUtf8(reader.failure()));
    if (end == Reader::End::Closed)
        throw IsolatedFailure(endReason(status));
}

// posix_spawn's settings, released whatever happens.
struct SpawnSettings {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSettings()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSettings()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings &) = delete;
    SpawnSettings &operator=(const SpawnSettings &) = delete;
};

} // namespace

int serveAsChild(int fd, const std::function<void(ChildChannel &)> &work)
{
    ChildChannel channel(fd);
    try {
        work(channel);
        channel.send(kFinished, nullptr, 0);
    } catch (const TamblorError &e) {
        channel.send(kFailed, e.message().toUtf8());
    } catch (const std::exception &e) {
        channel.send(kFailed, QByteArray(e.what()));
    } catch (...) {
        channel.send(kFailed, QByteArrayLiteral("unknown failure"));
    }
    return 0;
}

int takeAnswerChannel()
{
    const int answer = ::dup(STDOUT_FILENO);
    if (answer < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return -1;
    ::signal(SIGPIPE, SIG_IGN);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return answer;
}

void runIsolated(const std::function<void(ChildChannel &)> &work,
                 const std::function<void(char, const QByteArray &)> &onMessage, const IsolatedLimits &limits)
{
    Pipe pipe;
    const pid_t pid = ::fork();
    if (pid < 0)
        throw IsolatedFailure(QStringLiteral("no child process: %1").arg(QString::fromLocal8Bit(::strerror(errno))));
    if (pid == 0) {
        // A caller that stops reading ends the child through a failed write, not SIGPIPE's default.
        ::signal(SIGPIPE, SIG_IGN);
        // The caller's handlers are not the child's: a crash ends it quietly (the caller
        // reports it), and an interrupt must not clean up the caller's files.
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGINT, SIGTERM, SIGHUP})
            ::signal(signal, SIG_DFL);
        ::close(pipe.read);
        runChild(pipe.write, work);
    }
    awaitChild(pid, pipe, onMessage, limits);
}

void runIsolatedProgram(const QString &program, const QStringList &arguments,
                        const std::function<void(char, const QByteArray &)> &onMessage, const IsolatedLimits &limits)
{
    Pipe pipe;
    SpawnSettings settings;
    // The program's standard output is the pipe, its input nothing; every other
    // descriptor of the caller is closed on exec (all are opened close-on-exec).
    posix_spawn_file_actions_adddup2(&settings.actions, pipe.write, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&settings.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // No signal blocked or ignored by the calling thread is passed on.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&settings.attributes, &none);
    posix_spawnattr_setsigdefault(&settings.attributes, &all);
    posix_spawnattr_setflags(&settings.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const QByteArray file = program.toUtf8();
    std::vector<QByteArray> texts{file};
    for (const QString &argument : arguments)
        texts.push_back(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int error =
        ::posix_spawn(&pid, file.constData(), &settings.actions, &settings.attributes, argv.data(), environ);
    if (error != 0)
        throw TamblorError(
            QStringLiteral("Cannot start %1: %2").arg(program, QString::fromLocal8Bit(::strerror(error))));
    awaitChild(pid, pipe, onMessage, limits);
}

} // namespace tamblor
