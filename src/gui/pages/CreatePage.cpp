#include "gui/pages/CreatePage.h"

#include "gui/pages/PageKit.h"
#include "gui/widgets/ImageView.h"
#include "raster/Preview.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamblor {

namespace {

QWidget *previewArea(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto *frame = new QFrame(box);
    frame->setFrameShape(QFrame::Box);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(
        new ImageView(QStringLiteral("Image5"), QSize(kPreviewSize, kPreviewSize), CreatePage::kPreviewZoom, frame));
    grid->addWidget(frame, 0, 0);

    auto *vertical = new QScrollBar(Qt::Vertical, box);
    vertical->setObjectName(QStringLiteral("ScrollBar2"));
    auto *horizontal = new QScrollBar(Qt::Horizontal, box);
    horizontal->setObjectName(QStringLiteral("ScrollBar1"));
    for (QScrollBar *bar : {horizontal, vertical}) {
        bar->setRange(0, 617);
        bar->hide();
    }
    grid->addWidget(vertical, 0, 1);
    grid->addWidget(horizontal, 1, 0);
    return box;
}

QWidget *previewColumn(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    QToolButton *create = kit::speedButton(box, QStringLiteral("SpeedButton2"), QStringLiteral("Создать"));
    create->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = create->font();
    bold.setBold(true);
    create->setFont(bold);
    layout->addWidget(create);
    layout->addWidget(previewArea(box), 0, Qt::AlignLeft);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(3);
    QToolButton *zoom = kit::speedButton(box, QStringLiteral("SpeedButton15"), QStringLiteral("+"));
    zoom->setFixedWidth(28);
    QToolButton *fullScreen = kit::speedButton(box, QStringLiteral("SpeedButton36"), QStringLiteral("Full scr"));
    QToolButton *save = kit::speedButton(box, QStringLiteral("SpeedButton33"), QStringLiteral("Сохранить"));
    QToolButton *undo = kit::speedButton(box, QStringLiteral("SpeedButton31"), QStringLiteral("Undo"));
    for (QToolButton *b : {zoom, fullScreen, save, undo}) {
        b->hide();
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return box;
}

QGroupBox *colourGroup(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    const char *channels[] = {"R:", "G:", "B:"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(kit::label(group, QString::fromLatin1(channels[i])), i, 0);
        grid->addWidget(kit::track(group, QStringLiteral("TrackBar%1").arg(2 + i)), i, 1);
    }
    auto *swatch = new QFrame(group);
    swatch->setObjectName(QStringLiteral("Shape1"));
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(36, 36);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, Qt::black);
    swatch->setPalette(palette);
    grid->addWidget(swatch, 0, 2, 2, 1, Qt::AlignCenter);
    grid->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton16"), QStringLiteral("Цвет")), 2, 2);
    grid->addWidget(kit::button(group, QStringLiteral("Button1"), QStringLiteral("Негатив")), 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox *rotationGroup(QWidget *parent)
{
    auto *group = new QGroupBox(QStringLiteral("Угол поворота"), parent);
    group->setObjectName(QStringLiteral("Label60"));
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(kit::spin(group, QStringLiteral("SpinEdit16")));
    row->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton17"), QStringLiteral("Повернуть")));
    row->addStretch(1);
    return group;
}

QGroupBox *ageingGroup(QWidget *parent)
{
    auto *group = new QGroupBox(QStringLiteral("Редактирование:"), parent);
    group->setObjectName(QStringLiteral("Label61"));
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);

    // The 3 x 3 grid of directions, SpeedButton18..26 row by row; the centre is down at start.
    static const char *arrows[] = {"↖", "↑", "↗", "←", "•", "→", "↙", "↓", "↘"};
    auto *directions = new QGridLayout;
    directions->setSpacing(0);
    auto *buttons = new QButtonGroup(group);
    buttons->setObjectName(QStringLiteral("AgeingDirections"));
    for (int i = 0; i < 9; ++i) {
        QToolButton *b = kit::speedButton(group, QStringLiteral("SpeedButton%1").arg(18 + i), QString::fromUtf8(arrows[i]));
        b->setCheckable(true);
        b->setFixedSize(22, 22);
        b->setChecked(i == 4);
        buttons->addButton(b, 18 + i);
        directions->addWidget(b, i / 3, i % 3);
    }
    layout->addLayout(directions);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(kit::label(group, QStringLiteral("Кол-во линий:"), QStringLiteral("Label62")), 0, 0);
    grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit18")), 0, 1);
    grid->addWidget(kit::label(group, QStringLiteral("Допуск:"), QStringLiteral("Label63")), 1, 0);
    grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit19")), 1, 1);
    auto *actions = new QGridLayout;
    actions->setSpacing(2);
    actions->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton27"), QStringLiteral("Размазать")), 0, 0);
    actions->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton28"), QStringLiteral("Неточность")), 0, 1);
    actions->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton29"), QStringLiteral("Авто")), 1, 0);
    actions->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton30"), QStringLiteral("Испортить")), 1, 1);
    grid->addLayout(actions, 2, 0, 1, 2);
    layout->addLayout(grid, 1);
    return group;
}

QGroupBox *printGroup(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);
    auto *column = new QVBoxLayout;
    column->addWidget(kit::label(group, QStringLiteral("Расположение:"), QStringLiteral("Label64")));
    column->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton32"), QStringLiteral("Распечатать")));
    column->addStretch(1);
    layout->addLayout(column);

    // The sheet: 63 x 82 pixels, 3 pixels to 10 mm; Shape6 and Shape7 draw the cross.
    auto *sheet = new QFrame(group);
    sheet->setObjectName(QStringLiteral("Panel1"));
    sheet->setFixedSize(63, 82);
    sheet->setFrameShape(QFrame::Panel);
    sheet->setFrameShadow(QFrame::Raised);
    auto *caption = new QLabel(QStringLiteral("Лист A4"), sheet);
    caption->setGeometry(0, 0, 63, 82);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const char *name : {"Shape6", "Shape7"}) {
        auto *bar = new QFrame(sheet);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on the cross is a click on the sheet
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, Qt::black);
        bar->setPalette(palette);
    }
    layout->addWidget(sheet);
    layout->addStretch(1);
    return group;
}

} // namespace

CreatePage::CreatePage(QWidget *parent) : QWidget(parent)
{
    auto *right = new QGridLayout;
    right->addWidget(colourGroup(this), 0, 0);
    right->addWidget(rotationGroup(this), 1, 0);
    right->addWidget(printGroup(this), 0, 1, 2, 1);
    right->addWidget(ageingGroup(this), 2, 0, 1, 2);
    right->setRowStretch(3, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(previewColumn(this));
    layout->addLayout(right, 1);

    // Hidden work surfaces of the drawing and raster routines.
    for (const char *name : {"Image9", "Image10", "Image11", "PaintBox2"}) {
        auto *surface = new QWidget(this);
        surface->setObjectName(QString::fromLatin1(name));
        surface->hide();
    }
}

} // namespace tamblor
