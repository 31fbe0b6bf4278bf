// A demonstration script compiled into the records of a recording: each command
// becomes its records, and a bad line is refused naming the line.
#include "core/demo/DemoScript.h"
#include "core/util/Error.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

// The script mixes a whole-line comment, a comment after a command, a glide, a quoted text, a wait
// and a named click. Tracing the expected records: glide 30 40 2 from (10, 20) gives the equal
// steps (20, 30) and (30, 40). A bare click lands where the pointer already is. The type command
// writes one character record per character at (30, 40) into edit 7, and a '#' inside the quotes
// is typed rather than starting a comment. wait 2 repeats the current position twice.
TEST(DemoScriptCompile, CommandsBecomeRecords)
{
    const QString script = QStringLiteral("# a round seal\n"
                                          "move 10 20\n"
                                          "glide 30 40 2   # two ticks\n"
                                          "click\n"
                                          "type 7 \"Я #1\"\n"
                                          "wait 2\n"
                                          "click Button\n");
    // Maps a control name to its screen point. Returning nullopt makes a named click fail with "no
    // control".
    const DemoLocator locate = [](const QString &name) -> std::optional<QPoint> {
        if (name == QLatin1String("Button"))
            return QPoint(300, 310);
        return std::nullopt;
    };
    const std::vector<DemoRecord> records = compileDemoScript(script, locate);
    // A named click yields only the click record at the located point, with no move record before
    // it.
    const std::vector<DemoRecord> expected = {
        DemoRecord::move(10, 20),
        DemoRecord::move(20, 30),
        DemoRecord::move(30, 40),
        DemoRecord::click(30, 40),
        *DemoRecord::typed(30, 40, QChar(0x042F), 7),
        *DemoRecord::typed(30, 40, QLatin1Char(' '), 7),
        *DemoRecord::typed(30, 40, QLatin1Char('#'), 7),
        *DemoRecord::typed(30, 40, QLatin1Char('1'), 7),
        DemoRecord::move(30, 40),
        DemoRecord::move(30, 40),
        DemoRecord::click(300, 310),
    };
    EXPECT_EQ(records, expected);
}

TEST(DemoScriptCompile, BadLinesNameTheLine)
{
    struct Case {
        const char *script;
        const char *message;
    };
    // Each script is paired with the exact message it must raise. Line numbers count from 1, as
    // the first case's second line shows.
    const Case cases[] = {
        {"move 1 2\njump 3 4", "Line 2: unknown command \"jump\""},
        {"type 10 abc", "Line 1: \"10\" is not a watched edit (1..9)"},
        {"click Nowhere", "Line 1: no control \"Nowhere\""},
        {"move 1", "Line 1: \"1\" is not a position"},
        {"move 40000 0", "Line 1: \"40000 0\" is out of range"},
        {"wait -1", "Line 1: \"-1\" is not a count"},
        {"type 1 \x01", "Line 1: the character \"\x01\" cannot be recorded"},
    };
    // Finds no control at all, so any named click in these scripts is refused.
    const DemoLocator none = [](const QString &) { return std::optional<QPoint>(); };
    for (const Case &c : cases) {
        try {
            compileDemoScript(QString::fromUtf8(c.script), none);
            // This is reached only when compileDemoScript returned instead of throwing.
            ADD_FAILURE() << c.script;
        } catch (const TamblorError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

} // namespace
