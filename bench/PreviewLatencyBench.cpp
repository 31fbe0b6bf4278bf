// From a keystroke to the preview window showing the seal built after it, in
// the whole window on the offscreen platform: 200 keystrokes typed into the
// first row at a typing pace (a letter, then Backspace, in turn), for
// examples/round-company.json and for a seal with all 50 rows and 50 centre
// lines filled. Reported: the latency's median and 95th percentile, and the
// longest time the GUI thread was busy with one event (wall clock, and the
// thread's own CPU time, which leaves out other programs' turns), and in all, per keystroke;
// the same typing with the window closed shows what the pages cost alone.
#include "gui/MainWindow.h"
#include "gui/preview/LivePreview.h"
#include "gui/preview/PreviewWindow.h"
#include "gui/preview/ZoomView.h"
#include "BenchApp.h"
#include "BenchWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <functional>
#include <benchmark/benchmark.h>
#include <map>
#include <vector>

using namespace tamblor;

namespace {

constexpr int kKeystrokes = 200;
constexpr int kKeyGapMs = 125; // eight keys a second

// Times every event the GUI thread handles, outermost deliveries only, and
// notes when the preview's view has been painted.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class TimingApp : public QApplication {
public:
    using QApplication::QApplication;

    QElapsedTimer clock;
    QWidget *watchedView = nullptr;
    struct Busy {
        qint64 start, wall, cpu; // ns; cpu leaves out the time the thread was not running
    };
    std::vector<Busy> busy;
    std::vector<qint64> viewPainted;    // ends of the view's paints, ns
    std::pair<QString, qint64> slowest; // the longest event: its type and receiver, its length

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool outermost = depth_++ == 0;
        const bool paint = event->type() == QEvent::Paint && receiver == watchedView;
        const qint64 start = clock.nsecsElapsed();
        const qint64 cpuStart = threadCpuNs();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 end = clock.nsecsElapsed();
        --depth_;
        if (outermost) {
            busy.push_back({start, end - start, threadCpuNs() - cpuStart});
            if (end - start > slowest.second)
                slowest = {QStringLiteral("%1 to %2 at %3 ms")
                               .arg(int(event->type()))
                               .arg(QString::fromLatin1(receiver->metaObject()->className()))
                               .arg(start / 1000000),
                           end - start};
        }
        if (paint)
            viewPainted.push_back(end);
        return handled;
    }

private:
    int depth_ = 0;
};

TimingApp &app()
{
    TimingApp &instance = bench::app<TimingApp>();
    bench::keepWindowApart();
    return instance;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

// Runs the event loop, sleeping while there is nothing to do, until done() holds.
void runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    check.start(20);
    loop.exec();
}

void press(QWidget *target, int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

void typeAndMeasure(benchmark::State &state, bool fullSeal, bool withPreview = true)
{
    TimingApp &a = app();
    MainWindow window(nullptr, QStringLiteral(TAMBLOR_SOURCE_DIR "/data"));
    window.show();
    bench::holdBenchSeal(window, fullSeal);
    window.openPreview();
    PreviewWindow *preview = window.previewWindow();
    preview->setFollowingEdits(true);
    if (!withPreview)
        preview->close();
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    runUntil([&] { return !preview->live()->busy(); });

    a.clock.start();
    a.watchedView = preview->view();
    a.busy.clear();
    a.viewPainted.clear();
    a.slowest = {};
    std::map<quint64, qint64> startedAt, builtAt;
    QObject::connect(preview->live(), &LivePreview::buildStarted,
                     [&](quint64 g) { startedAt[g] = a.clock.nsecsElapsed(); });
    QObject::connect(preview->live(), &LivePreview::built,
                     [&](const QImage &, const QString &, quint64 g) { builtAt[g] = a.clock.nsecsElapsed(); });

    std::vector<qint64> keyAt;
    for (auto _ : state) {
        QTimer keys;
        keys.setInterval(kKeyGapMs);
        QObject::connect(&keys, &QTimer::timeout, [&] {
            keyAt.push_back(a.clock.nsecsElapsed());
            if (keyAt.size() % 2)
                press(edit, Qt::Key_A, QStringLiteral("Ж"));
            else
                press(edit, Qt::Key_Backspace, QString());
            if (keyAt.size() == kKeystrokes)
                keys.stop();
        });
        keys.start();
        runUntil([&] { return !keys.isActive() && !preview->live()->busy(); });
        runUntil([] { return true; }); // the last paint
    }

    // A keystroke is shown by the first paint after the result of a build started after it.
    std::vector<double> latencyMs;
    for (const qint64 key : keyAt) {
        const auto build = std::find_if(startedAt.begin(), startedAt.end(), [&](auto &s) { return s.second > key; });
        if (build == startedAt.end() || !builtAt.count(build->first))
            continue;
        const qint64 result = builtAt[build->first];
        const auto paint = std::lower_bound(a.viewPainted.begin(), a.viewPainted.end(), result);
        if (paint != a.viewPainted.end())
            latencyMs.push_back(static_cast<double>(*paint - key) / 1e6);
    }
    // GUI-thread busy time between one keystroke and the next: the longest single event and the sum.
    std::vector<double> longestMs, longestCpuMs, totalMs;
    for (std::size_t k = 0; k < keyAt.size(); ++k) {
        const qint64 from = keyAt[k];
        const qint64 to = k + 1 < keyAt.size() ? keyAt[k + 1] : a.clock.nsecsElapsed();
        double longest = 0, longestCpu = 0, total = 0;
        for (const TimingApp::Busy &b : a.busy)
            if (b.start >= from && b.start < to) {
                longest = std::max(longest, static_cast<double>(b.wall) / 1e6);
                longestCpu = std::max(longestCpu, static_cast<double>(b.cpu) / 1e6);
                total += static_cast<double>(b.wall) / 1e6;
            }
        longestMs.push_back(longest);
        longestCpuMs.push_back(longestCpu);
        totalMs.push_back(total);
    }
    state.counters["keys"] = static_cast<double>(keyAt.size());
    state.counters["builds"] = static_cast<double>(builtAt.size());
    state.counters["latency_median_ms"] = percentile(latencyMs, 0.5);
    state.counters["latency_p95_ms"] = percentile(latencyMs, 0.95);
    state.counters["gui_longest_event_max_ms"] = percentile(longestMs, 1.0);
    state.counters["gui_longest_event_p95_ms"] = percentile(longestMs, 0.95);
    state.counters["gui_longest_event_cpu_max_ms"] = percentile(longestCpuMs, 1.0);
    state.counters["gui_busy_per_key_median_ms"] = percentile(totalMs, 0.5);
    state.counters["gui_busy_per_key_max_ms"] = percentile(totalMs, 1.0);
    state.SetLabel(QStringLiteral("slowest event: type %1").arg(a.slowest.first).toStdString());
    a.watchedView = nullptr;
}

void BM_PreviewLatencyRoundCompany(benchmark::State &state)
{
    typeAndMeasure(state, false);
}
void BM_PreviewLatencyFullSeal(benchmark::State &state)
{
    typeAndMeasure(state, true);
}

// The same typing with the preview window closed: what the pages cost alone.
void BM_KeystrokesWithoutPreviewRoundCompany(benchmark::State &state)
{
    typeAndMeasure(state, false, false);
}

} // namespace

BENCHMARK(BM_PreviewLatencyRoundCompany)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewLatencyFullSeal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokesWithoutPreviewRoundCompany)->Iterations(1)->Unit(benchmark::kMillisecond);
