#pragma once
// A seal drawn straight onto a working image for tests of the raster effects:
// a thick outer ring, a thin inner ring, letters along the ring, a filled star,
// a solid disc and a centre line of text, all in one ink colour without antialiasing.

#include "core/raster/Canvas.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QtMath>

namespace tamblor::testseal {

constexpr QRgb kWhiteRgb = 0xFFFFFFFFu;

// A blank working image (paper only) of size x size pixels.
inline QImage whiteImage(int size = 768)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline void drawTestSeal(QImage &image, WinColour ink)
{
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QColor inkColour(toQRgb(ink));
    const QPointF centre(384, 384);

    // Outer ring 14 px thick, inner ring 3 px thick.
    p.setPen(Qt::NoPen);
    p.setBrush(inkColour);
    p.drawEllipse(centre, 367, 367);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 353, 353);
    p.setBrush(inkColour);
    p.drawEllipse(centre, 262, 262);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 259, 259);

    // Letters along the ring, upright towards the centre.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(54);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(inkColour);
    const QString text = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ * ТАМБЛОР * ");
    const double step = 360.0 / text.size();
    for (int i = 0; i < text.size(); ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * step);
        p.drawText(QRectF(-30, -350, 60, 70), Qt::AlignHCenter | Qt::AlignTop, text.mid(i, 1));
        p.restore();
    }

    // A five-pointed star and a solid disc in the middle, a line of text below.
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 45 : 110;
        const double a = qDegreesToRadians(-90.0 + k * 36.0);
        star << QPointF(384 + r * std::cos(a), 300 + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(inkColour);
    p.drawPolygon(star);
    p.drawEllipse(QPointF(384, 450), 25, 25);
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(inkColour);
    p.drawText(QRectF(184, 490, 400, 60), Qt::AlignCenter, QStringLiteral("МОСКВА 2024"));
}

} // namespace tamblor::testseal
