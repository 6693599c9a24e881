#include "controls/linklabelart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace plendra {

namespace {

QImage drawLinkHand()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainterPath hand;
    // Index finger up to the fingertip at (12, 9), then the palm with three folded fingers and the thumb.
    hand.addRoundedRect(QRectF(10, 9, 5, 12), 2.5, 2.5);
    hand.addRoundedRect(QRectF(14.5, 14, 4, 8), 2, 2);
    hand.addRoundedRect(QRectF(18, 15, 4, 8), 2, 2);
    hand.addRoundedRect(QRectF(21.5, 16, 4, 8), 2, 2);
    hand.addRoundedRect(QRectF(10, 19, 15.5, 9), 3, 3);
    hand.addRoundedRect(QRectF(5, 17, 6, 4), 2, 2);
    hand.setFillRule(Qt::WindingFill);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(hand.simplified(), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(hand.simplified());
    return img;
}

} // namespace

QImage linkHandImage()
{
    // Drawn once: every link label sets it as its pointer, and a page may hold thousands.
    static const QImage hand = drawLinkHand();
    return hand;
}

QCursor linkHandCursor()
{
    // Made once and shared by every link label; never deleted, as a pixmap must not outlive the
    // application object.
    static const QCursor *const hand = new QCursor(QPixmap::fromImage(linkHandImage()), 12, 9);
    return *hand;
}

plendra::Picture linkBuiltInIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 128, 128));
    p.drawEllipse(QRect(2, 2, 27, 27));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(9, 2, 13, 27));
    p.drawLine(15, 2, 15, 29);
    p.drawLine(2, 15, 29, 15);
    p.drawLine(5, 8, 26, 8);
    p.drawLine(5, 22, 26, 22);
    p.end();
    return plendra::Picture::fromImage(img);
}

} // namespace plendra
