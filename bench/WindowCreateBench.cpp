// "Создать" pressed in the whole window, shown on the offscreen platform: the
// build with its progress in the status bar, then the working image shown, for
// examples/round-company.json and for a seal with all 50 rows and 50 centre
// lines filled. The status bar is what a build reports to in the window.
#include "gui/ControlNames.h"
#include "gui/MainWindow.h"
#include "BenchApp.h"
#include "BenchWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tamblor;

namespace {

void pressCreate(benchmark::State &state, bool fullSeal)
{
    bench::app<QApplication>();
    bench::keepWindowApart();
    MainWindow window(nullptr, QStringLiteral(TAMBLOR_SOURCE_DIR "/data"));
    window.show();
    bench::holdBenchSeal(window, fullSeal);
    auto *create = window.findChild<QAbstractButton *>(control::kCreateButton);
    if (create == nullptr) {
        state.SkipWithError("no Create button");
        return;
    }
    for (auto _ : state) {
        create->click();
        QApplication::processEvents();
    }
}

void BM_WindowCreateRoundCompany(benchmark::State &state)
{
    pressCreate(state, false);
}

void BM_WindowCreateFullRound(benchmark::State &state)
{
    pressCreate(state, true);
}

} // namespace

BENCHMARK(BM_WindowCreateRoundCompany)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowCreateFullRound)->Unit(benchmark::kMillisecond);
