// tamblor-render: renders a seal document without a window.
#include "cli/BatchCommand.h"
#include "cli/RenderCommand.h"

#include "core/text/FontFallback.h"
#include "core/util/Error.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#ifdef __GLIBC__
#include <cstdint>
#include <malloc.h>
#include <unistd.h>
#include <sys/mman.h>
#endif

namespace {
// Qt's own warnings (font and platform notes) would clutter standard error, which
// carries one clear line per failure; show them only with --verbose.
bool g_verbose = false;
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (g_verbose || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}
// Holds the stretch of heap below the first 2 MB boundary; never touched nor freed.
// Volatile, or the compiler drops an allocation nothing reads.
void *volatile g_heapSetAside = nullptr;

// Every build allocates, fills and frees images of a few megabytes. By default each
// one is a fresh mapping, and touching it costs a page fault every 4 KB (a third of
// a batch job's time). Taken from the heap and kept there when freed, one job's image
// memory is reused by the next; and the heap's first 32 MB are asked for on 2 MB
// pages where the system grants them on request (a fifth of a single render). A
// single render's threads share that one heap, so the font configuration read on its
// own thread takes its memory from those pages too; a batch's workers keep a heap
// each, as they would contend for one.
void keepImageMemory(bool oneHeap)
{
#ifdef __GLIBC__
    if (oneHeap)
        mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kReserve = 32 * 1024 * 1024;
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    constexpr std::uintptr_t kLeastGap = 4096;
    const auto hugePageAbove = [](void *p) {
        return (reinterpret_cast<std::uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
    };
    void *block = std::malloc(kReserve);
    if (block == nullptr)
        return;
    // The heap's free end lies anywhere within a 2 MB page, and what is allocated
    // below the next 2 MB boundary would still come in 4 KB pages (up to 512 faults
    // of some 10 us each). That stretch is set aside, so allocations start there.
    const std::uintptr_t gap = hugePageAbove(block) - reinterpret_cast<std::uintptr_t>(block);
    if (gap >= kLeastGap) {
        std::free(block);
        g_heapSetAside = std::malloc(gap - 64); // 64 bytes: its header and the next one's
        block = std::malloc(kReserve);
        if (block == nullptr)
            return;
    }
    const std::uintptr_t start = hugePageAbove(block);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + kReserve) & ~(kHugePage - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
    std::free(block); // stays in the heap: far below the trim threshold
#endif
#endif
}

// Leaves once the work is done: every output is written and closed by then, and
// taking down the font database and the platform would only cost time (about a
// tenth of a whole render).
[[noreturn]] void leave(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
} // namespace

int main(int argc, char **argv)
{
    bool batchRun = false;
    for (int i = 1; i < argc; ++i) {
        g_verbose = g_verbose || std::string(argv[i]) == "--verbose";
        batchRun = batchRun || std::string(argv[i]) == "--batch";
    }
    keepImageMemory(!batchRun);                  // before any other thread allocates
    const tamblor::FontconfigPreload fontconfig; // meanwhile: Qt, the document, the pictures, the frame
    qInstallMessageHandler(quietMessages);
    // Never needs a display: text is drawn into images only.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    if (args.contains(QStringLiteral("--version"))) {
        std::fputs("tamblor-render " TAMBLOR_VERSION "\n", stdout);
        return 0;
    }
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        // One write of the whole text: a reader that stops at the first line it
        // wants (grep -q) then cannot meet a later write with a closed pipe.
        const QByteArray usage = tamblor::renderUsage().toUtf8();
        std::fflush(stdout);
        for (qsizetype done = 0; done < usage.size();) {
            const ssize_t n =
                ::write(STDOUT_FILENO, usage.constData() + done, static_cast<std::size_t>(usage.size() - done));
            if (n <= 0)
                return 1;
            done += n;
        }
        return 0;
    }
    tamblor::RenderOptions options;
    tamblor::BatchOptions batch;
    try {
        if (tamblor::isBatchCommand(args))
            batch = tamblor::parseBatchArguments(args);
        else
            options = tamblor::parseRenderArguments(args);
    } catch (const tamblor::TamblorError &e) {
        // A usage error: the error and where to read about the options.
        std::fprintf(stderr, "tamblor-render: %s\nTry 'tamblor-render --help' for more information.\n",
                     e.oneLine().toUtf8().constData());
        return 2;
    }
    leave(batch.list.isEmpty() ? tamblor::runRender(options) : tamblor::runBatch(batch));
}
