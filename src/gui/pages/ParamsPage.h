#pragma once
// Page "Параметры строк": ring parameters of the three rows shown, plus the
// settings that apply to all rows.

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tamblor {

class UpDown;

class ParamsPage : public QWidget {
    Q_OBJECT
public:
    explicit ParamsPage(QWidget *parent = nullptr);

    // What a row of the table shows beyond its number boxes: its number and its star.
    struct Row {
        QLabel *number;
        QLineEdit *star;     // the star's glyph, read-only
        UpDown *starChooser; // "Переключение \"звёздочек\""
    };
    std::array<Row, 3> rows{};
    QToolButton *back = nullptr;
    QToolButton *forward = nullptr;
    // Shown only for the contours made of sides.
    QCheckBox *splitBySides = nullptr; // "Разбиение по сторонам"
    QCheckBox *cornerStars = nullptr;  // "\"Звёздочки\" в улах"
};

} // namespace tamblor
