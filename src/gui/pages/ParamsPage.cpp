#include "gui/pages/ParamsPage.h"

#include "gui/pages/PageKit.h"
#include "gui/widgets/UpDown.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tamblor {

namespace {

QWidget *starChooser(QWidget *parent, int k)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    QLineEdit *glyph = kit::edit(box, QStringLiteral("Edit%1").arg(22 + k), 30);
    glyph->setReadOnly(true);
    glyph->setAlignment(Qt::AlignCenter);
    QFont large = glyph->font(); // the face follows the chosen star
    large.setPixelSize(17);
    glyph->setFont(large);
    row->addWidget(glyph);
    UpDown *counter = kit::upDown(box, QStringLiteral("UpDown%1").arg(14 + k));
    counter->setToolTip(QStringLiteral("Переключение \"звёздочек\""));
    row->addWidget(counter);
    row->addStretch(1);
    return box;
}

// The heading of the underline column: two captions, one under the other.
QWidget *underlineHeading(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(kit::label(box, QStringLiteral("Толщина линии"), QStringLiteral("Label30")));
    column->addWidget(kit::label(box, QStringLiteral("подчёркивания"), QStringLiteral("Label31")));
    return box;
}

QGroupBox *rowParameters(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    kit::headings(grid, group,
                  {QStringLiteral("№"), QString(), QStringLiteral("Отступ сверху"), QStringLiteral("Отступ снизу"),
                   QStringLiteral("Инверсия"), QStringLiteral("Звезда"), QStringLiteral("Угол поворота")},
                  {QString(), QString(), QStringLiteral("Label32"), QStringLiteral("Label33"), QStringLiteral("Label34"),
                   QStringLiteral("Label35"), QStringLiteral("Label29")});
    grid->addWidget(underlineHeading(group), 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    for (int k = 0; k < 3; ++k) {
        const int r = k + 1;
        auto pair = [group](int edit, int upDown) {
            return kit::numberPair(group, QStringLiteral("Edit%1").arg(edit), QStringLiteral("UpDown%1").arg(upDown));
        };
        grid->addWidget(kit::label(group, QStringLiteral("%1:").arg(r), QStringLiteral("Label%1").arg(25 + k)), r, 0);
        grid->addWidget(pair(13 + k, 5 + k), r, 1);
        grid->addWidget(pair(16 + k, 8 + k), r, 2);
        grid->addWidget(pair(19 + k, 11 + k), r, 3);
        grid->addWidget(kit::check(group, QStringLiteral("CheckBox%1").arg(17 + k)), r, 4, Qt::AlignCenter);
        grid->addWidget(starChooser(group, k), r, 5);
        grid->addWidget(pair(10 + k, 2 + k), r, 6);
    }
    return group;
}

QGroupBox *allRowSettings(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(kit::check(group, QStringLiteral("CheckBox20"), QStringLiteral("Автораспределение")), 0, 0);
    grid->addWidget(kit::check(group, QStringLiteral("CheckBox21"), QStringLiteral("Минимальный отступ")), 1, 0);
    grid->addWidget(kit::check(group, QStringLiteral("CheckBox31"), QStringLiteral("Угловые кавычки")), 2, 0);
    grid->addWidget(kit::label(group, QStringLiteral("Отступ в строке"), QStringLiteral("Label38")), 0, 1, Qt::AlignRight);
    grid->addWidget(kit::numberPair(group, QStringLiteral("Edit25"), QStringLiteral("UpDown17")), 0, 2);
    QCheckBox *split = kit::check(group, QStringLiteral("CheckBox1"), QStringLiteral("Разбиение по сторонам"));
    QCheckBox *cornerStars = kit::check(group, QStringLiteral("CheckBox30"), QStringLiteral("\"Звёздочки\" в улах"));
    split->hide();
    cornerStars->hide();
    grid->addWidget(split, 1, 1, 1, 2);
    grid->addWidget(cornerStars, 2, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    return group;
}

} // namespace

ParamsPage::ParamsPage(QWidget *parent) : QWidget(parent)
{
    auto *rows = new QHBoxLayout;
    rows->addWidget(rowParameters(this), 1);
    rows->addWidget(kit::pagingButtons(this, QStringLiteral("SpeedButton11"), QStringLiteral("SpeedButton10")));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(rows);
    layout->addWidget(allRowSettings(this));
    layout->addStretch(1);
}

} // namespace tamblor
