#pragma once
// The about window: a borderless 200 x 100 picture, centred on the screen.
// A click on it, or closing it, hides it again.

#include <QImage>
#include <QWidget>

namespace tamblor {

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Shows the window centred on the screen, without waiting for it.
    void showCentred();
    const QImage &picture() const { return picture_; }

    // The picture: a small round seal with the program's name beside it.
    static QImage drawPicture();

signals:
    void hidden(); // the window was clicked or closed

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void dismiss();

    QImage picture_;
};

} // namespace tamblor
