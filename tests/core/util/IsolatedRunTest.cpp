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

} // namespace
} // namespace tamblor
