/*
 * Paints the publish dialog's pictures with QPainter instead of loading image files. Both public
 * functions make a QImage, let the three drawing helpers paint into rectangles on it, end the
 * painter and wrap the image as a Picture. Each helper sets the pens and brushes it uses and
 * leaves the last ones set, so helpers can follow one another in any order; the later one lies on
 * top.
 */
#include "publish/publishpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace plendra {

namespace {

// Expects a square: the shine's radius comes from the width alone. The hole's radius is a sixth of
// the width, so a disc 30 wide gets one of radius 5.
void drawDisc(QPainter &p, QRectF r)
{
    QRadialGradient shine(r.center(), r.width() / 2);
    shine.setColorAt(0, QColor(250, 250, 255));
    shine.setColorAt(0.6, QColor(190, 205, 230));
    shine.setColorAt(1, QColor(120, 140, 180));
    p.setPen(QPen(QColor(70, 80, 110), 1));
    p.setBrush(shine);
    p.drawEllipse(r);
    const qreal hole = r.width() / 6;
    p.setBrush(Qt::white);
    p.drawEllipse(r.center(), hole, hole);
}

void drawParcel(QPainter &p, QRectF r)
{
    p.setPen(QPen(QColor(110, 70, 20), 1));
    p.setBrush(QColor(214, 160, 80));
    p.drawRect(r);
    p.setBrush(QColor(170, 40, 30));
    p.setPen(Qt::NoPen);
    // Half the band's width is taken off the centre to centre it: for a parcel 28 wide, 28/12 to
    // the left, then 28/6 across.
    p.drawRect(QRectF(r.center().x() - r.width() / 12, r.top(), r.width() / 6, r.height()));
    p.drawRect(QRectF(r.left(), r.center().y() - r.height() / 12, r.width(), r.height() / 6));
}

void drawFolder(QPainter &p, QRectF r)
{
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.3);
    back.lineTo(r.right(), r.top() + r.height() * 0.3);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawPath(back);
    p.setBrush(QColor(252, 222, 120));
    // The front starts at 0.42 of the height, below the back's edge at 0.3, so a strip of the back
    // stays in sight; 0.42 + 0.58 ends it at the bottom.
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.42, r.width(), r.height() * 0.58));
}

} // namespace

Picture publishBanner(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(20, 60, 140));
    band.setColorAt(0.55, QColor(110, 160, 220));
    band.setColorAt(1, Qt::white);
    // A new QImage holds undefined pixels; this fill covers them all.
    p.fillRect(image.rect(), band);
    const qreal h = size.height();
    drawDisc(p, QRectF(h * 0.15, h * 0.1, h * 0.8, h * 0.8));
    // The parcel starts at 0.75 of the height, the disc ends at 0.95, so it overlaps the disc and
    // must be drawn after it.
    drawParcel(p, QRectF(h * 0.75, h * 0.35, h * 0.6, h * 0.55));
    p.end();
    return Picture::fromImage(image);
}

Picture publishChoicePicture(bool parcel)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    // Clears the undefined pixels of the new image, so what is not painted stays see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (parcel) {
        drawDisc(p, QRectF(2, 2, 30, 30));
        drawParcel(p, QRectF(18, 20, 28, 26));
    } else {
        drawFolder(p, QRectF(3, 6, 42, 36));
    }
    p.end();
    return Picture::fromImage(image);
}

} // namespace plendra
