// The main window as a user drives it: page changes and their write-back,
// "Создать", rotation and undo, the about window, the exit codes.

#include "WindowTestKit.h"
#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "gui/AboutWindow.h"
#include "gui/Application.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"
#include "core/editor/ControlTable.h"
#include "core/util/Numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <memory>

using namespace tamblor;

// Each test function gets a fresh MainWindow from init, which cleanup destroys again. Every text
// the program would report goes into `messages` instead of a dialog, so a test can check exactly
// which reports it caused.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlExists();
    void startState();
    void startDefaults_data();
    void startDefaults();
    void editKeptBetweenLinePagesAndStoredOnLeaving();
    void tabClickStoresLikeCodeDoes();
    void badNumberBlocksPageChange_data();
    void badNumberBlocksPageChange();
    void refreshSetsControlsWithoutFeedback();
    void sealSizeBoxSetsDocument();
    void createShowsResultControls();
    void createFailureKeepsWindowUsable();
    void rotateThenUndoThroughButtons();
    void zoomShowsScrollBars();
    void modelViewReportsModelUnits();
    void aboutWindowDisablesMainWindowUntilClicked();
    void exitCodes_data();
    void exitCodes();

private:
    // Looks a control up by object name inside the current window. Every helper below goes through
    // it, so they all work only between init and cleanup, while `window` is set.
    template <typename T> T *find(const QString &name) const { return windowtest::control<T>(window.get(), name); }
    // A real left click on the tool button, so its clicked signal and whatever it starts run as
    // they would for a user.
    void click(const QString &button) { QTest::mouseClick(find<QToolButton>(button), Qt::LeftButton); }
    // Selecting all and pressing Delete first makes the new text replace the old rather than join
    // it. The closing End leaves the cursor where typing would.
    void typeInto(const QString &name, const QString &text)
    {
        QLineEdit *edit = find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insert(text); // as typed: key clicks take only ASCII
        QTest::keyClick(edit, Qt::Key_End);
    }
    // Returns the window's own document by reference, so a test reads and writes the very state
    // the window edits and refreshes from.
    SealDocument &doc() { return window->document(); }

    // cleanup resets this before clearing the reporter, so a message raised while the window is
    // torn down still lands in `messages`.
    std::unique_ptr<MainWindow> window;
    // Compared whole in several tests, so any extra or missing report fails them.
    QStringList messages;
};

void MainWindowTest::init()
{
    // Turns these two warnings into failures for every test, so a control table entry without a
    // matching widget fails at start rather than passing unnoticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no known widget type|not in the control table")));
    // Set before the window is made. This is why the expected defaults read "0,2" and why "1,5"
    // below is a fraction, rejected by an integer box, rather than a bad number.
    setDecimalSeparator(QLatin1Char(','));
    messages.clear();
    // Collects texts instead of showing message boxes, so no test blocks waiting for a click.
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    window = windowtest::shownWindow();
    messages.clear(); // the default pictures may be missing in the build folder
}

void MainWindowTest::cleanup()
{
    window.reset();
    setMessageReporter({});
}

// Builds the full list of required names, from the control table plus fixed numbered ranges. The
// gaps in the lists, such as ComboBox7 or Image1, are simply not required.
void MainWindowTest::everyControlExists()
{
    QStringList names;
    for (const ControlSlot &slot : controlTable())
        names << slot.name;
    for (int n = 1; n <= 36; ++n)
        names << QStringLiteral("SpeedButton%1").arg(n);
    for (int n = 1; n <= 33; ++n)
        names << QStringLiteral("CheckBox%1").arg(n);
    for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10})
        names << QStringLiteral("ComboBox%1").arg(n);
    for (int n : {2, 3, 4, 5, 7, 8, 9, 10, 11})
        names << QStringLiteral("Image%1").arg(n);
    for (int n : {1, 2, 3, 11, 12, 13, 25, 26, 27, 36, 37, 39})
        names << QStringLiteral("Label%1").arg(n);
    names << "ScrollBar1"
          << "ScrollBar2"
          << "Button1"
          << "Shape1"
          << "Shape6"
          << "Shape7"
          << "Panel1"
          << "SpinButton1"
          << "SpinButton2"
          << "PaintBox2"
          << "TabbedNotebook1"
          << "StatusBar1";
    // The name is passed as the failure text, so a failure says which control is absent.
    for (const QString &name : names)
        QVERIFY2(window->findChild<QWidget *>(name), qPrintable(name));
    // Actions and the timer are QObjects but not widgets, so they are looked up by their own
    // types.
    for (const char *name : {"N1", "N3", "N4", "N5", "N6", "N7", "About2"})
        QVERIFY2(window->findChild<QAction *>(name), name);
    QVERIFY(window->findChild<QTimer *>("Timer1"));
}

void MainWindowTest::startState()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Tamblor 0.76"));
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    // N4 starts hidden; createShowsResultControls checks that Create makes it visible.
    QVERIFY(!find<QAction>("N4")->isVisible());
    for (const char *name : {"N3", "N5", "N6", "N7", "N1"})
        QVERIFY2(find<QAction>(name)->isVisible(), name);
    for (const char *name : {"About1", "About2"})
        QVERIFY2(!find<QAction>(name)->isVisible(), name);
    // Result controls that appear only after a build; SpeedButton31 also appears after a rotation,
    // as rotateThenUndoThroughButtons shows.
    for (const char *name : {"SpeedButton15", "SpeedButton36", "SpeedButton33", "SpeedButton31"})
        QVERIFY2(find<QWidget>(name)->isHidden(), name);
    for (const char *name : {"ScrollBar1", "ScrollBar2", "CheckBox1", "CheckBox30", "CheckBox15", "CheckBox16",
                             "SpinEdit8", "SpinEdit9", "Image8", "Image4", "CheckBox32", "CheckBox33"})
        QVERIFY2(find<QWidget>(name)->isHidden(), name);
    QVERIFY(!find<QTimer>("Timer1")->isActive());
    QCOMPARE(find<QTimer>("Timer1")->interval(), 110);

    const QStringList titles = {"Строки", "Параметры строк", "Центр печти", "Форма печати",
                                "Создание и редактирование"};
    // The window's own pages ("Защита") come after these.
    QVERIFY(window->pages()->count() >= titles.size());
    // Tab order is fixed here: the tests below change pages by index 0 to 4, and page 4 holds the
    // Create button, SpeedButton2.
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(window->pages()->tabText(i), titles[i]);
    QVERIFY(window->width() <= 1024 && window->height() <= 740);
}

// Defaults as the controls show them; value is the text, the number or the check state.
void MainWindowTest::startDefaults_data()
{
    // One row per control: its object name and the value startDefaults reads from it in text form.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("upper text") << "Edit1"
                                << "";
    QTest::newRow("font list") << "ComboBox5"
                               << "Arial";
    QTest::newRow("centre font list") << "ComboBox10"
                                      << "Arial";
    QTest::newRow("size") << "SpinEdit6"
                          << "30";
    QTest::newRow("centre size") << "SpinEdit13"
                                 << "30";
    QTest::newRow("top indent row 1") << "Edit16"
                                      << "0,2";
    QTest::newRow("top indent row 2") << "Edit17"
                                      << "0";
    QTest::newRow("bottom indent") << "Edit21"
                                   << "0,1";
    QTest::newRow("letter gap") << "Edit25"
                                << "0,1";
    QTest::newRow("outline") << "Edit34"
                             << "0,2";
    QTest::newRow("radius X") << "Edit7"
                              << "19,1";
    QTest::newRow("radius Y") << "Edit8"
                              << "19,1";
    QTest::newRow("frame thickness") << "Edit9"
                                     << "1";
    QTest::newRow("angle") << "Edit10"
                           << "0";
    QTest::newRow("seal size") << "SpinEdit7"
                               << "40";
    QTest::newRow("picture count") << "SpinEdit10"
                                   << "10";
    QTest::newRow("picture size") << "SpinEdit15"
                                  << "90";
    QTest::newRow("ageing lines") << "SpinEdit18"
                                  << "300";
    QTest::newRow("auto distribution") << "CheckBox20"
                                       << "on";
    QTest::newRow("centre picture") << "CheckBox28"
                                    << "on";
    QTest::newRow("corner stars") << "CheckBox30"
                                  << "on";
    QTest::newRow("angle quotes") << "CheckBox31"
                                  << "off";
    QTest::newRow("star counter") << "UpDown14"
                                  << "1";
    QTest::newRow("frame picture") << "UpDown18"
                                   << "1";
    QTest::newRow("outline counter") << "UpDown24"
                                     << "2";
    QTest::newRow("row label") << "Label3"
                               << "3:";
    QTest::newRow("centre label") << "Label39"
                                  << "3:";
}

void MainWindowTest::startDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QWidget *w = find<QWidget>(name);
    QString shown;
    // Reads the value by widget type. A control of none of these types leaves `shown` empty, so
    // its row fails unless the expected value is empty.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        shown = edit->text();
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        shown = combo->currentText();
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        shown = QString::number(spin->value());
    else if (auto *box = qobject_cast<QCheckBox *>(w))
        shown = box->isChecked() ? "on" : "off";
    else if (auto *upDown = qobject_cast<UpDown *>(w))
        shown = QString::number(upDown->value());
    else if (auto *label = qobject_cast<QLabel *>(w))
        shown = label->text();
    QCOMPARE(shown, value);
}

// Pages 0 and 1 share the line editors, so moving between them writes nothing back, and the typed
// text stays in the box. Leaving for page 2 stores both boxes: Edit1 goes to lines[1].text[0] and
// Edit4 to lines[1].text[1].
void MainWindowTest::editKeptBetweenLinePagesAndStoredOnLeaving()
{
    typeInto("Edit1", "Печать");
    typeInto("Edit4", "Нижняя");
    QVERIFY(window->changePage(1));
    QVERIFY(window->changePage(0));
    QCOMPARE(find<QLineEdit>("Edit1")->text(), QStringLiteral("Печать"));
    QCOMPARE(doc().design.lines[1].text[0], QString()); // nothing written back between pages 0 and 1

    QVERIFY(window->changePage(2));
    QCOMPARE(doc().design.lines[1].text[0], QStringLiteral("Печать"));
    QCOMPARE(doc().design.lines[1].text[1], QStringLiteral("Нижняя"));
    QCOMPARE(find<QLineEdit>("Edit1")->text(), QStringLiteral("Печать"));
}

// The user's road: a click on the tab runs the same write-back.
void MainWindowTest::tabClickStoresLikeCodeDoes()
{
    // Edit2 and SpinEdit2 map to lines[2].text[0] and lines[2].size[0]. The click on tab 3 from
    // page 0 must store them just as changePage does.
    typeInto("Edit2", "Вторая");
    find<QSpinBox>("SpinEdit2")->setValue(44);
    QTabBar *tabs = window->pages()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(window->pages()->currentIndex(), 3);
    QCOMPARE(doc().design.lines[2].text[0], QStringLiteral("Вторая"));
    QCOMPARE(doc().design.lines[2].size[0], 44);
}

void MainWindowTest::badNumberBlocksPageChange_data()
{
    // "way" is one of "request" (changePage, whose false return is checked), "click" (a mouse
    // click on the tab) or "index" (setCurrentIndex on the tab widget).
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("way"); // how the user asks for the page
    QTest::newRow("letters in underline") << "Edit13"
                                          << "abc"
                                          << "'abc' is not a valid floating point value"
                                          << "request";
    QTest::newRow("by a tab click") << "Edit13"
                                    << "1x"
                                    << "'1x' is not a valid floating point value"
                                    << "click";
    QTest::newRow("by setCurrentIndex") << "Edit16"
                                        << "z"
                                        << "'z' is not a valid floating point value"
                                        << "index";
    QTest::newRow("empty bottom indent") << "Edit19"
                                         << ""
                                         << "'' is not a valid floating point value"
                                         << "request";
    QTest::newRow("fraction in angle") << "Edit11"
                                       << "1,5"
                                       << "'1,5' is not a valid integer value"
                                       << "request";
}

void MainWindowTest::badNumberBlocksPageChange()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, way);
    // Starts on page 1, so a refused change is seen as the index staying at 1.
    QVERIFY(window->changePage(1));
    typeInto(box, text);
    messages.clear(); // typing reports the bad text as it comes; the page change must report again
    // Leaves a text in the status bar, so the check below proves the refused change clears it.
    window->statusBar()->showMessage("earlier text");

    if (way == "click") {
        QTabBar *tabs = window->pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    } else if (way == "index") {
        window->pages()->setCurrentIndex(2);
    } else {
        QVERIFY(!window->changePage(2));
    }
    // Whichever way was used, the page stays and exactly one report names the bad text.
    QCOMPARE(window->pages()->currentIndex(), 1);
    QCOMPARE(messages, QStringList{message});
    QCOMPARE(window->statusBar()->currentMessage(), QString());

    // Corrected, the change goes through.
    typeInto(box, "2");
    QVERIFY(window->changePage(2));
}

// Writes document fields directly, then refreshes. The controls must show each value, with no
// message and no write-back into the document.
void MainWindowTest::refreshSetsControlsWithoutFeedback()
{
    doc().design.settings.autoDistribute = false;
    doc().editor.rowSlots[1].text[1] = QStringLiteral("из файла");
    doc().editor.centreSlots[2].font = QStringLiteral("DejaVu Sans");
    doc().design.settings.trackBlue = 254;
    doc().design.settings.shapeButtonDown[1] = true; // SpeedButton6, the circle
    // Row 7 is shown as "8:" in Label2, one more than the stored row.
    doc().editor.linesPageRow = 7;
    // A copy taken before the refresh, so the comparison below can show that nothing flowed back.
    const SealDocument before = doc();

    window->refreshFromDocument();
    QVERIFY(!find<QCheckBox>("CheckBox20")->isChecked());
    QCOMPARE(find<QLineEdit>("Edit5")->text(), QStringLiteral("из файла"));
    QCOMPARE(find<QComboBox>("ComboBox10")->currentText(), QStringLiteral("DejaVu Sans"));
    // Edit28 takes its font from the same centre slot that fills ComboBox10.
    QCOMPARE(find<QLineEdit>("Edit28")->font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(find<QToolButton>("SpeedButton6")->isChecked());
    QCOMPARE(find<QLabel>("Label2")->text(), QStringLiteral("8:"));
    QCOMPARE(messages, QStringList());
    // Nothing flowed back: the document is as it was set.
    QCOMPARE(doc().editor.rowSlots[1].text[1], before.editor.rowSlots[1].text[1]);
    QCOMPARE(doc().design.settings.trackBlue, 254);

    // And all buttons of the shape group up again is shown too.
    doc().design.settings.shapeButtonDown[1] = false;
    window->refreshFromDocument();
    QVERIFY(!find<QToolButton>("SpeedButton6")->isChecked());
}

// The line editor pages' number boxes are tested in LineEditorsTest.
void MainWindowTest::sealSizeBoxSetsDocument()
{
    // No page change is needed: the spin box's change alone sets both the design size and the
    // stored control value to 50.
    find<QSpinBox>("SpinEdit7")->setValue(50);
    QCOMPARE(doc().design.sealSizeMm, 50);
    QCOMPARE(doc().design.settings.sealSizeMmControl, 50);
}

void MainWindowTest::createShowsResultControls()
{
    QVERIFY(window->changePage(4));
    find<QToolButton>("SpeedButton31")->show(); // an earlier undo state must not survive Create
    // With the undo flag raised, the test shows that Create hides SpeedButton31 even when an undo
    // state exists.
    doc().image.undoAvailable = true;
    // A spy catches the progress text, which is gone again by the time the click returns.
    QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);
    click("SpeedButton2");

    QVERIFY(!status.isEmpty());
    // The first status change is the progress text; the next check shows it is cleared afterwards.
    QVERIFY(status.first().first().toString().startsWith(QStringLiteral("Создание рамки: ")));
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    QVERIFY(find<QAction>("N4")->isVisible());
    for (const char *name : {"SpeedButton15", "SpeedButton36", "SpeedButton33"})
        QVERIFY2(!find<QWidget>(name)->isHidden(), name);
    QVERIFY(find<QWidget>("SpeedButton31")->isHidden());
    QVERIFY(find<QTimer>("Timer1")->isActive());
    QVERIFY(doc().session.builtOnce);
    QCOMPARE(messages, QStringList());
}

void MainWindowTest::createFailureKeepsWindowUsable()
{
    // The bad radius text is read only when Create runs: the move to page 4 below still succeeds,
    // and the single report comes from the click.
    typeInto("Edit7", "девятнадцать");
    messages.clear();
    QVERIFY(window->changePage(4));
    click("SpeedButton2");
    QCOMPARE(messages, QStringList{"'девятнадцать' is not a valid floating point value"});
    // A failed Create leaves the start state: N4 hidden, no result buttons, timer stopped.
    QVERIFY(!find<QAction>("N4")->isVisible());
    QVERIFY(find<QWidget>("SpeedButton15")->isHidden());
    QVERIFY(!find<QTimer>("Timer1")->isActive());

    messages.clear();
    // Corrected on page 3, then Create succeeds with no report.
    QVERIFY(window->changePage(3));
    typeInto("Edit7", "15");
    QVERIFY(window->changePage(4));
    click("SpeedButton2");
    QCOMPARE(messages, QStringList());
    QVERIFY(find<QAction>("N4")->isVisible());
}

void MainWindowTest::rotateThenUndoThroughButtons()
{
    QVERIFY(window->changePage(4));
    click("SpeedButton2");
    QImage &work = doc().image.workImage;
    work.fill(Qt::white);                   // start from paper: only the pixel below moves
    work.setPixel(400, 384, qRgb(0, 0, 0)); // 16 pixels right of the centre
    const QImage before = work.copy();

    // A whole turn must not leave an undo state: SpeedButton31 stays hidden.
    find<QSpinBox>("SpinEdit16")->setValue(360); // a whole turn does nothing
    click("SpeedButton17");
    QVERIFY(find<QWidget>("SpeedButton31")->isHidden());

    // A 90 degree turn moves the pixel at (400,384), 16 right of the centre (384,384), to
    // (384,400), 16 below it. Its old place becomes white.
    find<QSpinBox>("SpinEdit16")->setValue(90);
    click("SpeedButton17");
    QCOMPARE(work.pixel(384, 400), qRgb(0, 0, 0)); // now 16 pixels below it
    QCOMPARE(work.pixel(400, 384), qRgb(255, 255, 255));
    QVERIFY(!find<QWidget>("SpeedButton31")->isHidden());
    QCOMPARE(window->statusBar()->currentMessage(), QString());

    // Undo hides its own button and brings back the picture from before the turn.
    click("SpeedButton31");
    QVERIFY(find<QWidget>("SpeedButton31")->isHidden());
    QCOMPARE(work.copy(0, 0, 767, 767), before.copy(0, 0, 767, 767));
}

void MainWindowTest::zoomShowsScrollBars()
{
    QVERIFY(window->changePage(4));
    click("SpeedButton2");
    // The first click zooms in: the button reads "-" and the scroll bars show. The second click
    // zooms out to "+" and hides them.
    click("SpeedButton15");
    QCOMPARE(find<QToolButton>("SpeedButton15")->text(), QStringLiteral("-"));
    QVERIFY(!find<QWidget>("ScrollBar1")->isHidden());
    QCOMPARE(find<QScrollBar>("ScrollBar2")->maximum(), 617);
    // Moving the horizontal bar is copied at once into the editor's scrollX.
    find<QScrollBar>("ScrollBar1")->setValue(300);
    QCOMPARE(doc().editor.scrollX, 300);
    click("SpeedButton15");
    QCOMPARE(find<QToolButton>("SpeedButton15")->text(), QStringLiteral("+"));
    QVERIFY(find<QWidget>("ScrollBar2")->isHidden());
}

void MainWindowTest::modelViewReportsModelUnits()
{
    QVERIFY(window->changePage(3));
    auto *view = find<ModelViewWidget>("Image2");
    // Widget pixels per model unit. The model coordinates below are window positions divided by
    // it.
    const int zoom = view->width() / ModelViewWidget::kModelSize;
    QSignalSpy pressed(view, &ModelViewWidget::modelMousePressed);
    QSignalSpy released(view, &ModelViewWidget::modelMouseReleased);
    // x = 10·zoom + zoom − 1 is the last pixel of model cell 10, so the press reports 10 and not
    // 11; y = 66·zoom reports 66.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10 * zoom + zoom - 1, 66 * zoom));
    // The right-most widget pixel reports 132. The last check shows that toModel clamps (−5,
    // 10000) to (0, 132).
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(view->width() - 1, 0));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first().at(0).toInt(), 10);
    QCOMPARE(pressed.first().at(1).toInt(), 66);
    QCOMPARE(pressed.first().at(2).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(released.first().at(0).toInt(), 132);
    QCOMPARE(released.first().at(2).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(view->toModel(QPointF(-5, 10000)), QPoint(0, 132));
}

void MainWindowTest::aboutWindowDisablesMainWindowUntilClicked()
{
    // While the about window shows, the main window is disabled; a click in it, at its centre,
    // closes it and enables the main window again.
    find<QAction>("N1")->trigger();
    AboutWindow *about = window->aboutWindow();
    QVERIFY(about->isVisible());
    QVERIFY(!window->isEnabled());
    QCOMPARE(about->size(), QSize(200, 100));
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(100, 50));
    QVERIFY(!about->isVisible());
    QVERIFY(window->isEnabled());

    // About2 opens the same window, and closing it any way also enables the main window.
    find<QAction>("About2")->trigger();
    QVERIFY(!window->isEnabled());
    about->close();
    QVERIFY(window->isEnabled());
}

void MainWindowTest::exitCodes_data()
{
    // "how" is the flag the child gets; "code" is the exit code it must end with: 1 for the N7
    // item, 0 for a plain close.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("code");
    QTest::newRow("Выход") << "--child-exit" << 1;
    QTest::newRow("closing the window") << "--child-close" << 0;
}

// The program runs in a child process of this test, which ends it one way or the other.
void MainWindowTest::exitCodes()
{
    QFETCH(QString, how);
    QFETCH(int, code);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same executable with the flag, which main sends to runChild instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {how});
    // Waits up to 60 seconds; a hang fails the row instead of blocking the run.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), code);
}

namespace {

// The first top-level widget that is a MainWindow, or null when none is open yet.
MainWindow *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<MainWindow *>(w))
            return main;
    return nullptr;
}

// Child mode: the real program, with the window ended from outside once it shows.
int runChild(const QString &how)
{
    // Reports go to stderr, which the parent test forwards, so a child failure is visible.
    setMessageReporter([](QWidget *, const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    // Fires 200 ms after the event loop starts. Exit code 99 differs from both expected codes, so
    // a missing window fails either row.
    QTimer::singleShot(200, [how] {
        MainWindow *main = mainWindow();
        if (!main)
            std::exit(99);
        if (how == QLatin1String("--child-exit"))
            main->findChild<QAction *>(QStringLiteral("N7"))->trigger();
        else
            main->close();
    });
    // The real start path with Russian chosen; its return value becomes the child's exit code.
    return runMainWindow(parseStartOptions({QStringLiteral("--lang"), QStringLiteral("ru")}));
}

// Look mode: saves each page of the window as a PNG (for looking at the layout),
// in English when asked.
int saveShots(const QString &dir, bool english)
{
    // Reports are dropped so that none blocks the run while shots are taken.
    setMessageReporter([](QWidget *, const QString &) {});
    MainWindow window;
    window.document().session.english = english;
    window.show();
    // Returns 2 when the window never becomes exposed, since a grab would then be blank.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    for (int page = 0; page < window.pages()->count(); ++page) {
        // On page 4 Create is clicked first, so the shot shows the result controls.
        if (page == 4)
            window.findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
        window.changePage(page);
        // A short wait lets the page paint before it is grabbed.
        QTest::qWait(50);
        window.grab().save(QDir(dir).filePath(QStringLiteral("page%1.png").arg(page)));
    }
    window.findChild<QAction *>(QStringLiteral("N1"))->trigger();
    window.aboutWindow()->grab().save(QDir(dir).filePath(QStringLiteral("about.png")));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument picks the mode: child run, shots (folder, and "en" for English), or by
    // default the test run.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode.startsWith(QLatin1String("--child-")))
        return runChild(mode);
    if (mode == QLatin1String("--shots") && argc > 2)
        return saveShots(QString::fromLocal8Bit(argv[2]), argc > 3 && QLatin1String(argv[3]) == QLatin1String("en"));
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
