/*
 * Shows a copy of an image in a frameless top-level square window at a screen's top-left corner,
 * painted over white, until a mouse release or Escape hides it.
 */
#include "gui/output/FullScreenView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace tamblor {

FullScreenView::FullScreenView(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // paintEvent covers the whole widget with white first, so Qt need not clear the background
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keyboard focus, with activateWindow in open, lets Escape reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

void FullScreenView::open(const QImage &image, QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    picture_ = image.copy();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 768, 768);
    const int side = area.height();
    setGeometry(area.left(), area.top(), side, side);
    show();
    raise();
    activateWindow();
    update();
}

void FullScreenView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.isNull())
        painter.drawImage(rect(), picture_); // stretched to the square, shape and all
}

void FullScreenView::mouseReleaseEvent(QMouseEvent *)
{
    hide();
}

void FullScreenView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}

} // namespace tamblor
