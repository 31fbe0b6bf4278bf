// The editing commands of the page "Создание и редактирование" as a user drives
// them: ageing effects and negative with undo, direction buttons, ink colour from
// the sliders and the colour dialog, the place on the sheet, printing, full screen.

#include "core/document/SealDocument.h"
#include "gui/pages/CreatePageReactions.h"
#include "gui/Dialogs.h"
#include "WindowTestKit.h"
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
    // The painter draws straight into work, so the caller's image is changed in place; every shape
    // is centred on (384, 384), and the outer ring reaches 330 + 7 = 337 pixels from it, which
    // keeps the seal inside a 768-pixel square.
    QPainter p(&work);
    p.setPen(QPen(ink, 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(384, 384), 330, 330);
    p.setPen(QPen(ink, 5));
    p.drawEllipse(QPoint(384, 384), 290, 290);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPoint(384, 384), 90, 90);
    // Text is drawn with the pen, not the brush, so the pen is set again after the NoPen used for
    // the filled centre disc; without it the word would not appear.
    p.setPen(ink);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 500, 768, 80), Qt::AlignCenter, QStringLiteral("ОБРАЗЕЦ"));
}

// The swatch and cross shapes are checked through the Window role of their palette, which this
// reads.
QColor fillOf(QWidget *w) { return w->palette().color(QPalette::Window); }

} // namespace

// Qt Test runs init before and cleanup after every private slot, so each test works on a fresh
// window on page 4 with its own message list.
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
    // Looks a control up by object name through windowtest::control; T only chooses the type it is
    // returned as.
    template <typename T = QWidget> T *find(const char *name) const
    {
        return windowtest::control<T>(window.get(), QString::fromLatin1(name));
    }
    // A real mouse click, so the button's own signal handling runs as it would for a user.
    void click(const char *button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    SealDocument &doc() { return window->document(); }

    std::unique_ptr<MainWindow> window;
    // Every text the message reporter receives; most tests require it to stay empty.
    QStringList messages;
};

void CreatePageWindowTest::init()
{
    // The reporter is set before the window is made, so anything reported while it is built and
    // shown is caught by the list.
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    window = windowtest::shownWindow();
    // If the page change fails, QVERIFY ends init and the test fails.
    QVERIFY(window->changePage(4));
    // A fixed seed makes the random parts of the effects repeat the same way on every run.
    doc().session.random.seed(73);
    // Clicked before the ink is painted, so whatever this click does to workImage comes first and
    // the disc, ring and word drawn next stay for the effects to act on.
    click("SpeedButton2");
    inkSomeSeal(doc().image.workImage, Qt::black);
    // The ink was written straight into workImage; showImage brings the preview up to date, and
    // the effects test compares later grabs of Image5 against it.
    window->showImage();
    // Only messages raised by the test's own steps count.
    messages.clear();
}

void CreatePageWindowTest::cleanup()
{
    // The window goes first, while the reporter that captures this is still set, so anything
    // reported during its destruction still lands in the list; then each hook is emptied.
    window.reset();
    setMessageReporter({});
    setColourAsker({});
    setSealPrinter({});
}

void CreatePageWindowTest::effectsAreUndoneByTheUndoButton_data()
{
    // The button's object name, whether Timer1 must be stopped for the whole work, and the status
    // bar text expected once the work ends; the row names are the buttons' captions.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pausesTimer");
    QTest::addColumn<QString>("statusAfter");
    QTest::newRow("Размазать") << "SpeedButton27" << true << "";
    QTest::newRow("Неточность") << "SpeedButton28" << true << "";
    QTest::newRow("Авто") << "SpeedButton29" << true << "";
    QTest::newRow("Испортить") << "SpeedButton30" << true << "";
    QTest::newRow("Негатив") << "Button1" << false << "Преобразование цветов:100%";
}

void CreatePageWindowTest::effectsAreUndoneByTheUndoButton()
{
    QFETCH(QString, button);
    QFETCH(bool, pausesTimer);
    QFETCH(QString, statusAfter);
    // As directionButtonsSetTheDirection shows, this button sets smudgeDx and smudgeDy to 0.
    click("SpeedButton22"); // a direction of its own must not matter
    QTimer *timer = find<QTimer>("Timer1");
    QVERIFY(timer->isActive()); // on since "Создать"
    // Timer1's state is recorded each time the status bar message changes, that is at each report
    // the work makes while it runs.
    QList<bool> tickingDuringWork;
    connect(window->statusBar(), &QStatusBar::messageChanged, this,
            [&](const QString &) { tickingDuringWork << timer->isActive(); });

    // copy() keeps the pixels as they were before the effect, for the undo check at the end.
    const QImage before = doc().image.workImage.copy();
    const QImage previewBefore = find<QWidget>("Image5")->grab().toImage();
    // SpeedButton31 is the undo button used below; it stays hidden until there is something to
    // undo.
    QVERIFY(find<QWidget>("SpeedButton31")->isHidden());
    QTest::mouseClick(find<QAbstractButton>(qPrintable(button)), Qt::LeftButton);

    QVERIFY(doc().image.workImage != before);
    QVERIFY(find<QWidget>("Image5")->grab().toImage() != previewBefore); // the preview shows it
    QVERIFY(!find<QWidget>("SpeedButton31")->isHidden());
    QCOMPARE(window->statusBar()->currentMessage(), statusAfter);
    // At least one status message must have arrived during the work, or the timer check below
    // would prove nothing.
    QVERIFY(!tickingDuringWork.isEmpty());
    // For the four effects the timer is off at every report and running again afterwards; the
    // negative row is not held to this.
    if (pausesTimer) {
        QVERIFY(!tickingDuringWork.contains(true));
        QVERIFY(timer->isActive());
    }
    QCOMPARE(messages, QStringList());

    click("SpeedButton31");
    QVERIFY(find<QWidget>("SpeedButton31")->isHidden());
    // Only the top-left 767 by 767 pixels are compared, so nothing beyond them is required to come
    // back.
    QCOMPARE(doc().image.workImage.copy(0, 0, 767, 767), before.copy(0, 0, 767, 767));
}

void CreatePageWindowTest::directionButtonsSetTheDirection()
{
    // Each button with the smudgeDx and smudgeDy it must set; each click must also leave its
    // button checked.
    const struct {
        const char *button;
        int dx, dy;
    } cases[] = {{"SpeedButton24", 1, -1}, {"SpeedButton20", -1, 1}, {"SpeedButton21", 1, 0}, {"SpeedButton22", 0, 0}};
    for (const auto &c : cases) {
        click(c.button);
        QCOMPARE(doc().design.smudgeDx, c.dx);
        QCOMPARE(doc().design.smudgeDy, c.dy);
        QVERIFY(find<QAbstractButton>(c.button)->isChecked());
    }
    // "Авто" leaves the chosen direction as it was.
    click("SpeedButton18");
    // SpeedButton18 has just set (1, 1); clicking "Авто" must keep both values and keep that
    // button checked.
    click("SpeedButton29");
    QCOMPARE(doc().design.smudgeDx, 1);
    QCOMPARE(doc().design.smudgeDy, 1);
    QVERIFY(find<QAbstractButton>("SpeedButton18")->isChecked());
}

void CreatePageWindowTest::slidersSetTheInk()
{
    // setValue emits valueChanged as a drag would; TrackBar2 gives the low byte of inkColour, so
    // 252 gives 252 and red swatches.
    find<QSlider>("TrackBar2")->setValue(252);
    QCOMPARE(doc().design.inkColour, 252u);
    QCOMPARE(fillOf(find("Shape1")), QColor(252, 0, 0));
    QCOMPARE(fillOf(find("Shape6")), QColor(252, 0, 0));
    QCOMPARE(fillOf(find("Shape7")), QColor(252, 0, 0));
    find<QSlider>("TrackBar4")->setValue(300); // beyond the slider's end
    // QSlider clamps 300 to its maximum, which the expected value shows to be 254; TrackBar4 gives
    // the third byte, so 252 + 254 × 65536.
    QCOMPARE(doc().design.inkColour, 252u + 254u * 65536u);
}

void CreatePageWindowTest::dialogColourExactUntilASliderMoves()
{
    QColor offered;
    // Stands in for the colour dialog: it records the colour the dialog is opened with and answers
    // pure red.
    setColourAsker([&](QWidget *, const QColor &initial) -> std::optional<QColor> {
        offered = initial;
        return QColor(255, 0, 0);
    });
    // Red is still 0 in the fresh window, so green 7 makes the current ink (0, 7, 0).
    find<QSlider>("TrackBar3")->setValue(7);
    click("SpeedButton16");
    QCOMPARE(offered, QColor(0, 7, 0)); // the dialog opens at the current ink
    // inkColour keeps the dialog's exact 255 while the red slider shows 252 and green drops to 0.
    QCOMPARE(doc().design.inkColour, 255u);
    QCOMPARE(find<QSlider>("TrackBar2")->value(), 252);
    QCOMPARE(find<QSlider>("TrackBar3")->value(), 0);
    QCOMPARE(fillOf(find("Shape1")), QColor(255, 0, 0));
    QVERIFY(!doc().editor.settingColour);

    // A slider move rebuilds the ink from all three sliders: 252 + 10 × 256 = 2812, and the
    // dialog's exact red is gone.
    find<QSlider>("TrackBar3")->setValue(10);
    QCOMPARE(doc().design.inkColour, 252u + 256u * 10u);
    QCOMPARE(fillOf(find("Shape6")), QColor(252, 10, 0));

    // White is the dialog's to give; the sliders stop short of it.
    window->createPageReactions()->chooseColour(Qt::white);
    QCOMPARE(doc().design.inkColour, 0xFFFFFFu);
    QCOMPARE(find<QSlider>("TrackBar4")->value(), 254);
}

void CreatePageWindowTest::cancelledColourDialogChangesNothing()
{
    find<QSlider>("TrackBar2")->setValue(30);
    // An empty optional is a cancelled dialog; inkColour and the swatch keep the 30 set just
    // before.
    setColourAsker([](QWidget *, const QColor &) { return std::optional<QColor>(); });
    click("SpeedButton16");
    QCOMPARE(doc().design.inkColour, 30u);
    QCOMPARE(fillOf(find("Shape1")), QColor(30, 0, 0));
}

void CreatePageWindowTest::sheetClicksMoveTheCross_data()
{
    // The click point in Panel1's pixels, the mouse button, the expected printPosX and printPosY,
    // and the expected centre of the cross in pixels.
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("mm");
    QTest::addColumn<QPoint>("cross");
    // All rows fit mm = pixel × 10 / 3 and cross = mm × 3 / 10, each rounded down: 82 gives 273
    // mm, and 273 gives 81, one pixel above the click.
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
        QWidget *sheet = find("Panel1");
        const QPointF global = sheet->mapToGlobal(QPointF(at));
        // The press carries the button both as the one changed and as held; the release holds
        // none.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, which, which, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, which, {}, {});
        QApplication::sendEvent(sheet, &press);
        QApplication::sendEvent(sheet, &release);
    };
    // The first click moves the cross away, so the values checked come from the second click even
    // in the "start place" row.
    clickSheet(QPoint(30, 30), Qt::LeftButton); // somewhere else first
    clickSheet(click, button);
    QCOMPARE(QPoint(doc().design.printPosX, doc().design.printPosY), mm);
    // The cross is a 1 × 9 vertical bar and a 9 × 1 horizontal bar, each running from 4 pixels
    // before to 4 pixels after the cross point.
    QCOMPARE(find("Shape6")->geometry(), QRect(cross.x(), cross.y() - 4, 1, 9));
    QCOMPARE(find("Shape7")->geometry(), QRect(cross.x() - 4, cross.y(), 9, 1));
}

void CreatePageWindowTest::printButtonPrintsTheDocument()
{
    const SealDocument *printed = nullptr;
    setSealPrinter([&](const SealDocument &d, QWidget *) {
        printed = &d;
        return true;
    });
    click("SpeedButton32");
    QCOMPARE(printed, &doc());
}

void CreatePageWindowTest::fullScreenShowsACopy()
{
    FullScreenView *view = window->fullScreenView();
    QVERIFY(view->isHidden());
    click("SpeedButton36");
    QVERIFY(view->isVisible());
    QCOMPARE(view->picture(), doc().image.workImage);
    // Filling workImage after the view is shown proves the view holds its own copy of the picture.
    doc().image.workImage.fill(Qt::white); // later changes do not reach the view
    QVERIFY(view->picture() != doc().image.workImage);
    // A click on the view hides it again.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(view->isHidden());
}

namespace {

// Look mode: an aged blue seal in the preview, the swatch and the moved cross.
int saveShots(const QString &dir)
{
    // Look mode, not a test: messages are swallowed, the result is 2 if the window is never
    // exposed and 0 once all shots are saved.
    setMessageReporter([](QWidget *, const QString &) {});
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.changePage(4);
    SealDocument &doc = window.document();
    // A fixed seed makes the aged shots the same on every run.
    doc.session.random.seed(1);
    auto shot = [&](const char *name) {
        // The short wait lets pending events and repaints run before the window is grabbed.
        QTest::qWait(30);
        window.grab().save(QDir(dir).filePath(QStringLiteral("create_%1.png").arg(QLatin1String(name))));
    };
    // The sliders are set before the ink is painted, and the seal is drawn in toQRgb of the
    // resulting inkColour.
    window.findChild<QSlider *>(QStringLiteral("TrackBar2"))->setValue(40);
    window.findChild<QSlider *>(QStringLiteral("TrackBar3"))->setValue(60);
    window.findChild<QSlider *>(QStringLiteral("TrackBar4"))->setValue(190);
    window.findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
    inkSomeSeal(doc.image.workImage, QColor(toQRgb(doc.design.inkColour)));
    window.showImage();
    shot("fresh");
    window.findChild<QToolButton *>(QStringLiteral("SpeedButton29"))->click();
    window.findChild<QToolButton *>(QStringLiteral("SpeedButton30"))->click();
    shot("aged");
    // The working image is saved as it is, beside the window grabs.
    doc.image.workImage.save(QDir(dir).filePath(QStringLiteral("create_aged_work.png")));
    // An explicit non-zero point, so QTest uses it rather than the centre of Panel1.
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Panel1")), Qt::LeftButton, {}, QPoint(15, 20));
    shot("marker_moved");
    window.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    shot("negative");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CreatePageWindowTest test;
    // runWindowTest gets saveShots for look mode and gives the process its exit code.
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}

#include "CreatePageWindowTest.moc"
