// Seals built side by side on several threads, each from its own document, come
// out exactly as the same seals built one after another: the font and fallback
// look-ups a build makes are safe to share between threads.

#include "core/document/SealDocument.h"
#include "core/io/JsonDocument.h"
#include "core/progress/Progress.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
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
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < built.size(); ++i)
        threads.emplace_back([&built, i, count] { built[i] = buildExample(kExamples[i % count]); });
    for (std::thread &thread : threads)
        thread.join();

    for (std::size_t i = 0; i < count; ++i) {
        const QImage serial = buildExample(kExamples[i]);
        ASSERT_FALSE(serial.isNull()) << kExamples[i];
        for (int round = 0; round < kRounds; ++round)
            EXPECT_TRUE(built[i + count * static_cast<std::size_t>(round)] == serial)
                << kExamples[i] << " built beside others, round " << round;
    }
}
