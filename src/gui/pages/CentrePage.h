#pragma once
// Page "Центр печти": the three centre lines shown, the centre picture and the
// outline ring's thickness.

#include <QWidget>

namespace tamblor {

class CentrePage : public QWidget {
    Q_OBJECT
public:
    explicit CentrePage(QWidget *parent = nullptr);
};

} // namespace tamblor
