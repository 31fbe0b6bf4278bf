// The shape editor driven the way the model view widget drives it: mouse
// positions in model units, one Canvas over the model view for the session.

#include "LanguageScope.h"

#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/geometry/ShapeEditor.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"

#include <QDir>
#include <gtest/gtest.h>

#include <vector>

using namespace tamblor;

namespace {

// Every field of the document that describes the contour, gathered so one == compares them all.
// The vectors hold only the used part of the path, and the vertices as x, y, flags triples.
struct ContourSnapshot {
    int pathShape, pathLast, radiusXPx, radiusYPx, vertexCount;
    bool contourRound;
    std::vector<int> pathX, pathY, vertices;
    bool operator==(const ContourSnapshot &) const = default;
};

ContourSnapshot snapshot(const SealDocument &doc)
{
    ContourSnapshot s{doc.pathShape, doc.pathLast, doc.radiusXPx, doc.radiusYPx, doc.vertexCount, doc.contourRound,
                      {}, {}, {}};
    // pathLast is the last used index, so pathLast + 1 points are copied; entries past it take no
    // part in the comparison.
    const auto used = static_cast<std::size_t>(doc.pathLast + 1);
    s.pathX.assign(doc.pathX.begin(), doc.pathX.begin() + static_cast<std::ptrdiff_t>(used));
    s.pathY.assign(doc.pathY.begin(), doc.pathY.begin() + static_cast<std::ptrdiff_t>(used));
    // Vertices are numbered from 1 to vertexCount.
    for (int k = 1; k <= doc.vertexCount; ++k) {
        s.vertices.push_back(doc.vertexX(k));
        s.vertices.push_back(doc.vertexY(k));
        s.vertices.push_back(doc.vertexFlags(k));
    }
    return s;
}

// The 133 × 133 model view as clearing() leaves it, which is what a tool change or a failed radius
// box should leave behind.
QImage clearedView()
{
    QImage view(133, 133, QImage::Format_RGB32);
    Canvas canvas(view);
    clearing(canvas);
    return view;
}

// A default document with one Canvas bound to its model view for the whole test. model is declared
// after doc, so the Canvas is built over a view that already exists.
class ShapeEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts use a decimal comma ("10,3"). The previous separator is saved and set
        // back in TearDown, so other tests see it unchanged.
        savedSeparator = decimalSeparator();
        setDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { setDecimalSeparator(savedSeparator); }

    // Coordinates are model-view pixels from 0 to 132, with the centre at (66, 66); the returned
    // string is the status text.
    QString move(int x, int y) { return Image2MouseMove(doc, model, x, y); }
    // A release comes after the pointer has moved to the point, as with a real mouse.
    QString click(int x, int y, MouseButton button = MouseButton::Left)
    {
        move(x, y);
        return Image2MouseUp(doc, model, button, x, y);
    }
    // True when any pixel in the 3 × 3 square round (x, y) is black, which allows for one-pixel
    // rounding of a drawn outline; points off the view are skipped.
    bool inkNear(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (doc.modelView.valid(x + dx, y + dy) && fromQRgb(doc.modelView.pixel(x + dx, y + dy)) == kBlack)
                    return true;
        return false;
    }
    // Writes the model view, enlarged, when TAMBLOR_SHAPE_RENDER_DIR is set (for looking at it).
    void saveView(const char *name) const
    {
        // Nothing is written unless the variable names a folder; the picture is scaled four times,
        // to 532 × 532.
        const QByteArray dir = qgetenv("TAMBLOR_SHAPE_RENDER_DIR");
        if (!dir.isEmpty())
            doc.modelView.scaled(133 * 4, 133 * 4).save(QDir(QString::fromLocal8Bit(dir)).filePath(QLatin1String(name)));
    }

    QChar savedSeparator;
    SealDocument doc;
    Canvas model{doc.modelView};
};

// The texts follow (x − 66) × size / 132 with one decimal. At 40 mm, x = 100 gives 34 × 40 / 132 =
// 10,3 and x = 0 gives −20. At 100 mm the same x gives 25,76, shown as 25,8.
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
        SpinEdit7Change(doc, c.sizeMm);
        EXPECT_EQ(move(c.x, c.y), QString::fromUtf8(c.text)) << c.sizeMm << " mm at " << c.x << "," << c.y;
    }
}

// Before each button the editor is put in a busy, opposite state (dragging, computed, the other
// open flag, seven vertices), so the table shows what each button resets. Only the broken line
// empties the vertex list, and only ellipse and circle clear shapeComputed.
TEST_F(ShapeEditor, ToolButtonsResetTheEditorAndTellWhatToShow)
{
    struct Case {
        ShapeToolControls (*handler)(SealDocument &, Canvas &);
        int shapeType;
        bool open;
        bool resetsComputed;
        ShapeToolControls shown;
        int downIndex; // in shapeButtonDown: SpeedButton7, 6, 5, 4, 3
    };
    const Case cases[] = {
        {SpeedButton3Click, ShapePolyline, false, false, {false, false, true}, 4},
        {SpeedButton4Click, ShapePolygon, true, false, {true, true, true}, 3},
        {SpeedButton5Click, ShapeEllipse, true, true, {true, false, false}, 2},
        {SpeedButton6Click, ShapeCircle, true, true, {true, false, false}, 1},
        {SpeedButton7Click, ShapeRectangle, true, false, {true, false, true}, 0},
    };
    for (const Case &c : cases) {
        doc.dragging = true;
        doc.shapeComputed = true;
        doc.shapeOpen = !c.open;
        doc.vertexCount = 7;
        const ShapeToolControls shown = c.handler(doc, model);
        EXPECT_EQ(shown, c.shown) << c.shapeType;
        // The returned controls must also agree with shapeToolControls for the same shape type.
        EXPECT_EQ(shown, shapeToolControls(c.shapeType));
        EXPECT_EQ(doc.shapeType, c.shapeType);
        EXPECT_EQ(doc.shapeOpen, c.open);
        EXPECT_FALSE(doc.dragging);
        EXPECT_EQ(doc.shapeComputed, !c.resetsComputed);
        EXPECT_EQ(doc.vertexCount, c.shapeType == ShapePolyline ? 0 : 7);
        // Exactly one of the five tool buttons is down: the one at downIndex.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(doc.settings.shapeButtonDown[static_cast<std::size_t>(i)], i == c.downIndex);
        EXPECT_EQ(doc.modelView, clearedView());
    }
}

TEST_F(ShapeEditor, CircleToolLimitsTheRadiusToHalfTheSeal)
{
    SpeedButton6Click(doc, model);
    move(130, 18); // 80 model units from the centre
    // The 80-unit distance is cut to 66, half the view's 132-unit span; 66 units read as 20 in
    // both boxes.
    EXPECT_EQ(doc.dragRadius, 66);
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("20"));
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("20"));
    // 34 units, shown as 10,3 in both boxes, since a circle's two radii are equal.
    move(100, 66);
    EXPECT_EQ(doc.dragRadius, 34);
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("10,3"));
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("10,3"));
}

TEST_F(ShapeEditor, RectangleToolShowsTheSignedCornerWhileOpen)
{
    SpeedButton7Click(doc, model);
    move(30, 100);
    // x = 30 lies 36 units left of the centre, and −36 × 40 / 132 gives −10,9. The sign is kept
    // while the rectangle still follows the mouse.
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("-10,9"));
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("10,3"));
    click(30, 100);
    move(66, 66); // fixed: the boxes keep the corner
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("-10,9"));
}

TEST_F(ShapeEditor, TypingARadiusAboveHalfTheSealFixesTheCircleAtHalf)
{
    SpeedButton6Click(doc, model);
    click(100, 66);
    EXPECT_EQ(doc.radiusXPx, 198); // 34 model units
    EXPECT_EQ(doc.pathShape, ShapeCircle);
    EXPECT_FALSE(doc.shapeOpen);

    // 25 mm is more than half the seal. Leaving the box sets both texts to 20 and the radius to
    // 384 pixels, 66 units at this scale (198 / 34).
    doc.settings.radiusXText = QStringLiteral("25");
    Edit7exit(doc, model);
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("20"));
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("20"));
    EXPECT_EQ(doc.radiusXPx, 384); // 66 model units
    EXPECT_EQ(doc.radiusYPx, 384);
    // The circle path has 1440 points, indices 0 to 1439, and its first point is at y = 384, the
    // radius.
    EXPECT_EQ(doc.pathLast, 1439);
    EXPECT_EQ(doc.pathY[0], 384);
    EXPECT_TRUE(inkNear(66, 0)); // the circle is drawn on the cleared view
    saveView("circle_typed.png");
}

TEST_F(ShapeEditor, TypingARadiusWithThePolygonToolRebuildsPolygonAndPath)
{
    // Five sides are set before the polygon tool is chosen.
    SpinEdit9Change(doc, model, 5);
    SpeedButton4Click(doc, model);
    move(80, 40);
    click(66, 20);
    // Five sides give six entries in the vertex list.
    ASSERT_EQ(doc.vertexCount, 6);
    // The first vertex sits straight above the centre at the clicked height, 20 − 66 = −46 units;
    // radiusXPx holds half that distance.
    EXPECT_EQ(doc.vertexY(1), roundi(-46 * doc.modelScale));
    EXPECT_EQ(doc.radiusXPx, roundi(46 * doc.modelScale / 2));
    EXPECT_EQ(doc.pathShape, ShapePolygon);
    EXPECT_EQ(doc.pathLast + 1, vertexListPointCount(doc));
    saveView("polygon_mouse.png");

    // 15 mm is 15 × 132 / 40 = 49,5 units, the new height of the top vertex; both boxes read 15
    // afterwards.
    doc.settings.radiusXText = QStringLiteral("15");
    Edit7exit(doc, model);
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("15"));
    ASSERT_EQ(doc.vertexCount, 6);
    EXPECT_EQ(doc.vertexY(1), roundi(-49.5 * doc.modelScale));
    EXPECT_EQ(doc.pathLast + 1, vertexListPointCount(doc)); // the path follows the new size
    EXPECT_EQ(doc.pathX[0], doc.vertexX(1));
    EXPECT_EQ(doc.pathY[0], doc.vertexY(1));
    EXPECT_EQ(doc.pathShape, ShapePolygon);
    EXPECT_FALSE(doc.contourRound);
    EXPECT_TRUE(inkNear(66, 16)); // top vertex of the redrawn polygon
    saveView("polygon_typed.png");
}

TEST_F(ShapeEditor, SecondClickAfterACircleOrEllipseChangesNothing)
{
    // Circle, then ellipse. Once a click has fixed the shape, a second click may move the press
    // point, but it must leave the contour and the view as they were.
    for (auto tool : {SpeedButton6Click, SpeedButton5Click}) {
        tool(doc, model);
        move(90, 80);
        click(100, 40);
        EXPECT_EQ(doc.pathShape, doc.shapeType);
        const ContourSnapshot fixed = snapshot(doc);
        // copy() detaches the pixels, so later drawing on the view cannot change this reference.
        const QImage view = doc.modelView.copy();
        click(20, 30);
        EXPECT_EQ(snapshot(doc), fixed) << doc.shapeType;
        EXPECT_EQ(doc.modelView, view);
        EXPECT_EQ(doc.pressX, 20); // a new press point all the same
    }
}

TEST_F(ShapeEditor, EllipseToolBuildsFromTheClickedCorner)
{
    SpeedButton5Click(doc, model);
    move(80, 90);
    // The click at (100, 90) gives radii of 100 − 66 = 34 and 90 − 66 = 24 units, and the ellipse
    // path has 1257 points.
    click(100, 90);
    EXPECT_EQ(doc.radiusXPx, roundi(34 * doc.modelScale));
    EXPECT_EQ(doc.radiusYPx, roundi(24 * doc.modelScale));
    EXPECT_EQ(doc.pathShape, ShapeEllipse);
    EXPECT_EQ(doc.pathLast, 1256);
    EXPECT_TRUE(inkNear(66, 41)); // the last rubber band stays as the drawn ellipse
    saveView("ellipse.png");
}

TEST_F(ShapeEditor, SecondClickAfterARectangleChangesOnlyTheRadii)
{
    SpeedButton7Click(doc, model);
    move(40, 50);
    // With the corner at (110, 100), the first vertex lies 44 and 34 units from the centre; the
    // rectangle's list has five vertices.
    click(110, 100);
    EXPECT_EQ(doc.vertexCount, 5);
    EXPECT_EQ(doc.vertexX(1), roundi(44 * doc.modelScale));
    EXPECT_EQ(doc.vertexY(1), roundi(34 * doc.modelScale));
    EXPECT_EQ(doc.pathShape, ShapeRectangle);
    EXPECT_EQ(doc.pathLast + 1, vertexListPointCount(doc));
    saveView("rectangle.png");

    ContourSnapshot expected = snapshot(doc);
    // The second click at (30, 60) only resets the radii, to 30 − 66 = −36 and 60 − 66 = −6 units;
    // the rest of the snapshot stays.
    click(30, 60);
    expected.radiusXPx = roundi(-36 * doc.modelScale);
    expected.radiusYPx = roundi(-6 * doc.modelScale);
    EXPECT_EQ(snapshot(doc), expected);
}

TEST_F(ShapeEditor, BrokenLineDrawsStretchesEndedByRightClicks)
{
    // The right click at R ends the first run (A, B, C); D and E make a second run.
    const QPoint a(20, 20), b(100, 30), c(110, 110), r(120, 20), d(30, 110), e(40, 60);
    SpeedButton3Click(doc, model);
    click(a.x(), a.y());
    click(b.x(), b.y());
    EXPECT_FALSE(doc.contourRound); // from the second vertex the layout follows the vertices
    click(c.x(), c.y());
    EXPECT_EQ(doc.pathShape, ShapePolyline);
    click(r.x(), r.y(), MouseButton::Right);
    EXPECT_FALSE(doc.shapeOpen);
    click(d.x(), d.y());
    click(e.x(), e.y());
    click(e.x(), e.y(), MouseButton::Right);
    saveView("broken_line.png");

    ASSERT_EQ(doc.vertexCount, 5);
    // Only D, the first vertex after the right click, has flag 1. The right click itself adds no
    // vertex, so there are five.
    const int flags[] = {0, 0, 0, 1, 0};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(doc.vertexFlags(k), flags[k - 1]) << k;

    // The expected path: each drawn piece is run through liningt into a separate document whose
    // path starts empty (pathLast = −1), in image pixels relative to the centre.
    SealDocument reference;
    reference.pathLast = -1;
    // Model point to image offset: (p − 66) × modelScale, rounded.
    const auto img = [&](QPoint p) { return QPoint(roundi((p.x() - 66) * doc.modelScale), roundi((p.y() - 66) * doc.modelScale)); };
    // C–D is left out, matching flag 1 on D.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{d, e}})
        ASSERT_TRUE(liningt(reference, img(from).x(), img(from).y(), img(to).x(), img(to).y()));
    ASSERT_EQ(doc.pathLast, reference.pathLast);
    for (int i = 0; i <= doc.pathLast; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_EQ(doc.pathX[k], reference.pathX[k]) << i;
        ASSERT_EQ(doc.pathY[k], reference.pathY[k]) << i;
    }
    EXPECT_EQ(doc.pathShape, ShapePolyline);
    EXPECT_FALSE(doc.contourRound);

    EXPECT_TRUE(inkNear(60, 25));   // on A-B
    EXPECT_TRUE(inkNear(105, 70));  // on B-C
    EXPECT_TRUE(inkNear(35, 85));   // on D-E
    EXPECT_FALSE(inkNear(70, 110)); // C-D not joined
    EXPECT_FALSE(inkNear(115, 65)); // the rubber band to the right-click point is gone
}

TEST_F(ShapeEditor, RightClickBeforeAnyPieceKeepsThePath)
{
    // A default document holds the circle contour, and right-clicking with no piece drawn must
    // keep it.
    const ContourSnapshot circle = snapshot(doc);
    SpeedButton3Click(doc, model);
    click(50, 50, MouseButton::Right);
    EXPECT_EQ(snapshot(doc).pathX, circle.pathX);
    EXPECT_EQ(doc.pathShape, ShapeCircle);
    EXPECT_TRUE(doc.contourRound);

    click(50, 50); // one vertex, still no piece
    click(80, 80, MouseButton::Right);
    // Still the circle's 1440 points.
    EXPECT_EQ(doc.pathLast, 1439);
    EXPECT_EQ(snapshot(doc).pathY, circle.pathY);
    EXPECT_FALSE(doc.shapeOpen);
}

TEST_F(ShapeEditor, BrokenLineRefusesVerticesBeyondItsStorage)
{
    // Short pieces: the vertex list fills first.
    SpeedButton3Click(doc, model);
    // Alternating x between 60 and 61 keeps each piece one pixel long, so kMaxVertices clicks fill
    // the vertex list before the path fills.
    for (int i = 0; i < kMaxVertices; ++i)
        ASSERT_TRUE(click(60 + i % 2, 60).isEmpty()) << i;
    // One more vertex is refused with a non-empty message.
    EXPECT_FALSE(click(70, 70).isEmpty());
    EXPECT_EQ(doc.vertexCount, kMaxVertices);
    // lastMouseX still holds the x of the last accepted click: 61 for an even kMaxVertices, 60 for
    // an odd one.
    EXPECT_EQ(doc.lastMouseX, 61 - kMaxVertices % 2);
    click(70, 70, MouseButton::Right);
    // After the right click, the path holds exactly the points of the vertex list.
    EXPECT_EQ(doc.pathLast + 1, vertexListPointCount(doc));

    // Long pieces: the path fills first; 1630 points per diagonal, 18 fit.
    SpeedButton3Click(doc, model);
    // Nineteen clicks between the corners (0, 0) and (132, 132) give 18 diagonals of 1630 points
    // each; the twentieth click would add a piece that does not fit.
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(click(i % 2 * 132, i % 2 * 132).isEmpty()) << i;
    // Shows the refusal message in English; the earlier language returns when english goes out of
    // scope.
    const LanguageScope english(true);
    EXPECT_EQ(click(0, 132), QStringLiteral("The broken line is full: no room for another vertex"));
    EXPECT_EQ(doc.vertexCount, 19);
    click(0, 132, MouseButton::Right);
    EXPECT_EQ(doc.pathLast, 18 * 1630 - 1);
    EXPECT_TRUE(click(0, 132).isEmpty()); // after a lift of the pen: no new piece, so it fits
    EXPECT_EQ(doc.vertexCount, 20);
}

// For each tool, a Copy-mode shape is drawn first so that there is ink under the second shape. A
// NotXor shape drawn twice must then bring back exactly the picture from before.
TEST_F(ShapeEditor, NotXorShapeDrawnTwiceRestoresTheView)
{
    const int tools[] = {ShapePolygon, ShapePolyline, ShapeRectangle, ShapeEllipse, ShapeCircle};
    for (int tool : tools) {
        doc.shapeType = tool;
        clearing(model);
        DrawShape(doc, model, QPoint(30, 40), QPoint(90, 100), Canvas::PenMode::Copy); // something underneath
        const QImage before = doc.modelView.copy();
        DrawShape(doc, model, QPoint(45, 95), QPoint(120, 20), Canvas::PenMode::NotXor);
        EXPECT_NE(doc.modelView, before) << tool;
        EXPECT_EQ(doc.modelView.pixel(66, 66), before.pixel(66, 66)) << tool; // the white fill changes nothing
        DrawShape(doc, model, QPoint(45, 95), QPoint(120, 20), Canvas::PenMode::NotXor);
        EXPECT_EQ(doc.modelView, before) << tool;
    }
}

TEST_F(ShapeEditor, CopyModeShapeHidesWhatIsInside)
{
    struct Case {
        int tool;
        QPoint outline;
    };
    // Each closed shape is drawn in Copy mode from corner (20, 20). Its white inside must cover
    // the centre, and ink must lie on its outline.
    for (const Case &c : {Case{ShapeRectangle, {66, 21}}, Case{ShapeEllipse, {66, 21}}, Case{ShapeCircle, {66, 2}}}) {
        doc.shapeType = c.tool;
        clearing(model);
        DrawShape(doc, model, QPoint(20, 20), QPoint(), Canvas::PenMode::Copy);
        EXPECT_EQ(fromQRgb(doc.modelView.pixel(66, 66)), kWhite) << c.tool; // the red cross is covered
        EXPECT_TRUE(inkNear(c.outline.x(), c.outline.y())) << c.tool;
    }
}

TEST_F(ShapeEditor, RadiusBoxErrorClearsTheViewAndKeepsTheContour)
{
    // No case here may change the contour.
    const ContourSnapshot before = snapshot(doc);
    struct Case {
        void (*handler)(SealDocument &, Canvas &);
        const char *x, *y, *message;
    };
    const Case cases[] = {
        {Edit7exit, "abc", "10", "'abc' is not a valid floating point value"},
        {Edit7exit, "10", "1,2,3", "'1,2,3' is not a valid floating point value"},
        {Edit8Exit, "10", "7 mm", "'7 mm' is not a valid floating point value"},
        {SpinButton1UpClick, "x1", "10", "'x1' is not a valid floating point value"},
    };
    for (const Case &c : cases) {
        doc.settings.radiusXText = QString::fromUtf8(c.x);
        doc.settings.radiusYText = QString::fromUtf8(c.y);
        // Filled black so that a cleared view can be told from an untouched one.
        doc.modelView.fill(Qt::black);
        // Each handler must throw a TamblorError whose message quotes the faulty text.
        try {
            c.handler(doc, model);
            ADD_FAILURE() << "no error for " << c.x << " / " << c.y;
        } catch (const TamblorError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(snapshot(doc), before) << c.x << " / " << c.y;
        EXPECT_EQ(doc.settings.radiusXText, QString::fromUtf8(c.x)); // texts as typed
        if (c.handler != SpinButton1UpClick) { // the stepping button fails before the exit handler
            EXPECT_EQ(doc.modelView, clearedView());
        }
    }
}

TEST_F(ShapeEditor, RadiusBoxesWaitWhileTheShapeFollowsTheMouse)
{
    SpeedButton6Click(doc, model);
    // The circle still follows the pointer, so typing in a box or stepping must wait and leave the
    // pen in Copy mode.
    move(90, 90);
    const ContourSnapshot before = snapshot(doc);
    doc.settings.radiusXText = QStringLiteral("5");
    Edit7exit(doc, model);
    SpinButton2UpClick(doc, model);
    EXPECT_EQ(snapshot(doc), before);
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("5"));
    EXPECT_EQ(model.penMode(), Canvas::PenMode::Copy);
}

TEST_F(ShapeEditor, EllipseRadiiComeFromEdit7AndEdit8)
{
    SpeedButton5Click(doc, model);
    // The click fixes the ellipse; its radii then come from both boxes together.
    click(90, 90);
    doc.settings.radiusXText = QStringLiteral("10");
    doc.settings.radiusYText = QStringLiteral("30");
    // 30 mm is above half the seal, so the Y text becomes 20 and radiusYPx becomes 384; X at 10 mm
    // is 33 units.
    Edit8Exit(doc, model);
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("10"));
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("20"));
    EXPECT_EQ(doc.radiusXPx, roundi(33 * doc.modelScale));
    EXPECT_EQ(doc.radiusYPx, 384);
    EXPECT_EQ(doc.pathShape, ShapeEllipse);

    // A value from elsewhere in the other box is limited for the contour, its text kept.
    doc.settings.radiusYText = QStringLiteral("1e300");
    Edit7exit(doc, model);
    EXPECT_EQ(doc.radiusYPx, 384);
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("1e300"));
}

TEST_F(ShapeEditor, RectangleTypedFromCornerRadii)
{
    // A rectangle from a click at (100, 100), then typed corner radii: −10 mm and 5 mm become −33
    // and 16,5 units at the first vertex, with the sides near x = 33 and x = 99 on the view.
    SpeedButton7Click(doc, model);
    click(100, 100);
    doc.settings.radiusXText = QStringLiteral("-10");
    doc.settings.radiusYText = QStringLiteral("5");
    Edit7exit(doc, model);
    ASSERT_EQ(doc.vertexCount, 5);
    EXPECT_EQ(doc.vertexX(1), roundi(-33 * doc.modelScale));
    EXPECT_EQ(doc.vertexY(1), roundi(16.5 * doc.modelScale));
    EXPECT_EQ(doc.pathLast + 1, vertexListPointCount(doc));
    EXPECT_EQ(doc.pathShape, ShapeRectangle);
    EXPECT_TRUE(inkNear(33, 66));
    EXPECT_TRUE(inkNear(98, 66));
    saveView("rectangle_typed.png");
}

TEST_F(ShapeEditor, SpinButtonsStepByATenth)
{
    // At start no tool is chosen: the boxes build a circle at once.
    SpinButton1UpClick(doc, model);
    // One step up gives 19,2 in both boxes; the radius in pixels is 19,2 × 132 / 40 units times
    // modelScale.
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("19,2"));
    EXPECT_EQ(doc.settings.radiusYText, QStringLiteral("19,2"));
    EXPECT_EQ(doc.radiusXPx, roundi(19.2 * 132 / 40 * doc.modelScale));
    // Two steps down on the other box bring the value to 19, still a circle.
    SpinButton2DownClick(doc, model);
    SpinButton2DownClick(doc, model);
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("19"));
    EXPECT_EQ(doc.pathShape, ShapeCircle);

    // At 20, half the seal, a step up stays at 20 and 384 pixels.
    doc.settings.radiusXText = QStringLiteral("20");
    SpinButton1UpClick(doc, model);
    EXPECT_EQ(doc.settings.radiusXText, QStringLiteral("20"));
    EXPECT_EQ(doc.radiusXPx, 384);
}

TEST_F(ShapeEditor, SizeControls)
{
    const ContourSnapshot before = snapshot(doc);
    // Changing the seal size alone rebuilds nothing; a size of 5 is raised to 20.
    SpinEdit7Change(doc, 100);
    EXPECT_EQ(doc.sealSizeMm, 100);
    EXPECT_EQ(snapshot(doc), before); // nothing rebuilt
    SpinEdit7Change(doc, 5);
    EXPECT_EQ(doc.sealSizeMm, 20);

    // The working image grows to the new size, keeps its pixels and fills the new area with white;
    // the scroll position returns to 0.
    doc.workImage.setPixel(10, 10, qRgb(0, 0, 0));
    doc.scrollX = 300;
    SpinEdit8Change(doc, 1000);
    EXPECT_EQ(doc.imageSize, 1000);
    EXPECT_DOUBLE_EQ(doc.modelScale, 1000 / 132.0);
    EXPECT_EQ(doc.workImage.size(), QSize(1000, 1000));
    EXPECT_EQ(doc.workImage.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(doc.workImage.pixel(900, 900), qRgb(255, 255, 255));
    EXPECT_EQ(doc.scrollX, 0);
    EXPECT_EQ(doc.scrollMax, 849);
    // 5000 is capped at 2000 pixels.
    SpinEdit8Change(doc, 5000);
    EXPECT_EQ(doc.imageSize, 2000);

    doc.dragging = true;
    // 20 sides are cut to 16, and the change also stops dragging and clears the view.
    SpinEdit9Change(doc, model, 20);
    EXPECT_EQ(doc.settings.polygonSides, 16);
    EXPECT_FALSE(doc.dragging);
    EXPECT_EQ(doc.modelView, clearedView());
}

TEST_F(ShapeEditor, StartShowsTheDefaultCircle)
{
    // A new document shows the default circle: ink at the top and at the right of the view, with a
    // white centre.
    EXPECT_TRUE(inkNear(66, 3));
    EXPECT_TRUE(inkNear(129, 66));
    EXPECT_EQ(fromQRgb(doc.modelView.pixel(66, 66)), kWhite);
}

} // namespace
