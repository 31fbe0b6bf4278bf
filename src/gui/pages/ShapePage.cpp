/*
 * Builds the shape page at fixed pixel positions: a row of five checkable tool buttons whose icons
 * are drawn in code, a framed model view, a group with the size, pixel size, polygon sides and two
 * radius rows, and a group for the frame of pictures. Every control gets an object name from
 * ControlNames. Only the widgets that other code toggles or connects are kept in ShapePage's
 * public members; the rest live on only as children of their Qt parent. Several rows start hidden:
 * polygon sides, frameEven and frameBySide are shown later by the tool controls, while the pixel
 * size row is never shown here.
 */
#include "gui/pages/ShapePage.h"

#include "gui/ControlNames.h"
#include "gui/lang/WindowTexts.h"
#include "gui/pages/PageKit.h"
#include "gui/widgets/ImageView.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

namespace tamblor {

namespace {

enum class ShapeIcon { Polyline, Polygon, Ellipse, Circle, Rectangle };

// Each icon is drawn with a 1.5 px black antialiased pen on a transparent 20 x 20 pixmap, the same
// size setIconSize uses below.
QIcon shapeIcon(ShapeIcon kind)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    switch (kind) {
    case ShapeIcon::Polyline: {
        const QPointF points[] = {{2, 16}, {7, 4}, {12, 13}, {18, 3}};
        p.drawPolyline(points, 4);
        break;
    }
    case ShapeIcon::Polygon: {
        QPolygonF hexagon;
        for (int i = 0; i < 6; ++i)
            hexagon << QPointF(10 + 8 * std::cos(i * M_PI / 3), 10 + 8 * std::sin(i * M_PI / 3));
        p.drawPolygon(hexagon);
        break;
    }
    case ShapeIcon::Ellipse: p.drawEllipse(QRectF(1.5, 5, 17, 10)); break;
    case ShapeIcon::Circle: p.drawEllipse(QRectF(2, 2, 16, 16)); break;
    case ShapeIcon::Rectangle: p.drawRect(QRectF(2, 5, 16, 10)); break;
    }
    return QIcon(pixmap);
}

std::array<QToolButton *, 5> shapeTools(QWidget *parent)
{
    struct Tool {
        QLatin1String name;
        ShapeIcon icon;
        SourceText hint;
    };
    // The order of this table sets the order of the returned buttons, which the shape tools pair
    // by position with the contour types.
    static const Tool tools[] = {
        {control::kBrokenLineTool, ShapeIcon::Polyline,
         uiText("ShapePage", "Ломанная линия(для истинных извращенцев)")},
        {control::kPolygonTool, ShapeIcon::Polygon, uiText("ShapePage", "Правильный многоугольник")},
        {control::kEllipseTool, ShapeIcon::Ellipse, uiText("ShapePage", "Эллипс")},
        {control::kCircleTool, ShapeIcon::Circle, uiText("ShapePage", "Окружность")},
        {control::kRectangleTool, ShapeIcon::Rectangle, uiText("ShapePage", "Прямоугольник")},
    };
    auto *group = new QButtonGroup(parent);
    group->setObjectName(control::kShapeTools);
    // Exclusive: checking one tool unchecks the one that was checked before.
    group->setExclusive(true);
    std::array<QToolButton *, 5> buttons{};
    // The buttons are 28 px wide at a step of 30, so they start at x = 8, 38, 68, 98 and 128, and
    // the last one ends at 156.
    int x = 8;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Tool &tool = tools[i];
        auto *b = new QToolButton(parent);
        b->setObjectName(tool.name);
        b->setGeometry(x, 6, 28, 28);
        b->setIcon(shapeIcon(tool.icon));
        b->setIconSize(QSize(20, 20));
        b->setCheckable(true);
        setHint(b, tool.hint);
        group->addButton(b);
        buttons[i] = b;
        x += 30;
    }
    return buttons;
}

// A radius box with its stepper; the stepper is a plain up-down pair of arrows whose clicks the shape tools handle.
ShapePage::Radius radiusBox(QWidget *parent, QLabel *label, const QString &editName, const QString &spinName, QPoint at)
{
    // The box is 50 px wide, and the stepper is placed at 51, one pixel to the right of the box.
    QLineEdit *box = kit::edit(parent, editName, QRect(at, QSize(50, kit::kBoxHeight)));
    auto *stepper = new UpDown(spinName, -1000000, 1000000, 0, parent);
    stepper->move(at + QPoint(51, 0));
    return {label, box, stepper};
}

// Captions at x = 8, their controls at kControlX, one row every 26 pixels.
constexpr int kCaptionWidth = 170, kControlX = 182, kRowStep = 26;

QRect captionAt(int y)
{
    // Rows are laid out as 8 + n·kRowStep: the row for radius X (n = 3) is at y = 86 and the row
    // for radius Y (n = 4) is at y = 112.
    return QRect(8, y, kCaptionWidth, kit::kBoxHeight);
}

void sizeAndRadii(ShapePage *parent)
{
    // The group starts at x = 300, to the right of the 270 px model frame, which begins at x = 8.
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(300, 6, 300, 142));
    const int h = kit::kBoxHeight;
    kit::label(group, uiText("ShapePage", "Размер в мм:"), control::kSealSizeLabel, captionAt(8));
    kit::spin(group, control::kSealSizeBox, QRect(kControlX, 8, 60, h));
    // Two rows that show only when asked: the pixel size (never) and the sides of a polygon.
    QLabel *pixelsLabel =
        kit::label(group, uiText("ShapePage", "Размер в пикс.:"), control::kImageSizeLabel, captionAt(8 + kRowStep));
    QSpinBox *pixels = kit::spin(group, control::kImageSizeBox, QRect(kControlX, 8 + kRowStep, 70, h));
    QLabel *sidesLabel = kit::label(group, uiText("ShapePage", "Число сторон:"), control::kPolygonSidesLabel,
                                    captionAt(8 + 2 * kRowStep));
    QSpinBox *sides = kit::spin(group, control::kPolygonSidesBox, QRect(kControlX, 8 + 2 * kRowStep, 60, h));
    for (QWidget *hidden : std::initializer_list<QWidget *>{pixelsLabel, pixels, sidesLabel, sides})
        hidden->hide();
    // The buddies let a caption's mnemonic move the focus to its box.
    pixelsLabel->setBuddy(pixels);
    sidesLabel->setBuddy(sides);
    // These two are kept so that the tool controls can show them for the polygon tool.
    parent->polygonSidesLabel = sidesLabel;
    parent->polygonSides = sides;
    QLabel *xLabel =
        kit::label(group, uiText("ShapePage", "Радиус X:"), control::kRadiusXLabel, captionAt(8 + 3 * kRowStep));
    parent->radiusX =
        radiusBox(group, xLabel, control::kRadiusXBox, control::kRadiusXStepper, {kControlX, 8 + 3 * kRowStep});
    QLabel *yLabel =
        kit::label(group, uiText("ShapePage", "Радиус Y:"), control::kRadiusYLabel, captionAt(8 + 4 * kRowStep));
    parent->radiusY =
        radiusBox(group, yLabel, control::kRadiusYBox, control::kRadiusYStepper, {kControlX, 8 + 4 * kRowStep});
}

void frame(ShapePage *parent)
{
    QGroupBox *group =
        kit::group(parent, uiText("ShapePage", "Рамка:"), control::kFrameGroup, QRect(300, 156, 300, 176));
    parent->frameThumbnail = new ImageView(control::kFrameThumbnail, QSize(60, 39), 1, group);
    parent->frameThumbnail->move(8, 22);
    parent->framePictureChooser = kit::upDown(group, control::kFramePictureChooser, {70, 30});
    parent->loadFramePicture =
        kit::speedButton(group, control::kLoadFramePictureButton, uiText("ShapePage", "Загрузить"),
                         QRect(90, 29, 90, kit::kButtonHeight));
    (new ImageView(control::kFramePictureFullSize, QSize(60, 39), 1, group))->hide();

    kit::label(group, uiText("ShapePage", "Кол-во картинок:"), control::kFramePictureCountLabel, captionAt(70));
    kit::spin(group, control::kFramePictureCountBox, QRect(kControlX, 70, 60, kit::kBoxHeight));
    kit::label(group, uiText("ShapePage", "Толщина рамки в мм:"), control::kFrameThicknessLabel, captionAt(96));
    // numberPair creates both a box and a stepper; only the stepper is kept.
    parent->frameThicknessStepper =
        kit::numberPair(group, control::kFrameThickness.box, control::kFrameThickness.stepper, {kControlX, 96}).stepper;
    kit::check(group, control::kFrameOutsideBox, uiText("ShapePage", "Выпуклость"), QRect(8, 124, 200, 20));
    parent->frameEven =
        kit::check(group, control::kFrameEvenBox, uiText("ShapePage", "Равномерность"), QRect(8, 148, 130, 20));
    // Hidden until a contour made of sides is chosen; the same holds for frameBySide.
    parent->frameEven->hide();
    parent->frameBySide = kit::check(group, control::kFrameBySideBox, uiText("ShapePage", "Распр-ние по стороне"),
                                     QRect(140, 148, 156, 20));
    parent->frameBySide->hide();
}

} // namespace

ShapePage::ShapePage(const QImage *modelImage, QWidget *parent) : QWidget(parent)
{
    // The tools are created first, so that members such as tools, modelView and the radii are all
    // set once the constructor ends.
    tools = shapeTools(this);
    kit::label(this, uiText("ShapePage", "Макет формы:"), control::kModelLabel, QRect(8, 40, 200, 16));
    auto *border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    // The model view is placed 2 px inside the 270 x 270 box frame.
    border->setGeometry(8, 58, 270, 270);
    modelView = new ModelViewWidget(modelImage, 2, border);
    modelView->move(2, 2);
    sizeAndRadii(this);
    frame(this);
}

} // namespace tamblor
