// The three line editor pages ("Строки", "Параметры строк", "Центр печти") as a
// user drives them: paging, the number boxes with their up-downs, conversion
// errors, quotes, stars, the font preview, the clear buttons, the text limits,
// and what the records (and the JSON dump) hold afterwards.

#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "WindowTestKit.h"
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
    int page;
    const char *back;
    const char *forward;
    const char *firstLabel;
    const char *lastLabel;
};

PageControls pageControls(int page)
{
    switch (page) {
    case 0: return {0, "SpeedButton8", "SpeedButton9", "Label1", "Label13"};
    case 1: return {1, "SpeedButton11", "SpeedButton10", "Label25", "Label27"};
    default: return {2, "SpeedButton13", "SpeedButton12", "Label36", "Label39"};
    }
}

} // namespace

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
    template <typename T> T *find(const QString &name) const
    {
        return windowtest::control<T>(window.get(), name);
    }
    void click(const QString &button) { QTest::mouseClick(find<QToolButton>(button), Qt::LeftButton); }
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
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insert(text);
    }
    // One key press carrying a character (QTest's key clicks take only Latin-1).
    static void typeCharacter(QLineEdit *edit, QChar c)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
    QString text(const QString &box) const { return find<QLineEdit>(box)->text(); }
    QString label(const QString &name) const { return find<QLabel>(name)->text(); }
    int position(const QString &upDown) const { return find<UpDown>(upDown)->value(); }
    SealDocument &doc() { return window->document(); }

    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

void LineEditorsTest::init()
{
    setDecimalSeparator(QLatin1Char(','));
    setMessageReporter([this](QWidget *, const QString &message) { messages << message; });
    window = windowtest::shownWindow();
    messages.clear(); // the default pictures may be missing in the build folder
}

void LineEditorsTest::cleanup()
{
    window.reset();
    setMessageReporter({});
}

void LineEditorsTest::pagingAtBothEnds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("lastBox"); // a box of the third line shown
    QTest::newRow("Строки") << 0 << "Edit6";
    QTest::newRow("Параметры строк") << 1 << "Edit12";
    QTest::newRow("Центр печти") << 2 << "Edit28";
}

// Back at the first position and forward at the last store and reload the same
// rows; the window never leaves 1..48, so a later store never goes past row 50.
void LineEditorsTest::pagingAtBothEnds()
{
    QFETCH(int, page);
    QFETCH(QString, lastBox);
    const PageControls c = pageControls(page);
    QVERIFY(window->changePage(page));

    typeInto(lastBox, "3");
    click(c.back);
    QCOMPARE(label(c.firstLabel), QStringLiteral("1:"));
    QCOMPARE(label(c.lastLabel), QStringLiteral("3:"));
    QCOMPARE(text(lastBox), QStringLiteral("3"));

    clickTimes(c.forward, 50);
    QCOMPARE(label(c.firstLabel), QStringLiteral("48:"));
    QCOMPARE(label(c.lastLabel), QStringLiteral("50:"));
    typeInto(lastBox, "50");
    click(c.forward);
    QCOMPARE(label(c.firstLabel), QStringLiteral("48:"));
    QCOMPARE(text(lastBox), QStringLiteral("50"));
    QCOMPARE(page == 2 ? doc().editor.centreRow : doc().editor.lineRow, 48);

    QVERIFY(window->changePage(3));
    QCOMPARE(messages, QStringList());
    switch (page) {
    case 0:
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
    click("SpeedButton9"); // rows 2-4
    QCOMPARE(label("Label11"), QStringLiteral("2:"));
    const QStringList upper = {"вторая", "третья", "четвёртая"};
    const QStringList lower = {"низ 2", "низ 3", "низ 4"};
    for (int k = 0; k < 3; ++k) {
        typeInto(QStringLiteral("Edit%1").arg(1 + k), upper[k]);
        typeInto(QStringLiteral("Edit%1").arg(4 + k), lower[k]);
    }
    find<QSpinBox>("SpinEdit3")->setValue(44);
    find<QCheckBox>("CheckBox13")->setChecked(true); // italic, lower line of row 4

    click("SpeedButton9"); // rows 3-5: what was typed moved up a line
    QCOMPARE(text("Edit1"), upper[1]);
    QCOMPARE(text("Edit5"), lower[2]);
    QCOMPARE(text("Edit3"), QString());
    QVERIFY(find<QCheckBox>("CheckBox11")->isChecked());
    QVERIFY(!find<QCheckBox>("CheckBox13")->isChecked());

    click("SpeedButton8");
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(text(QStringLiteral("Edit%1").arg(1 + k)), upper[k]);
        QCOMPARE(text(QStringLiteral("Edit%1").arg(4 + k)), lower[k]);
    }
    QCOMPARE(find<QSpinBox>("SpinEdit3")->value(), 44);
    QVERIFY(find<QCheckBox>("CheckBox13")->isChecked());
    QCOMPARE(label("Label1"), QStringLiteral("2:"));
    QCOMPARE(doc().design.lines[4].size[0], 44);
    QVERIFY(doc().design.lines[4].italic[1]);
    QCOMPARE(doc().design.lines[1].text[0], QString());
}

// "Строки" at rows 10-12 and "Параметры строк" at rows 30-32: moving between
// the two pages writes nothing, leaving them stores each page into its own rows.
void LineEditorsTest::eachLinePageStoresIntoItsOwnRows()
{
    clickTimes("SpeedButton9", 9);
    typeInto("Edit1", "десятая");
    typeInto("Edit6", "двенадцатая");
    QVERIFY(window->changePage(1));
    QCOMPARE(label("Label25"), QStringLiteral("1:"));
    clickTimes("SpeedButton10", 29);
    QCOMPARE(label("Label25"), QStringLiteral("30:"));
    typeInto("Edit10", "-30");
    typeInto("Edit21", "1,5");
    find<QCheckBox>("CheckBox19")->setChecked(true);

    for (int i = 0; i < 3; ++i) {
        QVERIFY(window->changePage(0));
        QCOMPARE(doc().editor.lineRow, 10);
        QCOMPARE(label("Label1"), QStringLiteral("10:"));
        QVERIFY(window->changePage(1));
        QCOMPARE(doc().editor.lineRow, 30);
        QCOMPARE(label("Label27"), QStringLiteral("32:"));
    }
    QCOMPARE(doc().design.lines[10].text[0], QString());
    QCOMPARE(doc().design.lines[30].angle, 0);

    QVERIFY(window->changePage(3)); // "Форма печати"
    QCOMPARE(doc().design.lines[10].text[0], QStringLiteral("десятая"));
    QCOMPARE(doc().design.lines[12].text[1], QStringLiteral("двенадцатая"));
    QCOMPARE(doc().design.lines[30].angle, -30);
    QCOMPARE(doc().design.lines[32].bottomIndent, 1.5);
    QVERIFY(doc().design.lines[32].inverse);
    // The parameters of rows 10-12 and the texts of rows 30-32 were not touched.
    QCOMPARE(doc().design.lines[10].angle, 0);
    QCOMPARE(doc().design.lines[30].text[0], QString());
    QCOMPARE(doc().editor.lineRow, 30);

    // Back on the pages, each still shows its own rows.
    QVERIFY(window->changePage(0));
    QCOMPARE(text("Edit1"), QStringLiteral("десятая"));
    QVERIFY(window->changePage(1));
    QCOMPARE(text("Edit10"), QStringLiteral("-30"));
    QCOMPARE(messages, QStringList());
}

void LineEditorsTest::numberBoxesAndUpDowns_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<int>("expected");
    QTest::newRow("angle") << "Edit10" << "-45" << "UpDown2" << -45;
    QTest::newRow("angle beyond the range") << "Edit12" << "400" << "UpDown4" << 360;
    QTest::newRow("underline") << "Edit13" << "1,26" << "UpDown5" << 13;
    QTest::newRow("top indent, half to even") << "Edit16" << "0,25" << "UpDown8" << 2;
    QTest::newRow("top indent with a point") << "Edit17" << "0.35" << "UpDown9" << 4;
    QTest::newRow("bottom indent beyond the range") << "Edit20" << "150" << "UpDown12" << 1000;
    QTest::newRow("letter gap") << "Edit25" << "0,5" << "UpDown17" << 5;
    QTest::newRow("centre indent") << "Edit29" << "0,25" << "UpDown19" << 2;
    QTest::newRow("picture offset") << "Edit32" << "-1,5" << "UpDown22" << -15;
    QTest::newRow("outline") << "Edit34" << "0,45" << "UpDown24" << 4;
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
    QCOMPARE(text(box), typed);
    QCOMPARE(messages, QStringList());
}

void LineEditorsTest::upDownClicksWriteTheirBoxes_data()
{
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::newRow("angle by one degree") << "UpDown3" << true << "Edit11" << "1";
    QTest::newRow("angle down") << "UpDown2" << false << "Edit10" << "-1";
    QTest::newRow("top indent by a tenth") << "UpDown8" << true << "Edit16" << "0,3";
    QTest::newRow("bottom indent down") << "UpDown11" << false << "Edit19" << "0";
    QTest::newRow("underline never below 0") << "UpDown5" << false << "Edit13" << "0";
    QTest::newRow("centre indent") << "UpDown21" << true << "Edit31" << "0,1";
    QTest::newRow("letter gap") << "UpDown17" << true << "Edit25" << "0,2";
    QTest::newRow("picture offset") << "UpDown23" << false << "Edit33" << "-0,1";
    QTest::newRow("outline") << "UpDown24" << false << "Edit34" << "0,1";
}

void LineEditorsTest::upDownClicksWriteTheirBoxes()
{
    QFETCH(QString, upDown);
    QFETCH(bool, up);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    find<UpDown>(upDown)->click(up ? UpDown::Button::Up : UpDown::Button::Down);
    QCOMPARE(text(box), shown);
    QCOMPARE(messages, QStringList());
}

// The row takes the top indent as typed; the centre line takes the up-down's tenths.
void LineEditorsTest::tenthsTakenFromBoxOrUpDown()
{
    typeInto("Edit16", "0,25");
    typeInto("Edit29", "0,25");
    typeInto("Edit25", "0,25");
    QCOMPARE(position("UpDown8"), 2);
    QCOMPARE(position("UpDown19"), 2);
    QVERIFY(window->changePage(3));
    QCOMPARE(doc().design.lines[1].topIndent, 0.25);
    QCOMPARE(doc().design.centreLines[1].indent, 0.2);
    QCOMPARE(doc().design.settings.letterGapTenths, 2); // the layout reads the gap from the up-down

    // Loading a centre line shows its indent in the box and the up-down.
    QVERIFY(window->changePage(2));
    click("SpeedButton12");
    click("SpeedButton13");
    QCOMPARE(text("Edit29"), QStringLiteral("0,2"));
    QCOMPARE(position("UpDown19"), 2);
}

// An empty underline box stops the store of "Параметры строк" after the stars
// and inversions of all three rows: the window does not move, and moves once
// the box is corrected.
void LineEditorsTest::emptyUnderlineBlocksStoreAfterStarAndInverse()
{
    QVERIFY(window->changePage(1));
    find<UpDown>("UpDown15")->click(UpDown::Button::Up);
    find<QCheckBox>("CheckBox19")->setChecked(true);
    typeInto("Edit17", "0,7");
    typeInto("Edit12", "15");
    typeInto("Edit13", "");
    QCOMPARE(messages, QStringList()); // an empty box is skipped while typing

    click("SpeedButton10");
    QCOMPARE(messages, QStringList{"'' is not a valid floating point value"});
    QCOMPARE(label("Label25"), QStringLiteral("1:"));
    QCOMPARE(doc().editor.lineRow, 1);
    QCOMPARE(doc().design.lines[2].star, 1);
    QVERIFY(doc().design.lines[3].inverse);
    QCOMPARE(doc().design.lines[2].topIndent, 0.0);
    QCOMPARE(doc().design.lines[3].angle, 0);
    QCOMPARE(text("Edit17"), QStringLiteral("0,7")); // the boxes keep what was typed

    // The page change is refused the same way.
    messages.clear();
    QVERIFY(!window->changePage(4));
    QCOMPARE(window->pages()->currentIndex(), 1);
    QCOMPARE(messages, QStringList{"'' is not a valid floating point value"});

    messages.clear();
    typeInto("Edit13", "0,3");
    click("SpeedButton10");
    QCOMPARE(messages, QStringList());
    QCOMPARE(label("Label25"), QStringLiteral("2:"));
    QCOMPARE(doc().design.lines[1].underline, 0.3);
    QCOMPARE(doc().design.lines[2].topIndent, 0.7);
    QCOMPARE(doc().design.lines[3].angle, 15);
}

// A text that is not (yet) a number is reported as it is typed and leaves the up-down.
void LineEditorsTest::badTextWhileTypingKeepsUpDown()
{
    typeInto("Edit10", "7");
    messages.clear();
    typeInto("Edit10", "-");
    QCOMPARE(messages, QStringList{"'-' is not a valid integer value"});
    QCOMPARE(position("UpDown2"), 7);
    messages.clear();
    typeInto("Edit14", "x");
    QCOMPARE(messages, QStringList{"'x' is not a valid floating point value"});
    QCOMPARE(position("UpDown6"), 0);
    // Typing on makes it a number.
    messages.clear();
    typeCharacter(find<QLineEdit>("Edit10"), QLatin1Char('5'));
    QCOMPARE(position("UpDown2"), -5);
    QCOMPARE(messages, QStringList());
}

void LineEditorsTest::quotesFollowTheOption()
{
    typeInto("Edit2", "\"Рога\" и \"");
    typeInto("Edit27", "\"центр\"");
    QCOMPARE(text("Edit2"), QStringLiteral("\"Рога\" и \"")); // unchecked: straight stays straight

    find<QCheckBox>("CheckBox31")->setChecked(true);
    QCOMPARE(text("Edit2"), QStringLiteral("«Рога» и «"));
    QCOMPARE(text("Edit27"), QStringLiteral("«центр»"));
    typeInto("Edit5", "a\"b\"c\"");
    QCOMPARE(text("Edit5"), QStringLiteral("a«b»c«"));
    // The caret stays where the user types while quotes are converted.
    typeCharacter(find<QLineEdit>("Edit5"), QLatin1Char('"'));
    typeCharacter(find<QLineEdit>("Edit5"), QLatin1Char('d'));
    QCOMPARE(text("Edit5"), QStringLiteral("a«b»c«»d"));

    find<QCheckBox>("CheckBox31")->setChecked(false);
    QCOMPARE(text("Edit2"), QStringLiteral("\"Рога\" и \""));
    QCOMPARE(text("Edit5"), QStringLiteral("a\"b\"c\"\"d"));
    QCOMPARE(text("Edit27"), QStringLiteral("\"центр\""));
}

// The conversion acts on the boxes: a row that is not shown keeps its quotes
// until it is shown again.
void LineEditorsTest::quotesOfRowsNotShownChangeWhenShown()
{
    typeInto("Edit1", "\"ООО\"");
    typeInto("Edit26", "\"центр\"");
    clickTimes("SpeedButton9", 3);  // rows 4-6
    QVERIFY(window->changePage(2));
    clickTimes("SpeedButton12", 3); // centre lines 4-6
    find<QCheckBox>("CheckBox31")->setChecked(true);
    QCOMPARE(doc().design.lines[1].text[0], QStringLiteral("\"ООО\""));
    QCOMPARE(doc().design.centreLines[1].text, QStringLiteral("\"центр\""));

    clickTimes("SpeedButton13", 3);
    QCOMPARE(text("Edit26"), QStringLiteral("«центр»"));
    QVERIFY(window->changePage(0));
    clickTimes("SpeedButton8", 3);
    QCOMPARE(text("Edit1"), QStringLiteral("«ООО»"));
    QVERIFY(window->changePage(3));
    QCOMPARE(doc().design.lines[1].text[0], QStringLiteral("«ООО»"));
    QCOMPARE(doc().design.centreLines[1].text, QStringLiteral("«центр»"));
}

void LineEditorsTest::starTwoShownAndStoredAsOne()
{
    QVERIFY(window->changePage(1));
    QLineEdit *box = find<QLineEdit>("Edit22");
    QCOMPARE(box->text(), starText(0)); // the star of the Symbol font at start
    QCOMPARE(box->font().family(), starFamily(0));
    QVERIFY(box->isReadOnly());

    find<UpDown>("UpDown14")->click(UpDown::Button::Up);
    QCOMPARE(position("UpDown14"), 2);
    QCOMPARE(box->text(), QString(QChar(0x2605))); // Wingdings 0xAB, the black star
    QCOMPARE(box->font().family(), starFamily(1));
    QVERIFY(QFontMetrics(box->font()).inFont(QChar(0x2605)));

    // Paged away and back, the row keeps star 1 and shows it again.
    click("SpeedButton10");
    QCOMPARE(doc().design.lines[1].star, 1);
    QCOMPARE(text("Edit22"), starText(0)); // row 2 has the first star
    click("SpeedButton11");
    QCOMPARE(position("UpDown14"), 2);
    QCOMPARE(box->text(), QString(QChar(0x2605)));
    QCOMPARE(box->font().family(), starFamily(1));
    QVERIFY(window->changePage(4));
    QCOMPARE(doc().design.lines[1].star, 1);
}

void LineEditorsTest::fontPreviewFollowsListsAndStyles()
{
    const QStringList families = QFontDatabase::families();
    const QString other = families.contains(QStringLiteral("DejaVu Serif")) ? QStringLiteral("DejaVu Serif")
                                                                            : families.value(0);
    QCOMPARE(find<QLineEdit>("Edit1")->font().family(), resolveFamily(QStringLiteral("Arial")));

    find<QComboBox>("ComboBox2")->setCurrentText(other);
    QCOMPARE(find<QLineEdit>("Edit2")->font().family(), resolveFamily(other));
    find<QCheckBox>("CheckBox10")->setChecked(true); // bold, lower line of the second row
    QVERIFY(find<QLineEdit>("Edit5")->font().bold());
    QVERIFY(!find<QLineEdit>("Edit2")->font().bold());

    find<QComboBox>("ComboBox10")->setCurrentText(other);
    find<QCheckBox>("CheckBox25")->setChecked(true); // italic, second centre line
    QCOMPARE(find<QLineEdit>("Edit28")->font().family(), resolveFamily(other));
    QVERIFY(find<QLineEdit>("Edit27")->font().italic());
    QCOMPARE(find<QLineEdit>("Edit27")->font().pixelSize(), 13); // only face and style change

    // Paging shows the preview of the rows now shown, and stores the fonts.
    click("SpeedButton9");
    QCOMPARE(find<QLineEdit>("Edit1")->font().family(), resolveFamily(other));
    QVERIFY(find<QLineEdit>("Edit4")->font().bold());
    QVERIFY(!find<QLineEdit>("Edit5")->font().bold());
    QCOMPARE(doc().design.lines[2].font[0], other);
    QVERIFY(window->changePage(2));
    click("SpeedButton12");
    QCOMPARE(find<QLineEdit>("Edit27")->font().family(), resolveFamily(other));
    QVERIFY(find<QLineEdit>("Edit26")->font().italic());
    QVERIFY(!find<QLineEdit>("Edit27")->font().italic());
}

void LineEditorsTest::clearButtons()
{
    typeInto("Edit1", "первая");
    typeInto("Edit6", "шестая");
    find<QSpinBox>("SpinEdit1")->setValue(12);
    doc().design.lines[40].text = {QStringLiteral("сороковая"), QStringLiteral("низ")};
    doc().design.lines[40].font[1] = QStringLiteral("Courier New");
    doc().design.lines[40].angle = 33;
    doc().design.centreLines[50].text = QStringLiteral("центр");
    typeInto("Edit27", "вторая центр");

    click("SpeedButton34");
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(text(QStringLiteral("Edit%1").arg(n)), QString());
    for (int r = 1; r <= 50; ++r)
        QVERIFY(doc().design.lines[r].text[0].isEmpty() && doc().design.lines[r].text[1].isEmpty());
    QCOMPARE(doc().design.lines[40].font[1], QStringLiteral("Courier New"));
    QCOMPARE(doc().design.lines[40].angle, 33);
    QCOMPARE(find<QSpinBox>("SpinEdit1")->value(), 12);
    QCOMPARE(text("Edit27"), QStringLiteral("вторая центр")); // the centre lines stay
    QCOMPARE(doc().design.centreLines[50].text, QStringLiteral("центр"));

    QVERIFY(window->changePage(2));
    click("SpeedButton35");
    QCOMPARE(text("Edit27"), QString());
    for (int c = 1; c <= 50; ++c)
        QVERIFY(doc().design.centreLines[c].text.isEmpty());
    QCOMPARE(label("Label36"), QStringLiteral("1:"));
}

// The nine text boxes take at most 255 characters in any script some installed
// face draws, and refuse characters no face draws; other boxes are not limited.
void LineEditorsTest::textBoxesLimitLengthAndCodePage()
{
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit26", "Edit27", "Edit28"}) {
        QLineEdit *box = find<QLineEdit>(name);
        QCOMPARE(box->maxLength(), kMaxLineText);
        QVERIFY2(box->validator(), name);
    }
    QVERIFY(!find<QLineEdit>("Edit13")->validator());

    find<QLineEdit>("Edit4")->insert(QString(300, QLatin1Char('x')));
    QCOMPARE(text("Edit4").size(), 255);
    typeCharacter(find<QLineEdit>("Edit4"), QLatin1Char('y'));
    QCOMPARE(text("Edit4").size(), 255);

    typeInto("Edit26", QStringLiteral("№ 5 — „Ёлка“ €"));
    QCOMPARE(text("Edit26"), QStringLiteral("№ 5 — „Ёлка“ €"));
    typeCharacter(find<QLineEdit>("Edit26"), QChar(0x0378)); // unassigned: no face draws it
    typeCharacter(find<QLineEdit>("Edit26"), QChar(0x0530)); // unassigned in the Armenian block
    QCOMPARE(text("Edit26"), QStringLiteral("№ 5 — „Ёлка“ €"));
    find<QLineEdit>("Edit26")->insert(QStringLiteral("ab") + QChar(0x0378));
    QCOMPARE(text("Edit26"), QStringLiteral("№ 5 — „Ёлка“ €"));
    // Letters outside the code page that installed faces draw are taken.
    typeCharacter(find<QLineEdit>("Edit26"), QChar(0x04D9)); // ә
    typeCharacter(find<QLineEdit>("Edit26"), QChar(0x10E5)); // ქ
    find<QLineEdit>("Edit26")->insert(QStringLiteral("ğ→"));
    QCOMPARE(text("Edit26"), QStringLiteral("№ 5 — „Ёлка“ €әქğ→"));

    QVERIFY(window->changePage(3));
    QCOMPARE(doc().design.lines[1].text[1].size(), 255);
    QCOMPARE(doc().design.centreLines[1].text, QStringLiteral("№ 5 — „Ёлка“ €әქğ→"));
}

void LineEditorsTest::jsonDumpShowsStoredPages()
{
    click("SpeedButton9"); // "Строки" at rows 2-4
    typeInto("Edit2", "верх 3");
    find<QCheckBox>("CheckBox9")->setChecked(true); // italic, lower line of row 2
    QVERIFY(window->changePage(1));
    typeInto("Edit11", "-20");
    find<UpDown>("UpDown16")->click(UpDown::Button::Up); // row 3 gets star 1
    QVERIFY(window->changePage(2));
    typeInto("Edit28", "центр 3");
    typeInto("Edit30", "1,25");
    QVERIFY(window->changePage(3));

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
    QCOMPARE(json.value("lineRow").toInt(), 1);
}

namespace {

// Look mode: fills the three pages with texts and saves each as a PNG.
int saveShots(const QString &dir)
{
    setMessageReporter([](QWidget *, const QString &) {});
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    auto box = [&window](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); };
    window.findChild<QCheckBox *>(QStringLiteral("CheckBox31"))->setChecked(true);
    box("Edit1")->setText(QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"));
    box("Edit2")->setText(QStringLiteral("\"Рога и копыта\" * г. Москва *"));
    box("Edit3")->setText(QStringLiteral("ИНН 7701234567"));
    box("Edit4")->setText(QStringLiteral("ОГРН 1027700000000"));
    box("Edit5")->setText(QStringLiteral("Для документов"));
    window.findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->setChecked(true);
    window.findChild<QCheckBox *>(QStringLiteral("CheckBox9"))->setChecked(true);
    window.findChild<QComboBox *>(QStringLiteral("ComboBox3"))->setCurrentText(QStringLiteral("Times New Roman"));
    box("Edit26")->setText(QStringLiteral("ДЛЯ"));
    box("Edit27")->setText(QStringLiteral("ДОКУМЕНТОВ"));
    box("Edit28")->setText(QStringLiteral("№ 1"));
    window.findChild<QCheckBox *>(QStringLiteral("CheckBox24"))->setChecked(true);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 1 + 5 * k; ++i)
            window.findChild<UpDown *>(QStringLiteral("UpDown%1").arg(14 + k))->click(UpDown::Button::Up);
    box("Edit11")->setText(QStringLiteral("-15"));
    box("Edit14")->setText(QStringLiteral("0,5"));
    for (int page = 0; page < 3; ++page) {
        window.changePage(page);
        QTest::qWait(50);
        window.grab().save(QDir(dir).filePath(QStringLiteral("editor%1.png").arg(page)));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    LineEditorsTest test;
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}

#include "LineEditorsTest.moc"
