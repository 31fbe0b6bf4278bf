// The shape editor driven the way the model view widget drives it: mouse
// positions in model units, one Canvas over the model view for the session.

#include "LanguageScope.h"

#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/editor/ShapeEditor.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"
#include "core/session/FreshDocument.h"

#include <QDir>
#include <gtest/gtest.h>

#include <vector>

using namespace tamblor;

namespace {

// The contour state a test compares before and after an action; the defaulted == compares every
// field.
struct ContourSnapshot {
    int pathShape, pathLast, radiusXPx, radiusYPx, vertexCount;
    bool contourRound;
    std::vector<int> pathX, pathY, vertices;
    bool operator==(const ContourSnapshot &) const = default;
};

ContourSnapshot snapshot(const SealDocument &doc)
{
    ContourSnapshot s{doc.design.pathShape,
                      doc.design.pathLast,
                      doc.design.radiusXPx,
                      doc.design.radiusYPx,
                      doc.design.vertexCount,
                      doc.design.contourRound,
                      {},
                      {},
                      {}};
    // pathLast is the index of the last point in use, so pathLast + 1 points are copied, and none
    // when it is -1.
    const auto used = static_cast<std::size_t>(doc.design.pathLast + 1);
    s.pathX.assign(doc.design.pathX.begin(), doc.design.pathX.begin() + static_cast<std::ptrdiff_t>(used));
    s.pathY.assign(doc.design.pathY.begin(), doc.design.pathY.begin() + static_cast<std::ptrdiff_t>(used));
    // Vertices are numbered from 1; each one adds its x, y and flags in turn.
    for (int k = 1; k <= doc.design.vertexCount; ++k) {
        s.vertices.push_back(doc.design.vertexX(k));
        s.vertices.push_back(doc.design.vertexY(k));
        s.vertices.push_back(doc.design.vertexFlags(k));
    }
    return s;
}

// The expected picture of a freshly cleared 133 × 133 model view, for comparing after a tool or
// control resets the view.
QImage clearedView()
{
    QImage view(133, 133, QImage::Format_RGB32);
    Canvas canvas(view);
    clearModelView(canvas);
    return view;
}

// Drives the shape editor on a fresh document. The decimal separator is forced to a comma so that
// radius texts read like "10,3", and it is put back after each test.
class ShapeEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedSeparator = decimalSeparator();
        setDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { setDecimalSeparator(savedSeparator); }

    // Returns the status text that the pointer position produces.
    QString move(int x, int y) { return followPointerOnModel(doc, model, x, y); }
    // A release comes after the pointer has moved to the point, as with a real mouse.
    QString click(int x, int y, MouseButton button = MouseButton::Left)
    {
        move(x, y);
        return releaseOnModel(doc, model, button, x, y);
    }
    // Looks at the 3 × 3 pixels around the point, so a line drawn one pixel off still counts;
    // points outside the view are skipped.
    bool inkNear(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (doc.editor.modelView.valid(x + dx, y + dy) &&
                    fromQRgb(doc.editor.modelView.pixel(x + dx, y + dy)) == kBlack)
                    return true;
        return false;
    }
    // Writes the model view, enlarged, when TAMBLOR_SHAPE_RENDER_DIR is set (for looking at it).
    void saveView(const char *name) const
    {
        const QByteArray dir = qgetenv("TAMBLOR_SHAPE_RENDER_DIR");
        if (!dir.isEmpty())
            doc.editor.modelView.scaled(133 * 4, 133 * 4)
                .save(QDir(QString::fromLocal8Bit(dir)).filePath(QLatin1String(name)));
    }

    QChar savedSeparator;
    SealDocument doc = freshDocument();
    // Declared after doc, so it is built once doc exists and draws on that document's model view.
    Canvas model{doc.editor.modelView};
};

// The view spans 132 model units across the seal, with its centre at 66. For example, x = 100 is
// 34 units right of the centre, which is 34 × 40 / 132 = 10.3 mm on a 40 mm seal and 25.8 mm on a
// 100 mm seal. Screen y grows downwards, so y = 0 reads -20 mm.
TEST_F(ShapeEditor, StatusTextShowsThePointerInMillimetres)
{
    struct Case {
        int sizeMm, x, y;
        const char *text;
    };
    const Case cases[] = {
        {40, 100, 66, "X=10,3 mm    Y=0 mm"},
        {40, 66, 0, "X=0 mm    Y=-20 mm"},
        {40, 0, 132, "X=-20 mm    Y=20 mm"},
        {100, 100, 66, "X=25,8 mm    Y=0 mm"},
    };
    for (const Case &c : cases) {
        setSealSize(doc, c.sizeMm);
        EXPECT_EQ(move(c.x, c.y), QString::fromUtf8(c.text)) << c.sizeMm << " mm at " << c.x << "," << c.y;
    }
}

TEST_F(ShapeEditor, ToolButtonsResetTheEditorAndTellWhatToShow)
{
    // One case per tool button: the tool, the open state it must leave, whether it clears
    // shapeComputed, the controls it reports and the button shown down.
    struct Case {
        int shapeType;
        bool open;
        bool resetsComputed;
        ShapeToolControls shown;
        int downIndex; // in shapeButtonDown: rectangle, circle, ellipse, polygon, broken line
    };
    const Case cases[] = {
        {ShapePolyline, false, false, {false, false, true}, 4}, {ShapePolygon, true, false, {true, true, true}, 3},
        {ShapeEllipse, true, true, {true, false, false}, 2},    {ShapeCircle, true, true, {true, false, false}, 1},
        {ShapeRectangle, true, false, {true, false, true}, 0},
    };
    for (const Case &c : cases) {
        // Each flag is first set against the expected result, so every assertion below proves that
        // the tool itself set it.
        doc.editor.dragging = true;
        doc.editor.shapeComputed = true;
        doc.editor.shapeOpen = !c.open;
        doc.design.vertexCount = 7;
        const ShapeToolControls shown = chooseContourTool(doc, model, c.shapeType);
        EXPECT_EQ(shown, c.shown) << c.shapeType;
        EXPECT_EQ(shown, shapeToolControls(c.shapeType));
        EXPECT_EQ(doc.design.shapeType, c.shapeType);
        EXPECT_EQ(doc.editor.shapeOpen, c.open);
        EXPECT_FALSE(doc.editor.dragging);
        EXPECT_EQ(doc.editor.shapeComputed, !c.resetsComputed);
        // Only the broken line empties the vertex list.
        EXPECT_EQ(doc.design.vertexCount, c.shapeType == ShapePolyline ? 0 : 7);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(doc.design.settings.shapeButtonDown[static_cast<std::size_t>(i)], i == c.downIndex);
        EXPECT_EQ(doc.editor.modelView, clearedView());
    }
}

// (130, 18) lies 64 right of and 48 above the centre, a distance of 80 units. The drag radius
// stops at 66, half the seal, which the boxes show as 20 mm. At (100, 66) the radius is 34 units,
// or 10.3 mm.
TEST_F(ShapeEditor, CircleToolLimitsTheRadiusToHalfTheSeal)
{
    chooseContourTool(doc, model, ShapeCircle);
    move(130, 18); // 80 model units from the centre
    EXPECT_EQ(doc.editor.dragRadius, 66);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("20"));
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("20"));
    move(100, 66);
    EXPECT_EQ(doc.editor.dragRadius, 34);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("10,3"));
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("10,3"));
}

// While open, the boxes show the signed corner offset: x 30 is -36 units, which is -10.9 mm, and y
// 100 is +34 units, which is 10.3 mm. After the click they no longer follow the pointer.
TEST_F(ShapeEditor, RectangleToolShowsTheSignedCornerWhileOpen)
{
    chooseContourTool(doc, model, ShapeRectangle);
    move(30, 100);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("-10,9"));
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("10,3"));
    click(30, 100);
    move(66, 66); // fixed: the boxes keep the corner
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("-10,9"));
}

// A click at 34 units gives 198 image pixels. Typing 25 mm exceeds the 20 mm half of the seal, so
// both boxes are set back to 20 and the circle is rebuilt at 66 units, or 384 pixels, as a path of
// 1440 points.
TEST_F(ShapeEditor, TypingARadiusAboveHalfTheSealFixesTheCircleAtHalf)
{
    chooseContourTool(doc, model, ShapeCircle);
    click(100, 66);
    EXPECT_EQ(doc.design.radiusXPx, 198); // 34 model units
    EXPECT_EQ(doc.design.pathShape, ShapeCircle);
    EXPECT_FALSE(doc.editor.shapeOpen);

    doc.design.settings.radiusXText = QStringLiteral("25");
    applyTypedRadius(doc, RadiusBox::X, model);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("20"));
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("20"));
    EXPECT_EQ(doc.design.radiusXPx, 384); // 66 model units
    EXPECT_EQ(doc.design.radiusYPx, 384);
    EXPECT_EQ(doc.design.pathLast, 1439);
    EXPECT_EQ(doc.design.pathY[0], 384);
    EXPECT_TRUE(inkNear(66, 0)); // the circle is drawn on the cleared view
    saveView("circle_typed.png");
}

// Five sides give six vertices. The first vertex lands on the click at (66, 20), which is 46 units
// above the centre, and the mouse radius is half that distance. A typed 15 mm is 49.5 units on a
// 40 mm seal, so the top vertex moves to -49.5 units. On the view that is row 16.5, checked at row
// 16.
TEST_F(ShapeEditor, TypingARadiusWithThePolygonToolRebuildsPolygonAndPath)
{
    setPolygonSides(doc, model, 5);
    chooseContourTool(doc, model, ShapePolygon);
    move(80, 40);
    click(66, 20);
    ASSERT_EQ(doc.design.vertexCount, 6);
    EXPECT_EQ(doc.design.vertexY(1), roundi(-46 * doc.design.modelScale));
    EXPECT_EQ(doc.design.radiusXPx, roundi(46 * doc.design.modelScale / 2));
    EXPECT_EQ(doc.design.pathShape, ShapePolygon);
    EXPECT_EQ(doc.design.pathLast + 1, vertexListPointCount(doc.design));
    saveView("polygon_mouse.png");

    doc.design.settings.radiusXText = QStringLiteral("15");
    applyTypedRadius(doc, RadiusBox::X, model);
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("15"));
    ASSERT_EQ(doc.design.vertexCount, 6);
    EXPECT_EQ(doc.design.vertexY(1), roundi(-49.5 * doc.design.modelScale));
    EXPECT_EQ(doc.design.pathLast + 1, vertexListPointCount(doc.design)); // the path follows the new size
    EXPECT_EQ(doc.design.pathX[0], doc.design.vertexX(1));
    EXPECT_EQ(doc.design.pathY[0], doc.design.vertexY(1));
    EXPECT_EQ(doc.design.pathShape, ShapePolygon);
    EXPECT_FALSE(doc.design.contourRound);
    EXPECT_TRUE(inkNear(66, 16)); // top vertex of the redrawn polygon
    saveView("polygon_typed.png");
}

// For a circle or an ellipse, a click after the shape is fixed leaves the contour and the view
// untouched and only records the new press point.
TEST_F(ShapeEditor, SecondClickAfterACircleOrEllipseChangesNothing)
{
    for (int tool : {ShapeCircle, ShapeEllipse}) {
        chooseContourTool(doc, model, tool);
        move(90, 80);
        click(100, 40);
        EXPECT_EQ(doc.design.pathShape, doc.design.shapeType);
        const ContourSnapshot fixed = snapshot(doc);
        const QImage view = doc.editor.modelView.copy();
        click(20, 30);
        EXPECT_EQ(snapshot(doc), fixed) << doc.design.shapeType;
        EXPECT_EQ(doc.editor.modelView, view);
        EXPECT_EQ(doc.editor.pressX, 20); // a new press point all the same
    }
}

// The click's offset from the centre, 34 across and 24 down, becomes the two radii. The top of the
// ellipse is then near row 66 - 24 = 42, within the one-pixel tolerance of row 41.
TEST_F(ShapeEditor, EllipseToolBuildsFromTheClickedCorner)
{
    chooseContourTool(doc, model, ShapeEllipse);
    move(80, 90);
    click(100, 90);
    EXPECT_EQ(doc.design.radiusXPx, roundi(34 * doc.design.modelScale));
    EXPECT_EQ(doc.design.radiusYPx, roundi(24 * doc.design.modelScale));
    EXPECT_EQ(doc.design.pathShape, ShapeEllipse);
    EXPECT_EQ(doc.design.pathLast, 1256);
    EXPECT_TRUE(inkNear(66, 41)); // the last rubber band stays as the drawn ellipse
    saveView("ellipse.png");
}

// The first vertex is the clicked corner, at (110 - 66, 100 - 66) = (44, 34) units, and a fifth
// vertex closes the four sides. A second click only stores its own offset, (-36, -6), as the
// radii.
TEST_F(ShapeEditor, SecondClickAfterARectangleChangesOnlyTheRadii)
{
    chooseContourTool(doc, model, ShapeRectangle);
    move(40, 50);
    click(110, 100);
    EXPECT_EQ(doc.design.vertexCount, 5);
    EXPECT_EQ(doc.design.vertexX(1), roundi(44 * doc.design.modelScale));
    EXPECT_EQ(doc.design.vertexY(1), roundi(34 * doc.design.modelScale));
    EXPECT_EQ(doc.design.pathShape, ShapeRectangle);
    EXPECT_EQ(doc.design.pathLast + 1, vertexListPointCount(doc.design));
    saveView("rectangle.png");

    ContourSnapshot expected = snapshot(doc);
    click(30, 60);
    expected.radiusXPx = roundi(-36 * doc.design.modelScale);
    expected.radiusYPx = roundi(-6 * doc.design.modelScale);
    EXPECT_EQ(snapshot(doc), expected);
}

// Left clicks add vertices and each right click ends a stretch. The right-click point is not kept
// as a vertex, and D carries flag 1 as the start of a new stretch.
TEST_F(ShapeEditor, BrokenLineDrawsStretchesEndedByRightClicks)
{
    const QPoint a(20, 20), b(100, 30), c(110, 110), r(120, 20), d(30, 110), e(40, 60);
    chooseContourTool(doc, model, ShapePolyline);
    click(a.x(), a.y());
    click(b.x(), b.y());
    EXPECT_FALSE(doc.design.contourRound); // from the second vertex the layout follows the vertices
    click(c.x(), c.y());
    EXPECT_EQ(doc.design.pathShape, ShapePolyline);
    click(r.x(), r.y(), MouseButton::Right);
    EXPECT_FALSE(doc.editor.shapeOpen);
    click(d.x(), d.y());
    click(e.x(), e.y());
    click(e.x(), e.y(), MouseButton::Right);
    saveView("broken_line.png");

    ASSERT_EQ(doc.design.vertexCount, 5);
    const int flags[] = {0, 0, 0, 1, 0};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(doc.design.vertexFlags(k), flags[k - 1]) << k;

    // The expected path is built by sampling only the pieces A-B, B-C and D-E into an empty path.
    // Each model point maps to image pixels around the centre 66.
    SealDocument reference = freshDocument();
    reference.design.pathLast = -1;
    const auto img = [&](QPoint p) {
        return QPoint(roundi((p.x() - 66) * doc.design.modelScale), roundi((p.y() - 66) * doc.design.modelScale));
    };
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{d, e}})
        ASSERT_TRUE(sampleSide(reference.design, img(from).x(), img(from).y(), img(to).x(), img(to).y()));
    ASSERT_EQ(doc.design.pathLast, reference.design.pathLast);
    for (int i = 0; i <= doc.design.pathLast; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_EQ(doc.design.pathX[k], reference.design.pathX[k]) << i;
        ASSERT_EQ(doc.design.pathY[k], reference.design.pathY[k]) << i;
    }
    EXPECT_EQ(doc.design.pathShape, ShapePolyline);
    EXPECT_FALSE(doc.design.contourRound);

    EXPECT_TRUE(inkNear(60, 25));   // on A-B
    EXPECT_TRUE(inkNear(105, 70));  // on B-C
    EXPECT_TRUE(inkNear(35, 85));   // on D-E
    EXPECT_FALSE(inkNear(70, 110)); // C-D not joined
    EXPECT_FALSE(inkNear(115, 65)); // the rubber band to the right-click point is gone
}

// The fresh document holds the default circle. A right click with no piece drawn, even after a
// single vertex, leaves that circle's path and type in place.
TEST_F(ShapeEditor, RightClickBeforeAnyPieceKeepsThePath)
{
    const ContourSnapshot circle = snapshot(doc);
    chooseContourTool(doc, model, ShapePolyline);
    click(50, 50, MouseButton::Right);
    EXPECT_EQ(snapshot(doc).pathX, circle.pathX);
    EXPECT_EQ(doc.design.pathShape, ShapeCircle);
    EXPECT_TRUE(doc.design.contourRound);

    click(50, 50); // one vertex, still no piece
    click(80, 80, MouseButton::Right);
    EXPECT_EQ(doc.design.pathLast, 1439);
    EXPECT_EQ(snapshot(doc).pathY, circle.pathY);
    EXPECT_FALSE(doc.editor.shapeOpen);
}

// Clicks at x 60 and 61 in turn make one-unit pieces, so the vertex count runs out before the path
// does. The refused click returns a message, and lastMouseX still holds the x of the last accepted
// vertex: 61 when kMaxVertices is even and 60 when it is odd.
TEST_F(ShapeEditor, BrokenLineRefusesVerticesBeyondItsStorage)
{
    // Short pieces: the vertex list fills first.
    chooseContourTool(doc, model, ShapePolyline);
    for (int i = 0; i < kMaxVertices; ++i)
        ASSERT_TRUE(click(60 + i % 2, 60).isEmpty()) << i;
    EXPECT_FALSE(click(70, 70).isEmpty());
    EXPECT_EQ(doc.design.vertexCount, kMaxVertices);
    EXPECT_EQ(doc.editor.lastMouseX, 61 - kMaxVertices % 2);
    click(70, 70, MouseButton::Right);
    EXPECT_EQ(doc.design.pathLast + 1, vertexListPointCount(doc.design));

    // Long pieces: the path fills first; 1630 points per diagonal, 18 fit.
    chooseContourTool(doc, model, ShapePolyline);
    // Clicks alternate between opposite corners, so every piece is a full diagonal of 1630 points.
    // Nineteen clicks make 18 pieces, and a 19th piece would not fit.
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(click(i % 2 * 132, i % 2 * 132).isEmpty()) << i;
    // The refusal text is checked in English.
    const LanguageScope english(true);
    EXPECT_EQ(click(0, 132), QStringLiteral("The broken line is full: no room for another vertex"));
    EXPECT_EQ(doc.design.vertexCount, 19);
    click(0, 132, MouseButton::Right);
    EXPECT_EQ(doc.design.pathLast, 18 * 1630 - 1);
    // After a right click the next vertex starts a new stretch without sampling a piece, so it is
    // accepted even though the path is full.
    EXPECT_TRUE(click(0, 132).isEmpty()); // after a lift of the pen: no new piece, so it fits
    EXPECT_EQ(doc.design.vertexCount, 20);
}

// A shape drawn first in Copy mode sits underneath. Drawing the NotXor shape twice must give back
// that picture exactly, and the white fill of the shape leaves the centre pixel as it was.
TEST_F(ShapeEditor, NotXorShapeDrawnTwiceRestoresTheView)
{
    const int tools[] = {ShapePolygon, ShapePolyline, ShapeRectangle, ShapeEllipse, ShapeCircle};
    for (int tool : tools) {
        doc.design.shapeType = tool;
        clearModelView(model);
        drawRubberBand(doc, model, QPoint(30, 40), QPoint(90, 100), Canvas::PenMode::Copy); // something underneath
        const QImage before = doc.editor.modelView.copy();
        drawRubberBand(doc, model, QPoint(45, 95), QPoint(120, 20), Canvas::PenMode::NotXor);
        EXPECT_NE(doc.editor.modelView, before) << tool;
        EXPECT_EQ(doc.editor.modelView.pixel(66, 66), before.pixel(66, 66)) << tool; // the white fill changes nothing
        drawRubberBand(doc, model, QPoint(45, 95), QPoint(120, 20), Canvas::PenMode::NotXor);
        EXPECT_EQ(doc.editor.modelView, before) << tool;
    }
}

// In Copy mode the shape is filled white, so the centre pixel turns white, while its outline is
// still inked near the expected point.
TEST_F(ShapeEditor, CopyModeShapeHidesWhatIsInside)
{
    struct Case {
        int tool;
        QPoint outline;
    };
    for (const Case &c : {Case{ShapeRectangle, {66, 21}}, Case{ShapeEllipse, {66, 21}}, Case{ShapeCircle, {66, 2}}}) {
        doc.design.shapeType = c.tool;
        clearModelView(model);
        drawRubberBand(doc, model, QPoint(20, 20), QPoint(), Canvas::PenMode::Copy);
        EXPECT_EQ(fromQRgb(doc.editor.modelView.pixel(66, 66)), kWhite) << c.tool; // the red cross is covered
        EXPECT_TRUE(inkNear(c.outline.x(), c.outline.y())) << c.tool;
    }
}

TEST_F(ShapeEditor, RadiusBoxErrorClearsTheViewAndKeepsTheContour)
{
    // Every bad text must leave the contour exactly as at the start.
    const ContourSnapshot before = snapshot(doc);
    struct Case {
        RadiusBox box;
        bool stepped; // the stepper rather than the typed radius
        const char *x, *y, *message;
    };
    const Case cases[] = {
        {RadiusBox::X, false, "abc", "10", "'abc' is not a valid floating point value"},
        {RadiusBox::X, false, "10", "1,2,3", "'1,2,3' is not a valid floating point value"},
        {RadiusBox::Y, false, "10", "7 mm", "'7 mm' is not a valid floating point value"},
        {RadiusBox::X, true, "x1", "10", "'x1' is not a valid floating point value"},
    };
    for (const Case &c : cases) {
        doc.design.settings.radiusXText = QString::fromUtf8(c.x);
        doc.design.settings.radiusYText = QString::fromUtf8(c.y);
        // The view is blackened first so that the clearing done by the typed radius can be seen.
        doc.editor.modelView.fill(Qt::black);
        try {
            if (c.stepped)
                stepRadius(doc, c.box, +1, model);
            else
                applyTypedRadius(doc, c.box, model);
            ADD_FAILURE() << "no error for " << c.x << " / " << c.y;
        } catch (const TamblorError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(snapshot(doc), before) << c.x << " / " << c.y;
        EXPECT_EQ(doc.design.settings.radiusXText, QString::fromUtf8(c.x)); // texts as typed
        if (!c.stepped) { // the stepper fails before the typed radius is applied
            EXPECT_EQ(doc.editor.modelView, clearedView());
        }
    }
}

// The circle still follows the mouse because no click has fixed it. A typed or stepped radius then
// changes neither the contour nor the box text, and the canvas pen stays in Copy mode.
TEST_F(ShapeEditor, RadiusBoxesWaitWhileTheShapeFollowsTheMouse)
{
    chooseContourTool(doc, model, ShapeCircle);
    move(90, 90);
    const ContourSnapshot before = snapshot(doc);
    doc.design.settings.radiusXText = QStringLiteral("5");
    applyTypedRadius(doc, RadiusBox::X, model);
    stepRadius(doc, RadiusBox::Y, +1, model);
    EXPECT_EQ(snapshot(doc), before);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("5"));
    EXPECT_EQ(model.penMode(), Canvas::PenMode::Copy);
}

// 10 mm is 33 units on a 40 mm seal. 30 mm exceeds half the seal, so the Y box is set back to 20
// and its radius becomes 384 pixels.
TEST_F(ShapeEditor, EllipseRadiiComeFromTheXAndYBoxes)
{
    chooseContourTool(doc, model, ShapeEllipse);
    click(90, 90);
    doc.design.settings.radiusXText = QStringLiteral("10");
    doc.design.settings.radiusYText = QStringLiteral("30");
    applyTypedRadius(doc, RadiusBox::Y, model);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("10"));
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("20"));
    EXPECT_EQ(doc.design.radiusXPx, roundi(33 * doc.design.modelScale));
    EXPECT_EQ(doc.design.radiusYPx, 384);
    EXPECT_EQ(doc.design.pathShape, ShapeEllipse);

    // A value from elsewhere in the other box is limited for the contour, its text kept.
    doc.design.settings.radiusYText = QStringLiteral("1e300");
    applyTypedRadius(doc, RadiusBox::X, model);
    EXPECT_EQ(doc.design.radiusYPx, 384);
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("1e300"));
}

// Typed corner values give the first vertex at -10 mm = -33 units and 5 mm = 16.5 units. The
// vertical sides are then drawn near x 33 and x 99, the latter checked at 98.
TEST_F(ShapeEditor, RectangleTypedFromCornerRadii)
{
    chooseContourTool(doc, model, ShapeRectangle);
    click(100, 100);
    doc.design.settings.radiusXText = QStringLiteral("-10");
    doc.design.settings.radiusYText = QStringLiteral("5");
    applyTypedRadius(doc, RadiusBox::X, model);
    ASSERT_EQ(doc.design.vertexCount, 5);
    EXPECT_EQ(doc.design.vertexX(1), roundi(-33 * doc.design.modelScale));
    EXPECT_EQ(doc.design.vertexY(1), roundi(16.5 * doc.design.modelScale));
    EXPECT_EQ(doc.design.pathLast + 1, vertexListPointCount(doc.design));
    EXPECT_EQ(doc.design.pathShape, ShapeRectangle);
    EXPECT_TRUE(inkNear(33, 66));
    EXPECT_TRUE(inkNear(98, 66));
    saveView("rectangle_typed.png");
}

TEST_F(ShapeEditor, RadiusSteppersStepByATenth)
{
    // At start no tool is chosen: the boxes build a circle at once.
    stepRadius(doc, RadiusBox::X, +1, model);
    // One step up adds a tenth of a millimetre, and with a circle both boxes show the same value.
    // 19.2 mm becomes 19.2 × 132 / 40 units before it is scaled to image pixels.
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("19,2"));
    EXPECT_EQ(doc.design.settings.radiusYText, QStringLiteral("19,2"));
    EXPECT_EQ(doc.design.radiusXPx, roundi(19.2 * 132 / 40 * doc.design.modelScale));
    stepRadius(doc, RadiusBox::Y, -1, model);
    stepRadius(doc, RadiusBox::Y, -1, model);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("19"));
    EXPECT_EQ(doc.design.pathShape, ShapeCircle);

    // A step that would pass 20 mm, half the 40 mm seal, leaves the text at 20 and the radius at
    // 384 pixels.
    doc.design.settings.radiusXText = QStringLiteral("20");
    stepRadius(doc, RadiusBox::X, +1, model);
    EXPECT_EQ(doc.design.settings.radiusXText, QStringLiteral("20"));
    EXPECT_EQ(doc.design.radiusXPx, 384);
}

TEST_F(ShapeEditor, SizeControls)
{
    const ContourSnapshot before = snapshot(doc);
    // Changing the seal size only rescales the readings; the contour stays as it was. A size below
    // 20 is raised to 20.
    setSealSize(doc, 100);
    EXPECT_EQ(doc.design.sealSizeMm, 100);
    EXPECT_EQ(snapshot(doc), before); // nothing rebuilt
    setSealSize(doc, 5);
    EXPECT_EQ(doc.design.sealSizeMm, 20);

    doc.image.workImage.setPixel(10, 10, qRgb(0, 0, 0));
    doc.editor.scrollX = 300;
    // A larger image keeps the old pixels and fills the new area with white, resets the scroll to
    // 0 and sets the model scale to 1000 / 132. A size above 2000 is held at 2000.
    setImageSize(doc, 1000);
    EXPECT_EQ(doc.design.imageSize, 1000);
    EXPECT_DOUBLE_EQ(doc.design.modelScale, 1000 / 132.0);
    EXPECT_EQ(doc.image.workImage.size(), QSize(1000, 1000));
    EXPECT_EQ(doc.image.workImage.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(doc.image.workImage.pixel(900, 900), qRgb(255, 255, 255));
    EXPECT_EQ(doc.editor.scrollX, 0);
    EXPECT_EQ(doc.editor.scrollMax, 849);
    setImageSize(doc, 5000);
    EXPECT_EQ(doc.design.imageSize, 2000);

    doc.editor.dragging = true;
    // Sides above 16 are held at 16, and changing them ends any drag and clears the view.
    setPolygonSides(doc, model, 20);
    EXPECT_EQ(doc.design.settings.polygonSides, 16);
    EXPECT_FALSE(doc.editor.dragging);
    EXPECT_EQ(doc.editor.modelView, clearedView());
}

// The fresh document shows its default circle: ink near the top and the right edge of the view,
// and white at the centre.
TEST_F(ShapeEditor, StartShowsTheDefaultCircle)
{
    EXPECT_TRUE(inkNear(66, 3));
    EXPECT_TRUE(inkNear(129, 66));
    EXPECT_EQ(fromQRgb(doc.editor.modelView.pixel(66, 66)), kWhite);
}

} // namespace
