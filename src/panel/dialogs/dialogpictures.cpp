/*
 * Paints the dialogs' small images in code, so no image files are needed. The two row pictures
 * start from a shared grey canvas, and the cursor from a transparent pixmap.
 */
#include "panel/dialogs/dialogpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace plendra::dialogs {

namespace {

// A new QImage holds undefined pixels, so it is filled before use. Format_RGB32 has no
// transparency, so the grey shows as the background and smoothed edges blend into it.
QImage canvas(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    return image;
}

} // namespace

Picture folderPicture()
{
    QImage image = canvas(16);
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x60, 0x10));
    p.setBrush(QColor(0xF0, 0xD0, 0x60));
    p.drawPolygon(
        QPolygon({QPoint(1, 4), QPoint(6, 4), QPoint(7, 5), QPoint(14, 5), QPoint(14, 13), QPoint(1, 13)}));
    // The lighter front is painted second so that it covers the back.
    p.setBrush(QColor(0xFF, 0xE8, 0x90));
    p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(14, 13), QPoint(1, 13)}));
    return Picture::fromImage(image);
}

Picture crossPicture()
{
    QImage image = canvas(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD0, 0x10, 0x10), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, 4, 12, 12);
    p.drawLine(12, 4, 4, 12);
    return Picture::fromImage(image);
}

QCursor eyedropperCursor()
{
    QPixmap pixmap(32, 32);
    // Without this fill the pixels around the pipette would be undefined.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The pipette runs from its bulb at the upper right down to the tip at (9, 22).
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    QPainterPath body;
    body.moveTo(9.5, 22.5);
    body.lineTo(11, 17);
    body.lineTo(19, 9);
    body.lineTo(23, 13);
    body.lineTo(15, 21);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(19, 4, 9, 9));
    p.drawLine(QPointF(17.5, 8.5), QPointF(24.5, 15.5));
    // Painting ends before the pixmap is copied into the cursor.
    p.end();
    // The hot spot is pixel (9, 22), whose centre is the path's starting point, (9.5, 22.5).
    return QCursor(pixmap, 9, 22);
}

} // namespace plendra::dialogs
