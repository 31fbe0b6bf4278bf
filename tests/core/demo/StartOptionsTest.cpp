/*
 * Checks how parseStartOptions reads the command line. Only an exact, case-sensitive "demo" or
 * "record" as the first argument starts playback or recording, and "--record" also starts
 * recording. A language is set by "--lang en" or "--lang=ru", and the first plain argument that is
 * not a language value is taken as the file. The language chooser is offered only when the command
 * line sets neither a language nor playback or recording.
 */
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
    // Playback always runs with english false, even when "--lang en" is given.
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
    // An unsupported language code is refused, and so is "--lang" given without a value.
    EXPECT_THROW(parseStartOptions({"--lang", "de"}), TamblorError);
    EXPECT_THROW(parseStartOptions({"--lang"}), TamblorError);
}

TEST(StartOptions, FileNamedOnTheCommandLine)
{
    struct Case {
        QStringList args;
        const char *file;
        bool play, record, chooser;
    };
    // "demo" or "--record" may be followed by a file. When two files are named, only the first is
    // kept.
    const Case cases[] = {
        {{"seal.json"}, "seal.json", false, false, true}, // the language is still the user's choice
        {{"--lang", "en", "seal.t73"}, "seal.t73", false, false, false},
        {{"seal.t73", "--lang=ru"}, "seal.t73", false, false, false},
        {{"--lang", "en"}, "", false, false, false}, // a language's value is not a file
        {{"demo"}, "", true, false, false},
        {{"record"}, "", false, true, false},
        {{"demo", "seal.bmp"}, "seal.bmp", true, false, false},
        {{"--record", "a.t73", "b.t73"}, "a.t73", false, true, false}, // the first one
    };
    for (const Case &c : cases) {
        const StartOptions o = parseStartOptions(c.args);
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(o.file, QString::fromLatin1(c.file)) << label;
        EXPECT_EQ(o.play, c.play) << label;
        EXPECT_EQ(o.record, c.record) << label;
        EXPECT_EQ(o.offerLanguageChooser(), c.chooser) << label;
    }
}

} // namespace
