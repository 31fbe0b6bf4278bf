/*
 * Builds each kind of control at a fixed pixel geometry inside its parent and gives it its name as
 * object name. Spin boxes, up-down counters and sliders also look their name up in the control
 * table to take their range from it. Each SourceText overload builds its control through the
 * QString overload with an empty caption, then hands the source text to setCaption. numberPair,
 * pagingButtons and headings place several controls relative to one point.
 */
#include "gui/pages/PageKit.h"

#include "gui/lang/WindowTexts.h"
#include "gui/widgets/UpDown.h"
#include "core/editor/ControlTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace tamblor::kit {

namespace {

// Linear search of the control table by name; the first slot with that name wins. A name the table
// lacks stops the program with qFatal, so every name passed to spin, upDown or track must be
// listed there.
const ControlSlot &slotNamed(const QString &name)
{
    for (const ControlSlot &slot : controlTable())
        if (slot.name == name)
            return slot;
    qFatal("control %s is not in the control table", qPrintable(name));
}

// An empty name leaves the object name unset, as for a heading with no name. The widget is
// returned with its own type so callers can go on setting it up.
template <typename W> W *placed(W *widget, const QString &name, QRect geometry)
{
    if (!name.isEmpty())
        widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

QLineEdit *edit(QWidget *parent, const QString &name, QRect geometry)
{
    return placed(new QLineEdit(parent), name, geometry);
}

QSpinBox *spin(QWidget *parent, const QString &name, QRect geometry)
{
    const ControlSlot &slot = slotNamed(name);
    auto *s = placed(new QSpinBox(parent), name, geometry);
    s->setRange(slot.minimum, slot.maximum);
    return s;
}

QCheckBox *check(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    return placed(new QCheckBox(caption, parent), name, geometry);
}

QCheckBox *check(QWidget *parent, const QString &name, SourceText caption, QRect geometry)
{
    QCheckBox *box = check(parent, name, QString(), geometry);
    setCaption(box, caption);
    return box;
}

// Example: x 390, width 50, y 40 give a 16 x 16 box at (390 + 17, 40 + 3) = (407, 43). Integer
// division drops the half pixel of an odd difference.
QCheckBox *bareCheck(QWidget *parent, const QString &name, int x, int width, int y)
{
    return check(
        parent, name, QString(),
        QRect(x + (width - kBareCheckSize) / 2, y + (kBoxHeight - kBareCheckSize) / 2, kBareCheckSize, kBareCheckSize));
}

QLabel *label(QWidget *parent, const QString &text, const QString &name, QRect geometry)
{
    auto *l = placed(new QLabel(text, parent), name, geometry);
    // Vertically centred on the box height; headings change this to bottom alignment.
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel *label(QWidget *parent, SourceText text, const QString &name, QRect geometry)
{
    QLabel *l = label(parent, QString(), name, geometry);
    setCaption(l, text);
    return l;
}

QToolButton *speedButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    auto *b = placed(new QToolButton(parent), name, geometry);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QToolButton *speedButton(QWidget *parent, const QString &name, SourceText caption, QRect geometry)
{
    QToolButton *b = speedButton(parent, name, QString(), geometry);
    setCaption(b, caption);
    return b;
}

QPushButton *button(QWidget *parent, const QString &name, SourceText caption, QRect geometry)
{
    auto *b = placed(new QPushButton(parent), name, geometry);
    setCaption(b, caption);
    return b;
}

UpDown *upDown(QWidget *parent, const QString &name, QPoint at)
{
    const ControlSlot &slot = slotNamed(name);
    // The counter starts at the slot's minimum.
    auto *counter = new UpDown(name, slot.minimum, slot.maximum, slot.minimum, parent);
    counter->move(at);
    return counter;
}

QSlider *track(QWidget *parent, const QString &name, QRect geometry)
{
    const ControlSlot &slot = slotNamed(name);
    auto *t = placed(new QSlider(Qt::Horizontal, parent), name, geometry);
    t->setRange(slot.minimum, slot.maximum);
    return t;
}

QComboBox *fontCombo(QWidget *parent, const QString &name, QRect geometry)
{
    auto *c = placed(new QComboBox(parent), name, geometry);
    // Editable so a family can be typed; with NoInsert, typed text is never added to the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QGroupBox *group(QWidget *parent, const QString &title, const QString &name, QRect geometry)
{
    return placed(new QGroupBox(title, parent), name, geometry);
}

QGroupBox *group(QWidget *parent, SourceText title, const QString &name, QRect geometry)
{
    QGroupBox *g = group(parent, QString(), name, geometry);
    setCaption(g, title);
    return g;
}

NumberPair numberPair(QWidget *parent, const QString &editName, const QString &upDownName, QPoint at, int editWidth)
{
    QLineEdit *box = edit(parent, editName, QRect(at, QSize(editWidth, kBoxHeight)));
    // The counter stands 1 pixel right of the box: at (30, 40) with width 44, it goes to (75, 40).
    return {box, upDown(parent, upDownName, at + QPoint(editWidth + 1, 0))};
}

PagingButtons pagingButtons(QWidget *parent, const QString &backName, const QString &forwardName, QPoint at)
{
    auto arrow = [parent](const QString &name, Qt::ArrowType type, QPoint where) {
        // Both arrows are 24 x 22, and the second is 24 pixels lower, which leaves a 2-pixel gap.
        auto *b = placed(new QToolButton(parent), name, QRect(where, QSize(24, 22)));
        b->setArrowType(type);
        return b;
    };
    QToolButton *back = arrow(backName, Qt::UpArrow, at);
    return {back, arrow(forwardName, Qt::DownArrow, at + QPoint(0, 24))};
}

void headings(QWidget *parent, const QList<Heading> &columns, int y, int height)
{
    for (const Heading &h : columns) {
        // Every heading spans y to y + height. Bottom alignment puts all the texts on the line y +
        // height, whatever their size.
        QLabel *l = label(parent, h.text, h.name, QRect(h.x, y, h.width, height));
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
}

} // namespace tamblor::kit
