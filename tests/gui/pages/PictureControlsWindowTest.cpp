// The picture controls as a user drives them: the frame picture chosen with
// UpDown18 or loaded with "Загрузить", the thickness stepped with UpDown1, the
// centre picture loaded with "Загрузить картинку", and the pictures missing at
// start-up. File names come from a replaced dialog.

#include "WindowTestKit.h"
#include "gui/ControlNames.h"
#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/widgets/UpDown.h"
#include "core/io/BmpFile.h"
#include "core/util/Numbers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tamblor;

// Each test slot gets a new shown window from init and drops it in cleanup; messages gathers every
// text passed to the message reporter, so tests count messages instead of seeing message boxes.
class PictureControlsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpLoadsBothPictures();
    void missingPicturesGiveOneMessage();
    void choosingASuppliedFrameSetsThePresets();
    void thicknessStepperNeverGoesBelowZero();
    void unreadableFramePictureKeepsThePrevious();
    void centrePictureLoadedAndPreviewed();

private:
    // The window is shown before it is returned, so mouse clicks and focus changes reach its
    // controls.
    std::unique_ptr<MainWindow> newWindow() { return windowtest::shownWindow(); }
    template <typename T = QWidget> T *find(const QString &name) const
    {
        return windowtest::control<T>(window.get(), name);
    }
    void click(const QString &button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    void answerDialog(const QString &name)
    {
        // Replaces the file dialog so the next load button gets this name without any dialog; an
        // empty name stands for a cancelled dialog.
        setFileNameAsker([name](QWidget *, const FileQuestion &) { return name; });
    }
    SealDocument &doc() { return window->document(); }
    // Writes a one-colour 24-bit BMP into the temporary folder and returns its full path, ready to
    // be handed to answerDialog.
    QString writePicture(const QString &name, int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        writeFileAtomically(path, encodeBmp24(image));
        return path;
    }

    std::unique_ptr<MainWindow> window;
    QStringList messages;
    // Removed with its files when the test object goes; it also serves as a folder with no default
    // pictures in it.
    QTemporaryDir dir;
    // Taken when the test object is built, before any test moves the current folder; init and
    // cleanup both return to it.
    QString startDir = QDir::currentPath();
};

void PictureControlsWindowTest::init()
{
    // The expected texts such as "19,1" and "0,25" rely on a comma as the decimal separator.
    setDecimalSeparator(QLatin1Char(','));
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    QDir::setCurrent(startDir); // the test runs beside the default pictures
    window = newWindow();
    // Anything reported during start-up is dropped, so each test counts only the messages its own
    // steps cause.
    messages.clear();
}

void PictureControlsWindowTest::cleanup()
{
    // The window goes first, then the reporter and asker are reset so no later window calls
    // lambdas that hold this test object.
    window.reset();
    setMessageReporter({});
    setFileNameAsker({});
    QDir::setCurrent(startDir);
}

void PictureControlsWindowTest::startUpLoadsBothPictures()
{
    QVERIFY(!doc().pictures.framePicture.isNull());
    QVERIFY(!doc().pictures.centrePicture.isNull());
    QVERIFY(doc().design.framePicName.endsWith(QStringLiteral("r1.bmp")));
    QVERIFY(doc().design.centrePicName.endsWith(QStringLiteral("rusgerb.bmp")));
    QCOMPARE(doc().editor.frameThumbnail.size(), QSize(60, 39));
    QCOMPARE(doc().editor.centrePictureInk.size(), QSize(89, 89));
}

void PictureControlsWindowTest::missingPicturesGiveOneMessage()
{
    // The old window is destroyed before the folder change, so the new one starts up in a folder
    // without pictures.
    window.reset();
    QDir::setCurrent(dir.path()); // no pictures here
    window = newWindow();
    // Both missing files are named in a single message, not one message each.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("rusgerb.bmp")));
    QVERIFY(messages.first().contains(QStringLiteral("r1.bmp")));
    // The rest of the start-up happened: defaults in place, and a build works.
    QCOMPARE(find<QLineEdit>(control::kRadiusXBox)->text(), QStringLiteral("19,1"));
    // Page 4 holds the Create button; the build must not add a second message even though the
    // pictures are missing.
    QVERIFY(window->changePage(4));
    click(control::kCreateButton);
    QCOMPARE(messages.size(), 1);
}

void PictureControlsWindowTest::choosingASuppliedFrameSetsThePresets()
{
    // One Up step moves the choice to picture 2; choosing it loads r2.bmp and sets thickness,
    // count and the three check boxes from that picture's presets.
    find<UpDown>(control::kFramePictureChooser)->click(UpDown::Button::Up);
    QCOMPARE(doc().design.settings.framePictureChoice, 2);
    QVERIFY(doc().design.framePicName.endsWith(QStringLiteral("r2.bmp")));
    QCOMPARE(find<QLineEdit>(control::kFrameThickness.box)->text(), QStringLiteral("0,3"));
    QCOMPARE(find<QSpinBox>(control::kFramePictureCountBox)->value(), 10);
    QVERIFY(!find<QCheckBox>(control::kFrameOutsideBox)->isChecked());
    QVERIFY(find<QCheckBox>(control::kFrameEvenBox)->isChecked());
    QVERIFY(!find<QCheckBox>(control::kFrameBySideBox)->isChecked());
    // A second Up step moves to the next supplied picture, whose presets differ: thickness 1,5,
    // count 40, outside and by side checked.
    find<UpDown>(control::kFramePictureChooser)->click(UpDown::Button::Up);
    QCOMPARE(find<QLineEdit>(control::kFrameThickness.box)->text(), QStringLiteral("1,5"));
    QCOMPARE(find<QSpinBox>(control::kFramePictureCountBox)->value(), 40);
    QVERIFY(find<QCheckBox>(control::kFrameOutsideBox)->isChecked());
    QVERIFY(find<QCheckBox>(control::kFrameBySideBox)->isChecked());
    // The supplied pictures lie beside the test, so switching between them reports nothing.
    QCOMPARE(messages, QStringList());
}

void PictureControlsWindowTest::thicknessStepperNeverGoesBelowZero()
{
    auto *edit = find<QLineEdit>(control::kFrameThickness.box);
    // The box is written directly, so the stepper must start from the typed text rather than from
    // the stored setting.
    edit->setText(QStringLiteral("0,15"));
    // The step is 0,1: from 0,15 one Up gives 0,25.
    find<UpDown>(control::kFrameThickness.stepper)->click(UpDown::Button::Up);
    QCOMPARE(edit->text(), QStringLiteral("0,25"));
    // Four Down steps from 0,25 go 0,15, 0,05, then would reach -0,05 and -0,15; the value stops
    // at 0 instead.
    for (int i = 0; i < 4; ++i)
        find<UpDown>(control::kFrameThickness.stepper)->click(UpDown::Button::Down);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    // The clamped text is stored in the settings as well as shown.
    QCOMPARE(doc().design.settings.frameThicknessText, QStringLiteral("0"));
    edit->setText(QStringLiteral("abc"));
    find<UpDown>(control::kFrameThickness.stepper)->click(UpDown::Button::Up);
    // Text that is not a number gives exactly one message and no step.
    QCOMPARE(messages, QStringList{QStringLiteral("'abc' is not a valid floating point value")});
}

void PictureControlsWindowTest::unreadableFramePictureKeepsThePrevious()
{
    // Picture and name are kept to show that a failed load leaves both as they were.
    const QImage before = doc().pictures.framePicture;
    const QString name = doc().design.framePicName;
    const QString bad = dir.filePath(QStringLiteral("bad.bmp"));
    // Bytes that cannot be read as a BMP.
    writeFileAtomically(bad, QByteArray("not a bitmap at all"));
    answerDialog(bad);
    click(control::kLoadFramePictureButton);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(doc().pictures.framePicture, before);
    QCOMPARE(doc().design.framePicName, name);

    messages.clear();
    // A valid 30 by 20 black picture loads without any message and replaces the frame picture at
    // its own size.
    answerDialog(writePicture(QStringLiteral("tile.bmp"), 30, 20, qRgb(0, 0, 0)));
    click(control::kLoadFramePictureButton);
    QCOMPARE(messages, QStringList());
    QCOMPARE(doc().pictures.framePicture.size(), QSize(30, 20));
    // A dark picture gives a grey thumbnail.
    QCOMPARE(doc().editor.frameThumbnail.pixel(10, 10), qRgb(128, 128, 128));
}

void PictureControlsWindowTest::centrePictureLoadedAndPreviewed()
{
    // A 40 by 40 picture that is almost black.
    answerDialog(writePicture(QStringLiteral("emblem.bmp"), 40, 40, qRgb(10, 10, 10)));
    click(control::kLoadCentrePictureButton);
    QCOMPARE(messages, QStringList());
    QCOMPARE(doc().pictures.centrePicture.size(), QSize(40, 40));
    // The centre preview is 89 by 89, so pixel (44, 44) is its middle, which a dark picture inks
    // black.
    QCOMPARE(doc().editor.centrePictureInk.pixel(44, 44), qRgb(0, 0, 0));
    // Cancelling the dialog changes nothing.
    answerDialog(QString());
    // The empty name from answerDialog acts as a cancel; the 40 by 40 picture stays.
    click(control::kLoadCentrePictureButton);
    QCOMPARE(doc().pictures.centrePicture.size(), QSize(40, 40));
}

// Builds the application and runs each private slot, with init before it and cleanup after it.
QTEST_MAIN(PictureControlsWindowTest)
#include "PictureControlsWindowTest.moc"
