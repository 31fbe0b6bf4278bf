#pragma once
// Page "Создание и редактирование": "Создать", the preview with its zoom and
// scroll bars, ink colour, negative, rotation, ageing, undo and printing.

#include <QWidget>
#include <array>

class QAbstractButton;
class QFrame;
class QScrollBar;
class QSlider;
class QToolButton;
class QPushButton;

namespace tamblor {

class ImageView;

class CreatePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPreviewZoom = 2;
    explicit CreatePage(QWidget *parent = nullptr);

    QToolButton *create = nullptr; // "Создать"
    ImageView *preview = nullptr;
    QScrollBar *scrollX = nullptr; // shown with the zoomed preview
    QScrollBar *scrollY = nullptr;
    // Under the preview, shown once a seal is built or opened ("Undo" with an editing step).
    QToolButton *zoom = nullptr;       // "+" / "-"
    QToolButton *fullScreen = nullptr; // "Full scr"
    QToolButton *save = nullptr;       // "Сохранить"
    QToolButton *undo = nullptr;       // "Undo"
    // The ink: three sliders, the swatch, "Цвет"; and "Негатив".
    std::array<QSlider *, 3> sliders{};
    QFrame *inkSwatch = nullptr;
    QToolButton *colour = nullptr;
    QPushButton *negative = nullptr;
    QToolButton *rotate = nullptr; // "Повернуть"
    // The 3 x 3 grid of directions, row by row (buttons 18..26).
    std::array<QToolButton *, 9> directions{};
    QToolButton *smudge = nullptr;     // "Размазать"
    QToolButton *inexact = nullptr;    // "Неточность"
    QToolButton *autoAgeing = nullptr; // "Авто"
    QToolButton *spoil = nullptr;      // "Испортить"
    QToolButton *print = nullptr;      // "Распечатать"
    // "Лист A4" and the two bars of the cross that marks the seal's place on it.
    QFrame *sheet = nullptr;
    QFrame *markerVertical = nullptr;
    QFrame *markerHorizontal = nullptr;
};

} // namespace tamblor
