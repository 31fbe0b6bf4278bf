#include "LanguageScope.h"

#include "core/progress/Progress.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

TEST(ProgressText, PrefixesAndTruncation)
{
    EXPECT_EQ(progressText(ProgressStage::Frame, 2, 3), QStringLiteral("Создание рамки: 66%"));
    {
        const LanguageScope english(true);
        EXPECT_EQ(progressText(ProgressStage::Negative, 767, 767), QStringLiteral("Converting colors: 100%"));
    }
    EXPECT_EQ(progressText(ProgressStage::RingText, 0, 0), QStringLiteral("Наложение строк: 0%"));
}

// The sink gets one text a report, the one progressText gives for it, whatever
// was reported before (the same percentage again, another stage, the same
// percentage of another stage).
TEST(ProgressText, EveryReportReachesTheSinkWithItsOwnText)
{
    struct Report {
        ProgressStage stage;
        long long done, total;
    };
    const Report reports[] = {
        {ProgressStage::Frame, 0, 1440},        {ProgressStage::Frame, 1, 1440},
        {ProgressStage::Frame, 14, 1440},       {ProgressStage::Frame, 15, 1440},
        {ProgressStage::RingText, 15, 1440},    {ProgressStage::RingText, 15, 1440},
        {ProgressStage::Frame, 15, 1440},       {ProgressStage::CentreLines, 0, 0},
        {ProgressStage::CentreLines, 7, 0},     {ProgressStage::CentreLines, 7, 700},
        {ProgressStage::CentreLines, 700, 700},
    };
    QStringList texts, expected;
    const Progress progress([&](const QString &t) { texts << t; });
    for (const Report &r : reports) {
        progress.report(r.stage, r.done, r.total);
        expected << progressText(r.stage, r.done, r.total);
    }
    EXPECT_EQ(texts, expected);
}

} // namespace
