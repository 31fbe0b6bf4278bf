#pragma once
// Work that may bring its process down, run in a child process of its own: a
// library reading an untrusted file can crash, overflow its stack or loop
// forever, and the window or the batch that asked must survive it. The child is a
// fork of the caller, so the work sees everything the caller has; it answers
// through messages on a pipe, and the caller ends it when it falls silent too long.
//
// The child may be forked from any thread of a program with many: the work must
// not wait for anything another thread holds (no thread pool, no event loop, no
// library loaded for the first time). Plain computing, files and malloc are safe.
// Work that needs more (fonts, a library's own threads) runs in a program of its
// own instead (runIsolatedProgram): started afresh, it holds no lock of the caller's.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace tamblor {

// The child's side of the pipe.
class ChildChannel {
public:
    explicit ChildChannel(int fd) : fd_(fd) {}
    // Sends one message to the caller. Returns false when the caller is gone.
    bool send(char tag, const char *data, std::size_t size);
    bool send(char tag, const QByteArray &payload) { return send(tag, payload.constData(), payload.size()); }

private:
    int fd_;
};

struct IsolatedLimits {
    int silenceMs = 30000; // the child is ended after this long without a message
    // When set and it turns true, the child is ended at once (within a few ms): the
    // caller no longer wants the answer.
    const std::atomic<bool> *stop = nullptr;
};

// Why the child ended without finishing its work, in a few words: "it was ended by
// signal 11 (Segmentation fault)", "it gave no answer for 30 s".
class IsolatedFailure : public std::exception {
public:
    explicit IsolatedFailure(QString reason) : reason_(std::move(reason)), what_(reason_.toStdString()) {}
    const QString &reason() const { return reason_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    QString reason_;
    std::string what_;
};

// Runs work in a forked child, giving each message it sends (tags other than the
// two the runner keeps, '\0' and '\1') to onMessage in the caller as it arrives.
// A TamblorError thrown by work is thrown again here with its message; whatever
// onMessage throws ends the child and is thrown on. Throws IsolatedFailure when the
// child dies, exits without finishing, stays silent for limits.silenceMs or is
// stopped ("it was stopped").
void runIsolated(const std::function<void(ChildChannel &)> &work,
                 const std::function<void(char tag, const QByteArray &payload)> &onMessage,
                 const IsolatedLimits &limits = {});

} // namespace tamblor

namespace tamblor {

// The same with the work in another program, started with arguments: it answers
// with the messages that serveAsChild(STDOUT_FILENO, ...) writes on its standard
// output, and fails, dies or falls silent as runIsolated's child does. Throws
// TamblorError("Cannot start PROGRAM: REASON") when it cannot be started.
void runIsolatedProgram(const QString &program, const QStringList &arguments,
                        const std::function<void(char tag, const QByteArray &payload)> &onMessage,
                        const IsolatedLimits &limits = {});

// The child's side: runs work with a channel on fd, then tells the caller it
// finished, or failed with the message of what work threw. Returns the exit status.
int serveAsChild(int fd, const std::function<void(ChildChannel &)> &work);

// The start of a program that runIsolatedProgram runs: gives the descriptor its
// answer goes to (for serveAsChild), or -1. Standard output then goes to standard
// error, so that a note a library prints can never break into the answer; Qt's
// messages are dropped (a library's notes on a damaged document are not the
// answer); a caller that stops reading ends the program through a failed write.
int takeAnswerChannel();

} // namespace tamblor
