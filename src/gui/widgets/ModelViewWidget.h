#pragma once
// The model view of the shape page: shows the document's 133 x 133
// model image enlarged and reports the mouse in model units 0..132.

#include <QImage>
#include <QWidget>

namespace tamblor {

class ModelViewWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kModelSize = 133;

    // image is the document's model view; it must outlive the widget.
    ModelViewWidget(const QImage *image, int zoom, QWidget *parent = nullptr);

    void setImage(const QImage *image);
    // Widget pixel to model unit, kept within 0..132.
    QPoint toModel(QPointF widgetPos) const;

signals:
    void modelMousePressed(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void modelMouseMoved(int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void modelMouseReleased(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage *image_;
    int zoom_;
};

} // namespace tamblor
