#pragma once
// Page "Центр печти": the three centre lines shown, the centre picture and the
// outline ring's thickness.

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace tamblor {

class ImageView;

class CentrePage : public QWidget {
    Q_OBJECT
public:
    explicit CentrePage(QWidget *parent = nullptr);

    // One centre line shown: its number, text, font, size and style.
    struct Line {
        QLabel *number;
        QLineEdit *text;
        QComboBox *font;
        QSpinBox *size;
        QCheckBox *bold;
        QCheckBox *italic;
    };
    std::array<Line, 3> lines{};
    QToolButton *back = nullptr;
    QToolButton *forward = nullptr;
    QToolButton *clear = nullptr;          // "Очистка"
    ImageView *picturePreview = nullptr;   // "Картинка для центра печати"
    QToolButton *loadPicture = nullptr;    // "Загрузить картинку"
    QToolButton *pictureLibrary = nullptr; // "Из библиотеки..."
};

} // namespace tamblor
