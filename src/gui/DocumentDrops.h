#pragma once
// Files dropped on the window: a .t73, .json or .bmp file opens as the menu would
// open it, wherever on the window it is dropped. Text boxes take drops of their
// own (they would type the file's name), so every control that accepts drops is
// watched too. Other drops are left to the control under the pointer.

#include <QObject>
#include <functional>

class QDropEvent;
class QWidget;

namespace tamblor {

class DocumentDrops : public QObject {
    Q_OBJECT
public:
    // open receives the local path of a dropped document or seal.
    DocumentDrops(QWidget &window, std::function<void(const QString &)> open, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Accepts a drag, or opens a drop, that carries a document or seal; false
    // for anything else.
    bool take(QDropEvent *event);

    std::function<void(const QString &)> open_;
};

} // namespace tamblor
