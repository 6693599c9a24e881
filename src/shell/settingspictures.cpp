/*
 * Paints small button pictures with QPainter on a shared 16 by 16 background and returns each as a
 * Picture.
 */
#include "shell/settingspictures.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace plendra::settingspictures {

namespace {
const QColor kFace(0xEC, 0xE9, 0xD8);

QImage canvas()
{
    // This format has no transparency, so the face colour has to fill the area around the drawing.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kFace);
    return image;
}
} // namespace

Picture browse()
{
    QImage image = canvas();
    QPainter p(&image);
    // The window behind: a frame with a blue title bar.
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::white);
    // The outline reaches one pixel past the given size: x runs from 5 to 15, the last column of
    // the canvas.
    p.drawRect(5, 1, 10, 9);
    p.fillRect(6, 2, 9, 2, QColor(0x1F, 0x4E, 0x9C));
    // The open folder in front.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x80, 0x60, 0x00));
    p.setBrush(QColor(0xE8, 0xC0, 0x40));
    // With antialiasing on, the half coordinates centre the thin outline on whole pixels and keep
    // it sharp.
    p.drawPolygon(QPolygonF() << QPointF(0.5, 6.5) << QPointF(4.5, 6.5) << QPointF(5.5, 7.5)
                              << QPointF(9.5, 7.5) << QPointF(9.5, 14.5) << QPointF(0.5, 14.5));
    p.setBrush(QColor(0xF8, 0xD8, 0x70));
    p.drawPolygon(QPolygonF() << QPointF(2.5, 9.5) << QPointF(12.5, 9.5) << QPointF(10.5, 14.5)
                              << QPointF(0.5, 14.5));
    // The painter must let go of the image before it is read.
    p.end();
    return Picture::fromImage(image);
}

Picture cross()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD0, 0x10, 0x10), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    p.end();
    return Picture::fromImage(image);
}

} // namespace plendra::settingspictures
