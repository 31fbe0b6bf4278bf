// The real main window's first showing: the English texts when `english` is
// set before it, and the demonstration (play and record) opened from the start
// directory and driven by Timer1.

#include "EnglishTextTable.h"
#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "gui/Application.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/demo/DemoController.h"
#include "gui/lang/LanguageChooser.h"
#include "core/io/DemoRecording.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace tamblor;

namespace {

// QObject::property yields an invalid QVariant when no such property exists, so buttons, actions
// and line edits answer through "text", and group boxes and menus through "title". Anything else
// must have a child QLabel, whose text is taken.
QString captionOf(const QObject *o)
{
    if (const QVariant text = o->property("text"); text.isValid())
        return text.toString();
    if (const QVariant title = o->property("title"); title.isValid())
        return title.toString();
    return o->findChild<QLabel *>()->text(); // the sheet panel
}

} // namespace

class StartAndLanguageWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function: the reporter is installed before the window is built so that
    // messages from construction land in messages, and then those messages are cleared. The start
    // directory points into the shared temporary dir, and any demo file an earlier test left there
    // is removed, so each test starts without a recording unless it writes one.
    void init()
    {
        messages.clear();
        setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
        window = std::make_unique<MainWindow>();
        messages.clear(); // the default pictures may be missing where the test runs
        window->document().session.startDir = dir.path();
        QFile::remove(demoPath());
    }
    // Destroys the window while the reporter still appends to messages, then puts back the default
    // hooks by passing empty functions.
    void cleanup()
    {
        window.reset();
        setMessageReporter({});
        setFileNameAsker({});
    }

    // Collects every absent name instead of failing at the first one, so a single QCOMPARE lists
    // them all.
    void everyNameOfTheEnglishTableIsOnTheWindow()
    {
        QStringList missing;
        for (const EnglishText &t : englishTexts())
            if (!window->findChild<QObject *>(QString::fromLatin1(t.objectName)))
                missing << QString::fromLatin1(t.objectName);
        QCOMPARE(missing, QStringList());
    }

    // With english left unset, the first showing keeps the Russian captions; askedFilter reads the
    // filter that the N5 command asks with.
    void russianWindowShowsTheTextsOfItsForm()
    {
        showWindow();
        QCOMPARE(find<QToolButton>("SpeedButton2")->text(), QStringLiteral("Создать"));
        QCOMPARE(find<QGroupBox>("Label5")->title(), QStringLiteral("Верхние строки:"));
        QCOMPARE(window->pages()->tabText(0), QStringLiteral("Строки"));
        QCOMPARE(find<QMenu>("File1")->title(), QStringLiteral("Файл"));
        QCOMPARE(askedFilter("N5"), QStringLiteral("Файл параметров (*.t73);;Документ JSON (*.json)"));
    }

    void englishChosenBeforeTheFirstShowingTranslatesTheWindow()
    {
        window->document().session.english = true;
        showWindow();
        // Each table entry is checked according to its slot. Caption checks every child carrying
        // that name, so duplicates must all match. Hint and PageTitle check one widget or tab.
        // DialogFilter entries are checked through askedFilter at the end.
        for (const EnglishText &t : englishTexts()) {
            const QString name = QString::fromLatin1(t.objectName);
            const QString english = QString::fromUtf8(t.text);
            switch (t.slot) {
            case TextSlot::Caption:
                for (const QObject *o : window->findChildren<QObject *>(name))
                    QCOMPARE(captionOf(o), english);
                break;
            case TextSlot::Hint: QCOMPARE(window->findChild<QWidget *>(name)->toolTip(), english); break;
            case TextSlot::PageTitle: QCOMPARE(window->pages()->tabText(t.page), english); break;
            case TextSlot::DialogFilter: break; // asked below, as the commands ask them
            }
        }
        // Controls whose caption must read exactly this after translation.
        const std::pair<const char *, const char *> kept[] = {
            {"SpeedButton36", "Full scr"}, {"SpeedButton31", "Undo"}, {"CheckBox33", "Play"},
            {"CheckBox32", "Record"},      {"SpeedButton15", "+"},
        };
        for (auto [name, text] : kept)
            QCOMPARE(captionOf(find<QObject>(name)), QString::fromUtf8(text));
        // The headings are found among the texts of all labels, not looked up by name.
        QStringList headings;
        for (const QLabel *label : window->findChildren<QLabel *>())
            headings << label->text();
        QVERIFY(headings.contains(QStringLiteral("Bold:")));
        QVERIFY(headings.contains(QStringLiteral("Italic:")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Tamblor 0.76"));

        QCOMPARE(askedFilter("N5"), QStringLiteral("File of parameters (*.t73);;JSON document (*.json)"));
        QCOMPARE(askedFilter("N6"), QStringLiteral("File of parameters (*.t73);;JSON document (*.json)"));
        QCOMPARE(askedFilter("N3"), QStringLiteral("Unpacked BMP (*.bmp)"));
    }

    void englishPageTitlesFitTheNotebook()
    {
        window->document().session.english = true;
        showWindow();
        // Each tab rectangle must lie inside the bar's rectangle, so no English title runs past
        // the notebook; a failure prints that tab's text.
        const QTabBar *bar = window->pages()->findChild<QTabBar *>();
        QVERIFY(bar);
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
    }

    void progressFollowsTheLanguage()
    {
        window->document().session.english = true;
        showWindow();
        QStringList shown;
        // Connected after the showing, so only status messages from the click on SpeedButton2
        // onward are collected. At least one must contain the progress prefix, and \p{Cyrillic}
        // rejects any message with a Cyrillic letter.
        connect(window->statusBar(), &QStatusBar::messageChanged, this, [&](const QString &m) { shown << m; });
        find<QToolButton>("SpeedButton2")->click();
        QVERIFY(!shown.filter(QStringLiteral("Making of frame: ")).isEmpty());
        for (const QString &m : shown)
            QVERIFY2(!m.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))), qPrintable(m));
    }

    // Qt's own dialogs (file, print, colour) speak the window's language.
    void qtDialogTextsFollowTheLanguage()
    {
        // Translated in the QFileDialog context, so the result follows whichever Qt translation is
        // installed: Russian after the first showing, English after translate() with english set.
        const auto qtText = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
        showWindow();
        QCOMPARE(qtText(), QStringLiteral("Перейти к:"));
        window->document().session.english = true;
        window->translate();
        QCOMPARE(qtText(), QStringLiteral("Look in:"));
    }

    void playbackFromTheStartDirectoryTypesAndEnds()
    {
        // The recording holds two records, a move to 30,40 and a typed 'A' tagged 7; after
        // playback the test expects that 'A' in Edit26.
        QFile file(demoPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeDemoRecord(DemoRecord::move(30, 40)));
        file.write(encodeDemoRecord(*DemoRecord::typed(30, 40, QLatin1Char('A'), 7)));
        file.close();
        window->demo()->setPlayChecked(true);
        window->demo()->setRecordChecked(true);
        find<QLineEdit>("Edit1")->setFocus();
        showWindow();
        QCOMPARE(window->pos(), QPoint(0, 0));
        QVERIFY(!find<QCheckBox>("CheckBox32")->isChecked()); // playing unchecks "Record"
        QVERIFY(window->timer()->isActive());
        // QTRY_VERIFY keeps processing events until playback unchecks "Play" itself, meaning the
        // recording has run out.
        QTRY_VERIFY(!find<QCheckBox>("CheckBox33")->isChecked());
        QCOMPARE(find<QLineEdit>("Edit26")->text(), QStringLiteral("A"));
        QVERIFY(messages.isEmpty());
    }

    void missingRecordingIsReportedOnceAndTheWindowStillTranslates()
    {
        // init removed the demo file, so play finds no recording: exactly one message is expected,
        // play ends unchecked with the timer stopped, and the English texts still apply.
        window->document().session.english = true;
        window->demo()->setPlayChecked(true);
        showWindow();
        QCOMPARE(messages.size(), 1);
        QVERIFY(!find<QCheckBox>("CheckBox33")->isChecked());
        QVERIFY(!window->timer()->isActive());
        QCOMPARE(find<QToolButton>("SpeedButton2")->text(), QStringLiteral("Create"));
    }

    void recordingWrittenFromTypingAndFinishedOnClose()
    {
        window->demo()->setRecordChecked(true);
        showWindow();
        // Checking "Record" before the showing starts the timer and creates the file straight
        // away.
        QVERIFY(window->timer()->isActive());
        QVERIFY(QFile::exists(demoPath()));
        QLineEdit *edit = find<QLineEdit>("Edit4");
        QTest::keyClicks(edit, QStringLiteral("q"));
        // Waiting for at least one tick after the keystroke, then closing the window, before the
        // file is read back for a record carrying 'q' from edit 4.
        QSignalSpy ticks(window->timer(), &QTimer::timeout);
        QVERIFY(ticks.wait(1000));
        window->close();
        bool typed = false;
        for (const DemoRecord &r : windowtest::readRecording(demoPath()))
            typed = typed || (r.carriesCharacter() && r.editNumber == 4 && r.character() == QLatin1Char('q'));
        QVERIFY(typed);
    }

    // Each row names a chooser button together with the language and playing state expected after
    // it is clicked.
    void chooserButtonsDecideTheFirstShowing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("playing");
        QTest::newRow("English") << "Button1" << true << false;
        QTest::newRow("Russian") << "Button2" << false << false;
        QTest::newRow("demonstration") << "Button3" << false << true;
    }
    void chooserButtonsDecideTheFirstShowing()
    {
        QFETCH(QString, button);
        QFETCH(bool, english);
        QFETCH(bool, playing);
        QFile file(demoPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Twenty move records, x from 10 to 29 at y 10, give the demonstration row a recording to
        // play.
        for (int i = 0; i < 20; ++i)
            file.write(encodeDemoRecord(DemoRecord::move(10 + i, 10)));
        file.close();
        // Starting from the opposite language shows that the button itself sets english.
        window->document().session.english = !english; // the button decides, whatever was there
        LanguageChooser chooser;
        connectLanguageChooser(chooser, *window);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // The main window stays hidden until a chooser button is pressed.
        QVERIFY(!window->isVisible());
        QTest::mouseClick(chooser.findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(chooser.isHidden());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->document().session.english, english);
        QCOMPARE(find<QToolButton>("SpeedButton2")->text(),
                 english ? QStringLiteral("Create") : QStringLiteral("Создать"));
        QCOMPARE(find<QCheckBox>("CheckBox33")->isChecked(), playing);
        QCOMPARE(window->timer()->isActive(), playing);
    }

    // The shipped recording still fits the window's layout: replayed tick by
    // tick (Qt events here), it types the texts and builds and ages the seal.
    void shippedRecordingBuildsASeal()
    {
        // QFile::copy does not overwrite an existing file, which is why init deleting the demo
        // file matters here.
        QVERIFY(QFile::copy(QStringLiteral(TAMBLOR_SOURCE_DIR "/data/demo"), demoPath()));
        window->demo()->setPlayChecked(true);
        showWindow();
        // With the timer stopped, the loop below drives the ticks itself, at most 2000 of them,
        // ending early once playback unchecks "Play".
        window->timer()->stop();
        for (int tick = 0; tick < 2000 && find<QCheckBox>("CheckBox33")->isChecked(); ++tick) {
            window->demo()->tick();
            QCoreApplication::processEvents();
        }
        QVERIFY(!find<QCheckBox>("CheckBox33")->isChecked());
        QVERIFY(messages.isEmpty());
        QVERIFY(find<QLineEdit>("Edit1")->text().startsWith(QStringLiteral("ОБЩЕСТВО")));
        QCOMPARE(find<QLineEdit>("Edit26")->text(), QStringLiteral("ДЛЯ"));
        // The recording is expected to finish on page index 4 with the seal commands shown and
        // undo available.
        QCOMPARE(window->pages()->currentIndex(), 4);
        QVERIFY(window->document().editor.sealCommandsShown);
        QVERIFY(window->document().image.undoAvailable); // "Авто" was pressed after "Создать"
    }

    void testsAndScriptsNeverSeeTheChooser()
    {
        // This runs on the offscreen platform, where nobody could answer it.
        QVERIFY(!chooserOffered(parseStartOptions({})));
        // With no arguments the options themselves would offer the chooser, whereas on this
        // platform chooserOffered refuses; "--lang en" and "demo" each turn the offer off.
        QVERIFY(parseStartOptions({}).offerLanguageChooser());
        QVERIFY(!parseStartOptions({QStringLiteral("--lang"), QStringLiteral("en")}).offerLanguageChooser());
        QVERIFY(!parseStartOptions({QStringLiteral("demo")}).offerLanguageChooser());
    }

private:
    template <typename T> T *find(const char *name) const
    {
        return windowtest::control<T>(window.get(), QString::fromLatin1(name));
    }
    void showWindow()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // The same directory that init assigns to startDir, so the window finds or writes its
    // recording here.
    QString demoPath() const { return dir.filePath(kDemoFileName); }
    // The filter the command of the menu item offers (the dialog is answered with a cancel).
    QString askedFilter(const char *item)
    {
        // Returning an empty name acts as the cancel; this asker stays installed until cleanup or
        // the next call.
        QString filter;
        setFileNameAsker([&filter](QWidget *, const FileQuestion &q) {
            filter = q.filter;
            return QString();
        });
        find<QAction>(item)->trigger();
        return filter;
    }

    // A single temporary directory for the whole test object, shared by every test function.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    // Texts passed to the message reporter since the last clear in init.
    QStringList messages;
};

QTEST_MAIN(StartAndLanguageWindowTest)
#include "StartAndLanguageWindowTest.moc"
