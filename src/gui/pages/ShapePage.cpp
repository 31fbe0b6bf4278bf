#include "gui/pages/ShapePage.h"

#include "gui/pages/PageKit.h"
#include "gui/widgets/ImageView.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace tamblor {

namespace {

enum class ShapeIcon { Polyline, Polygon, Ellipse, Circle, Rectangle };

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

QWidget *shapeTools(QWidget *parent)
{
    struct Tool {
        int number;
        ShapeIcon icon;
        const char *hint;
    };
    static const Tool tools[] = {
        {3, ShapeIcon::Polyline, "Ломанная линия(для истинных извращенцев)"},
        {4, ShapeIcon::Polygon, "Правильный многоугольник"},
        {5, ShapeIcon::Ellipse, "Эллипс"},
        {6, ShapeIcon::Circle, "Окружность"},
        {7, ShapeIcon::Rectangle, "Прямоугольник"},
    };
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto *group = new QButtonGroup(box);
    group->setObjectName(QStringLiteral("ShapeTools"));
    group->setExclusive(true);
    for (const Tool &tool : tools) {
        auto *b = new QToolButton(box);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(tool.number));
        b->setIcon(shapeIcon(tool.icon));
        b->setIconSize(QSize(20, 20));
        b->setCheckable(true);
        b->setToolTip(QString::fromUtf8(tool.hint));
        group->addButton(b, tool.number);
        row->addWidget(b);
    }
    row->addStretch(1);
    return box;
}

// A radius box with its spin button (SpinButton1 / SpinButton2); the spin
// button is a plain up-down pair of arrows whose clicks the shape tools handle.
QWidget *radiusBox(QWidget *parent, const QString &editName, const QString &spinName)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(kit::edit(box, editName, 50));
    row->addWidget(new UpDown(spinName, -1000000, 1000000, 0, box));
    row->addStretch(1);
    return box;
}

QGroupBox *sizeAndRadii(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(kit::label(group, QStringLiteral("Размер в мм:"), QStringLiteral("Label16")), 0, 0);
    grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit7")), 0, 1);

    QLabel *pixelsLabel = kit::label(group, QStringLiteral("Размер в пикс.:"), QStringLiteral("Label17"));
    QSpinBox *pixels = kit::spin(group, QStringLiteral("SpinEdit8"));
    pixelsLabel->setBuddy(pixels);
    pixelsLabel->hide();
    pixels->hide();
    grid->addWidget(pixelsLabel, 1, 0);
    grid->addWidget(pixels, 1, 1);

    QLabel *sidesLabel = kit::label(group, QStringLiteral("Число сторон:"), QStringLiteral("Label18"));
    QSpinBox *sides = kit::spin(group, QStringLiteral("SpinEdit9"));
    sidesLabel->setBuddy(sides);
    sidesLabel->hide();
    sides->hide();
    grid->addWidget(sidesLabel, 2, 0);
    grid->addWidget(sides, 2, 1);

    grid->addWidget(kit::label(group, QStringLiteral("Радиус X:"), QStringLiteral("Label19")), 3, 0);
    grid->addWidget(radiusBox(group, QStringLiteral("Edit7"), QStringLiteral("SpinButton1")), 3, 1);
    grid->addWidget(kit::label(group, QStringLiteral("Радиус Y:"), QStringLiteral("Label20")), 4, 0);
    grid->addWidget(radiusBox(group, QStringLiteral("Edit8"), QStringLiteral("SpinButton2")), 4, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

QGroupBox *frame(QWidget *parent)
{
    auto *group = new QGroupBox(QStringLiteral("Рамка:"), parent);
    group->setObjectName(QStringLiteral("Label22"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);

    auto *picture = new QHBoxLayout;
    picture->setSpacing(2);
    picture->addWidget(new ImageView(QStringLiteral("Image3"), QSize(60, 39), 1, group));
    picture->addWidget(kit::upDown(group, QStringLiteral("UpDown18")));
    picture->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton1"), QStringLiteral("Загрузить")));
    picture->addStretch(1);
    auto *loaded = new ImageView(QStringLiteral("Image4"), QSize(60, 39), 1, group);
    loaded->hide();
    grid->addLayout(picture, 0, 0, 1, 2);

    grid->addWidget(kit::label(group, QStringLiteral("Кол-во картинок:"), QStringLiteral("Label23")), 1, 0);
    grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit10")), 1, 1);
    grid->addWidget(kit::label(group, QStringLiteral("Толщина рамки в мм:"), QStringLiteral("Label24")), 2, 0);
    grid->addWidget(kit::numberPair(group, QStringLiteral("Edit9"), QStringLiteral("UpDown1")), 2, 1);
    grid->addWidget(kit::check(group, QStringLiteral("CheckBox14"), QStringLiteral("Выпуклость")), 3, 0, 1, 2);
    QCheckBox *even = kit::check(group, QStringLiteral("CheckBox15"), QStringLiteral("Равномерность"));
    QCheckBox *alongSide = kit::check(group, QStringLiteral("CheckBox16"), QStringLiteral("Распр-ние по стороне"));
    even->hide();
    alongSide->hide();
    grid->addWidget(even, 4, 0, 1, 2);
    grid->addWidget(alongSide, 5, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    return group;
}

} // namespace

ShapePage::ShapePage(const QImage *modelView, QWidget *parent) : QWidget(parent)
{
    auto *left = new QVBoxLayout;
    left->addWidget(shapeTools(this));
    left->addWidget(kit::label(this, QStringLiteral("Макет формы:"), QStringLiteral("Label15")));
    auto *border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    auto *borderLayout = new QVBoxLayout(border);
    borderLayout->setContentsMargins(1, 1, 1, 1);
    borderLayout->addWidget(new ModelViewWidget(modelView, 2, border));
    left->addWidget(border, 0, Qt::AlignLeft);
    left->addStretch(1);

    auto *right = new QVBoxLayout;
    right->addWidget(sizeAndRadii(this));
    right->addWidget(frame(this));
    right->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addLayout(right, 1);
}

} // namespace tamblor
