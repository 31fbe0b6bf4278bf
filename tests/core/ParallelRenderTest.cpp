// Seals built side by side on several threads, each from its own document, come
// out exactly as the same seals built one after another: the font and fallback
// look-ups a build makes are safe to share between threads. The threads stay
// alive until the serial builds are done, as the programs' render threads live
// as long as they render: a font face first loaded on a thread goes with it.

#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/progress/Progress.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <vector>

using namespace tamblor;

namespace {

// Star rows, fallback faces for Georgian and Kazakh letters, split rows.
const char *const kExamples[] = {"hexagon-stars", "georgian-round", "kazakh-round", "rectangle-split"};

QImage buildExample(const char *name)
{
    SealDocument doc = freshDocument();
    openJsonDocument(doc, QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/%1.json").arg(QLatin1String(name)));
    createSeal(doc, Progress());
    return doc.image.workImage;
}

} // namespace

TEST(ParallelRender, ThreadsGiveTheSerialPixels)
{
    constexpr int kRounds = 3;
    const std::size_t count = std::size(kExamples);
    std::vector<QImage> built(count * kRounds);
    std::latch builtAll(static_cast<std::ptrdiff_t>(built.size()));
    std::latch serialDone(1);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < built.size(); ++i)
        threads.emplace_back([&, i] {
            try {
                built[i] = buildExample(kExamples[i % count]);
            } catch (const TamblorError &) {
                // left null: the comparison below fails and names the example
            }
            builtAll.count_down();
            serialDone.wait();
        });
    builtAll.wait();

    std::vector<QImage> serial;
    for (const char *name : kExamples)
        serial.push_back(buildExample(name));
    serialDone.count_down();
    for (std::thread &thread : threads)
        thread.join();

    for (std::size_t i = 0; i < built.size(); ++i) {
        ASSERT_FALSE(serial[i % count].isNull()) << kExamples[i % count];
        EXPECT_TRUE(built[i] == serial[i % count]) << kExamples[i % count] << " built beside others, job " << i;
    }
}
