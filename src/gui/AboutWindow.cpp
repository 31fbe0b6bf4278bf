/*
 * Draws the about picture once into an image when the window is built, and afterwards only copies
 * that image to the screen. The picture is a round seal with curved text and a star, and the
 * program's name and version sit beside it. A click on the window hides it and emits hidden.
 * Closing the window emits hidden as well, so the owner hears of both ways out.
 */
#include "gui/AboutWindow.h"

#include "gui/ControlNames.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

namespace tamblor {

namespace {

constexpr QRgb kInk = qRgb(0x1f, 0x3c, 0x9c);

// Text laid along the upper arc of a circle round centre, one glyph at a time.
void drawArcText(QPainter &p, QPointF centre, double radius, const QString &text, double spanDegrees)
{
    // The glyphs spread evenly over the span, so 15 characters over 200 degrees are 200 / 14 ≈
    // 14.3 degrees apart; the max with 1 avoids dividing by zero or a negative count for one
    // character or none.
    const double step = spanDegrees / static_cast<double>(std::max<qsizetype>(1, text.size() - 1));
    // -90 degrees points straight up because y grows downward, so the arc is centred on the top:
    // with 200 degrees it runs from -190 to 10.
    double angle = -90.0 - spanDegrees / 2.0;
    const QFontMetricsF metrics(p.font());
    for (const QChar c : text) {
        const double radians = angle * M_PI / 180.0;
        p.save();
        p.translate(centre.x() + radius * std::cos(radians), centre.y() + radius * std::sin(radians));
        // Turning by angle + 90 keeps each glyph upright along the tangent: the glyph at the top
        // (-90) is not turned.
        p.rotate(angle + 90.0);
        // Centres the glyph on its point horizontally; the baseline lies on the circle, so the
        // letters stand outside the radius.
        p.drawText(QPointF(-metrics.horizontalAdvance(c) / 2.0, 0), QString(c));
        p.restore();
        angle += step;
    }
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), picture_(drawPicture())
{
    setObjectName(control::kAboutWindow);
    setWindowTitle(QStringLiteral("О программе"));
    // The window takes exactly the 200 x 100 size of the picture, so the image fills it without
    // scaling.
    setFixedSize(picture_.size());
    setCursor(Qt::PointingHandCursor);
}

QImage AboutWindow::drawPicture()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(qRgb(0xfb, 0xf8, 0xef));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QPointF centre(50, 50);
    p.setPen(QPen(QColor(kInk), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 45, 45);
    p.setPen(QPen(QColor(kInk), 1));
    p.drawEllipse(centre, 40, 40);
    p.drawEllipse(centre, 25, 25);

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(8);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(kInk));
    drawArcText(p, centre, 30, QStringLiteral("ПЕЧАТИ И ШТАМПЫ"), 200);

    // A five-pointed star in the middle.
    QPainterPath star;
    // The ten corners alternate between the outer radius 15 and the inner radius 6, 36 degrees
    // apart, and start at the top tip (-pi/2).
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 15.0 : 6.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(kInk));

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(18);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(94, 18, 104, 30), Qt::AlignCenter, QStringLiteral("Tamblor"));
    QFont version(QStringLiteral("DejaVu Sans"));
    version.setPixelSize(14);
    p.setFont(version);
    p.drawText(QRectF(100, 48, 98, 20), Qt::AlignCenter, QStringLiteral("версия " TAMBLOR_VERSION));
    small.setBold(false);
    small.setPixelSize(9);
    p.setFont(small);
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawText(QRectF(100, 72, 98, 20), Qt::AlignCenter, QStringLiteral("дизайнер печатей"));

    p.setPen(QPen(QColor(kInk), 1));
    // The 0.5 offsets put the 1-pixel frame on pixel centres, so it covers the outermost row and
    // column sharply.
    p.drawRect(QRectF(0.5, 0.5, 199, 99));
    return image;
}

void AboutWindow::showCentred()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the window on the whole geometry of the primary screen; without a screen the
        // window opens where the system puts it.
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
    show();
    raise();
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void AboutWindow::mousePressEvent(QMouseEvent *event)
{
    // Any button's press dismisses the window.
    event->accept();
    dismiss();
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The window closes normally, and the owner is told just as after a click.
    emit hidden();
}

void AboutWindow::dismiss()
{
    hide();
    emit hidden();
}

} // namespace tamblor
