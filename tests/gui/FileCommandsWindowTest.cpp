// The file commands as a user drives them: the seal saved as a bitmap and opened
// again, a finished seal opened without a build, the parameter file saved and
// opened with every page following the document. File names come from a
// replaced dialog.

#include "WindowTestKit.h"
#include "gui/ControlNames.h"
#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"
#include "core/raster/Canvas.h"
#include "core/util/Numbers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace tamblor;

// Each test gets a fresh window from init and loses it in cleanup. Message boxes and file dialogs
// go through process-wide hooks that fill the lists below, so a test can check what the user would
// have been asked and told without any box appearing.
class FileCommandsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function.
    void init();
    // Runs after each test function, even one that failed.
    void cleanup();

    void sealSavedThenOpenedInAnotherWindow();
    void finishedSealOpenedWithoutABuild_data();
    void finishedSealOpenedWithoutABuild();
    void unreadableSealChangesNothing();
    void saveButtonPausesTheTimer_data();
    void saveButtonPausesTheTimer();
    void parametersSavedChangedAndOpened();
    void parameterNotesAreReported();
    void damagedParameterFileChangesNothing();

private:
    // Returns a shown window that the caller owns. It is used both for the test's own window and
    // for a second one that opens a saved file.
    std::unique_ptr<MainWindow> newWindow() { return windowtest::shownWindow(); }
    // Looks up a control by object name, in the given window or, by default, in the test's own
    // window.
    template <typename T = QWidget> T *find(const QString &name, MainWindow *in = nullptr) const
    {
        return windowtest::control<T>(in ? in : window.get(), name);
    }
    void click(const QString &button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    void trigger(const QString &action, MainWindow *in = nullptr) { find<QAction>(action, in)->trigger(); }
    // Selects everything and deletes it before inserting, so the field ends up holding exactly
    // text and not text added to the old contents.
    void typeInto(const QString &name, const QString &text)
    {
        auto *edit = find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insert(text);
    }
    // The next file dialog answers name (empty: cancelled).
    void answerDialog(const QString &name)
    {
        // The asker records every question, so a test can check its mode and filter. It gives the
        // same answer to every dialog until the next call replaces it.
        setFileNameAsker([this, name](QWidget *, const FileQuestion &question) {
            questions << question;
            return name;
        });
    }
    // Builds a seal, then paints a thick blue ring and a diagonal line onto the work image. A save
    // then writes clearly visible pixels, not just the background.
    void build()
    {
        QVERIFY(window->changePage(4));
        click(control::kCreateButton);
        QPainter p(&doc().image.workImage);
        p.setPen(QPen(QColor(30, 60, 200), 12));
        p.drawEllipse(QPoint(384, 384), 300, 300);
        p.drawLine(100, 700, 700, 100);
    }
    SealDocument &doc() { return window->document(); }

    // Owned here, so cleanup can destroy it while the hooks still point at this object's lists.
    std::unique_ptr<MainWindow> window;
    QStringList messages;
    QList<FileQuestion> questions;
    // Made once with the test object and shared by every test function, so a file written by one
    // test is still there during the next.
    QTemporaryDir dir;
};

void FileCommandsWindowTest::init()
{
    // Set before the window is built, so the numbers in the run do not depend on the machine's own
    // decimal separator.
    setDecimalSeparator(QLatin1Char(','));
    // Every message is collected instead of shown; the tests compare this list, and an empty list
    // means the user was told nothing.
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    window = newWindow();
    messages.clear(); // the default pictures may be missing in the build folder
    questions.clear();
}

void FileCommandsWindowTest::cleanup()
{
    // The window is destroyed first, while the reporter can still record into messages. Only then
    // are both hooks emptied, so the next test starts with none.
    window.reset();
    setMessageReporter({});
    setFileNameAsker({});
}

void FileCommandsWindowTest::sealSavedThenOpenedInAnotherWindow()
{
    build();
    answerDialog(dir.filePath("seal")); // no full stop: ".bmp" is added
    trigger(control::kSaveSealItem);
    QCOMPARE(messages, QStringList());
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].mode, FileQuestion::Mode::Save);
    // This is the Russian interface's filter, written in Qt's "Description (*.ext)" form rather
    // than the table's '|' form.
    QCOMPARE(questions[0].filter, QStringLiteral("Неупакованный BMP (*.bmp)"));
    QVERIFY(QFile::exists(dir.filePath("seal.bmp")));
    const QImage saved = doc().image.workImage.copy(); // the colours the 8-bit file holds

    // A second, fresh window proves that the file alone carries the seal, not any state left in
    // the first window.
    auto other = newWindow();
    answerDialog(dir.filePath("seal.bmp"));
    trigger(control::kOpenSealItem, other.get());
    QCOMPARE(messages, QStringList());
    QCOMPARE(questions.last().mode, FileQuestion::Mode::Open);
    const SealDocument &opened = other->document();
    // Both images are converted to RGB32 because the reopened file is 8-bit and its format
    // differs; only the pixel colours are compared.
    QCOMPARE(opened.image.workImage.convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(opened.image.workImageBits, 8);
    QCOMPARE(other->findChild<QScrollBar *>(control::kPreviewScrollY)->maximum(), 617);
}

// All three rows fit one rule: each maximum is the picture's side less 151, but never below 0. So
// 768 gives 617, 800 and 600 give 649 and 449, and 100 gives 0.
void FileCommandsWindowTest::finishedSealOpenedWithoutABuild_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::newRow("768 x 768") << QSize(768, 768) << 617 << 617;
    QTest::newRow("100 x 100") << QSize(100, 100) << 0 << 0;
    QTest::newRow("800 x 600") << QSize(800, 600) << 649 << 449;
}

void FileCommandsWindowTest::finishedSealOpenedWithoutABuild()
{
    QFETCH(QSize, size);
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    // A white picture with one red pixel at (10, 20) lets the test tell the file's pixels from
    // whatever the window held before.
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixelColor(10, 20, QColor(200, 0, 0));
    const QString path = dir.filePath("finished.bmp");
    QVERIFY(picture.save(path, "BMP"));
    doc().image.undoAvailable = true; // an earlier undo must not survive the opening
    // Pushes the undo flag out to the controls, so when the undo button is hidden later, the
    // opening is what hid it.
    window->syncSealControls();

    answerDialog(path);
    trigger(control::kOpenSealItem);
    QCOMPARE(messages, QStringList());
    QCOMPARE(doc().image.workImage.size(), size);
    QCOMPARE(doc().image.workImage.pixelColor(10, 20), QColor(200, 0, 0));
    QVERIFY(!doc().session.builtOnce);
    QCOMPARE(doc().design.pathLast, 2000);
    // Passing the name as the failure text shows which of the three buttons stayed hidden.
    for (QLatin1String name : {control::kZoomButton, control::kFullScreenButton, control::kSaveButton})
        QVERIFY2(!find(name)->isHidden(), name.data());
    QVERIFY(find<QAction>(control::kSaveSealItem)->isVisible());
    QVERIFY(find(control::kUndoButton)->isHidden());
    QCOMPARE(find<QScrollBar>(control::kPreviewScrollX)->maximum(), maxX);
    QCOMPARE(find<QScrollBar>(control::kPreviewScrollY)->maximum(), maxY);
}

void FileCommandsWindowTest::unreadableSealChangesNothing()
{
    QFile junk(dir.filePath("junk.bmp"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // The text starts with the two letters a bitmap file starts with, but what follows is not a
    // bitmap.
    junk.write("BM this is no bitmap at all");
    junk.close();
    const QImage before = doc().image.workImage.copy();
    const std::vector<int> pathBefore = doc().design.pathX;

    answerDialog(junk.fileName());
    trigger(control::kOpenSealItem);
    QCOMPARE(messages, QStringList{"Bitmap image is not valid"});
    answerDialog(dir.filePath("missing.bmp"));
    trigger(control::kOpenSealItem);
    QCOMPARE(messages.size(), 2);
    // Only the start is checked; the rest of the message is the path.
    QVERIFY(messages[1].startsWith("Cannot open file "));
    // Neither failure may touch the image or the contour's points.
    QCOMPARE(doc().image.workImage, before);
    QCOMPARE(doc().design.pathX, pathBefore);
    // The window never held a seal, so the save controls must still be hidden.
    QVERIFY(find(control::kSaveButton)->isHidden());
    QVERIFY(!find<QAction>(control::kSaveSealItem)->isVisible());

    answerDialog(QString()); // cancelled: nothing at all
    trigger(control::kOpenSealItem);
    // Still two messages: a cancelled dialog reports nothing.
    QCOMPARE(messages.size(), 2);
}

void FileCommandsWindowTest::saveButtonPausesTheTimer_data()
{
    QTest::addColumn<QString>("answer"); // relative to the temporary folder; "-" cancels
    QTest::addColumn<bool>("tickingAfter");
    QTest::addColumn<bool>("failed");
    QTest::newRow("saved") << "seal.bmp" << true << false;
    QTest::newRow("cancelled") << "-" << true << false;
    // The folder does not exist inside the temporary directory, so the save fails, and the timer
    // is expected to stay stopped afterwards.
    QTest::newRow("cannot create") << "no/such/folder/seal.bmp" << false << true;
}

void FileCommandsWindowTest::saveButtonPausesTheTimer()
{
    QFETCH(QString, answer);
    QFETCH(bool, tickingAfter);
    QFETCH(bool, failed);
    build();
    QTimer *timer = find<QTimer>(control::kDemoTimer);
    QVERIFY(timer->isActive());
    // Starts as true, so the check below also fails if the dialog is never asked at all.
    bool tickingInDialog = true;
    const QString name = answer == "-" ? QString() : dir.filePath(answer);
    // Captures by reference, so it reads the timer's state at the moment the dialog would be open.
    setFileNameAsker([&](QWidget *, const FileQuestion &) {
        tickingInDialog = timer->isActive();
        return name;
    });
    click(control::kSaveButton);
    QVERIFY(!tickingInDialog);
    QCOMPARE(timer->isActive(), tickingAfter);
    QCOMPARE(messages.size(), failed ? 1 : 0);
    if (failed)
        QVERIFY(messages[0].startsWith("Cannot create file "));
    // The cancelled row has no name, so there is no file to check.
    if (!name.isEmpty())
        QCOMPARE(QFile::exists(name), !failed);
}

void FileCommandsWindowTest::parametersSavedChangedAndOpened()
{
    // The seal as the user sets it: texts on the pages, settings, a rectangle contour.
    typeInto(control::kRingLines[0][0].text, "ОБЩЕСТВО С ОГРАНИЧЕННОЙ");
    typeInto(control::kRingLines[1][0].text, "ОТВЕТСТВЕННОСТЬЮ");
    QVERIFY(window->changePage(1));
    find<UpDown>(control::kRowSettings[0].star.stepper)->click(UpDown::Button::Up); // the second star for row 1
    QVERIFY(window->changePage(2));
    typeInto(control::kCentreLines[0].text, "для документов");
    QVERIFY(window->changePage(3));
    QTest::mouseClick(find<QToolButton>(control::kRectangleTool), Qt::LeftButton);
    auto *view = find<ModelViewWidget>(control::kModelView);
    // The number of view pixels per model pixel, found by integer division, so any leftover width
    // is ignored; view points are then model points multiplied by zoom.
    const int zoom = view->width() / ModelViewWidget::kModelSize;
    // The pointer is moved there before the click, so the view has a position before the press
    // arrives.
    QTest::mouseMove(view, QPoint(30 * zoom, 40 * zoom));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30 * zoom, 40 * zoom));
    QVERIFY(window->changePage(4));
    find<QSpinBox>(control::kAgeingLinesBox)->setValue(1234);
    find<QSlider>(control::kRedSlider)->setValue(100);
    click("SpeedButton24");
    // A full copy of the document after all the changes; it is what opening the file must bring
    // back.
    const SealDocument saved = doc();

    answerDialog(dir.filePath("seal"));
    trigger(control::kSaveParametersItem);
    QCOMPARE(messages, QStringList());
    // The parameter file's filter first; the JSON document's after it.
    QCOMPARE(questions.last().filter, QStringLiteral("Файл параметров (*.t73);;Документ JSON (*.json)"));
    // The extension was added to the name typed without one.
    QVERIFY(QFile::exists(dir.filePath("seal.t73")));

    // Everything changed afterwards.
    QVERIFY(window->changePage(1));
    // Each change below contradicts something in the file, so every check after the opening shows
    // that the file won.
    find<UpDown>(control::kRowSettings[0].star.stepper)->click(UpDown::Button::Down);
    QVERIFY(window->changePage(0));
    typeInto(control::kRingLines[0][0].text, "другое");
    click(control::kLinesPageForward); // the row window moved down
    QVERIFY(window->changePage(3));
    QTest::mouseClick(find<QToolButton>(control::kCircleTool), Qt::LeftButton);
    QTest::mouseMove(view, QPoint(120 * zoom, 66 * zoom));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(120 * zoom, 66 * zoom));
    // The file holds 40 because the size was never changed before saving.
    find<QSpinBox>(control::kSealSizeBox)->setValue(60);
    QVERIFY(window->changePage(4));
    find<QSpinBox>(control::kAgeingLinesBox)->setValue(500);
    find<QSlider>(control::kRedSlider)->setValue(0);
    // After the opening, SpeedButton24 is expected to be checked again.
    click("SpeedButton20");

    answerDialog(dir.filePath("seal.t73"));
    trigger(control::kOpenParametersItem);
    QCOMPARE(messages, QStringList());
    // The pages show the file's texts and settings.
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text)->text(), QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ"));
    QCOMPARE(find<QLineEdit>(control::kRingLines[1][0].text)->text(), QStringLiteral("ОТВЕТСТВЕННОСТЬЮ"));
    QCOMPARE(find<QLineEdit>(control::kCentreLines[0].text)->text(), QStringLiteral("для документов"));
    QCOMPARE(find<QLabel>(control::kRingLines[0][0].number)->text(), QStringLiteral("1:")); // rows 1..3 shown again
    QCOMPARE(find<UpDown>(control::kRowSettings[0].star.stepper)->value(), 2);
    // The stepper and the box next to it must agree after the load.
    QCOMPARE(find<QLineEdit>(control::kRowSettings[0].star.box)->text(), starGlyphText(2));
    QCOMPARE(find<QSpinBox>(control::kAgeingLinesBox)->value(), 1234);
    QCOMPARE(find<QSpinBox>(control::kSealSizeBox)->value(), 40);
    QCOMPARE(doc().design.sealSizeMm, 40);
    QCOMPARE(find<QSlider>(control::kRedSlider)->value(), 100);
    QCOMPARE(doc().design.inkColour, 100u);
    // A colour value of 100 with only the red slider moved shows in the swatch as red 100, with
    // green and blue at 0.
    QCOMPARE(find(control::kInkSwatch)->palette().color(QPalette::Window), QColor(100, 0, 0));
    QVERIFY(find<QAbstractButton>("SpeedButton24")->isChecked());
    QCOMPARE(find<QLineEdit>(control::kRadiusXBox)->text(), saved.design.settings.radiusXText);
    // The contour and its tool.
    QCOMPARE(doc().design.shapeType, int(ShapeRectangle));
    QVERIFY(find<QAbstractButton>(control::kRectangleTool)->isChecked());
    QVERIFY(!find<QAbstractButton>(control::kCircleTool)->isChecked());
    QVERIFY(!find(control::kFrameEvenBox)->isHidden());
    QCOMPARE(doc().design.pathLast, saved.design.pathLast);
    QCOMPARE(doc().design.pathX, saved.design.pathX);
    QCOMPARE(doc().design.radiusXPx, saved.design.radiusXPx);
    // The model view shows the saved dark pixels in black, the centre cross included.
    for (int x = 0; x < 133; ++x)
        for (int y = 0; y < 133; ++y) {
            // A saved model-view pixel below this threshold counts as dark. The reopened view must
            // show exactly those pixels in kBlack, and no others.
            const bool dark = static_cast<qint32>(fromQRgb(saved.editor.modelView.pixel(x, y))) < 0x00FED260;
            QCOMPARE(fromQRgb(doc().editor.modelView.pixel(x, y)) == kBlack, dark);
        }
    QCOMPARE(view->grab().toImage().pixelColor(66 * zoom, 66 * zoom), QColor(Qt::black));
}

void FileCommandsWindowTest::parameterNotesAreReported()
{
    // The text boxes hold at most 255 characters, so a long text is saved whole
    // without a warning.
    typeInto(control::kRingLines[0][0].text, QString(300, QChar(u'Ж')));
    answerDialog(dir.filePath("long"));
    trigger(control::kSaveParametersItem);
    QCOMPARE(messages, QStringList());
    QVERIFY(QFile::exists(dir.filePath("long.t73")));

    // A character no installed face draws never reaches the box, so it cannot
    // block the save.
    typeInto(control::kRingLines[0][0].text, QString(QChar(0x0378)));
    // The box rejected the character, so it is empty before the save.
    QVERIFY(find<QLineEdit>(control::kRingLines[0][0].text)->text().isEmpty());
    answerDialog(dir.filePath("other"));
    trigger(control::kSaveParametersItem);
    QCOMPARE(messages, QStringList());
    QVERIFY(QFile::exists(dir.filePath("other.t73")));
}

void FileCommandsWindowTest::damagedParameterFileChangesNothing()
{
    // Saves the window's current parameters to get a whole file, then writes its first half as the
    // damaged copy; 1001 bytes, for example, would give 500.
    answerDialog(dir.filePath("whole"));
    trigger(control::kSaveParametersItem);
    QFile whole(dir.filePath("whole.t73"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(dir.filePath("cut.t73"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    // Changed after the whole file was saved, so a failed opening must leave this text in place.
    typeInto(control::kRingLines[0][0].text, "как было");
    answerDialog(cut.fileName());
    trigger(control::kOpenParametersItem);
    // One line naming the file, the field and where it starts.
    QCOMPARE(messages.size(), 1);
    // The path is escaped because it can hold characters that are special in a regular expression.
    const QRegularExpression line("^" + QRegularExpression::escape(cut.fileName()) +
                                  ": field \\S+ at byte (\\d+): Read beyond end of file$");
    const QRegularExpressionMatch match = line.match(messages[0]);
    QVERIFY2(match.hasMatch(), qPrintable(messages[0]));
    // The reported byte must lie inside the cut file.
    QVERIFY(match.captured(1).toLongLong() <= bytes.size() / 2);
    QCOMPARE(find<QLineEdit>(control::kRingLines[0][0].text)->text(), QStringLiteral("как было"));
    // Both the box and the document's own copy of the text stay unchanged.
    QCOMPARE(doc().editor.rowSlots[0].text[0], QStringLiteral("как было"));
}

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(FileCommandsWindowTest)
#include "FileCommandsWindowTest.moc"
