#include "gui/pages/PageKit.h"

#include "gui/widgets/UpDown.h"
#include "io/ControlTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamblor::kit {

namespace {

const ControlSlot &slotNamed(const QString &name)
{
    for (const ControlSlot &slot : controlTable())
        if (slot.name == name)
            return slot;
    qFatal("control %s is not in the control table", qPrintable(name));
}

} // namespace

QLineEdit *edit(QWidget *parent, const QString &name, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QSpinBox *spin(QWidget *parent, const QString &name)
{
    const ControlSlot &slot = slotNamed(name);
    auto *s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(slot.minimum, slot.maximum);
    return s;
}

QCheckBox *check(QWidget *parent, const QString &name, const QString &caption)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

QLabel *label(QWidget *parent, const QString &text, const QString &name)
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QToolButton *speedButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

UpDown *upDown(QWidget *parent, const QString &name)
{
    const ControlSlot &slot = slotNamed(name);
    return new UpDown(name, slot.minimum, slot.maximum, slot.minimum, parent);
}

QSlider *track(QWidget *parent, const QString &name)
{
    const ControlSlot &slot = slotNamed(name);
    auto *t = new QSlider(Qt::Horizontal, parent);
    t->setObjectName(name);
    t->setRange(slot.minimum, slot.maximum);
    return t;
}

QComboBox *fontCombo(QWidget *parent, const QString &name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QWidget *numberPair(QWidget *parent, const QString &editName, const QString &upDownName, int editWidth)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(edit(box, editName, editWidth));
    row->addWidget(upDown(box, upDownName));
    row->addStretch(1);
    return box;
}

QWidget *pagingButtons(QWidget *parent, const QString &backName, const QString &forwardName)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto arrow = [box](const QString &name, Qt::ArrowType type) {
        auto *b = new QToolButton(box);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setFixedSize(24, 22);
        return b;
    };
    column->addWidget(arrow(backName, Qt::UpArrow));
    column->addWidget(arrow(forwardName, Qt::DownArrow));
    column->addStretch(1);
    return box;
}

void headings(QGridLayout *grid, QWidget *parent, const QStringList &texts, const QStringList &names)
{
    for (int c = 0; c < texts.size(); ++c)
        if (!texts[c].isEmpty())
            grid->addWidget(label(parent, texts[c], names.value(c)), 0, c, Qt::AlignLeft | Qt::AlignBottom);
}

} // namespace tamblor::kit
