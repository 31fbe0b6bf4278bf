// Documents in the window: the JSON document saved and opened through the menu
// (the same text as tamblor-render --dump, the same seal as its render), texts
// in any script refused by the parameter file before anything is written, files
// dropped on the window, a file named at start, and the recent files kept across
// a restart.

#include "WindowTestKit.h"
#include "gui/ControlNames.h"
#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/RecentFiles.h"
#include "core/files/JsonDocument.h"
#include "core/files/JsonDocumentFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace tamblor;

namespace {

const QString kKazakh = QStringLiteral("ҚАЗАҚСТАН ӘҒҚҢӨҰҮҺ");
const QString kGeorgian = QStringLiteral("ქართული ბეჭედი");

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// the same; the code-page case checks that its first save is not empty to tell them apart.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// QtTest runs each private slot as one case and calls init before it and cleanup after it, so
// every case gets a fresh window, a folder of its own and its own settings store.
class DocumentFilesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void jsonRoundTripKeepsEveryFieldAndRendersAsTheRenderer();
    void saveAsJsonByTheChosenFilter();
    void parameterFileRefusesTextOutsideItsCodePage();
    void droppedFilesOpenByTheirKind();
    void damagedJsonDroppedChangesNothing();
    void fileNamedAtStartOpensOnceShown();
    void recentFilesSurviveARestart();
    void missingRecentFileIsTakenOffTheList();
    void recentMenuComesAfterTheFileItems();

private:
    // Looks a control up by object name in the given window, or in the case's main window when
    // none is given; T picks the type the kit is asked for.
    template <typename T = QWidget> T *find(const QString &name, MainWindow *in = nullptr) const
    {
        return windowtest::control<T>(in ? in : window.get(), name);
    }
    // Fires the named QAction directly, the same path a menu click takes, so any file dialog it
    // raises goes through the asker set by answerDialog.
    void trigger(const QString &action, MainWindow *in = nullptr) { find<QAction>(action, in)->trigger(); }
    void typeInto(const QString &name, const QString &text, MainWindow *in = nullptr)
    {
        // The box is cleared by selecting everything and sending a Delete key press, then text is
        // inserted as an edit, so the box ends up holding exactly text.
        auto *edit = find<QLineEdit>(name, in);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insert(text);
    }
    // The next file dialogs answer name, leaving filter chosen (when given).
    void answerDialog(const QString &name, const QString &filter = QString())
    {
        // The asker stays in force until it is replaced or cleared in cleanup, so every later
        // dialog in the case gets the same name unless answerDialog is called again. Each question
        // is recorded so a case can check what the dialog was offered. The filter is written back
        // only when the question carries a selectedFilter pointer and a filter was given.
        setFileNameAsker([this, name, filter](QWidget *, const FileQuestion &question) {
            questions << question;
            if (question.selectedFilter && !filter.isEmpty())
                *question.selectedFilter = filter;
            return name;
        });
    }
    QImage create(MainWindow *in)
    {
        // A refused page change is fatal for the whole run, not just the case. The work image is
        // converted to RGB32 so that images from two windows and from the renderer's PNG compare
        // pixel for pixel whatever format each was made in.
        if (!in->changePage(4))
            qFatal("page not shown");
        QTest::mouseClick(find<QAbstractButton>(control::kCreateButton, in), Qt::LeftButton);
        return in->document().image.workImage.convertToFormat(QImage::Format_RGB32);
    }
    // A drop of path on target, after its drag entered; whether the drop was taken.
    static bool drop(QWidget *target, const QString &path)
    {
        // The drag carries the path both as a local-file URL and as plain text, so a text box that
        // would take dropped text is given the chance to insert the name; the JSON-drop case
        // checks that it does not.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        mime.setText(path);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The drop is marked refused before sending, so its accepted state afterwards reflects
        // only what the target's handler decided; the result is true only when both the enter and
        // the drop were accepted.
        dropped.setAccepted(false);
        QApplication::sendEvent(target, &dropped);
        return enter.isAccepted() && dropped.isAccepted();
    }
    // Reads each entry's data rather than its visible text; the recent-file cases compare these
    // values with full paths.
    QStringList recentCaptions(MainWindow *in) const
    {
        QStringList captions;
        for (const QAction *a : find<QMenu>("RecentMenu", in)->actions())
            captions << a->data().toString();
        return captions;
    }
    // TAMBLOR_BIN_DIR is a build-time macro joined to the literal, so the renderer is looked up
    // next to the built binaries.
    QString renderer() const { return QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-render"); }
    SealDocument &doc() { return window->document(); }

    std::unique_ptr<MainWindow> window;
    QStringList messages;
    QList<FileQuestion> questions;
    // Both folders are replaced in init, and QTemporaryDir removes its folder when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> dir; // a folder of its own for each case
    std::unique_ptr<QTemporaryDir> settings;
};

void DocumentFilesWindowTest::init()
{
    // Each case has settings of its own: the recent files start empty.
    dir = std::make_unique<QTemporaryDir>();
    // The settings path is set before the window is made, so the window's recent-file list starts
    // empty and a window made later in the same case reads what the earlier one stored there.
    settings = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings->path());
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    window = windowtest::shownWindow();
    // Cleared after the window is built, so anything reported while the window was being made does
    // not count against the case.
    messages.clear();
    questions.clear();
}

void DocumentFilesWindowTest::cleanup()
{
    // The window is destroyed while this case's reporter and asker are still set; only then are
    // the hooks cleared so the next case starts without them.
    window.reset();
    setMessageReporter({});
    setFileNameAsker({});
}

// The texts go into the first ring box of row 1 and of row 2, and into the two centre boxes on
// page 2. The window is then moved to page 3 before saving.
void DocumentFilesWindowTest::jsonRoundTripKeepsEveryFieldAndRendersAsTheRenderer()
{
    typeInto(control::kRingLines[0][0].text, kKazakh);
    typeInto(control::kRingLines[1][0].text, QStringLiteral("Oʻzbekiston ğşçəı"));
    QVERIFY(window->changePage(2));
    typeInto(control::kCentreLines[0].text, kGeorgian);
    typeInto(control::kCentreLines[1].text, QStringLiteral("Հայաստան"));
    QVERIFY(window->changePage(3));

    const QString path = dir->filePath("seal.json");
    answerDialog(path);
    trigger(control::kSaveParametersItem);
    // The saved bytes must equal documentJsonText of the same document. The boxes at index 0 must
    // land in lines[1] and centreLines[1] of the design.
    QCOMPARE(messages, QStringList());
    const QByteArray saved = readFile(path);
    QCOMPARE(saved, documentJsonText(doc()));
    const QJsonObject fields = documentToJson(doc());
    QCOMPARE(doc().design.lines[1].text[0], kKazakh);
    QCOMPARE(doc().design.centreLines[1].text, kGeorgian);

    // Exactly what the renderer prints for that file.
    QProcess dump;
    // The renderer is run as a separate process with a 60-second limit. Its --dump output must
    // equal the file byte for byte, so the window and the renderer agree on the JSON text.
    dump.start(renderer(), {path, QStringLiteral("--dump")});
    QVERIFY(dump.waitForFinished(60000));
    QCOMPARE(dump.exitCode(), 0);
    QCOMPARE(dump.readAllStandardOutput(), saved);

    // Opened in another window: every field, and the boxes show the texts.
    auto other = windowtest::shownWindow();
    answerDialog(path);
    trigger(control::kOpenParametersItem, other.get());
    QCOMPARE(messages, QStringList());
    QCOMPARE(documentToJson(other->document()), fields);
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text, other.get())->text(), kKazakh);
    QCOMPARE(find<QLineEdit>(control::kCentreLines[0].text, other.get())->text(), kGeorgian);

    // "Создать" in both windows and the renderer draw the same seal.
    const QImage built = create(window.get());
    QCOMPARE(create(other.get()), built);
    QProcess render;
    const QString png = dir->filePath("seal.png");
    render.start(renderer(), {path, QStringLiteral("-o"), png});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), built);
}

void DocumentFilesWindowTest::saveAsJsonByTheChosenFilter()
{
    typeInto(control::kRingLines[0][0].text, kKazakh);
    // The name has no extension and the JSON filter is chosen, so the file must be written with
    // .json appended and no .t73 file made. The check on the last question shows the dialog
    // offered a filter choice.
    answerDialog(dir->filePath("chosen"), QStringLiteral("Документ JSON (*.json)"));
    trigger(control::kSaveParametersItem);
    QCOMPARE(messages, QStringList());
    QVERIFY(questions.last().selectedFilter);
    QVERIFY(QFile::exists(dir->filePath("chosen.json")));
    QVERIFY(!QFile::exists(dir->filePath("chosen.t73")));
    // A name ending in ".json" is JSON whatever the filter.
    answerDialog(dir->filePath("named.json"), QStringLiteral("Файл параметров (*.t73)"));
    trigger(control::kSaveParametersItem);
    QVERIFY(QFile::exists(dir->filePath("named.json")));
}

void DocumentFilesWindowTest::parameterFileRefusesTextOutsideItsCodePage()
{
    // The first save is made with the default texts and must write a non-empty .t73 file, which
    // later serves as the reference for "unchanged".
    const QString path = dir->filePath("old.t73");
    answerDialog(path);
    trigger(control::kSaveParametersItem);
    const QByteArray old = readFile(path);
    QVERIFY(!old.isEmpty());

    // Cyrillic text followed by kKazakh. The save must be refused with one message that names the
    // first refused character with its code point and its place as row 1, upper text, and that
    // points to the JSON filter.
    typeInto(control::kRingLines[0][0].text, QStringLiteral("ОБЩЕСТВО ") + kKazakh);
    answerDialog(path);
    trigger(control::kSaveParametersItem);
    QCOMPARE(messages.size(), 1);
    for (const QString &part :
         {QStringLiteral("'Қ' (U+049A)"), QStringLiteral("row 1, upper text"), QStringLiteral("JSON (*.json)")})
        QVERIFY2(messages[0].contains(part), qPrintable(messages[0]));
    // The refusal happens before any writing: the old bytes stay, no other file appears in the
    // folder, and the box keeps what was typed.
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"old.t73"});
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text)->text(),
             QStringLiteral("ОБЩЕСТВО ") + kKazakh); // the text is kept
}

void DocumentFilesWindowTest::droppedFilesOpenByTheirKind()
{
    // Three files are prepared from the first window: parameters holding one text, a JSON document
    // holding another, and a BMP of a built seal. The seal is built before saving it so there is
    // an image to save.
    typeInto(control::kRingLines[0][0].text, QStringLiteral("ПАРАМЕТРЫ"));
    answerDialog(dir->filePath("params.t73"));
    trigger(control::kSaveParametersItem);
    typeInto(control::kRingLines[0][0].text, kKazakh);
    answerDialog(dir->filePath("document.json"));
    trigger(control::kSaveParametersItem);
    create(window.get());
    answerDialog(dir->filePath("finished.bmp"));
    trigger(control::kSaveSealItem);
    QCOMPARE(messages, QStringList());

    auto other = windowtest::shownWindow();
    // A .t73 file dropped on the window opens as parameters.
    QVERIFY(drop(other.get(), dir->filePath("params.t73")));
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text, other.get())->text(), QStringLiteral("ПАРАМЕТРЫ"));
    // Dropped on a text box, the document opens; its name is not typed in.
    QVERIFY(drop(find<QLineEdit>(control::kRingLines[0][0].text, other.get()), dir->filePath("document.json")));
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text, other.get())->text(), kKazakh);
    QVERIFY(!other->document().editor.sealCommandsShown);
    // A BMP opens as a finished seal. The seal commands and the save-seal item appear, but
    // builtOnce stays false.
    QVERIFY(drop(other.get(), dir->filePath("finished.bmp")));
    QVERIFY(other->document().editor.sealCommandsShown);
    QVERIFY(!other->document().session.builtOnce); // a finished seal, not a build
    QVERIFY(find<QAction>(control::kSaveSealItem, other.get())->isVisible());
    QCOMPARE(messages, QStringList());

    // Other files are not taken.
    QFile png(dir->filePath("picture.png"));
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.write("not a document");
    png.close();
    QVERIFY(!drop(other.get(), png.fileName()));
    QCOMPARE(messages, QStringList());
}

void DocumentFilesWindowTest::damagedJsonDroppedChangesNothing()
{
    typeInto(control::kRingLines[0][0].text, QStringLiteral("как было"));
    QVERIFY(window->changePage(3));
    const QJsonObject before = documentToJson(doc());
    QFile bad(dir->filePath("bad.json"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The lines part of this file is valid and only centreLines[0].size is wrong. So the checks
    // below show the whole file is refused, not applied up to the bad field.
    bad.write(R"({"lines": [{"text": ["новый", "текст"]}], "centreLines": [{"size": "large"}]})");
    bad.close();

    QVERIFY(drop(window.get(), bad.fileName()));
    // Exactly one message, naming the file and the path of the bad field. The document and the box
    // are as before, and the file is not added to the recent list.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("bad.json: field size at centreLines[0].size")),
             qPrintable(messages[0]));
    QCOMPARE(documentToJson(doc()), before);
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text)->text(), QStringLiteral("как было"));
    QVERIFY(window->fileCommands()->recentFiles()->files().isEmpty());
}

void DocumentFilesWindowTest::fileNamedAtStartOpensOnceShown()
{
    typeInto(control::kRingLines[0][0].text, kKazakh);
    const QString path = dir->filePath("start.json");
    answerDialog(path);
    trigger(control::kSaveParametersItem);

    auto started = std::make_unique<MainWindow>();
    // The path is only queued here. The box must still be empty before the window is shown, and
    // QTRY_COMPARE polls because the opening happens after the window is exposed.
    started->openWhenShown(path);
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text, started.get())->text(),
             QString()); // not before the showing
    started->show();
    QVERIFY(QTest::qWaitForWindowExposed(started.get()));
    QTRY_COMPARE(find<QLineEdit>(control::kRingLines[0][0].text, started.get())->text(), kKazakh);
    QCOMPARE(messages, QStringList());

    // A name that says nothing and no file behind it: one message, nothing opened.
    QVERIFY(!started->fileCommands()->openDocument(dir->filePath("nothing")));
    QCOMPARE(messages, QStringList{"Cannot open file " + dir->filePath("nothing")});
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text, started.get())->text(), kKazakh);
}

void DocumentFilesWindowTest::recentFilesSurviveARestart()
{
    // Saving first, saving second, then opening first must give first then second. The list is
    // newest first, and a file used again moves to the top instead of being listed twice.
    answerDialog(dir->filePath("first.t73"));
    trigger(control::kSaveParametersItem);
    typeInto(control::kRingLines[0][0].text, kKazakh);
    answerDialog(dir->filePath("second.json"));
    trigger(control::kSaveParametersItem);
    answerDialog(dir->filePath("first.t73"));
    trigger(control::kOpenParametersItem);
    const QStringList expected{dir->filePath("first.t73"), dir->filePath("second.json")};
    QCOMPARE(window->fileCommands()->recentFiles()->files(), expected);
    QCOMPARE(recentCaptions(window.get()), expected);

    // The new window reads the list from the same settings folder set in init. Triggering entry 1
    // opens second.json and moves it to the front.
    window.reset();
    window = windowtest::shownWindow();
    QCOMPARE(recentCaptions(window.get()), expected);
    QVERIFY(find<QMenu>("RecentMenu")->isEnabled());
    find<QMenu>("RecentMenu")->actions().at(1)->trigger();
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text)->text(), kKazakh);
    QCOMPARE(recentCaptions(window.get()), (QStringList{expected[1], expected[0]}));

    // At most eight, newest first.
    RecentFiles *recent = window->fileCommands()->recentFiles();
    // Ten more names on top of the two already there. Only kMaxFiles are kept, newest first, so
    // with eight the list runs from f10 down to f3, and the menu holds the same number of entries.
    for (int i = 1; i <= 10; ++i)
        recent->add(dir->filePath(QStringLiteral("f%1.t73").arg(i)));
    QCOMPARE(recent->files().size(), RecentFiles::kMaxFiles);
    QCOMPARE(recent->files().first(), dir->filePath("f10.t73"));
    QCOMPARE(recent->files().last(), dir->filePath("f3.t73"));
    QCOMPARE(recentCaptions(window.get()).size(), RecentFiles::kMaxFiles);
}

void DocumentFilesWindowTest::missingRecentFileIsTakenOffTheList()
{
    // The menu starts disabled because the settings store of this case is empty.
    QVERIFY(!find<QMenu>("RecentMenu")->isEnabled()); // nothing yet
    answerDialog(dir->filePath("kept.t73"));
    trigger(control::kSaveParametersItem);
    answerDialog(dir->filePath("gone.t73"));
    trigger(control::kSaveParametersItem);
    QVERIFY(QFile::remove(dir->filePath("gone.t73")));
    const QJsonObject before = documentToJson(doc());

    // gone.t73 was saved last, so it is entry 0. Opening it gives one message naming it, takes it
    // off the list, and leaves the document as it was. The new window shows the shorter list was
    // stored.
    find<QMenu>("RecentMenu")->actions().at(0)->trigger();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(dir->filePath("gone.t73")), qPrintable(messages[0]));
    QCOMPARE(recentCaptions(window.get()), QStringList{dir->filePath("kept.t73")});
    QCOMPARE(documentToJson(doc()), before);
    window.reset();
    window = windowtest::shownWindow();
    QCOMPARE(recentCaptions(window.get()), QStringList{dir->filePath("kept.t73")});
}

void DocumentFilesWindowTest::recentMenuComesAfterTheFileItems()
{
    QStringList names;
    // An entry that opens a submenu is named by the submenu's object name, so RecentMenu shows up
    // in the list beside plain actions.
    for (const QAction *a : find<QMenu>(control::kFileMenu)->actions())
        names << (a->menu() ? a->menu()->objectName() : a->objectName());
    QCOMPARE(names.mid(0, 5), (QStringList{control::kSaveSealItem, control::kOpenSealItem, control::kSaveParametersItem,
                                           control::kOpenParametersItem, control::kExitItem}));
    // The five file items come first in this order, the recent-files menu somewhere after them.
    // Its title is Russian until translate switches it to English.
    QVERIFY(names.indexOf("RecentMenu") > 4);
    QCOMPARE(find<QMenu>("RecentMenu")->title(), QStringLiteral("Недавние"));
    window->translate();
    QCOMPARE(find<QMenu>("RecentMenu")->title(), QStringLiteral("Recent"));
}

// Pictures for looking at: the lines page and the centre page holding texts in
// other scripts, the file menu and its recent files.
int saveShots(const QString &folder)
{
    // Uses a throwaway settings store and a silent reporter, so the recent entries added below go
    // only to a temporary store. The files listed there do not exist; the menu only shows their
    // names.
    QTemporaryDir settingsDir, files;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    setMessageReporter([](QWidget *, const QString &) {});
    MainWindow window;
    window.show();
    // Returns 2 when the window is never exposed, 3 when page 2 is refused, 0 when all four
    // pictures were taken.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    auto box = [&window](QLatin1String name) { return window.findChild<QLineEdit *>(name); };
    box(control::kRingLines[0][0].text)->setText(kKazakh);
    box(control::kRingLines[0][1].text)->setText(QStringLiteral("Oʻzbekiston, Azərbaycan: ğ ş ç ə ı"));
    box(control::kRingLines[0][2].text)->setText(QStringLiteral("Biełaruś: ć č ł ń ś š ź ž ŭ"));
    box(control::kCentreLines[0].text)->setText(kGeorgian);
    box(control::kCentreLines[1].text)->setText(QStringLiteral("Հայաստան"));
    for (const char *name : {"first.json", "second.t73", "seal.bmp"})
        window.fileCommands()->recentFiles()->add(files.filePath(QLatin1String(name)));
    window.grab().save(QDir(folder).filePath(QStringLiteral("lines-page.png")));
    if (!window.changePage(2))
        return 3;
    window.grab().save(QDir(folder).filePath(QStringLiteral("centre-page.png")));
    auto *file = window.findChild<QMenu *>(QString(control::kFileMenu));
    file->popup(window.mapToGlobal(QPoint(0, 20)));
    // Each popup is given 200 ms to appear before it is grabbed.
    QTest::qWait(200);
    file->grab().save(QDir(folder).filePath(QStringLiteral("file-menu.png")));
    auto *recent = window.findChild<QMenu *>(QStringLiteral("RecentMenu"));
    recent->popup(window.mapToGlobal(QPoint(200, 20)));
    QTest::qWait(200);
    recent->grab().save(QDir(folder).filePath(QStringLiteral("recent-menu.png")));
    return 0;
}

int main(int argc, char **argv)
{
    // QApplication has to exist before the test object and its windows are made; saveShots is
    // handed to the kit together with the test.
    QApplication app(argc, argv);
    DocumentFilesWindowTest test;
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}

#include "DocumentFilesWindowTest.moc"
