// tamblor-render: renders a seal document without a window.
#include "BatchCommand.h"
#include "RenderCommand.h"

#include "core/text/FontFallback.h"
#include "core/util/Error.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#ifdef __GLIBC__
#include <cstdint>
#include <malloc.h>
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
// Every build allocates, fills and frees images of a few megabytes. By default each
// one is a fresh mapping, and touching it costs a page fault every 4 KB (a third of
// a batch job's time). Taken from the heap and kept there when freed, one job's image
// memory is reused by the next; and the heap's first 32 MB are asked for on 2 MB
// pages where the system grants them on request (a fifth of a single render).
void keepImageMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kReserve = 32 * 1024 * 1024;
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    if (void *block = std::malloc(kReserve)) {
        const auto first = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t start = (first + kHugePage - 1) & ~(kHugePage - 1);
        const std::uintptr_t end = (first + kReserve) & ~(kHugePage - 1);
        if (end > start)
            ::madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
        std::free(block); // stays in the heap: far below the trim threshold
    }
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
    const tamblor::FontconfigPreload fontconfig; // meanwhile: Qt, the document, the pictures, the frame
    keepImageMemory();
    for (int i = 1; i < argc; ++i)
        g_verbose = g_verbose || std::string(argv[i]) == "--verbose";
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
        std::fputs(tamblor::renderUsage().toUtf8().constData(), stdout);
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
