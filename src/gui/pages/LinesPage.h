#pragma once
// Page "Строки": texts, fonts, sizes and styles of the upper and lower lines of
// the three ring rows shown.

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace tamblor {

class LinesPage : public QWidget {
    Q_OBJECT
public:
    explicit LinesPage(QWidget *parent = nullptr);

    // One line of a ring row: its number, text, font, size and style.
    struct Line {
        QLabel *number;
        QLineEdit *text;
        QComboBox *font;
        QSpinBox *size;
        QCheckBox *bold;
        QCheckBox *italic;
    };
    // lines[0] the upper lines, lines[1] the lower ones, of the three rows shown.
    std::array<std::array<Line, 3>, 2> lines{};
    QToolButton *back = nullptr;    // the rows before
    QToolButton *forward = nullptr; // the rows after
    QToolButton *clear = nullptr;   // "Очистка"
};

} // namespace tamblor
