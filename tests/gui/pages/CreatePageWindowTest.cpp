// The editing commands of the page "Создание и редактирование" as a user drives
// them: ageing effects and negative with undo, direction buttons, ink colour from
// the sliders and the colour dialog, the place on the sheet, printing, full screen.

#include "core/document/SealDocument.h"
#include "gui/pages/CreatePageReactions.h"
#include "gui/Dialogs.h"
#include "WindowTestKit.h"
#include "gui/ControlNames.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/output/FullScreenView.h"
#include "core/raster/Canvas.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace tamblor;

namespace {

// Ink for the effects to work on: a solid disc, a ring round it and a word.
void inkSomeSeal(QImage &work, QColor ink)
{
    // Draws onto the existing work image without clearing it. All shapes are centred at (384,
    // 384). The outer ring reaches 330 + 7 = 337 pixels from the centre, so it stays inside a
    // 768-pixel square.
    QPainter p(&work);
    p.setPen(QPen(ink, 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(384, 384), 330, 330);
    p.setPen(QPen(ink, 5));
    p.drawEllipse(QPoint(384, 384), 290, 290);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPoint(384, 384), 90, 90);
    p.setPen(ink);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    // The text band (rows 500–580) lies below the solid disc, which spans rows 294–474.
    p.drawText(QRect(0, 500, 768, 80), Qt::AlignCenter, QStringLiteral("ОБРАЗЕЦ"));
}

// The ink swatch and print markers are compared through the Window colour of their palette.
QColor fillOf(QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

} // namespace

class CreatePageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void effectsAreUndoneByTheUndoButton_data();
    void effectsAreUndoneByTheUndoButton();
    void directionButtonsSetTheDirection();
    void slidersSetTheInk();
    void dialogColourExactUntilASliderMoves();
    void cancelledColourDialogChangesNothing();
    void sheetClicksMoveTheCross_data();
    void sheetClicksMoveTheCross();
    void printButtonPrintsTheDocument();
    void fullScreenShowsACopy();

private:
    // Looks a control up by object name inside the current window; T defaults to QWidget.
    template <typename T = QWidget> T *find(const QString &name) const
    {
        return windowtest::control<T>(window.get(), name);
    }
    void click(const QString &button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    SealDocument &doc() { return window->document(); }

    // Created in init and destroyed in cleanup, so every test slot starts with a fresh window.
    std::unique_ptr<MainWindow> window;
    // Collects every text sent to the message reporter, so a test can prove that no message was
    // shown.
    QStringList messages;
};

void CreatePageWindowTest::init()
{
    // The reporter is installed before the window exists, so even messages raised while building
    // it land in messages.
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    window = windowtest::shownWindow();
    // Random numbers are seeded with 73 so the effects produce the same picture on every run. The
    // seal is then created and inked, and showImage makes the preview show it.
    QVERIFY(window->changePage(4));
    doc().session.random.seed(73);
    click(control::kCreateButton);
    inkSomeSeal(doc().image.workImage, Qt::black);
    window->showImage();
    // Cleared last, so only messages caused by the test body itself are counted.
    messages.clear();
}

void CreatePageWindowTest::cleanup()
{
    // The window is destroyed while the test reporter is still installed. After that, all three
    // hooks are set to empty functions so the next test starts without them.
    window.reset();
    setMessageReporter({});
    setColourAsker({});
    setSealPrinter({});
}

void CreatePageWindowTest::effectsAreUndoneByTheUndoButton_data()
{
    // Each row gives a button, whether the demo timer must be stopped throughout its work, and the
    // status text it leaves. Only Негатив leaves a message and does not pause the timer.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pausesTimer");
    QTest::addColumn<QString>("statusAfter");
    QTest::newRow("Размазать") << QString(control::kSmudgeButton) << true << "";
    QTest::newRow("Неточность") << QString(control::kInexactButton) << true << "";
    QTest::newRow("Авто") << QString(control::kAutoAgeingButton) << true << "";
    QTest::newRow("Испортить") << QString(control::kSpoilButton) << true << "";
    QTest::newRow("Негатив") << QString(control::kNegativeButton) << false << "Преобразование цветов:100%";
}

void CreatePageWindowTest::effectsAreUndoneByTheUndoButton()
{
    QFETCH(QString, button);
    QFETCH(bool, pausesTimer);
    QFETCH(QString, statusAfter);
    click("SpeedButton22"); // a direction of its own must not matter
    QTimer *timer = find<QTimer>(control::kDemoTimer);
    QVERIFY(timer->isActive()); // on since "Создать"
    QList<bool> tickingDuringWork;
    // Records whether the timer runs each time the status bar changes. A pausing effect must
    // record only false.
    connect(window->statusBar(), &QStatusBar::messageChanged, this,
            [&](const QString &) { tickingDuringWork << timer->isActive(); });

    const QImage before = doc().image.workImage.copy();
    const QImage previewBefore = find<QWidget>(control::kPreview)->grab().toImage();
    QVERIFY(find<QWidget>(control::kUndoButton)->isHidden());
    QTest::mouseClick(find<QAbstractButton>(qPrintable(button)), Qt::LeftButton);

    QVERIFY(doc().image.workImage != before);
    QVERIFY(find<QWidget>(control::kPreview)->grab().toImage() != previewBefore); // the preview shows it
    QVERIFY(!find<QWidget>(control::kUndoButton)->isHidden());
    QCOMPARE(window->statusBar()->currentMessage(), statusAfter);
    // A non-empty list means the effect reported through the status bar at least once.
    QVERIFY(!tickingDuringWork.isEmpty());
    if (pausesTimer) {
        QVERIFY(!tickingDuringWork.contains(true));
        // The timer must be running again once the effect has finished.
        QVERIFY(timer->isActive());
    }
    QCOMPARE(messages, QStringList());

    click(control::kUndoButton);
    QVERIFY(find<QWidget>(control::kUndoButton)->isHidden());
    // Only the 767×767 region from the corner is compared; the last column and row are left out.
    QCOMPARE(doc().image.workImage.copy(0, 0, 767, 767), before.copy(0, 0, 767, 767));
}

void CreatePageWindowTest::directionButtonsSetTheDirection()
{
    // Maps a direction button's index to the smudgeDx and smudgeDy it sets: 24 gives (1, −1) and
    // 22 gives (0, 0).
    const struct {
        QString button;
        int dx, dy;
    } cases[] = {{control::smudgeDirectionButton(24), 1, -1},
                 {control::smudgeDirectionButton(20), -1, 1},
                 {control::smudgeDirectionButton(21), 1, 0},
                 {control::smudgeDirectionButton(22), 0, 0}};
    for (const auto &c : cases) {
        click(c.button);
        QCOMPARE(doc().design.smudgeDx, c.dx);
        QCOMPARE(doc().design.smudgeDy, c.dy);
        QVERIFY(find<QAbstractButton>(c.button)->isChecked());
    }
    // "Авто" leaves the chosen direction as it was.
    click("SpeedButton18");
    // Button 18 sets (1, 1) first, so the check can see that "Авто" left that direction and the
    // checked button as they were.
    click(control::kAutoAgeingButton);
    QCOMPARE(doc().design.smudgeDx, 1);
    QCOMPARE(doc().design.smudgeDy, 1);
    QVERIFY(find<QAbstractButton>("SpeedButton18")->isChecked());
}

void CreatePageWindowTest::slidersSetTheInk()
{
    find<QSlider>(control::kRedSlider)->setValue(252);
    // Red is the low byte of inkColour; green is multiplied by 256 and blue by 65536.
    QCOMPARE(doc().design.inkColour, 252u);
    QCOMPARE(fillOf(find(control::kInkSwatch)), QColor(252, 0, 0));
    QCOMPARE(fillOf(find(control::kPrintMarkerVertical)), QColor(252, 0, 0));
    QCOMPARE(fillOf(find(control::kPrintMarkerHorizontal)), QColor(252, 0, 0));
    // 300 is past the slider's end, so the value is held at 254: ink becomes 252 + 254 × 65536.
    find<QSlider>(control::kBlueSlider)->setValue(300); // beyond the slider's end
    QCOMPARE(doc().design.inkColour, 252u + 254u * 65536u);
}

void CreatePageWindowTest::dialogColourExactUntilASliderMoves()
{
    QColor offered;
    // Replaces the colour dialog with a stub that records the colour it is opened with and always
    // answers pure red.
    setColourAsker([&](QWidget *, const QColor &initial) -> std::optional<QColor> {
        offered = initial;
        return QColor(255, 0, 0);
    });
    find<QSlider>(control::kGreenSlider)->setValue(7);
    click(control::kColourButton);
    QCOMPARE(offered, QColor(0, 7, 0)); // the dialog opens at the current ink
    QCOMPARE(doc().design.inkColour, 255u);
    // The ink keeps the dialog's exact 255, while the red slider shows 252 and the green slider
    // drops to 0.
    QCOMPARE(find<QSlider>(control::kRedSlider)->value(), 252);
    QCOMPARE(find<QSlider>(control::kGreenSlider)->value(), 0);
    QCOMPARE(fillOf(find(control::kInkSwatch)), QColor(255, 0, 0));
    QVERIFY(!doc().editor.settingColour);

    // Once a slider moves, the ink is rebuilt from all three sliders, 252 + 10 × 256, and the
    // exact 255 is lost.
    find<QSlider>(control::kGreenSlider)->setValue(10);
    QCOMPARE(doc().design.inkColour, 252u + 256u * 10u);
    QCOMPARE(fillOf(find(control::kPrintMarkerVertical)), QColor(252, 10, 0));

    // White is the dialog's to give; the sliders stop short of it.
    window->createPageReactions()->chooseColour(Qt::white);
    // The ink holds full white while the blue slider stops at 254.
    QCOMPARE(doc().design.inkColour, 0xFFFFFFu);
    QCOMPARE(find<QSlider>(control::kBlueSlider)->value(), 254);
}

void CreatePageWindowTest::cancelledColourDialogChangesNothing()
{
    find<QSlider>(control::kRedSlider)->setValue(30);
    // An empty optional stands for a cancelled dialog. Both the ink and the swatch must keep the
    // red of 30.
    setColourAsker([](QWidget *, const QColor &) { return std::optional<QColor>(); });
    click(control::kColourButton);
    QCOMPARE(doc().design.inkColour, 30u);
    QCOMPARE(fillOf(find(control::kInkSwatch)), QColor(30, 0, 0));
}

void CreatePageWindowTest::sheetClicksMoveTheCross_data()
{
    // The rows fit 10 mm per 3 pixels, rounded down both ways. For example, (63, 82) gives 273 mm
    // (82 × 10 / 3 = 273.3), and 273 mm maps back to cross row 81 (273 × 3 / 10 = 81.9). A right
    // click moves the place as well.
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("mm");
    QTest::addColumn<QPoint>("cross");
    QTest::newRow("start place") << QPoint(45, 69) << Qt::LeftButton << QPoint(150, 230) << QPoint(45, 69);
    QTest::newRow("corner") << QPoint(0, 0) << Qt::LeftButton << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("far corner") << QPoint(63, 82) << Qt::LeftButton << QPoint(210, 273) << QPoint(63, 81);
    QTest::newRow("pixel 1") << QPoint(1, 1) << Qt::RightButton << QPoint(3, 3) << QPoint(0, 0);
    QTest::newRow("pixel 2") << QPoint(2, 2) << Qt::LeftButton << QPoint(6, 6) << QPoint(1, 1);
}

void CreatePageWindowTest::sheetClicksMoveTheCross()
{
    QFETCH(QPoint, click);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, mm);
    QFETCH(QPoint, cross);
    // QTest takes the point (0, 0) for "the centre": the events go out by hand.
    auto clickSheet = [this](QPoint at, Qt::MouseButton which) {
        QWidget *sheet = find(control::kPrintSheet);
        const QPointF global = sheet->mapToGlobal(QPointF(at));
        // The press reports the button as both the cause and held; the release holds no buttons.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, which, which, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, which, {}, {});
        QApplication::sendEvent(sheet, &press);
        QApplication::sendEvent(sheet, &release);
    };
    // Clicking elsewhere first makes the "start place" row prove a real move back, not an
    // unchanged default.
    clickSheet(QPoint(30, 30), Qt::LeftButton); // somewhere else first
    clickSheet(click, button);
    QCOMPARE(QPoint(doc().design.printPosX, doc().design.printPosY), mm);
    // Each marker is a 9-pixel line one pixel thick, reaching 4 pixels either side of the cross.
    QCOMPARE(find(control::kPrintMarkerVertical)->geometry(), QRect(cross.x(), cross.y() - 4, 1, 9));
    QCOMPARE(find(control::kPrintMarkerHorizontal)->geometry(), QRect(cross.x() - 4, cross.y(), 9, 1));
}

void CreatePageWindowTest::printButtonPrintsTheDocument()
{
    const SealDocument *printed = nullptr;
    // The stub keeps the address of the document it is given and reports success. Comparing
    // addresses checks that the window's own document is printed.
    setSealPrinter([&](const SealDocument &d, QWidget *) {
        printed = &d;
        return true;
    });
    click(control::kPrintButton);
    QCOMPARE(printed, &doc());
}

void CreatePageWindowTest::fullScreenShowsACopy()
{
    FullScreenView *view = window->fullScreenView();
    QVERIFY(view->isHidden());
    click(control::kFullScreenButton);
    QVERIFY(view->isVisible());
    QCOMPARE(view->picture(), doc().image.workImage);
    // The work image is changed after opening; the view must still hold the picture taken when it
    // opened.
    doc().image.workImage.fill(Qt::white); // later changes do not reach the view
    QVERIFY(view->picture() != doc().image.workImage);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(view->isHidden());
}

namespace {

// Look mode: an aged blue seal in the preview, the swatch and the moved cross.
int saveShots(const QString &dir)
{
    // Any message is swallowed so that no dialog blocks the shots. The function returns 2 if the
    // window is never exposed and 0 otherwise.
    setMessageReporter([](QWidget *, const QString &) {});
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.changePage(4);
    SealDocument &doc = window.document();
    // Seed 1 makes the aged shots come out the same on every run.
    doc.session.random.seed(1);
    auto shot = [&](const char *name) {
        // The short wait lets pending repaints finish before the grab.
        QTest::qWait(30);
        window.grab().save(QDir(dir).filePath(QStringLiteral("create_%1.png").arg(QLatin1String(name))));
    };
    window.findChild<QSlider *>(QString(control::kRedSlider))->setValue(40);
    window.findChild<QSlider *>(QString(control::kGreenSlider))->setValue(60);
    // The sliders give a blue ink (40, 60, 190). After "Создать", the seal is drawn in that ink
    // converted by toQRgb.
    window.findChild<QSlider *>(QString(control::kBlueSlider))->setValue(190);
    window.findChild<QToolButton *>(QString(control::kCreateButton))->click();
    inkSomeSeal(doc.image.workImage, QColor(toQRgb(doc.design.inkColour)));
    window.showImage();
    shot("fresh");
    window.findChild<QToolButton *>(QString(control::kAutoAgeingButton))->click();
    window.findChild<QToolButton *>(QString(control::kSpoilButton))->click();
    shot("aged");
    doc.image.workImage.save(QDir(dir).filePath(QStringLiteral("create_aged_work.png")));
    // An explicit point on the sheet moves the cross before the "marker_moved" shot.
    QTest::mouseClick(window.findChild<QWidget *>(QString(control::kPrintSheet)), Qt::LeftButton, {}, QPoint(15, 20));
    shot("marker_moved");
    window.findChild<QPushButton *>(QString(control::kNegativeButton))->click();
    shot("negative");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CreatePageWindowTest test;
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}

#include "CreatePageWindowTest.moc"
