#pragma once
// Shows an image of a fixed logical size, enlarged by a whole factor without
// smoothing, so that every pixel of the image stays a crisp square.

#include <QImage>
#include <QWidget>

namespace tamblor {

class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(const QString &name, QSize logicalSize, int zoom, QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return image_; }
    QSize logicalSize() const { return logicalSize_; }
    int zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize logicalSize_;
    int zoom_;
    QImage image_;
};

} // namespace tamblor
