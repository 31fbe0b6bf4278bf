#pragma once
// Page "Параметры строк": ring parameters of the three rows shown, plus the
// settings that apply to all rows.

#include <QWidget>

namespace tamblor {

class ParamsPage : public QWidget {
    Q_OBJECT
public:
    explicit ParamsPage(QWidget *parent = nullptr);
};

} // namespace tamblor
