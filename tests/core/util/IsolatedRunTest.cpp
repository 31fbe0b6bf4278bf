// Work run in a child process: what it sends arrives, its errors come back as
// errors, and a child that crashes, exits early or falls silent is reported
// without harm to the caller.

#include "core/util/Error.h"
#include "core/util/IsolatedRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace tamblor {
namespace {

struct Received {
    QByteArray payloads;
    void operator()(char tag, const QByteArray &payload) { payloads += tag + payload + ';'; }
};

TEST(IsolatedRun, MessagesArriveInOrderAndTheWorkFinishes)
{
    Received received;
    runIsolated(
        [](ChildChannel &channel) {
            channel.send('a', QByteArray("one"));
            channel.send('b', QByteArray(200000, 'x')); // more than a pipe holds at once
            channel.send('c', QByteArray());
        },
        std::ref(received));
    EXPECT_EQ(received.payloads, "aone;b" + QByteArray(200000, 'x') + ";c;");
}

TEST(IsolatedRun, AnErrorOfTheWorkIsThrownWithItsMessage)
{
    try {
        runIsolated([](ChildChannel &) { throw TamblorError(QStringLiteral("No page 7 in a.pdf")); },
                    [](char, const QByteArray &) {});
        FAIL() << "no error";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("No page 7 in a.pdf"));
    }
}

// Each way a child can end without finishing, and the reason given for it.
TEST(IsolatedRun, AChildThatEndsBadlyIsReported)
{
    struct Case {
        const char *name;
        std::function<void(ChildChannel &)> work;
        const char *reason;
    };
    const Case cases[] = {
        {"killed", [](ChildChannel &) { ::raise(SIGKILL); }, "ended by signal 9"},
        {"exits early", [](ChildChannel &) { ::_exit(3); }, "ended with status 3"},
        {"silent", [](ChildChannel &) { ::pause(); }, "no answer for 0.3 s"},
        {"silent after a message",
         [](ChildChannel &channel) {
             channel.send('a', QByteArray("x"));
             ::pause();
         },
         "no answer for 0.3 s"},
    };
    for (const Case &c : cases) {
        try {
            runIsolated(
                c.work, [](char, const QByteArray &) {}, IsolatedLimits{300});
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const IsolatedFailure &failure) {
            EXPECT_TRUE(failure.reason().contains(QLatin1String(c.reason))) << c.name << ": " << failure.what();
        }
    }
}

TEST(IsolatedRun, WhatTheCallerThrowsEndsTheChild)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(runIsolated(
                     [](ChildChannel &channel) {
                         for (;;)
                             channel.send('a', QByteArray("more"));
                     },
                     [](char, const QByteArray &) { throw TamblorError(QStringLiteral("stopped")); }),
                 TamblorError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// A caller that no longer wants the answer ends a busy child long before its silence limit.
TEST(IsolatedRun, AStoppedChildEndsAtOnce)
{
    std::atomic<bool> stop = false;
    const auto start = std::chrono::steady_clock::now();
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
    });
    try {
        runIsolated(
            [](ChildChannel &channel) {
                channel.send('a', QByteArray("started"));
                ::pause();
            },
            [](char, const QByteArray &) {}, IsolatedLimits{60000, &stop});
        ADD_FAILURE() << "no failure";
    } catch (const IsolatedFailure &failure) {
        EXPECT_EQ(failure.reason(), QStringLiteral("it was stopped"));
    }
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// The same runner with the work in another program (here the shell, writing the
// messages itself): its answer arrives, its failure message comes back, and each
// bad end is reported as a forked child's is.
TEST(IsolatedRunProgram, AnswersFailuresAndBadEndsOfAProgram)
{
    struct Case {
        const char *name;
        const char *script;
        const char *payloads; // what arrived, when the program finished
        const char *error;    // the TamblorError's message, or the failure's reason
    };
    const Case cases[] = {
        {"answers", R"(printf 'a\003\000\000\000one\000\000\000\000\000')", "aone;", nullptr},
        {"fails", R"(printf '\001\003\000\000\000bad')", nullptr, "bad"},
        {"killed", "kill -SEGV $$", nullptr, "ended by signal 11"},
        {"exits early", "exit 3", nullptr, "ended with status 3"},
        {"silent", "exec sleep 30", nullptr, "no answer for 0.3 s"},
        {"reads no input", R"(cat; printf '\000\000\000\000\000')", "", nullptr},
    };
    for (const Case &c : cases) {
        Received received;
        try {
            runIsolatedProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(c.script)},
                               std::ref(received), IsolatedLimits{300});
            ASSERT_TRUE(c.payloads) << c.name << ": no failure";
            EXPECT_EQ(received.payloads, QByteArray(c.payloads)) << c.name;
        } catch (const IsolatedFailure &failure) {
            EXPECT_TRUE(c.error && failure.reason().contains(QLatin1String(c.error)))
                << c.name << ": " << failure.what();
        } catch (const TamblorError &e) {
            EXPECT_TRUE(c.error && e.message() == QLatin1String(c.error)) << c.name << ": " << e.what();
        }
    }
}

TEST(IsolatedRunProgram, AProgramThatCannotStartIsToldByName)
{
    try {
        runIsolatedProgram(QStringLiteral("/nonexistent/viewer"), {}, [](char, const QByteArray &) {});
        FAIL() << "no error";
    } catch (const TamblorError &e) {
        EXPECT_TRUE(e.message().startsWith(QLatin1String("Cannot start /nonexistent/viewer: "))) << e.what();
    }
}

} // namespace
} // namespace tamblor
