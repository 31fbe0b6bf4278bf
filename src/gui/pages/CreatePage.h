#pragma once
// Page "Создание и редактирование": "Создать", the preview with its zoom and
// scroll bars, ink colour, negative, rotation, ageing, undo and printing.

#include <QWidget>

namespace tamblor {

class CreatePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPreviewZoom = 2;
    explicit CreatePage(QWidget *parent = nullptr);
};

} // namespace tamblor
