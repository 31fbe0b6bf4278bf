#include "gui/pages/CentrePage.h"

#include "gui/pages/PageKit.h"
#include "gui/widgets/LineTextBox.h"
#include "gui/widgets/ImageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamblor {

namespace {

constexpr int kLineLabels[3] = {36, 37, 39};

QGroupBox *centreLines(QWidget *parent)
{
    auto *group = new QGroupBox(QStringLiteral("Строки:"), parent);
    group->setObjectName(QStringLiteral("Label46"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    kit::headings(grid, group,
                  {QStringLiteral("№"), QStringLiteral("Текст:"), QStringLiteral("Шрифт:"), QStringLiteral("Размер:"),
                   QStringLiteral("Bold:"), QStringLiteral("Italic:"), QStringLiteral("Отступ:")},
                  {QString(), QStringLiteral("Label41"), QStringLiteral("Label42"), QStringLiteral("Label43"), QString(),
                   QString(), QStringLiteral("Label47")});
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    for (int k = 0; k < 3; ++k) {
        const int r = k + 1;
        grid->addWidget(kit::label(group, QStringLiteral("%1:").arg(r), QStringLiteral("Label%1").arg(kLineLabels[k])), r, 0);
        QLineEdit *text = kit::edit(group, QStringLiteral("Edit%1").arg(26 + k));
        text->setFont(arial);
        makeLineTextBox(text);
        grid->addWidget(text, r, 1);
        grid->addWidget(kit::fontCombo(group, QStringLiteral("ComboBox%1").arg(8 + k)), r, 2);
        grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit%1").arg(11 + k)), r, 3);
        grid->addWidget(kit::check(group, QStringLiteral("CheckBox%1").arg(22 + 2 * k)), r, 4, Qt::AlignCenter);
        grid->addWidget(kit::check(group, QStringLiteral("CheckBox%1").arg(23 + 2 * k)), r, 5, Qt::AlignCenter);
        grid->addWidget(kit::numberPair(group, QStringLiteral("Edit%1").arg(29 + k), QStringLiteral("UpDown%1").arg(19 + k)),
                        r, 6);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 220);
    return group;
}

QGroupBox *centrePicture(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);

    auto *pictureColumn = new QVBoxLayout;
    auto *preview = new ImageView(QStringLiteral("Image7"), QSize(89, 89), 1, group);
    preview->setToolTip(QStringLiteral("Картинка для центра печати"));
    pictureColumn->addWidget(preview, 0, Qt::AlignHCenter);
    pictureColumn->addWidget(kit::speedButton(group, QStringLiteral("SpeedButton14"), QStringLiteral("Загрузить картинку")));
    pictureColumn->addStretch(1);
    auto *converted = new ImageView(QStringLiteral("Image8"), QSize(89, 89), 1, group);
    converted->hide();
    layout->addLayout(pictureColumn);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->addWidget(kit::check(group, QStringLiteral("CheckBox28"), QStringLiteral("Картинка в центре")), 0, 0, 1, 4);
    grid->addWidget(kit::label(group, QStringLiteral("Яркость:"), QStringLiteral("Label48")), 1, 0);
    QSlider *brightness = kit::track(group, QStringLiteral("TrackBar1"));
    brightness->setToolTip(QStringLiteral("Изменение яркости картинки"));
    grid->addWidget(brightness, 1, 1, 1, 4);
    grid->addWidget(kit::label(group, QStringLiteral("Размеры в %:"), QStringLiteral("Label49")), 2, 0);
    grid->addWidget(kit::label(group, QStringLiteral("X")), 2, 1, Qt::AlignRight);
    grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit14")), 2, 2);
    grid->addWidget(kit::label(group, QStringLiteral("Y")), 2, 3, Qt::AlignRight);
    grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit15")), 2, 4);
    grid->addWidget(kit::check(group, QStringLiteral("CheckBox29"), QStringLiteral("Авторазмер")), 3, 0, 1, 4);
    grid->addWidget(kit::label(group, QStringLiteral("Центр:"), QStringLiteral("Label52")), 4, 0);
    grid->addWidget(kit::label(group, QStringLiteral("по X"), QStringLiteral("Label53")), 4, 1, Qt::AlignRight);
    grid->addWidget(kit::numberPair(group, QStringLiteral("Edit32"), QStringLiteral("UpDown22")), 4, 2);
    grid->addWidget(kit::label(group, QStringLiteral("по Y"), QStringLiteral("Label54")), 4, 3, Qt::AlignRight);
    grid->addWidget(kit::numberPair(group, QStringLiteral("Edit33"), QStringLiteral("UpDown23")), 4, 4);
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid, 1);
    return group;
}

} // namespace

CentrePage::CentrePage(QWidget *parent) : QWidget(parent)
{
    auto *top = new QHBoxLayout;
    top->addWidget(centreLines(this), 1);
    auto *side = new QVBoxLayout;
    side->addWidget(kit::pagingButtons(this, QStringLiteral("SpeedButton13"), QStringLiteral("SpeedButton12")));
    side->addStretch(1);
    side->addWidget(kit::speedButton(this, QStringLiteral("SpeedButton35"), QStringLiteral("Очистка")));
    top->addLayout(side);

    auto *outline = new QHBoxLayout;
    outline->addWidget(kit::label(this, QStringLiteral("Толщина обвода:"), QStringLiteral("Label55")));
    outline->addWidget(kit::numberPair(this, QStringLiteral("Edit34"), QStringLiteral("UpDown24")));
    outline->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(centrePicture(this));
    layout->addLayout(outline);
    layout->addStretch(1);
}

} // namespace tamblor
