// The shape editor as a user drives it: tool buttons, the mouse over the
// enlarged model view, the radius boxes and their stepping buttons.

#include "core/document/SealDocument.h"
#include "WindowTestKit.h"
#include "gui/ControlNames.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"
#include "core/raster/Canvas.h"
#include "core/util/Numbers.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

using namespace tamblor;

namespace {

// Largest distance of the path's points from the centre, in working-image pixels.
double pathReach(const SealDocument &doc)
{
    // pathLast is the last used index, so the loop includes it; an empty path with pathLast below
    // 0 gives 0.
    double reach = 0;
    for (int i = 0; i <= doc.design.pathLast; ++i)
        reach = std::max(reach, std::hypot(doc.design.pathX[static_cast<std::size_t>(i)],
                                           doc.design.pathY[static_cast<std::size_t>(i)]));
    return reach;
}

// Whether some path point lies within tolerance pixels of (x, y).
bool pathPasses(const SealDocument &doc, double x, double y, double tolerance = 2.0)
{
    for (int i = 0; i <= doc.design.pathLast; ++i)
        if (std::hypot(doc.design.pathX[static_cast<std::size_t>(i)] - x,
                       doc.design.pathY[static_cast<std::size_t>(i)] - y) <= tolerance)
            return true;
    return false;
}

// Any colour other than kWhite counts as ink, the centre cross included.
bool isInk(const QImage &view, int x, int y)
{
    return fromQRgb(view.pixel(x, y)) != kWhite;
}

// A user at the shape page: moves and clicks in model units on the enlarged view.
class ShapeUser {
public:
    // The model view is looked up once by its control name.
    explicit ShapeUser(MainWindow &window)
        : window_(window), view_(window.findChild<ModelViewWidget *>(QString(control::kModelView)))
    {
    }
    // Maps a model unit to the centre of its enlarged cell: zoom is the view width over
    // kModelSize, e.g. with zoom 4 unit 10 maps to 40 + 2 = 42.
    QPoint at(int x, int y) const
    {
        const int zoom = view_->width() / ModelViewWidget::kModelSize;
        return {x * zoom + zoom / 2, y * zoom + zoom / 2};
    }
    void move(int x, int y) const { QTest::mouseMove(view_, at(x, y)); }
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) const
    {
        move(x, y);
        QTest::mouseClick(view_, button, {}, at(x, y));
    }
    // Tool buttons are named SpeedButton and a number: 3 broken line, 4 polygon, 5 ellipse, 6
    // circle, 7 rectangle.
    void tool(int number) const
    {
        QTest::mouseClick(window_.findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(number)),
                          Qt::LeftButton);
    }
    // Types text into a radius box and presses Enter.
    void typeRadius(const QString &box, const QString &text) const
    {
        auto *edit = window_.findChild<QLineEdit *>(box);
        // Select all then Delete empties the box, so the new text does not join the old one.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insert(text);
        // Return is what applies the typed radius.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString text(const QString &box) const { return window_.findChild<QLineEdit *>(box)->text(); }

private:
    MainWindow &window_;
    ModelViewWidget *view_;
};

} // namespace

class ShapeEditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusShowsPointerInMillimetres();
    void toolsShowTheirControls_data();
    void toolsShowTheirControls();
    void circleDragLimitedToHalfTheSeal();
    void typedRadiusFixedCircle_data();
    void typedRadiusFixedCircle();
    void leavingARadiusBoxAppliesIt();
    void steppingButtonsMoveTheFixedRadius();
    void typedRadiusRebuildsPolygonAndPath();
    void secondClickAfterCircleChangesNothing();
    void secondClickAfterRectangleChangesRadiiOnly();
    void brokenLineInTwoStretches();

private:
    SealDocument &doc() { return window->document(); }
    QWidget *widget(const QString &name) { return window->findChild<QWidget *>(name); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ShapeUser> user;
    QStringList messages;
};

void ShapeEditorWindowTest::init()
{
    setDecimalSeparator(QLatin1Char(','));
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    window = windowtest::shownWindow();
    // Page 3 is the shape editor page.
    QVERIFY(window->changePage(3));
    // The pointer starts away from the model view: a move to where the last test
    // left it would be no move at all.
    QTest::mouseMove(window.get(), QPoint(1, 1));
    user = std::make_unique<ShapeUser>(*window);
    messages.clear(); // the default pictures may be missing in the build folder
}

void ShapeEditorWindowTest::cleanup()
{
    user.reset();
    window.reset();
    setMessageReporter({});
}

void ShapeEditorWindowTest::statusShowsPointerInMillimetres()
{
    // Unit 66 is the centre and 66 units are 20 mm: (100, 66) is 34 units right, 34 * 40 / 132 =
    // 10,3 mm.
    user->move(100, 66);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("X=10,3 mm    Y=0 mm"));
    // (0, 132) is 66 units left and 66 down: X=-20 mm and Y=20 mm, so Y grows downwards as on
    // screen.
    user->move(0, 132);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("X=-20 mm    Y=20 mm"));
    // No tool chosen: the radius boxes keep their texts.
    QCOMPARE(user->text(control::kRadiusXBox), QStringLiteral("19,1"));
}

void ShapeEditorWindowTest::toolsShowTheirControls_data()
{
    // Each bool column says whether that group of controls must be shown for the tool.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("radii");
    QTest::addColumn<bool>("sides");
    QTest::addColumn<bool>("segments");
    QTest::newRow("broken line") << 3 << false << false << true;
    QTest::newRow("polygon") << 4 << true << true << true;
    QTest::newRow("ellipse") << 5 << true << false << false;
    QTest::newRow("circle") << 6 << true << false << false;
    QTest::newRow("rectangle") << 7 << true << false << true;
}

void ShapeEditorWindowTest::toolsShowTheirControls()
{
    QFETCH(int, button);
    QFETCH(bool, radii);
    QFETCH(bool, sides);
    QFETCH(bool, segments);
    // For tools other than 4 the chosen tool is clicked twice, so the final isChecked check also
    // shows that a second click keeps it chosen.
    user->tool(4); // first another tool, so that every control must change
    user->tool(button == 4 ? 3 : button);
    user->tool(button);
    // isHidden differs from the column exactly when the control's visibility matches it.
    for (QLatin1String name : {control::kRadiusXBox, control::kRadiusYBox, control::kRadiusXLabel,
                               control::kRadiusYLabel, control::kRadiusXStepper, control::kRadiusYStepper})
        QVERIFY2(widget(name)->isHidden() != radii, name.data());
    for (QLatin1String name : {control::kPolygonSidesBox, control::kPolygonSidesLabel})
        QVERIFY2(widget(name)->isHidden() != sides, name.data());
    for (QLatin1String name :
         {control::kSplitBySidesBox, control::kCornerStarsBox, control::kFrameEvenBox, control::kFrameBySideBox})
        QVERIFY2(widget(name)->isHidden() != segments, name.data());
    QVERIFY(window->findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(button))->isChecked());
}

void ShapeEditorWindowTest::circleDragLimitedToHalfTheSeal()
{
    user->tool(6);
    // 64 and 48 units from the centre make hypot(64, 48) = 80 units, beyond the 66-unit limit.
    user->move(66 + 64, 66 + 48); // 80 model units from the centre
    QCOMPARE(doc().editor.dragRadius, 66);
    // The 66 units shown in millimetres: 66 * 40 / 132 = 20.
    QCOMPARE(user->text(control::kRadiusXBox), QStringLiteral("20"));
    QCOMPARE(user->text(control::kRadiusYBox), QStringLiteral("20"));
    QVERIFY(doc().editor.dragging);
    // The rubber band is on the view; moving back inside erases it and draws the smaller one.
    QVERIFY(isInk(doc().editor.modelView, 0, 66));
    // 86 is 20 units right of the centre, so the smaller circle passes x = 46 while the old one at
    // x = 0 is gone.
    user->move(86, 66);
    QVERIFY(!isInk(doc().editor.modelView, 0, 66));
    QVERIFY(isInk(doc().editor.modelView, 46, 66));
}

void ShapeEditorWindowTest::typedRadiusFixedCircle_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The expected reach takes 768/132 working-image pixels per model unit.
    QTest::addColumn<double>("reachPx"); // 0: the contour is left as it was
    QTest::addColumn<QString>("message");
    // 25 mm is past the 20 mm limit: the box shows 20 and the circle reaches 66 units, 384 px.
    QTest::newRow("beyond half the seal") << QString(control::kRadiusXBox) << "25"
                                          << "20" << 66 * 768 / 132.0 << "";
    // The box keeps -7, but the circle is built from its size: 7 mm is 23,1 units, 134,4 px.
    QTest::newRow("negative, in Y") << QString(control::kRadiusYBox) << "-7"
                                    << "-7" << 7 * 132 / 40.0 * 768 / 132.0 << "";
    QTest::newRow("not a number") << QString(control::kRadiusXBox) << "abc"
                                  << "abc" << 0.0 << "'abc' is not a valid floating point value";
}

void ShapeEditorWindowTest::typedRadiusFixedCircle()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, reachPx);
    QFETCH(QString, message);
    user->tool(6);
    // 34 units right of the centre.
    user->click(100, 66); // fixes a circle of 34 units
    const double fixedReach = pathReach(doc());
    QVERIFY(std::abs(fixedReach - 34 * doc().design.modelScale) < 1.5);

    user->typeRadius(box, typed);
    QCOMPARE(user->text(box), shown);
    if (message.isEmpty()) {
        QCOMPARE(messages, QStringList());
        // A typed radius in one box is copied to the other, since a circle has one radius.
        QCOMPARE(user->text(control::kRadiusXBox), user->text(control::kRadiusYBox)); // a circle: both boxes alike
        QVERIFY2(std::abs(pathReach(doc()) - reachPx) < 1.5, qPrintable(QString::number(pathReach(doc()))));
        QCOMPARE(doc().design.pathShape, int(ShapeCircle));
    } else {
        QCOMPARE(messages, QStringList{message});
        // A failed parse leaves the fixed path untouched.
        QCOMPARE(pathReach(doc()), fixedReach);
        // The view was cleared (only the red centre cross is left).
        QVERIFY(!isInk(doc().editor.modelView, 100, 66));
        QCOMPARE(fromQRgb(doc().editor.modelView.pixel(66, 66)), WinColour(0x0000FF));
    }
}

void ShapeEditorWindowTest::leavingARadiusBoxAppliesIt()
{
    user->tool(6);
    user->click(100, 66);
    // Focus moves that fire focus-out need an active window, so the test waits for activation.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *x = window->findChild<QLineEdit *>(QString(control::kRadiusXBox));
    x->setFocus(Qt::MouseFocusReason);
    x->selectAll();
    x->insert(QStringLiteral("25"));
    // Y still shows the 10,3 mm from the click; typing alone applies nothing.
    QCOMPARE(user->text(control::kRadiusYBox), QStringLiteral("10,3")); // nothing until the box is left
    // Moving focus to the Y box makes the X box lose it, which applies 25, clamped to 20 in both
    // boxes.
    window->findChild<QLineEdit *>(QString(control::kRadiusYBox))->setFocus(Qt::TabFocusReason);
    QCOMPARE(user->text(control::kRadiusXBox), QStringLiteral("20"));
    QCOMPARE(user->text(control::kRadiusYBox), QStringLiteral("20"));
    QCOMPARE(messages, QStringList());
}

void ShapeEditorWindowTest::steppingButtonsMoveTheFixedRadius()
{
    user->tool(6);
    auto *stepper = window->findChild<UpDown *>(QString(control::kRadiusXStepper));
    user->move(100, 66);
    // The mouse was moved but not clicked, so the circle is not fixed yet and the stepper is
    // ignored.
    stepper->click(UpDown::Button::Up); // while the circle follows the mouse: nothing
    QCOMPARE(user->text(control::kRadiusXBox), QStringLiteral("10,3"));
    user->click(100, 66);
    // Each step is 0,1 mm and changes both boxes for a circle; the Down on Y then brings both back
    // to 10,3.
    stepper->click(UpDown::Button::Up);
    QCOMPARE(user->text(control::kRadiusXBox), QStringLiteral("10,4"));
    QCOMPARE(user->text(control::kRadiusYBox), QStringLiteral("10,4"));
    window->findChild<UpDown *>(QString(control::kRadiusYStepper))->click(UpDown::Button::Down);
    QCOMPARE(user->text(control::kRadiusYBox), QStringLiteral("10,3"));
    // 10,3 mm is 10,3 * 132 / 40 = 33,99 units, scaled to pixels.
    QVERIFY(std::abs(pathReach(doc()) - 10.3 * 132 / 40 * doc().design.modelScale) < 1.5);
}

void ShapeEditorWindowTest::typedRadiusRebuildsPolygonAndPath()
{
    user->tool(4);
    // The side count is set before the click that fixes the polygon.
    window->findChild<QSpinBox *>(QString(control::kPolygonSidesBox))->setValue(6);
    user->move(90, 90);
    user->click(100, 66);
    const int corners = doc().design.vertexCount; // the six corners, the first once more at the end
    QVERIFY(corners >= 6);
    QVERIFY(std::abs(pathReach(doc()) - 34 * doc().design.modelScale) < 2);
    // (66, 32) is 34 units above the centre, where a six-sided polygon of that radius has a
    // corner.
    QVERIFY(isInk(doc().editor.modelView, 66, 32)); // its top corner

    // 5 mm in X; the polygon keeps its shape and corner count and is rebuilt at 16,5 units.
    user->typeRadius(control::kRadiusXBox, "5");
    QCOMPARE(user->text(control::kRadiusYBox), QStringLiteral("5"));
    QCOMPARE(doc().design.pathShape, int(ShapePolygon));
    QCOMPARE(doc().design.vertexCount, corners);
    // 16.5 model units; the corners stand on whole model units, so the path may
    // reach a unit further than the radius.
    const double expected = 5 * 132 / 40.0 * doc().design.modelScale;
    // Corner 1 must be within 1 px of the new radius.
    QVERIFY(std::abs(std::hypot(doc().design.vertexX(1), doc().design.vertexY(1)) - expected) < 1);
    QVERIFY2(std::abs(pathReach(doc()) - expected) < doc().design.modelScale,
             qPrintable(QString::number(pathReach(doc()))));
    // The view shows the new polygon only: its top corner about 16 units up, the old one gone.
    QVERIFY(isInk(doc().editor.modelView, 66, 50));
    QVERIFY(!isInk(doc().editor.modelView, 66, 32));
}

void ShapeEditorWindowTest::secondClickAfterCircleChangesNothing()
{
    user->tool(6);
    user->click(100, 66);
    // A whole copy of the document, to compare after the second click.
    const SealDocument fixed = doc();
    user->click(120, 66);
    QCOMPARE(doc().design.pathLast, fixed.design.pathLast);
    QCOMPARE(doc().design.pathX, fixed.design.pathX);
    QCOMPARE(doc().design.pathY, fixed.design.pathY);
    QVERIFY(!doc().editor.shapeOpen);
}

void ShapeEditorWindowTest::secondClickAfterRectangleChangesRadiiOnly()
{
    user->tool(7);
    user->click(30, 40);
    // The sign is kept: 30 lies 36 units left of the centre, so radiusXPx is negative.
    QCOMPARE(doc().design.radiusXPx, roundi((30 - 66) * doc().design.modelScale));
    const SealDocument fixed = doc();
    // A second click on a fixed rectangle only changes the radii; vertices and path stay as they
    // were.
    user->click(20, 10);
    QCOMPARE(doc().design.radiusXPx, roundi((20 - 66) * doc().design.modelScale));
    QCOMPARE(doc().design.radiusYPx, roundi((10 - 66) * doc().design.modelScale));
    QCOMPARE(doc().design.vertexXStore, fixed.design.vertexXStore);
    QCOMPARE(doc().design.vertexYStore, fixed.design.vertexYStore);
    QCOMPARE(doc().design.pathX, fixed.design.pathX);
    QCOMPARE(doc().design.pathY, fixed.design.pathY);
}

void ShapeEditorWindowTest::brokenLineInTwoStretches()
{
    const QPoint a(20, 20), b(110, 20), c(110, 60), d(20, 80), e(100, 110);
    user->tool(3);
    // Three left clicks make the first stretch a, b, c; the right click ends it without adding a
    // vertex.
    for (QPoint p : {a, b, c})
        user->click(p.x(), p.y());
    user->move(40, 100);
    user->click(40, 100, Qt::RightButton);
    // d and e form a second stretch; the right click at (60, 60) ends it, so five vertices in all.
    for (QPoint p : {d, e})
        user->click(p.x(), p.y());
    user->click(60, 60, Qt::RightButton);

    QCOMPARE(doc().design.vertexCount, 5);
    QCOMPARE(doc().design.pathShape, int(ShapePolyline));
    QVERIFY(!doc().design.contourRound);
    // Model units to working-image coordinates, centred on unit 66.
    auto image = [this](QPoint p) {
        return QPointF((p.x() - 66) * doc().design.modelScale, (p.y() - 66) * doc().design.modelScale);
    };
    auto middle = [&](QPoint p, QPoint q) { return (image(p) + image(q)) / 2; };
    // Consecutive vertex pairs; c to d is the gap between the two stretches, so nothing is drawn
    // there.
    for (auto [p, q, drawn] : {std::tuple{a, b, true}, {b, c, true}, {c, d, false}, {d, e, true}}) {
        const QPointF m = middle(p, q);
        QCOMPARE(pathPasses(doc(), m.x(), m.y()), drawn);
        // The view shows the same pieces; the rubber bands are gone.
        const QPoint v = (p + q) / 2;
        QCOMPARE(isInk(doc().editor.modelView, v.x(), v.y()), drawn);
    }
    // The rubber band from e towards the last right click is erased.
    QVERIFY(!isInk(doc().editor.modelView, (e.x() + 60) / 2, (e.y() + 60) / 2));
}

namespace {

// Look mode: each shape drawn with the mouse, the window saved as a PNG.
int saveShots(const QString &dir)
{
    // Messages are dropped, so none can stop the screenshots.
    setMessageReporter([](QWidget *, const QString &) {});
    MainWindow window;
    window.show();
    // 2 is the exit code when the window is never exposed.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.changePage(3);
    ShapeUser user(window);
    // A short wait lets the view repaint before the window is grabbed into shape_<name>.png.
    auto shot = [&](const char *name) {
        QTest::qWait(30);
        window.grab().save(QDir(dir).filePath(QStringLiteral("shape_%1.png").arg(QLatin1String(name))));
    };
    user.tool(6);
    // A move without a click, to catch the circle's rubber band.
    user.move(110, 80);
    shot("circle_band");
    user.click(110, 80);
    shot("circle");
    user.tool(5);
    user.click(20, 40);
    shot("ellipse");
    user.tool(7);
    user.click(25, 35);
    shot("rectangle");
    user.tool(4);
    // Seven sides are set before the click that fixes the polygon.
    window.findChild<QSpinBox *>(QString(control::kPolygonSidesBox))->setValue(7);
    user.click(120, 66);
    shot("polygon");
    user.tool(3);
    for (QPoint p : {QPoint(20, 20), QPoint(110, 20), QPoint(110, 60)})
        user.click(p.x(), p.y());
    user.click(40, 100, Qt::RightButton);
    user.click(20, 80);
    user.click(100, 110);
    // A move after the last point shows the band before the stretch is ended.
    user.move(120, 120);
    shot("brokenline_band");
    user.click(120, 120, Qt::RightButton);
    shot("brokenline");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ShapeEditorWindowTest test;
    // saveShots is handed over as the callback that draws sample screens into a folder.
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}

#include "ShapeEditorWindowTest.moc"
