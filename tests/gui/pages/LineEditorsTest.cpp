// The three line editor pages ("Строки", "Параметры строк", "Центр печти") as a
// user drives them: paging, the number boxes with their up-downs, conversion
// errors, quotes, stars, the font preview, the clear buttons, the text limits,
// and what the records (and the JSON dump) hold afterwards.

#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "WindowTestKit.h"
#include "gui/ControlNames.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/widgets/UpDown.h"
#include "core/files/JsonDocument.h"
#include "core/text/Fonts.h"
#include "core/util/Numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace tamblor;

namespace {

// The controls of one page that the paging tests need.
struct PageControls {
    // The page index passed to changePage, the names of that page's back and forward buttons, and
    // the number labels of the first and third slots shown, which read as "N:" with N the row
    // shown in that slot.
    int page;
    QLatin1String back;
    QLatin1String forward;
    QLatin1String firstLabel;
    QLatin1String lastLabel;
};

// Maps 0, 1 and 2 to "Строки", "Параметры строк" and "Центр печти". Any other value falls through
// to the centre page. On "Строки" the third label is the lower line's (kRingLines[1][2]), because
// the tests type into that lower box.
PageControls pageControls(int page)
{
    switch (page) {
    case 0:
        return {0, control::kLinesPageBack, control::kLinesPageForward, control::kRingLines[0][0].number,
                control::kRingLines[1][2].number};
    case 1:
        return {1, control::kParamsPageBack, control::kParamsPageForward, control::kRowSettings[0].number,
                control::kRowSettings[2].number};
    default:
        return {2, control::kCentrePageBack, control::kCentrePageForward, control::kCentreLines[0].number,
                control::kCentreLines[2].number};
    }
}

} // namespace

// Qt Test slots run in declaration order. Each slot gets a fresh shown window from init, which
// cleanup destroys. messages collects every report made during a slot, so a test can require none
// or an exact list.
class LineEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagingAtBothEnds_data();
    void pagingAtBothEnds();
    void typedRowsSurvivePagingForwardAndBack();
    void eachLinePageStoresIntoItsOwnRows();
    void numberBoxesAndUpDowns_data();
    void numberBoxesAndUpDowns();
    void upDownClicksWriteTheirBoxes_data();
    void upDownClicksWriteTheirBoxes();
    void tenthsTakenFromBoxOrUpDown();
    void emptyUnderlineBlocksStoreAfterStarAndInverse();
    void badTextWhileTypingKeepsUpDown();
    void quotesFollowTheOption();
    void quotesOfRowsNotShownChangeWhenShown();
    void starTwoShownAndStoredAsOne();
    void fontPreviewFollowsListsAndStyles();
    void clearButtons();
    void textBoxesLimitLengthAndCodePage();
    void jsonDumpShowsStoredPages();

private:
    // Looks up a named child of the current window through windowtest::control, so the control
    // names in control:: are the only link between the tests and the widgets.
    template <typename T> T *find(const QString &name) const { return windowtest::control<T>(window.get(), name); }
    // The paging and clear buttons are QToolButtons; a real left mouse click runs their clicked
    // handlers just as a user's would.
    void click(const QString &button) { QTest::mouseClick(find<QToolButton>(button), Qt::LeftButton); }
    // Used to push a page window far along, for example 50 forward clicks, which must stop at the
    // last position rather than run past row 50.
    void clickTimes(const QString &button, int times)
    {
        for (int i = 0; i < times; ++i)
            click(button);
    }
    // Replaces the box's text as a user would: select all, delete, then the new
    // text in one change (as pasted: typing "-" alone would be reported).
    void typeInto(const QString &name, const QString &text)
    {
        QLineEdit *edit = find<QLineEdit>(name);
        edit->selectAll();
        // Deleting the selection first emits a change with empty text. Empty boxes are skipped
        // while typing, so this step reports nothing.
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insert(text);
    }
    // One key press carrying a character (QTest's key clicks take only Latin-1).
    static void typeCharacter(QLineEdit *edit, QChar c)
    {
        // Key_unknown with a text argument makes QLineEdit insert that text at the caret and run
        // its validator. This is how a character outside Latin-1 is typed key by key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
    QString text(const QString &box) const { return find<QLineEdit>(box)->text(); }
    QString label(const QString &name) const { return find<QLabel>(name)->text(); }
    // For millimetre boxes the up-down holds tenths, so 0,25 mm shows as position 2 or 3 depending
    // on rounding. For degrees and the star it holds the plain value.
    int position(const QString &upDown) const { return find<UpDown>(upDown)->value(); }
    // The returned reference is the window's live document. Tests both read records from it and
    // write rows into it directly to set up state the pages do not show.
    SealDocument &doc() { return window->document(); }

    // Created in init and reset first in cleanup, before the reporter is cleared.
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

void LineEditorsTest::init()
{
    // A comma separator is what makes "1,5" parse and makes up-down clicks write "0,3". Every
    // expected text in this file assumes a comma.
    setDecimalSeparator(QLatin1Char(','));
    // The lambda captures this, so reports go into this test object's messages until cleanup
    // replaces the reporter with an empty one.
    setMessageReporter([this](QWidget *, const QString &message) { messages << message; });
    window = windowtest::shownWindow();
    messages.clear(); // the default pictures may be missing in the build folder
}

void LineEditorsTest::cleanup()
{
    window.reset();
    setMessageReporter({});
}

// Each row names a page and a box in the third slot shown. Typing the row number into that box
// lets the test see in the records which row the box belonged to.
void LineEditorsTest::pagingAtBothEnds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("lastBox"); // a box of the third line shown
    QTest::newRow("Строки") << 0 << QString(control::kRingLines[1][2].text);
    QTest::newRow("Параметры строк") << 1 << QString(control::kRowSettings[2].angle.box);
    QTest::newRow("Центр печти") << 2 << QString(control::kCentreLines[2].text);
}

// Back at the first position and forward at the last store and reload the same
// rows; the window never leaves 1..48, so a later store never goes past row 50.
void LineEditorsTest::pagingAtBothEnds()
{
    QFETCH(int, page);
    QFETCH(QString, lastBox);
    const PageControls c = pageControls(page);
    QVERIFY(window->changePage(page));

    // The window starts at rows 1-3, so this box is row 3; back at the first position must still
    // store it.
    typeInto(lastBox, "3");
    click(c.back);
    QCOMPARE(label(c.firstLabel), QStringLiteral("1:"));
    QCOMPARE(label(c.lastLabel), QStringLiteral("3:"));
    QCOMPARE(text(lastBox), QStringLiteral("3"));

    // With three slots over 50 rows the first slot can reach at most 48. Fifty clicks from row 1
    // therefore stop at 48-50, not at 51.
    clickTimes(c.forward, 50);
    QCOMPARE(label(c.firstLabel), QStringLiteral("48:"));
    QCOMPARE(label(c.lastLabel), QStringLiteral("50:"));
    // At rows 48-50 the third slot is row 50. Forward at the last position must store and reload
    // the same three rows, so the box keeps "50".
    typeInto(lastBox, "50");
    click(c.forward);
    QCOMPARE(label(c.firstLabel), QStringLiteral("48:"));
    QCOMPARE(text(lastBox), QStringLiteral("50"));
    // The centre page keeps its own window position in centreRow, while both line pages go through
    // lineRow.
    QCOMPARE(page == 2 ? doc().editor.centreRow : doc().editor.lineRow, 48);

    // Leaving for another page stores the page shown; only after this are rows 3 and 50 checked in
    // the records.
    QVERIFY(window->changePage(3));
    QCOMPARE(messages, QStringList());
    switch (page) {
    case 0:
        // Row 3's text sits in text[1], the lower line, because lastBox on this page is a
        // kRingLines[1] slot.
        QCOMPARE(doc().editor.linesPageRow, 48);
        QCOMPARE(doc().design.lines[3].text[1], QStringLiteral("3"));
        QCOMPARE(doc().design.lines[50].text[1], QStringLiteral("50"));
        break;
    case 1:
        QCOMPARE(doc().editor.paramsPageRow, 48);
        QCOMPARE(doc().design.lines[3].angle, 3);
        QCOMPARE(doc().design.lines[50].angle, 50);
        break;
    default:
        QCOMPARE(doc().design.centreLines[3].text, QStringLiteral("3"));
        QCOMPARE(doc().design.centreLines[50].text, QStringLiteral("50"));
    }
}

void LineEditorsTest::typedRowsSurvivePagingForwardAndBack()
{
    // From rows 1-3 one forward click shows rows 2-4, so slot k holds row k+2 below.
    click(control::kLinesPageForward); // rows 2-4
    QCOMPARE(label(control::kRingLines[1][0].number), QStringLiteral("2:"));
    const QStringList upper = {"вторая", "третья", "четвёртая"};
    const QStringList lower = {"низ 2", "низ 3", "низ 4"};
    for (int k = 0; k < 3; ++k) {
        typeInto(control::kRingLines[0][k].text, upper[k]);
        typeInto(control::kRingLines[1][k].text, lower[k]);
    }
    find<QSpinBox>(control::kRingLines[0][2].size)->setValue(44);
    // Slot 2 on the lower line is row 4's lower line. After the next forward click it must appear
    // in slot 1.
    find<QCheckBox>(control::kRingLines[1][2].italic)->setChecked(true); // italic, lower line of row 4

    // Forward stores rows 2-4 and loads rows 3-5. Row 3 moves to slot 0, row 4 to slot 1, and slot
    // 2 shows the empty row 5 with its checkboxes cleared.
    click(control::kLinesPageForward); // rows 3-5: what was typed moved up a line
    QCOMPARE(text(control::kRingLines[0][0].text), upper[1]);
    QCOMPARE(text(control::kRingLines[1][1].text), lower[2]);
    QCOMPARE(text(control::kRingLines[0][2].text), QString());
    QVERIFY(find<QCheckBox>(control::kRingLines[1][1].italic)->isChecked());
    QVERIFY(!find<QCheckBox>(control::kRingLines[1][2].italic)->isChecked());

    // Back stores rows 3-5 and reloads rows 2-4 from the records. The typed texts, the size 44 and
    // the italic must all come back from the document.
    click(control::kLinesPageBack);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(text(control::kRingLines[0][k].text), upper[k]);
        QCOMPARE(text(control::kRingLines[1][k].text), lower[k]);
    }
    QCOMPARE(find<QSpinBox>(control::kRingLines[0][2].size)->value(), 44);
    QVERIFY(find<QCheckBox>(control::kRingLines[1][2].italic)->isChecked());
    QCOMPARE(label(control::kRingLines[0][0].number), QStringLiteral("2:"));
    QCOMPARE(doc().design.lines[4].size[0], 44);
    QVERIFY(doc().design.lines[4].italic[1]);
    // Row 1 was shown before the first click but nothing was typed into it, so its stored text
    // stays empty.
    QCOMPARE(doc().design.lines[1].text[0], QString());
}

// "Строки" at rows 10-12 and "Параметры строк" at rows 30-32: moving between
// the two pages writes nothing, leaving them stores each page into its own rows.
void LineEditorsTest::eachLinePageStoresIntoItsOwnRows()
{
    // Nine clicks from row 1 give rows 10-12 on "Строки".
    clickTimes(control::kLinesPageForward, 9);
    typeInto(control::kRingLines[0][0].text, "десятая");
    typeInto(control::kRingLines[1][2].text, "двенадцатая");
    QVERIFY(window->changePage(1));
    QCOMPARE(label(control::kRowSettings[0].number), QStringLiteral("1:"));
    // "Параметры строк" starts again at row 1 even though "Строки" stands at 10, so each page
    // keeps its own position. Twenty-nine clicks give rows 30-32.
    clickTimes(control::kParamsPageForward, 29);
    QCOMPARE(label(control::kRowSettings[0].number), QStringLiteral("30:"));
    typeInto(control::kRowSettings[0].angle.box, "-30");
    // Row 32's bottom indent; "1,5" must be stored as 1.5.
    typeInto(control::kRowSettings[2].bottomIndent.box, "1,5");
    find<QCheckBox>(control::kRowSettings[2].inverse)->setChecked(true);

    // Three round trips check that switching between the two line pages neither moves either
    // window nor writes the typed values into the records.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(window->changePage(0));
        QCOMPARE(doc().editor.lineRow, 10);
        QCOMPARE(label(control::kRingLines[0][0].number), QStringLiteral("10:"));
        QVERIFY(window->changePage(1));
        QCOMPARE(doc().editor.lineRow, 30);
        QCOMPARE(label(control::kRowSettings[2].number), QStringLiteral("32:"));
    }
    // Both records are still untouched here, which shows the switches above stored nothing.
    QCOMPARE(doc().design.lines[10].text[0], QString());
    QCOMPARE(doc().design.lines[30].angle, 0);

    // Leaving for "Форма печати" stores both line pages, each into its own rows: texts into 10-12
    // and parameters into 30-32.
    QVERIFY(window->changePage(3)); // "Форма печати"
    QCOMPARE(doc().design.lines[10].text[0], QStringLiteral("десятая"));
    QCOMPARE(doc().design.lines[12].text[1], QStringLiteral("двенадцатая"));
    QCOMPARE(doc().design.lines[30].angle, -30);
    QCOMPARE(doc().design.lines[32].bottomIndent, 1.5);
    QVERIFY(doc().design.lines[32].inverse);
    // The parameters of rows 10-12 and the texts of rows 30-32 were not touched.
    QCOMPARE(doc().design.lines[10].angle, 0);
    QCOMPARE(doc().design.lines[30].text[0], QString());
    // lineRow follows the line page left last, "Параметры строк" at 30.
    QCOMPARE(doc().editor.lineRow, 30);

    // Back on the pages, each still shows its own rows.
    QVERIFY(window->changePage(0));
    QCOMPARE(text(control::kRingLines[0][0].text), QStringLiteral("десятая"));
    QVERIFY(window->changePage(1));
    QCOMPARE(text(control::kRowSettings[0].angle.box), QStringLiteral("-30"));
    QCOMPARE(messages, QStringList());
}

// Each row types a number into a box and gives the up-down position it must produce. Millimetre
// values are in tenths and rounded half to even.
void LineEditorsTest::numberBoxesAndUpDowns_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<int>("expected");
    QTest::newRow("angle") << QString(control::kRowSettings[0].angle.box) << "-45"
                           << QString(control::kRowSettings[0].angle.stepper) << -45;
    // 400 degrees lies past the up-down's top, so the position clamps to 360 while the box keeps
    // "400".
    QTest::newRow("angle beyond the range") << QString(control::kRowSettings[2].angle.box) << "400"
                                            << QString(control::kRowSettings[2].angle.stepper) << 360;
    // 1,26 mm is 12.6 tenths, rounded to 13.
    QTest::newRow("underline") << QString(control::kRowSettings[0].underline.box) << "1,26"
                               << QString(control::kRowSettings[0].underline.stepper) << 13;
    // 0,25 mm is 2.5 tenths, a tie, which half to even rounds down to 2.
    QTest::newRow("top indent, half to even") << QString(control::kRowSettings[0].topIndent.box) << "0,25"
                                              << QString(control::kRowSettings[0].topIndent.stepper) << 2;
    // A point is accepted even with a comma separator: 0.35 mm is 3.5 tenths, which rounds to the
    // even 4.
    QTest::newRow("top indent with a point") << QString(control::kRowSettings[1].topIndent.box) << "0.35"
                                             << QString(control::kRowSettings[1].topIndent.stepper) << 4;
    // 150 mm is 1500 tenths, clamped to the up-down's top of 1000.
    QTest::newRow("bottom indent beyond the range") << QString(control::kRowSettings[1].bottomIndent.box) << "150"
                                                    << QString(control::kRowSettings[1].bottomIndent.stepper) << 1000;
    QTest::newRow("letter gap") << QString(control::kLetterGap.box) << "0,5" << QString(control::kLetterGap.stepper)
                                << 5;
    QTest::newRow("centre indent") << QString(control::kCentreLines[0].indent.box) << "0,25"
                                   << QString(control::kCentreLines[0].indent.stepper) << 2;
    QTest::newRow("picture offset") << QString(control::kPictureOffsetX.box) << "-1,5"
                                    << QString(control::kPictureOffsetX.stepper) << -15;
    // 0,45 is 4.5 tenths, which rounds to the even 4.
    QTest::newRow("outline") << QString(control::kOutline.box) << "0,45" << QString(control::kOutline.stepper) << 4;
}

// A typed number moves its up-down (tenths for millimetres) and stays as typed.
void LineEditorsTest::numberBoxesAndUpDowns()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, upDown);
    QFETCH(int, expected);
    typeInto(box, typed);
    QCOMPARE(position(upDown), expected);
    // The box is never rewritten from the up-down while typing, even when the up-down clamped or
    // rounded.
    QCOMPARE(text(box), typed);
    QCOMPARE(messages, QStringList());
}

// Each row clicks one up-down button once from the window's starting values and gives the text its
// box must then show, written with the comma separator.
void LineEditorsTest::upDownClicksWriteTheirBoxes_data()
{
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::newRow("angle by one degree") << QString(control::kRowSettings[1].angle.stepper) << true
                                         << QString(control::kRowSettings[1].angle.box) << "1";
    QTest::newRow("angle down") << QString(control::kRowSettings[0].angle.stepper) << false
                                << QString(control::kRowSettings[0].angle.box) << "-1";
    // One tenth up gives "0,3", so the first row's top indent starts at 0,2.
    QTest::newRow("top indent by a tenth") << QString(control::kRowSettings[0].topIndent.stepper) << true
                                           << QString(control::kRowSettings[0].topIndent.box) << "0,3";
    QTest::newRow("bottom indent down") << QString(control::kRowSettings[0].bottomIndent.stepper) << false
                                        << QString(control::kRowSettings[0].bottomIndent.box) << "0";
    // The underline starts at 0, and a down click at the bottom of the range leaves "0" rather
    // than going negative.
    QTest::newRow("underline never below 0") << QString(control::kRowSettings[0].underline.stepper) << false
                                             << QString(control::kRowSettings[0].underline.box) << "0";
    QTest::newRow("centre indent") << QString(control::kCentreLines[2].indent.stepper) << true
                                   << QString(control::kCentreLines[2].indent.box) << "0,1";
    QTest::newRow("letter gap") << QString(control::kLetterGap.stepper) << true << QString(control::kLetterGap.box)
                                << "0,2";
    QTest::newRow("picture offset") << QString(control::kPictureOffsetY.stepper) << false
                                    << QString(control::kPictureOffsetY.box) << "-0,1";
    QTest::newRow("outline") << QString(control::kOutline.stepper) << false << QString(control::kOutline.box) << "0,1";
}

void LineEditorsTest::upDownClicksWriteTheirBoxes()
{
    QFETCH(QString, upDown);
    QFETCH(bool, up);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    // Drives the UpDown's own click method for the chosen button rather than a mouse event on it.
    find<UpDown>(upDown)->click(up ? UpDown::Button::Up : UpDown::Button::Down);
    QCOMPARE(text(box), shown);
    QCOMPARE(messages, QStringList());
}

// The row takes the top indent as typed; the centre line takes the up-down's tenths.
void LineEditorsTest::tenthsTakenFromBoxOrUpDown()
{
    // The same 0,25 goes into three boxes. Each up-down rounds it to 2, but what gets stored
    // differs from box to box.
    typeInto(control::kRowSettings[0].topIndent.box, "0,25");
    typeInto(control::kCentreLines[0].indent.box, "0,25");
    typeInto(control::kLetterGap.box, "0,25");
    QCOMPARE(position(control::kRowSettings[0].topIndent.stepper), 2);
    QCOMPARE(position(control::kCentreLines[0].indent.stepper), 2);
    QVERIFY(window->changePage(3));
    // A row's top indent is stored from the box text, 0.25, while the centre line's indent is
    // stored from the up-down, 2 tenths, which gives 0.2.
    QCOMPARE(doc().design.lines[1].topIndent, 0.25);
    QCOMPARE(doc().design.centreLines[1].indent, 0.2);
    QCOMPARE(doc().design.settings.letterGapTenths, 2); // the layout reads the gap from the up-down

    // Loading a centre line shows its indent in the box and the up-down.
    QVERIFY(window->changePage(2));
    click(control::kCentrePageForward);
    click(control::kCentrePageBack);
    QCOMPARE(text(control::kCentreLines[0].indent.box), QStringLiteral("0,2"));
    QCOMPARE(position(control::kCentreLines[0].indent.stepper), 2);
}

// An empty underline box stops the store of "Параметры строк" after the stars
// and inversions of all three rows: the window does not move, and moves once
// the box is corrected.
void LineEditorsTest::emptyUnderlineBlocksStoreAfterStarAndInverse()
{
    QVERIFY(window->changePage(1));
    // Row 2's star is moved up one step and row 3 is inverted; these are the values stored before
    // the failure.
    find<UpDown>(control::kRowSettings[1].star.stepper)->click(UpDown::Button::Up);
    find<QCheckBox>(control::kRowSettings[2].inverse)->setChecked(true);
    typeInto(control::kRowSettings[1].topIndent.box, "0,7");
    typeInto(control::kRowSettings[2].angle.box, "15");
    // Row 1's underline is emptied. Nothing is reported yet, because only a store parses an empty
    // box.
    typeInto(control::kRowSettings[0].underline.box, "");
    QCOMPARE(messages, QStringList()); // an empty box is skipped while typing

    // The store runs the stars and inversions of all three rows first, then parses the number
    // boxes. The empty underline fails there, so star and inverse reach the records while top
    // indent and angle do not.
    click(control::kParamsPageForward);
    QCOMPARE(messages, QStringList{"'' is not a valid floating point value"});
    QCOMPARE(label(control::kRowSettings[0].number), QStringLiteral("1:"));
    QCOMPARE(doc().editor.lineRow, 1);
    QCOMPARE(doc().design.lines[2].star, 1);
    QVERIFY(doc().design.lines[3].inverse);
    QCOMPARE(doc().design.lines[2].topIndent, 0.0);
    QCOMPARE(doc().design.lines[3].angle, 0);
    QCOMPARE(text(control::kRowSettings[1].topIndent.box), QStringLiteral("0,7")); // the boxes keep what was typed

    // The page change is refused the same way.
    messages.clear();
    // changePage runs the same store and returns false on the failure, so the tab stays on page 1
    // and the same message appears again.
    QVERIFY(!window->changePage(4));
    QCOMPARE(window->pages()->currentIndex(), 1);
    QCOMPARE(messages, QStringList{"'' is not a valid floating point value"});

    messages.clear();
    // With a valid underline the store runs to the end, writes the values held back before, and
    // lets the window move to rows 2-4.
    typeInto(control::kRowSettings[0].underline.box, "0,3");
    click(control::kParamsPageForward);
    QCOMPARE(messages, QStringList());
    QCOMPARE(label(control::kRowSettings[0].number), QStringLiteral("2:"));
    QCOMPARE(doc().design.lines[1].underline, 0.3);
    QCOMPARE(doc().design.lines[2].topIndent, 0.7);
    QCOMPARE(doc().design.lines[3].angle, 15);
}

// A text that is not (yet) a number is reported as it is typed and leaves the up-down.
void LineEditorsTest::badTextWhileTypingKeepsUpDown()
{
    // Sets the angle up-down to 7 so the test can see that the bad text below leaves it there.
    typeInto(control::kRowSettings[0].angle.box, "7");
    messages.clear();
    // A lone "-" is parsed at once and reported, unlike an empty box. The up-down keeps its last
    // good value.
    typeInto(control::kRowSettings[0].angle.box, "-");
    QCOMPARE(messages, QStringList{"'-' is not a valid integer value"});
    QCOMPARE(position(control::kRowSettings[0].angle.stepper), 7);
    messages.clear();
    typeInto(control::kRowSettings[1].underline.box, "x");
    QCOMPARE(messages, QStringList{"'x' is not a valid floating point value"});
    QCOMPARE(position(control::kRowSettings[1].underline.stepper), 0);
    // Typing on makes it a number.
    messages.clear();
    // After typeInto the caret is at the end, so '5' makes "-5", which parses and moves the
    // up-down to -5 with no message.
    typeCharacter(find<QLineEdit>(control::kRowSettings[0].angle.box), QLatin1Char('5'));
    QCOMPARE(position(control::kRowSettings[0].angle.stepper), -5);
    QCOMPARE(messages, QStringList());
}

void LineEditorsTest::quotesFollowTheOption()
{
    // The text ends in an unmatched opening quote so the test can check how a trailing straight
    // quote is converted.
    typeInto(control::kRingLines[0][1].text, "\"Рога\" и \"");
    typeInto(control::kCentreLines[1].text, "\"центр\"");
    QCOMPARE(text(control::kRingLines[0][1].text),
             QStringLiteral("\"Рога\" и \"")); // unchecked: straight stays straight

    // Checking the option rewrites every shown text box in place. Straight quotes alternate
    // opening and closing from the left, so a trailing unmatched one becomes «.
    find<QCheckBox>(control::kAngleQuotesBox)->setChecked(true);
    QCOMPARE(text(control::kRingLines[0][1].text), QStringLiteral("«Рога» и «"));
    QCOMPARE(text(control::kCentreLines[1].text), QStringLiteral("«центр»"));
    typeInto(control::kRingLines[1][1].text, "a\"b\"c\"");
    QCOMPARE(text(control::kRingLines[1][1].text), QStringLiteral("a«b»c«"));
    // The caret stays where the user types while quotes are converted.
    typeCharacter(find<QLineEdit>(control::kRingLines[1][1].text), QLatin1Char('"'));
    typeCharacter(find<QLineEdit>(control::kRingLines[1][1].text), QLatin1Char('d'));
    QCOMPARE(text(control::kRingLines[1][1].text), QStringLiteral("a«b»c«»d"));

    // Unchecking turns both kinds of angle quote back into straight quotes, so "«»" becomes two
    // straight quotes.
    find<QCheckBox>(control::kAngleQuotesBox)->setChecked(false);
    QCOMPARE(text(control::kRingLines[0][1].text), QStringLiteral("\"Рога\" и \""));
    QCOMPARE(text(control::kRingLines[1][1].text), QStringLiteral("a\"b\"c\"\"d"));
    QCOMPARE(text(control::kCentreLines[1].text), QStringLiteral("\"центр\""));
}

// The conversion acts on the boxes: a row that is not shown keeps its quotes
// until it is shown again.
void LineEditorsTest::quotesOfRowsNotShownChangeWhenShown()
{
    typeInto(control::kRingLines[0][0].text, "\"ООО\"");
    typeInto(control::kCentreLines[0].text, "\"центр\"");
    // Three forward clicks store row 1 and show rows 4-6, so row 1 is no longer in a box.
    clickTimes(control::kLinesPageForward, 3); // rows 4-6
    QVERIFY(window->changePage(2));
    clickTimes(control::kCentrePageForward, 3); // centre lines 4-6
    find<QCheckBox>(control::kAngleQuotesBox)->setChecked(true);
    QCOMPARE(doc().design.lines[1].text[0], QStringLiteral("\"ООО\""));
    QCOMPARE(doc().design.centreLines[1].text, QStringLiteral("\"центр\""));

    clickTimes(control::kCentrePageBack, 3);
    QCOMPARE(text(control::kCentreLines[0].text), QStringLiteral("«центр»"));
    QVERIFY(window->changePage(0));
    clickTimes(control::kLinesPageBack, 3);
    QCOMPARE(text(control::kRingLines[0][0].text), QStringLiteral("«ООО»"));
    // Leaving stores the converted boxes, so the records now hold the angle quotes.
    QVERIFY(window->changePage(3));
    QCOMPARE(doc().design.lines[1].text[0], QStringLiteral("«ООО»"));
    QCOMPARE(doc().design.centreLines[1].text, QStringLiteral("«центр»"));
}

void LineEditorsTest::starTwoShownAndStoredAsOne()
{
    QVERIFY(window->changePage(1));
    QLineEdit *box = find<QLineEdit>(control::kRowSettings[0].star.box);
    // starText and starFamily give a star's text and the family it is drawn in. The box is
    // read-only, so only the up-down changes the star.
    QCOMPARE(box->text(), starText(0)); // the star of the Symbol font at start
    QCOMPARE(box->font().family(), starFamily(0));
    QVERIFY(box->isReadOnly());

    // One click up moves the up-down from 1 to 2, while the record keeps it one lower.
    find<UpDown>(control::kRowSettings[0].star.stepper)->click(UpDown::Button::Up);
    QCOMPARE(position(control::kRowSettings[0].star.stepper), 2);
    QCOMPARE(box->text(), QString(QChar(0x2605))); // Wingdings 0xAB, the black star
    QCOMPARE(box->font().family(), starFamily(1));
    // Checks that the chosen face really draws this character, so the box shows a star and not a
    // missing-glyph mark.
    QVERIFY(QFontMetrics(box->font()).inFont(QChar(0x2605)));

    // Paged away and back, the row keeps star 1 and shows it again.
    click(control::kParamsPageForward);
    QCOMPARE(doc().design.lines[1].star, 1);
    QCOMPARE(text(control::kRowSettings[0].star.box), starText(0)); // row 2 has the first star
    // Back reloads row 1 from the record: stored 1 must be shown again as position 2 with its own
    // text and family.
    click(control::kParamsPageBack);
    QCOMPARE(position(control::kRowSettings[0].star.stepper), 2);
    QCOMPARE(box->text(), QString(QChar(0x2605)));
    QCOMPARE(box->font().family(), starFamily(1));
    QVERIFY(window->changePage(4));
    QCOMPARE(doc().design.lines[1].star, 1);
}

void LineEditorsTest::fontPreviewFollowsListsAndStyles()
{
    const QStringList families = QFontDatabase::families();
    // Takes DejaVu Serif if it is installed and otherwise the first installed family, so the test
    // runs on any machine. resolveFamily gives the family a requested name actually maps to.
    const QString other =
        families.contains(QStringLiteral("DejaVu Serif")) ? QStringLiteral("DejaVu Serif") : families.value(0);
    // The ring texts start in Arial as the font resolves it, which may be a substitute.
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text)->font().family(), resolveFamily(QStringLiteral("Arial")));

    // Choosing a face in a line's list changes only that line's preview.
    find<QComboBox>(control::kRingLines[0][1].font)->setCurrentText(other);
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][1].text)->font().family(), resolveFamily(other));
    find<QCheckBox>(control::kRingLines[1][1].bold)->setChecked(true); // bold, lower line of the second row
    QVERIFY(find<QLineEdit>(control::kRingLines[1][1].text)->font().bold());
    QVERIFY(!find<QLineEdit>(control::kRingLines[0][1].text)->font().bold());

    find<QComboBox>(control::kCentreLines[2].font)->setCurrentText(other);
    find<QCheckBox>(control::kCentreLines[1].italic)->setChecked(true); // italic, second centre line
    QCOMPARE(find<QLineEdit>(control::kCentreLines[2].text)->font().family(), resolveFamily(other));
    QVERIFY(find<QLineEdit>(control::kCentreLines[1].text)->font().italic());
    // The preview takes face, bold and italic from its row, but its pixel size stays at 13.
    QCOMPARE(find<QLineEdit>(control::kCentreLines[1].text)->font().pixelSize(), 13); // only face and style change

    // Paging shows the preview of the rows now shown, and stores the fonts.
    click(control::kLinesPageForward);
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text)->font().family(), resolveFamily(other));
    QVERIFY(find<QLineEdit>(control::kRingLines[1][0].text)->font().bold());
    QVERIFY(!find<QLineEdit>(control::kRingLines[1][1].text)->font().bold());
    // Paging stored row 2's upper font as the name chosen in the list, not the resolved family.
    QCOMPARE(doc().design.lines[2].font[0], other);
    QVERIFY(window->changePage(2));
    click(control::kCentrePageForward);
    QCOMPARE(find<QLineEdit>(control::kCentreLines[1].text)->font().family(), resolveFamily(other));
    QVERIFY(find<QLineEdit>(control::kCentreLines[0].text)->font().italic());
    QVERIFY(!find<QLineEdit>(control::kCentreLines[1].text)->font().italic());
}

void LineEditorsTest::clearButtons()
{
    typeInto(control::kRingLines[0][0].text, "первая");
    typeInto(control::kRingLines[1][2].text, "шестая");
    find<QSpinBox>(control::kRingLines[0][0].size)->setValue(12);
    doc().design.lines[40].text = {QStringLiteral("сороковая"), QStringLiteral("низ")};
    doc().design.lines[40].font[1] = QStringLiteral("Courier New");
    doc().design.lines[40].angle = 33;
    doc().design.centreLines[50].text = QStringLiteral("центр");
    typeInto(control::kCentreLines[1].text, "вторая центр");

    // Clears the upper and lower texts of all 50 rows and the six boxes shown. Fonts, angles and
    // the size box keep their values.
    click(control::kClearRingTextsButton);
    for (const auto &line : control::kRingLines)
        for (const control::RingLineControls &slot : line)
            QCOMPARE(text(slot.text), QString());
    for (int r = 1; r <= 50; ++r)
        QVERIFY(doc().design.lines[r].text[0].isEmpty() && doc().design.lines[r].text[1].isEmpty());
    QCOMPARE(doc().design.lines[40].font[1], QStringLiteral("Courier New"));
    QCOMPARE(doc().design.lines[40].angle, 33);
    QCOMPARE(find<QSpinBox>(control::kRingLines[0][0].size)->value(), 12);
    QCOMPARE(text(control::kCentreLines[1].text), QStringLiteral("вторая центр")); // the centre lines stay
    QCOMPARE(doc().design.centreLines[50].text, QStringLiteral("центр"));

    QVERIFY(window->changePage(2));
    click(control::kClearCentreTextsButton);
    QCOMPARE(text(control::kCentreLines[1].text), QString());
    for (int c = 1; c <= 50; ++c)
        QVERIFY(doc().design.centreLines[c].text.isEmpty());
    QCOMPARE(label(control::kCentreLines[0].number), QStringLiteral("1:"));
}

// The nine text boxes take at most 255 characters in any script some installed
// face draws, and refuse characters no face draws; other boxes are not limited.
void LineEditorsTest::textBoxesLimitLengthAndCodePage()
{
    for (QLatin1String name :
         {control::kRingLines[0][0].text, control::kRingLines[0][1].text, control::kRingLines[0][2].text,
          control::kRingLines[1][0].text, control::kRingLines[1][1].text, control::kRingLines[1][2].text,
          control::kCentreLines[0].text, control::kCentreLines[1].text, control::kCentreLines[2].text}) {
        QLineEdit *box = find<QLineEdit>(name);
        // kMaxLineText is 255, the length checked below.
        QCOMPARE(box->maxLength(), kMaxLineText);
        QVERIFY2(box->validator(), name.data());
    }
    // Number boxes have no validator; their text is parsed and reported instead of refused.
    QVERIFY(!find<QLineEdit>(control::kRowSettings[0].underline.box)->validator());

    // An insert longer than the limit is cut to 255 characters.
    find<QLineEdit>(control::kRingLines[1][0].text)->insert(QString(300, QLatin1Char('x')));
    QCOMPARE(text(control::kRingLines[1][0].text).size(), 255);
    // At the limit a further key press adds nothing.
    typeCharacter(find<QLineEdit>(control::kRingLines[1][0].text), QLatin1Char('y'));
    QCOMPARE(text(control::kRingLines[1][0].text).size(), 255);

    typeInto(control::kCentreLines[0].text, QStringLiteral("№ 5 — „Ёлка“ €"));
    QCOMPARE(text(control::kCentreLines[0].text), QStringLiteral("№ 5 — „Ёлка“ €"));
    // The validator refuses a character no installed face draws, and the box keeps its text.
    typeCharacter(find<QLineEdit>(control::kCentreLines[0].text), QChar(0x0378)); // unassigned: no face draws it
    typeCharacter(find<QLineEdit>(control::kCentreLines[0].text), QChar(0x0530)); // unassigned in the Armenian block
    QCOMPARE(text(control::kCentreLines[0].text), QStringLiteral("№ 5 — „Ёлка“ €"));
    // An insert holding one refused character is rejected whole, so "ab" is dropped with it.
    find<QLineEdit>(control::kCentreLines[0].text)->insert(QStringLiteral("ab") + QChar(0x0378));
    QCOMPARE(text(control::kCentreLines[0].text), QStringLiteral("№ 5 — „Ёлка“ €"));
    // Letters outside the code page that installed faces draw are taken.
    typeCharacter(find<QLineEdit>(control::kCentreLines[0].text), QChar(0x04D9)); // ә
    typeCharacter(find<QLineEdit>(control::kCentreLines[0].text), QChar(0x10E5)); // ქ
    find<QLineEdit>(control::kCentreLines[0].text)->insert(QStringLiteral("ğ→"));
    QCOMPARE(text(control::kCentreLines[0].text), QStringLiteral("№ 5 — „Ёлка“ €әქğ→"));

    QVERIFY(window->changePage(3));
    // Row 1's lower line holds the 255 x's: kRingLines[1][0] is the lower line of the first slot.
    QCOMPARE(doc().design.lines[1].text[1].size(), 255);
    QCOMPARE(doc().design.centreLines[1].text, QStringLiteral("№ 5 — „Ёлка“ €әქğ→"));
}

void LineEditorsTest::jsonDumpShowsStoredPages()
{
    // "Строки" shows rows 2-4, so upper slot 1 is row 3 and lower slot 0 is row 2.
    click(control::kLinesPageForward); // "Строки" at rows 2-4
    typeInto(control::kRingLines[0][1].text, "верх 3");
    find<QCheckBox>(control::kRingLines[1][0].italic)->setChecked(true); // italic, lower line of row 2
    QVERIFY(window->changePage(1));
    // "Параметры строк" still shows rows 1-3: the angle goes to row 2 and the star to row 3.
    typeInto(control::kRowSettings[1].angle.box, "-20");
    find<UpDown>(control::kRowSettings[2].star.stepper)->click(UpDown::Button::Up); // row 3 gets star 1
    QVERIFY(window->changePage(2));
    typeInto(control::kCentreLines[2].text, "центр 3");
    // "1,25" is 12.5 tenths, rounded to the even 12, and the centre indent is stored from the
    // up-down as 1.2.
    typeInto(control::kCentreLines[1].indent.box, "1,25");
    QVERIFY(window->changePage(3));

    // documentToJson writes the rows as arrays indexed from 0, so at(1) is row 2 and at(2) is row
    // 3.
    const QJsonObject json = documentToJson(doc());
    const QJsonArray rows = json.value("lines").toArray();
    const QJsonArray centre = json.value("centreLines").toArray();
    QCOMPARE(rows.size(), 50);
    QCOMPARE(rows.at(2).toObject().value("text").toArray().at(0).toString(), QStringLiteral("верх 3"));
    QCOMPARE(rows.at(1).toObject().value("italic").toArray().at(1).toBool(), true);
    QCOMPARE(rows.at(1).toObject().value("angle").toInt(), -20);
    QCOMPARE(rows.at(2).toObject().value("star").toInt(), 1);
    QCOMPARE(centre.at(2).toObject().value("text").toString(), QStringLiteral("центр 3"));
    QCOMPARE(centre.at(1).toObject().value("indent").toDouble(), 1.2);
    // lineRow is 1, the position of "Параметры строк", the line page left last, not the 2 of
    // "Строки".
    QCOMPARE(json.value("lineRow").toInt(), 1);
}

namespace {

// Look mode: fills the three pages with texts and saves each as a PNG.
int saveShots(const QString &dir)
{
    // Reports are dropped so a missing picture does not stop the shots.
    setMessageReporter([](QWidget *, const QString &) {});
    MainWindow window;
    window.show();
    // Returns 2 when the window is never exposed, since grabbing it would give nothing useful.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    auto box = [&window](QLatin1String name) { return window.findChild<QLineEdit *>(name); };
    // The quote option is set before any text, so the straight quotes of the second line are shown
    // as angle quotes.
    window.findChild<QCheckBox *>(QString(control::kAngleQuotesBox))->setChecked(true);
    box(control::kRingLines[0][0].text)->setText(QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"));
    box(control::kRingLines[0][1].text)->setText(QStringLiteral("\"Рога и копыта\" * г. Москва *"));
    box(control::kRingLines[0][2].text)->setText(QStringLiteral("ИНН 7701234567"));
    box(control::kRingLines[1][0].text)->setText(QStringLiteral("ОГРН 1027700000000"));
    box(control::kRingLines[1][1].text)->setText(QStringLiteral("Для документов"));
    window.findChild<QCheckBox *>(QString(control::kRingLines[0][1].bold))->setChecked(true);
    window.findChild<QCheckBox *>(QString(control::kRingLines[1][0].italic))->setChecked(true);
    window.findChild<QComboBox *>(QString(control::kRingLines[0][2].font))
        ->setCurrentText(QStringLiteral("Times New Roman"));
    box(control::kCentreLines[0].text)->setText(QStringLiteral("ДЛЯ"));
    box(control::kCentreLines[1].text)->setText(QStringLiteral("ДОКУМЕНТОВ"));
    box(control::kCentreLines[2].text)->setText(QStringLiteral("№ 1"));
    window.findChild<QCheckBox *>(QString(control::kCentreLines[1].bold))->setChecked(true);
    // Row k's star up-down is clicked 1 + 5k times: once, 6 times and 11 times for the three rows.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 1 + 5 * k; ++i)
            window.findChild<UpDown *>(QString(control::kRowSettings[k].star.stepper))->click(UpDown::Button::Up);
    box(control::kRowSettings[1].angle.box)->setText(QStringLiteral("-15"));
    box(control::kRowSettings[1].underline.box)->setText(QStringLiteral("0,5"));
    for (int page = 0; page < 3; ++page) {
        // Each page is shown and given 50 ms to paint before grab, then saved as editor0.png to
        // editor2.png in dir.
        window.changePage(page);
        QTest::qWait(50);
        window.grab().save(QDir(dir).filePath(QStringLiteral("editor%1.png").arg(page)));
    }
    return 0;
}

} // namespace

// QApplication must exist before any widget. runWindowTest receives the test object and saveShots.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    LineEditorsTest test;
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}

#include "LineEditorsTest.moc"
