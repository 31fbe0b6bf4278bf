#include "gui/pages/LinesPage.h"

#include "gui/pages/PageKit.h"
#include "gui/widgets/LineTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tamblor {

namespace {

// One block of three lines: the upper lines use Edit1..3, ComboBox1..3,
// SpinEdit1..3, CheckBox2..7 and Label1..3; the lower ones Edit4..6,
// ComboBox4..6, SpinEdit4..6, CheckBox8..13 and Label11..13. The block's title
// is the caption titleName; both blocks head their columns with the captions
// Label6..Label8, so both headings take the same English texts.
QGroupBox *lineBlock(QWidget *parent, const QString &title, const QString &titleName, int firstControl,
                     int firstCheck, int firstLabel)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(titleName);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    kit::headings(grid, group, {QStringLiteral("№"), QStringLiteral("Текст:"), QStringLiteral("Шрифт:"),
                                QStringLiteral("Размер:"), QStringLiteral("Bold:"), QStringLiteral("Italic:")},
                  {QString(), QStringLiteral("Label6"), QStringLiteral("Label7"), QStringLiteral("Label8")});
    for (int k = 0; k < 3; ++k) {
        const int n = firstControl + k;
        grid->addWidget(kit::label(group, QStringLiteral("%1:").arg(k + 1), QStringLiteral("Label%1").arg(firstLabel + k)),
                        k + 1, 0);
        QLineEdit *text = kit::edit(group, QStringLiteral("Edit%1").arg(n));
        makeLineTextBox(text);
        grid->addWidget(text, k + 1, 1);
        grid->addWidget(kit::fontCombo(group, QStringLiteral("ComboBox%1").arg(n)), k + 1, 2);
        grid->addWidget(kit::spin(group, QStringLiteral("SpinEdit%1").arg(n)), k + 1, 3);
        grid->addWidget(kit::check(group, QStringLiteral("CheckBox%1").arg(firstCheck + 2 * k)), k + 1, 4, Qt::AlignCenter);
        grid->addWidget(kit::check(group, QStringLiteral("CheckBox%1").arg(firstCheck + 2 * k + 1)), k + 1, 5,
                        Qt::AlignCenter);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 260);
    return group;
}

} // namespace

LinesPage::LinesPage(QWidget *parent) : QWidget(parent)
{
    auto *blocks = new QVBoxLayout;
    blocks->addWidget(lineBlock(this, QStringLiteral("Верхние строки:"), QStringLiteral("Label5"), 1, 2, 1));
    blocks->addWidget(lineBlock(this, QStringLiteral("Нижние строки:"), QStringLiteral("Label14"), 4, 8, 11));
    blocks->addStretch(1);

    auto *side = new QVBoxLayout;
    side->addWidget(kit::pagingButtons(this, QStringLiteral("SpeedButton8"), QStringLiteral("SpeedButton9")));
    side->addStretch(1);
    side->addWidget(kit::speedButton(this, QStringLiteral("SpeedButton34"), QStringLiteral("Очистка")));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(blocks, 1);
    layout->addLayout(side);
}

} // namespace tamblor
