#pragma once
// Page "Строки": texts, fonts, sizes and styles of the upper and lower lines of
// the three ring rows shown.

#include <QWidget>

namespace tamblor {

class LinesPage : public QWidget {
    Q_OBJECT
public:
    explicit LinesPage(QWidget *parent = nullptr);
};

} // namespace tamblor
