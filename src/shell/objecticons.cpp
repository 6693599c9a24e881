/*
 * Paints small pictures in code, loading no image files. Each starts as a canvas() square filled
 * with the mask colour, which marks the background because the format has no alpha. One table
 * drives both keys() and icon(), so a row adds a key and its look together.
 */
#include "shell/objecticons.h"

#include <QPainter>

namespace plendra {

namespace {

const QColor kMask(0xC0, 0xC0, 0xC0);

struct IconLook
{
    const char *key;
    QColor face;
    const char *sign;
};

// One colour and one or two letters per kind.
const IconLook kIconLooks[] = {
    {"FILE", QColor(120, 120, 120), "F"},  {"web", QColor(40, 110, 200), "W"},
    {"text", QColor(255, 255, 255), "ab"}, {"rtf", QColor(250, 240, 200), "R"},
    {"photo", QColor(80, 160, 80), "P"},   {"lnk", QColor(0, 0, 200), "a"},
    {"hot", QColor(230, 90, 40), "H"},     {"flash", QColor(200, 40, 40), "f"},
    {"file", QColor(230, 190, 80), "F"},   {"l", QColor(255, 255, 220), "A"},
    {"m", QColor(212, 208, 200), "B"},     {"gif", QColor(150, 80, 190), "G"},
    {"opt", QColor(255, 255, 255), "o"},   {"timer", QColor(255, 255, 255), "T"},
};

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kMask);
    return image;
}

} // namespace

QStringList ObjectIcons::keys()
{
    QStringList r;
    for (const IconLook &look : kIconLooks)
        r << QString::fromLatin1(look.key);
    return r;
}

// A key found in no row gives back the bare mask square. Matching is case-sensitive, which keeps
// "FILE" and "file" apart.
QImage ObjectIcons::icon(const QString &key)
{
    QImage image = canvas(16, 16);
    for (const IconLook &look : kIconLooks) {
        if (key != QLatin1String(look.key))
            continue;
        QPainter p(&image);
        p.setPen(QColor(40, 40, 40));
        p.setBrush(look.face);
        // The outline adds a pixel, so this covers pixels 1 to 14, the square the sign is centred
        // in.
        p.drawRect(1, 1, 13, 13);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        // "photo" has lightness (160 + 80) / 2 = 120 and gets a white sign; "gif", at (190 + 80) /
        // 2 = 135, a dark one.
        const bool dark = look.face.lightness() < 128;
        p.setPen(dark ? Qt::white : QColor(20, 20, 20));
        p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QString::fromLatin1(look.sign));
    }
    return image;
}

QImage ObjectIcons::duplicateFace()
{
    // Two sheets, one over the other.
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(3, 3, 10, 12);
    p.drawRect(7, 6, 10, 12);
    return image;
}

QImage ObjectIcons::deleteFace()
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 3));
    p.drawLine(5, 5, 15, 15);
    p.drawLine(15, 5, 5, 15);
    return image;
}

} // namespace plendra
