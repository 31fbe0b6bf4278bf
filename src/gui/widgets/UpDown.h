#pragma once
// An up-down counter without a linked box: two small arrow buttons holding an
// integer position within a range. It never wraps.

#include <QWidget>

class QToolButton;

namespace tamblor {

class UpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Up, Down };

    explicit UpDown(const QString &name, int minimum, int maximum, int position, QWidget *parent = nullptr);

    int value() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // Sets the position (kept within the range) without emitting anything.
    void setValue(int position);
    // What a click on one of the arrows does: step, then report.
    void click(Button button);

signals:
    void valueChanged(int position); // the position moved by a click
    void clicked(tamblor::UpDown::Button button);

private:
    QToolButton *makeArrow(Qt::ArrowType arrow, Button button);

    int minimum_;
    int maximum_;
    int position_;
};

} // namespace tamblor
