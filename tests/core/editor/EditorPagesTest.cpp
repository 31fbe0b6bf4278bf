/*
 * Tests the editor pages, which show a window of three design rows (or centre lines) in slots. It
 * covers paging, storing slot texts back into the 1-based design records when the page changes,
 * and turning box texts into tenths and millimetres with a comma as decimal separator. It also
 * covers straight and angle quotes in loaded texts, the 255-character text limit, and how a bad
 * box stops a store.
 */
#include "core/editor/EditorPages.h"
#include "core/document/DesignMeasures.h"
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

struct EditorPages : ::testing::Test {
    SealDocument doc = freshDocument();
    // The separator is global. Setting it to a comma before each test lets the "0,2"-style texts
    // parse.
    void SetUp() override { setDecimalSeparator(QLatin1Char(',')); }
};

TEST_F(EditorPages, StartShowsDefaultsOfRowsOneToThree)
{
    // Slots 0..2 show rows 1..3. The defaults also reach rows outside the window, such as row 50
    // below.
    EXPECT_EQ(doc.editor.rowSlots[0].topIndentText, QStringLiteral("0,2"));
    EXPECT_EQ(doc.editor.rowSlots[0].topIndentTenths, 2);
    EXPECT_EQ(doc.editor.rowSlots[1].topIndentText, QStringLiteral("0"));
    EXPECT_EQ(doc.editor.rowSlots[2].bottomIndentText, QStringLiteral("0,1"));
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("19,1"));
    EXPECT_EQ(doc.design.settings.letterGapText, QStringLiteral("0,1"));
    EXPECT_EQ(doc.design.settings.outlineText, QStringLiteral("0,2"));
    EXPECT_DOUBLE_EQ(doc.design.lines[1].topIndent, 0.2);
    EXPECT_DOUBLE_EQ(doc.design.lines[2].topIndent, 0.0);
    EXPECT_DOUBLE_EQ(doc.design.lines[50].bottomIndent, 0.1);
}

// Page 0 shows texts, page 1 the row parameters and page 3 the print form. Nine steps take the
// texts page from row 1 to 10, and 29 steps take the parameters page to 30. Switching between
// pages 0 and 1 stores nothing, while leaving to page 3 stores both windows. lineRow ends up at
// the parameters row, 30.
TEST_F(EditorPages, SwitchingBetweenLinePagesWritesNothingThenLeavingStoresEach)
{
    // "Строки" at rows 10..12, "Параметры строк" at rows 30..32.
    for (int i = 0; i < 9; ++i)
        pageLines(doc, +1);
    beforePageChange(doc, 1);
    for (int i = 0; i < 29; ++i)
        pageParams(doc, +1);
    EXPECT_EQ(doc.editor.linesPageRow, 10);
    EXPECT_EQ(doc.editor.paramsPageRow, 30);
    doc.editor.rowSlots[0].text[0] = QStringLiteral("tenth"); // shown on "Строки"
    doc.editor.rowSlots[0].angleText = QStringLiteral("-30"); // shown on "Параметры строк"
    beforePageChange(doc, 0);
    beforePageChange(doc, 1);
    EXPECT_TRUE(doc.design.lines[10].text[0].isEmpty());
    beforePageChange(doc, 3); // "Форма печати"
    EXPECT_EQ(doc.design.lines[10].text[0], QStringLiteral("tenth"));
    EXPECT_EQ(doc.design.lines[30].angle, -30);
    EXPECT_EQ(doc.editor.lineRow, 30);
}

TEST_F(EditorPages, PagingClampsAtBothEnds)
{
    pageLines(doc, -1);
    EXPECT_EQ(doc.editor.lineRow, 1);
    EXPECT_EQ(doc.editor.linesPageRow, 1);
    for (int i = 0; i < 60; ++i)
        pageCentre(doc, +1);
    EXPECT_EQ(doc.editor.centreRow, 48);
    doc.editor.centreSlots[2].text = QStringLiteral("fifty");
    beforePageChange(doc, 4);
    EXPECT_EQ(doc.design.centreLines[50].text, QStringLiteral("fifty"));
}

// Fields are stored one after another. The empty underline box in slot 0 throws only after
// starPosition 2 (stored as star 1) and the inverse flag have been stored. A bad angle then makes
// pageParams throw before the window moves.
TEST_F(EditorPages, BadBoxStopsStoreAfterEarlierFields)
{
    doc.editor.rowSlots[0].starPosition = 2;
    doc.editor.rowSlots[1].inverse = true;
    doc.editor.rowSlots[0].underlineText = QString();
    try {
        storeParamsPage(doc);
        FAIL() << "expected a conversion error";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid floating point value"));
    }
    EXPECT_EQ(doc.design.lines[1].star, 1);
    EXPECT_TRUE(doc.design.lines[2].inverse);
    doc.editor.rowSlots[0].underlineText = QStringLiteral("0");
    doc.editor.rowSlots[2].angleText = QStringLiteral("x");
    EXPECT_THROW(pageParams(doc, +1), TamblorError);
    EXPECT_EQ(doc.editor.lineRow, 1); // the window did not move
}

TEST_F(EditorPages, TenthsBoxesAndCentreIndent)
{
    // "0,25" is 2.5 tenths, which rounds half to even to 2. The centre indent is taken from those
    // tenths (0.2), whereas the top indent is taken from its box text (0.25).
    int counter = 0;
    tenthsFromText(QStringLiteral("0,25"), counter, 0, 1000);
    EXPECT_EQ(counter, 2); // Round(2.5) to even
    doc.editor.centreSlots[0].indentText = QStringLiteral("0,25");
    tenthsFromText(doc.editor.centreSlots[0].indentText, doc.editor.centreSlots[0].indentTenths, 0, 1000);
    doc.editor.rowSlots[0].topIndentText = QStringLiteral("0,25");
    storeAllPages(doc);
    EXPECT_DOUBLE_EQ(doc.design.centreLines[1].indent, 0.2);
    EXPECT_DOUBLE_EQ(doc.design.lines[1].topIndent, 0.25);
}

// Paging loads texts into the boxes, and a changed box converts the quotes of
// all nine; the records of rows not shown keep their quotes.
TEST_F(EditorPages, PagingConvertsQuotesOfLoadedTexts)
{
    // With angle quotes on, loading rows 2..4 converts the shown text, but the record keeps
    // straight quotes until paging away stores it. Row 6 was never shown and keeps its quotes. The
    // centre line shown in slot 2 after two steps behaves the same way.
    doc.design.lines[4].text[1] = QStringLiteral("\"низ\"");
    doc.design.lines[6].text[0] = QStringLiteral("\"шестая\"");
    doc.design.centreLines[5].text = QStringLiteral("\"центр\"");
    doc.design.settings.angleQuotes = true;
    pageLines(doc, +1); // rows 2-4
    EXPECT_EQ(doc.editor.rowSlots[2].text[1], QStringLiteral("«низ»"));
    EXPECT_EQ(doc.design.lines[4].text[1], QStringLiteral("\"низ\"")); // until stored again
    EXPECT_EQ(doc.design.lines[6].text[0], QStringLiteral("\"шестая\""));
    pageLines(doc, -1);
    EXPECT_EQ(doc.design.lines[4].text[1], QStringLiteral("«низ»"));
    pageCentre(doc, +1);
    pageCentre(doc, +1); // centre lines 3-5
    EXPECT_EQ(doc.editor.centreSlots[2].text, QStringLiteral("«центр»"));
    EXPECT_EQ(doc.design.centreLines[5].text, QStringLiteral("\"центр\""));
}

// A record text longer than the boxes take reaches them cut to 255 characters;
// the JSON input refuses such a text outright.
TEST_F(EditorPages, LongTextsKeptWithinTheLimit)
{
    // Loading cuts a 300-character text to kMaxLineText. A straight quote past the 255th character
    // is still straight after applyQuoteStyle.
    const QString longText(300, QLatin1Char('a'));
    doc.design.lines[1].text[0] = longText;
    doc.design.centreLines[2].text = longText;
    loadLinesPage(doc);
    loadCentrePage(doc);
    EXPECT_EQ(doc.editor.rowSlots[0].text[0].size(), kMaxLineText);
    EXPECT_EQ(doc.editor.centreSlots[1].text.size(), kMaxLineText);
    EXPECT_EQ(applyQuoteStyle(QString(255, QLatin1Char('x')) + QStringLiteral("\""), true).back(), QLatin1Char('"'));

    const struct {
        const char *json;
        const char *path;
    } tooLong[] = {{R"({"lines":[{"text":["%1",""]}]})", "lines[0].text[0]"},
                   {R"({"centreLines":[null,{"text":"%1"}]})", "centreLines[1].text"}};
    // The JSON input refuses the long text outright. The error names the field "text" and the path
    // of the offending entry, while exactly 255 characters are accepted.
    for (const auto &c : tooLong) {
        SealDocument fresh = freshDocument();
        try {
            applyJson(fresh, parseJsonText(QString::fromLatin1(c.json).arg(longText).toUtf8()));
            ADD_FAILURE() << "a 300-character text was taken: " << c.json;
        } catch (const TamblorError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("a text of 300 characters is longer than 255"));
            EXPECT_EQ(e.field(), QStringLiteral("text"));
            EXPECT_EQ(e.position(), QLatin1String(c.path));
        }
    }
    SealDocument fresh = freshDocument();
    applyJson(fresh,
              parseJsonText(QStringLiteral(R"({"lines":[{"text":["%1",""]}]})").arg(QString(255, 'b')).toUtf8()));
    EXPECT_EQ(fresh.design.lines[1].text[0].size(), 255);
}

// What the layout and the centre picture take from the page-wide boxes: the
// letter gap from the up-down (tenths), the others from the box text.
TEST_F(EditorPages, PageWideSettingsTakeBoxOrUpDown)
{
    // The letter gap comes from the tenths, so 0,25 gives 2 tenths and 0.2 mm. The outline and the
    // X offset come from their box texts. The Y offset takes its text, 150, while its counter is
    // clamped to 1000. Text that is not a number makes the outline throw.
    Settings &s = doc.design.settings;
    s.letterGapText = QStringLiteral("0,25");
    tenthsFromText(s.letterGapText, s.letterGapTenths, 0, 100);
    s.outlineText = QStringLiteral("0,25");
    tenthsFromText(s.outlineText, s.outlineTenths, 0, 100);
    s.pictureOffsetXText = QStringLiteral("-1,55");
    s.pictureOffsetYText = QStringLiteral("150"); // beyond the up-down, not clamped
    tenthsFromText(s.pictureOffsetYText, s.pictureOffsetYCounter, -1000, 1000);
    EXPECT_DOUBLE_EQ(letterGapMm(doc.design), 0.2);
    EXPECT_DOUBLE_EQ(outlineThicknessMm(doc.design), 0.25);
    EXPECT_DOUBLE_EQ(pictureOffsetXMm(doc.design), -1.55);
    EXPECT_DOUBLE_EQ(pictureOffsetYMm(doc.design), 150.0);
    EXPECT_EQ(s.pictureOffsetYCounter, 1000);
    s.outlineText = QStringLiteral("тонко");
    EXPECT_THROW(outlineThicknessMm(doc.design), TamblorError);
}

TEST(Quotes, AlternateAndStraighten)
{
    // Quotes alternate opening and closing, so three straight quotes become « » «. Converting
    // again changes nothing, and turning angle quotes off restores the straight ones.
    const QString three = QStringLiteral("a\"b\"c\"");
    const QString angled = applyQuoteStyle(three, true);
    EXPECT_EQ(angled, QStringLiteral("a«b»c«"));
    EXPECT_EQ(applyQuoteStyle(angled, true), angled);
    EXPECT_EQ(applyQuoteStyle(angled, false), three);
}

} // namespace
