#pragma once
// "Full scr": the working image in a borderless square window as high as the
// screen, at the screen's top-left corner. It shows the copy taken when it was
// opened; a click or Escape hides it.

#include <QImage>
#include <QWidget>

class QScreen;

namespace tamblor {

class FullScreenView : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenView(QWidget *parent = nullptr);

    // "Full scr": takes a copy of image, sizes the window to the height of
    // screen (the primary screen when null), shows it and brings it forward.
    void open(const QImage &image, QScreen *screen = nullptr);

    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage picture_;
};

} // namespace tamblor
