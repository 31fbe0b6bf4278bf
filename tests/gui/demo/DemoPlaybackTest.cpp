// Playback and recording against a small window that has the controls the
// demonstration looks for by name, on the offscreen platform (Qt events).
#include "WindowTestKit.h"
#include "gui/demo/ControlLocator.h"
#include "gui/demo/DemoController.h"
#include "gui/demo/InputInjector.h"
#include "gui/MessageReport.h"
#include "core/io/DemoRecording.h"
#include "core/util/Error.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace tamblor;

namespace {

// A stand-in for the main window: a notebook whose page 0 holds Edit1..Edit6 and
// page 2 Edit26..Edit28, a button, a menu, the hidden "Record"/"Play" boxes and Timer1.
struct FakeWindow : QMainWindow {
    // Its object name, set in the constructor, lets scripts aim at a tab as "TabbedNotebook1:4".
    QTabWidget *notebook = new QTabWidget;
    QPushButton *create = new QPushButton(QStringLiteral("Создать"));
    QMenu *file = nullptr;
    QAction *exit = nullptr;
    // Parented to the window but kept out of any layout, so findChild still finds them by name
    // while they stay hidden; the tests check these boxes and the controller clears them.
    QCheckBox *record = new QCheckBox(QStringLiteral("Record"), this);
    QCheckBox *play = new QCheckBox(QStringLiteral("Play"), this);
    // Either connected to DemoController::tick or left unconnected while a test calls tick()
    // itself; tests check whether playback stopped it.
    QTimer *timer = new QTimer(this);

    // Builds five pages: 0 holds the edits numbered 1 to 6, 2 holds 7 to 9, 4 holds the button,
    // and 1 and 3 stay empty. The tests rely on this order: index 4 shows the button, and edit 7
    // sits on a page that is not current.
    FakeWindow()
    {
        setWindowTitle(QStringLiteral("Tamblor 0.76"));
        notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
        auto *lines = new QWidget;
        auto *linesLayout = new QVBoxLayout(lines);
        for (int n = 1; n <= 6; ++n)
            linesLayout->addWidget(edit(n));
        auto *centre = new QWidget;
        auto *centreLayout = new QVBoxLayout(centre);
        for (int n = 7; n <= 9; ++n)
            centreLayout->addWidget(edit(n));
        auto *build = new QWidget;
        auto *buildLayout = new QVBoxLayout(build);
        // Named so that scripts and the controller can find the button by this name.
        create->setObjectName(QStringLiteral("SpeedButton2"));
        buildLayout->addWidget(create);
        notebook->addTab(lines, QStringLiteral("Строки"));
        notebook->addTab(new QWidget, QStringLiteral("Параметры строк"));
        notebook->addTab(centre, QStringLiteral("Центр печти"));
        notebook->addTab(new QWidget, QStringLiteral("Форма печати"));
        notebook->addTab(build, QStringLiteral("Создание и редактирование"));
        setCentralWidget(notebook);
        file = menuBar()->addMenu(QStringLiteral("Файл"));
        // The menu is found by the name "File1" and its action by "N7" when
        // injectorDrivesMenusThroughTheirPopup locates them.
        file->setObjectName(QStringLiteral("File1"));
        exit = file->addAction(QStringLiteral("Выход"));
        exit->setObjectName(QStringLiteral("N7"));
        record->setObjectName(QStringLiteral("CheckBox32"));
        play->setObjectName(QStringLiteral("CheckBox33"));
        // Hidden boxes can still be checked from code.
        record->hide();
        play->hide();
        timer->setObjectName(QStringLiteral("Timer1"));
        // Ticks at the same interval the controller is written for.
        timer->setInterval(kDemoTickMs);
        // scriptedRecordingFindsControlsByName expects this width to be too narrow for all five
        // tab titles, so the tab bar shows scroll arrows.
        resize(505, 300);
    }

    // Returns an unparented edit named by watchedEditName(number); the layout it is added to
    // reparents it.
    QLineEdit *edit(int number)
    {
        auto *e = new QLineEdit;
        e->setObjectName(watchedEditName(number));
        return e;
    }
    // Uses the same numbering as edit(); gives null when no edit has that name.
    QLineEdit *watched(int number) { return findChild<QLineEdit *>(watchedEditName(number)); }
};

// Writes the encoded records back to back, then drops the last cutBytes bytes to make a cut-off
// file; QVERIFY only returns from this void helper, so a failed open just leaves no file.
void writeRecording(const QString &path, const std::vector<DemoRecord> &records, int cutBytes = 0)
{
    QByteArray bytes;
    for (const DemoRecord &r : records)
        bytes += encodeDemoRecord(r);
    // Two moves cut by 2 leave the second record, from byte 5 on, incomplete, and playback reports
    // it at byte 5.
    bytes.chop(cutBytes);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The record's point is on tab index of bar, not on the bar's scroll arrows.
bool hitsTab(const QTabBar *bar, const DemoRecord &r, int index)
{
    // Record coordinates are global; tabAt and childAt need the bar's own coordinates.
    const QPoint local = bar->mapFromGlobal(QPoint(r.x, r.y));
    // tabAt also matches a tab partly covered by the scroll-arrow buttons, which are child widgets
    // of the bar, so a null childAt also proves the point is not on an arrow.
    return bar->tabAt(local) == index && bar->childAt(local) == nullptr;
}

// clickAt and moveTo build records from a QPoint.
DemoRecord clickAt(QPoint p)
{
    return DemoRecord::click(p.x(), p.y());
}
DemoRecord moveTo(QPoint p)
{
    return DemoRecord::move(p.x(), p.y());
}

} // namespace

class DemoPlaybackTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: each test gets a new window, shown and exposed, so checked boxes,
    // page and position never carry over; the recording path is removed so a test starts without
    // that file.
    void init()
    {
        window = std::make_unique<FakeWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        path = dir.filePath(QStringLiteral("demo"));
        // missingRecordingFailsOnceAndLeavesBothModesOff needs this file to be absent.
        QFile::remove(path);
    }
    void cleanup() { window.reset(); }

    void injectorClicksTheButtonUnderThePointer()
    {
        // Page 4 makes the button visible; a hidden button gets no click.
        window->notebook->setCurrentIndex(4);
        QSignalSpy clicked(window->create, &QPushButton::clicked);
        QtEventInjector injector;
        // The pointer moves at once, so QCursor::pos can be checked right away.
        injector.movePointer(window->create->mapToGlobal(QPoint(3, 3)));
        QCOMPARE(QCursor::pos(), window->create->mapToGlobal(QPoint(3, 3)));
        injector.click();
        QCOMPARE(clicked.count(), 0); // posted: delivered by the event loop, after the tick
        QTRY_COMPARE(clicked.count(), 1);
        // (-20, -20) lies outside the button; waiting 50 ms lets the posted click arrive before
        // checking that the count stays 1.
        injector.movePointer(window->create->mapToGlobal(QPoint(-20, -20)));
        injector.click();
        QTest::qWait(50);
        QCOMPARE(clicked.count(), 1);
    }

    // On X11 (run under xvfb-run with QT_QPA_PLATFORM=xcb) this goes through XTest.
    void platformInjectorClicksTheButtonUnderThePointer()
    {
        // The factory picks by platform: "xtest" under xcb, "qt-events" anywhere else.
        const std::unique_ptr<InputInjector> injector = createInputInjector();
        const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
        QCOMPARE(injector->name(), x11 ? QStringLiteral("xtest") : QStringLiteral("qt-events"));
        window->notebook->setCurrentIndex(4);
        // Lets the page switch take effect before the button's position is taken.
        QTest::qWait(50);
        QSignalSpy clicked(window->create, &QPushButton::clicked);
        const QPoint target = window->create->mapToGlobal(window->create->rect().center());
        injector->movePointer(target);
        // QTRY because an injector that goes through the platform may apply the move later.
        QTRY_COMPARE(injector->pointerPosition(), target);
        injector->click();
        QTRY_COMPARE(clicked.count(), 1);
    }

    void injectorDrivesMenusThroughTheirPopup()
    {
        QSignalSpy triggered(window->exit, &QAction::triggered);
        QtEventInjector injector;
        // Locating the menu title gives a point on the menu bar; clicking it opens the popup.
        injector.movePointer(*locateControl(window.get(), QStringLiteral("File1")));
        injector.click();
        QTRY_VERIFY(window->file->isVisible());
        // Located again once the popup is visible; actionAt proves the point lies on the action
        // inside the popup.
        const std::optional<QPoint> item = locateControl(window.get(), QStringLiteral("N7"));
        QVERIFY(item);
        QCOMPARE(window->file->actionAt(window->file->mapFromGlobal(*item)), window->exit);
        injector.movePointer(*item);
        injector.click();
        QTRY_COMPARE(triggered.count(), 1);
    }

    void typedCharacterReachesANamedEditWithoutFocus()
    {
        // Focus goes to edit 1, so the character must reach edit 7 by name and not through focus.
        QLineEdit *edit26 = window->watched(7); // on a page that is not shown
        window->watched(1)->setFocus();
        QSignalSpy edited(edit26, &QLineEdit::textEdited);
        edit26->setText(QStringLiteral("ab"));
        // Cursor between 'a' and 'b', so 'A' is inserted there: "ab" becomes "aAb", and one
        // textEdited is counted.
        edit26->setCursorPosition(1);
        typeCharacter(edit26, QLatin1Char('A'));
        QCOMPARE(edit26->text(), QStringLiteral("aAb"));
        QCOMPARE(edited.count(), 1);
        // Character 8 deletes the character before the cursor, giving "ab" again.
        typeCharacter(edit26, QChar(8));
        QCOMPARE(edit26->text(), QStringLiteral("ab"));
        QVERIFY(window->watched(1)->text().isEmpty());
    }

    void playbackMovesClicksTypesAndUnchecksPlayAtTheEnd()
    {
        // The window starts away from (0, 0), so the move done by openRecording can be seen.
        window->notebook->setCurrentIndex(4);
        window->move(200, 150);
        QTest::qWait(20);
        DemoController controller(window.get(), std::make_unique<QtEventInjector>());
        connect(window->timer, &QTimer::timeout, &controller, &DemoController::tick);
        // Positions as they will be once the window is at the top-left corner.
        const QPoint offset = window->create->mapToGlobal(QPoint(5, 5)) - window->pos();
        // Five records: two moves, a click on the button, 'A' typed into edit 7 at the same point,
        // and a final move to (2, 3).
        const std::vector<DemoRecord> records = {
            DemoRecord::move(1, 1), moveTo(offset + QPoint(-5, -5)),
            clickAt(offset),        *DemoRecord::typed(offset.x(), offset.y(), QLatin1Char('A'), 7),
            DemoRecord::move(2, 3),
        };
        writeRecording(path, records);
        QSignalSpy clicked(window->create, &QPushButton::clicked);

        // Both boxes set: opening for playback must clear Record and move the window to (0, 0).
        window->play->setChecked(true);
        window->record->setChecked(true);
        QVERIFY(controller.openRecording(path));
        QCOMPARE(window->pos(), QPoint(0, 0));
        QVERIFY(!window->record->isChecked());
        window->timer->start();
        // Playback clears Play by itself once the last record has been played.
        QTRY_VERIFY_WITH_TIMEOUT(!window->play->isChecked(), 5000);
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(window->watched(7)->text(), QStringLiteral("A"));
        QCOMPARE(QCursor::pos(), QPoint(2, 3));
        QVERIFY(window->timer->isActive()); // later ticks only watch Escape
    }

    void escapeStopsPlaybackForGood()
    {
        // Twenty moves, so playback is still far from its end when Escape arrives.
        std::vector<DemoRecord> records;
        for (int i = 0; i < 20; ++i)
            records.push_back(DemoRecord::move(10 + i, 10));
        writeRecording(path, records);
        DemoController controller(window.get(), std::make_unique<QtEventInjector>());
        window->play->setChecked(true);
        QVERIFY(controller.openRecording(path));
        window->timer->start();
        // The first tick plays only the first move, to (10, 10).
        controller.tick();
        QCOMPARE(QCursor::pos(), QPoint(10, 10));
        // The next tick sees Escape, then clears Play and stops the timer.
        QTest::keyPress(window.get(), Qt::Key_Escape);
        QTest::keyRelease(window.get(), Qt::Key_Escape);
        controller.tick();
        QVERIFY(!window->play->isChecked());
        QVERIFY(!window->timer->isActive());
        window->timer->start(); // "Create" enables the timer again
        // Later ticks must not resume: the pointer stays at (10, 10).
        for (int i = 0; i < 3; ++i)
            controller.tick();
        QCOMPARE(QCursor::pos(), QPoint(10, 10));
        QVERIFY(!window->play->isChecked());
    }

    void missingRecordingFailsOnceAndLeavesBothModesOff()
    {
        DemoController controller(window.get(), std::make_unique<QtEventInjector>());
        window->play->setChecked(true);
        // A missing file throws, and Play must be cleared as well.
        QVERIFY_THROWS_EXCEPTION(TamblorError, controller.openRecording(path));
        QVERIFY(!window->play->isChecked());
        QVERIFY(!controller.session().playing());
    }

    void cutRecordingReplaysWholeRecordsAndReportsOnce()
    {
        writeRecording(path, {DemoRecord::move(30, 40), DemoRecord::move(31, 41)}, 2);
        DemoController controller(window.get(), std::make_unique<QtEventInjector>());
        QStringList reports;
        // Captures reports; the previous reporter is put back before comparing, so a failing
        // compare does not leave a reporter that refers to this local list.
        const MessageReporter previous = setMessageReporter([&](QWidget *, const QString &m) { reports << m; });
        window->play->setChecked(true);
        QVERIFY(controller.openRecording(path));
        // More ticks than records, to show the cut is reported only once.
        for (int i = 0; i < 5; ++i)
            controller.tick();
        QCOMPARE(QCursor::pos(), QPoint(30, 40));
        setMessageReporter(previous);
        // The second record, from byte 5 on, is cut short.
        QCOMPARE(reports, QStringList{path + QStringLiteral(": at byte 5: Read beyond end of file")});
        QVERIFY(!window->play->isChecked());
    }

    void recordingNoticesClicksAndTypingButNotProgramTexts()
    {
        DemoController controller(window.get(), std::make_unique<QtEventInjector>());
        // With Record checked, openRecording starts a new recording at the path and moves the
        // window to (0, 0).
        window->record->setChecked(true);
        QVERIFY(controller.openRecording(path));
        QCOMPARE(window->pos(), QPoint(0, 0));

        // The first tick records a move to (50, 60); the second adds nothing because the pointer
        // did not move.
        QCursor::setPos(50, 60);
        controller.tick();
        controller.tick(); // nothing moved
        // Two keys between ticks give one typed record carrying the last character 'k' and edit
        // number 2, at the pointer's position.
        QTest::keyClicks(window->watched(2), QStringLiteral("ok"));
        // setText emits no textEdited, so a text set by the program is not recorded.
        window->watched(3)->setText(QStringLiteral("loaded from a row"));
        controller.tick();
        window->notebook->setCurrentIndex(4);
        const QPoint button = window->create->mapToGlobal(window->create->rect().center());
        QCursor::setPos(button);
        // A real click through the window handle, recorded as a click at the button's global
        // centre.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          window->windowHandle()->mapFromGlobal(button));
        controller.tick();
        // Closes the recording, so readRecording sees every record.
        controller.finishRecording();

        const std::vector<DemoRecord> expected = {
            DemoRecord::move(50, 60),
            *DemoRecord::typed(50, 60, QLatin1Char('k'), 2),
            clickAt(button),
        };
        const std::vector<DemoRecord> written = windowtest::readRecording(path);
        QCOMPARE(written.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(written[i] == expected[i], qPrintable(QString::number(i)));
    }

    void scriptedRecordingFindsControlsByName()
    {
        window->move(0, 0);
        window->notebook->setCurrentIndex(0);
        QTest::qWait(20);
        QSignalSpy pageChanges(window->notebook, &QTabWidget::currentChanged);
        // SpeedButton2 is on a page not shown: it is placed where it will be.
        const QString script = QStringLiteral("move TabbedNotebook1:4\nclick\nmove SpeedButton2\n");
        // Writing from a script must not change the page: still page 0 and no currentChanged.
        writeScriptedRecording(window.get(), script, path);
        QCOMPARE(window->notebook->currentIndex(), 0);
        QCOMPARE(pageChanges.count(), 0);
        const auto records = windowtest::readRecording(path);
        QCOMPARE(records.size(), std::size_t(3));
        const QTabBar *bar = window->notebook->tabBar();
        QVERIFY(hitsTab(bar, records[1], 4)); // the last tab does not fit: aimed past the arrows
        window->notebook->setCurrentIndex(4);
        QTest::qWait(20);
        // Once page 4 is shown, the third record is exactly the button's centre.
        QCOMPARE(QPoint(records[2].x, records[2].y), window->create->mapToGlobal(window->create->rect().center()));
        // An unknown control name throws.
        QVERIFY_THROWS_EXCEPTION(TamblorError,
                                 writeScriptedRecording(window.get(), QStringLiteral("click Nowhere"), path));
    }

    void scriptFileIsWrittenWithTheWindowAtTheTopLeftCorner()
    {
        // Moved away from (0, 0) to show that writing the script file puts it there.
        window->move(200, 150);
        const QString scriptPath = dir.filePath(QStringLiteral("script"));
        QFile script(scriptPath);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Two lines that the test expects to turn into two records, the first on tab 2; the second
        // line holds one character as UTF-8 bytes.
        script.write("glide TabbedNotebook1:2 1\ntype 7 \"\xD0\x90\"\n");
        script.close();
        // The result is 0 on success and 1 when the script file does not exist, as the last
        // compare checks.
        QCOMPARE(writeRecordingOfScriptFile(window.get(), scriptPath, path), 0);
        QCOMPARE(window->pos(), QPoint(0, 0));
        const auto records = windowtest::readRecording(path);
        QCOMPARE(records.size(), std::size_t(2));
        const QTabBar *bar = window->notebook->tabBar();
        QVERIFY(hitsTab(bar, records[0], 2));
        // The script's UTF-8 bytes must be read as one character.
        QCOMPARE(records[1].character(), QChar(0x0410));
        QCOMPARE(writeRecordingOfScriptFile(window.get(), dir.filePath(QStringLiteral("none")), path), 1);
    }

private:
    // One temporary directory for all tests, removed with the test object; init() resets the file
    // inside it.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<FakeWindow> window;
};

QTEST_MAIN(DemoPlaybackTest)
#include "DemoPlaybackTest.moc"
