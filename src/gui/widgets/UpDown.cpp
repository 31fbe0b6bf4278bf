/*
 * Holds an integer within [minimum, maximum] and steps it by one through two auto-repeating arrow
 * buttons. If the maximum given is below the minimum, it is raised to the minimum.
 */
#include "gui/widgets/UpDown.h"

#include <QToolButton>
#include <algorithm>

namespace tamblor {

UpDown::UpDown(const QString &name, int minimum, int maximum, int position, QWidget *parent)
    : QWidget(parent), minimum_(minimum), maximum_(std::max(minimum, maximum)),
      position_(std::clamp(position, minimum_, maximum_))
{
    setObjectName(name);
    setFixedSize(16, 22);
    makeArrow(Qt::UpArrow, Button::Up)->move(0, 0);
    // The two 16 x 11 arrows stack to fill the widget's 16 x 22.
    makeArrow(Qt::DownArrow, Button::Down)->move(0, 11);
}

QToolButton *UpDown::makeArrow(Qt::ArrowType arrow, Button button)
{
    auto *b = new QToolButton(this);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(16, 11);
    b->setIconSize(QSize(7, 7));
    connect(b, &QToolButton::clicked, this, [this, button] { click(button); });
    return b;
}

void UpDown::setValue(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::click(Button button)
{
    // At a bound the position does not change, so only clicked is emitted. For example, with
    // maximum 5 and position 5, Up leaves 5.
    const int next = std::clamp(position_ + (button == Button::Up ? 1 : -1), minimum_, maximum_);
    const bool moved = next != position_;
    position_ = next;
    if (moved)
        emit valueChanged(position_);
    emit clicked(button);
}

} // namespace tamblor
