#include "core/demo/StartOptions.h"
#include "core/util/Error.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

TEST(StartOptions, CommandLineDecidesPlaybackRecordingAndLanguage)
{
    struct Case {
        QStringList args;
        bool play, record;
        std::optional<bool> english;
        bool chooser;
    };
    const Case cases[] = {
        {{}, false, false, std::nullopt, true},
        {{"demo"}, true, false, false, false},
        {{"Demo"}, false, false, std::nullopt, true},      // case-sensitive
        {{"x", "demo"}, false, false, std::nullopt, true}, // only the first argument
        {{"record"}, false, true, std::nullopt, false},
        {{"--lang", "en", "--record"}, false, true, true, false},
        {{"--lang=ru"}, false, false, false, false},
        {{"demo", "--lang", "en"}, true, false, false, false}, // recorded on the Russian window
    };
    for (const Case &c : cases) {
        const StartOptions o = parseStartOptions(c.args);
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(o.play, c.play) << label;
        EXPECT_EQ(o.record, c.record) << label;
        EXPECT_EQ(o.english, c.english) << label;
        EXPECT_EQ(o.offerLanguageChooser(), c.chooser) << label;
    }
}

TEST(StartOptions, UnknownLanguageIsRefused)
{
    EXPECT_THROW(parseStartOptions({"--lang", "de"}), TamblorError);
    EXPECT_THROW(parseStartOptions({"--lang"}), TamblorError);
}

} // namespace
