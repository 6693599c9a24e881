/*
 * Paints the template pictures, each on a fresh local image returned by value, with no changing
 * state kept between calls. Several drawings share two private helpers: mix() blends two colours
 * and bands() stacks flat strips of such blends. background() and landscape() start from
 * gradient() and paint over it, and movieFrame() cuts its view out of a landscape(). Later shapes
 * cover earlier ones, so the order of the drawing calls matters.
 */
#include "artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace templates {

namespace {

// Moves each channel the share t of the way from a to b, so 0 gives a and 1 gives b. The result is
// opaque, since alpha is not passed on.
QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QFont plainFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias); // few colours, long runs
    return f;
}

// count must be at least 2: the blend divides by count - 1 so that the last band gets exactly the
// bottom colour.
void bands(QPainter &p, QRect r, QColor top, QColor bottom, int count)
{
    for (int i = 0; i < count; ++i) {
        // Each band ends where the next begins, so rounding leaves no gap: 100 pixels in 24 bands
        // put band 4 at 16 to 20 and band 5 at 20 to 25.
        const int y0 = r.top() + r.height() * i / count;
        const int y1 = r.top() + r.height() * (i + 1) / count;
        p.fillRect(QRect(r.left(), y0, r.width(), y1 - y0), mix(top, bottom, double(i) / (count - 1)));
    }
}

} // namespace

// At 96 dpi a pixel is 15 twips, so 9000 by 6600 twips give 600 by 440 pixels. Remainders are cut
// off.
QSize pixels(int widthTwips, int heightTwips)
{
    return QSize(widthTwips / 15, heightTwips / 15);
}

QImage gradient(QSize size, QColor top, QColor bottom)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    bands(p, image.rect(), top, bottom, 24);
    return image;
}

QImage background(QSize size, QColor top, QColor bottom, const QString &title, QColor band, QColor text)
{
    QImage image = gradient(size, top, bottom);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(bottom, QColor(Qt::white), 0.18));
    p.drawEllipse(QPoint(size.width() - 40, size.height() - 30), 110, 110);
    p.setBrush(mix(bottom, QColor(Qt::white), 0.32));
    p.drawEllipse(QPoint(size.width() - 20, size.height() - 10), 60, 60);
    if (!title.isEmpty()) {
        // The band and the line under it take the top 43 pixels, or 645 twips, so objects on a
        // titled page belong below that.
        p.fillRect(QRect(0, 0, size.width(), 40), band);
        p.fillRect(QRect(0, 40, size.width(), 3), mix(band, QColor(Qt::white), 0.5));
        p.setPen(text);
        p.setFont(plainFont(20, true));
        p.drawText(QRect(14, 0, size.width() - 28, 40), Qt::AlignVCenter | Qt::AlignLeft, title);
    }
    return image;
}

QImage classicWindow(QSize size, QColor desktop, QColor captionFrom, QColor captionTo, const QString &title)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(desktop);
    QPainter p(&image);
    const QRect window(12, 12, size.width() - 24, size.height() - 24);
    p.fillRect(window, QColor(0xd4, 0xd0, 0xc8));
    p.setPen(Qt::white);
    p.drawLine(window.topLeft(), window.topRight());
    p.drawLine(window.topLeft(), window.bottomLeft());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(window.bottomLeft(), window.bottomRight());
    p.drawLine(window.topRight(), window.bottomRight());
    const QRect caption(window.left() + 3, window.top() + 3, window.width() - 6, 22);
    for (int x = 0; x < caption.width(); x += 8)
        p.fillRect(QRect(caption.left() + x, caption.top(), 8, caption.height()),
                   mix(captionFrom, captionTo, double(x) / caption.width()));
    p.setPen(Qt::white);
    p.setFont(plainFont(13, true));
    p.drawText(caption.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
    return image;
}

// seed must not be negative, as it indexes the palettes. The width must be at least 6 pixels, or
// the step between hill points is 0 and the loop never ends.
QImage landscape(QSize size, int seed)
{
    static const QColor skies[][2] = {{QColor(0x3a, 0x7b, 0xd5), QColor(0xbf, 0xe3, 0xff)},
                                      {QColor(0xe8, 0x6a, 0x33), QColor(0xff, 0xd8, 0x8a)},
                                      {QColor(0x1c, 0x2a, 0x5a), QColor(0x6b, 0x5b, 0x95)},
                                      {QColor(0x2f, 0x9e, 0xa8), QColor(0xd7, 0xf5, 0xef)}};
    static const QColor hills[] = {QColor(0x2e, 0x7d, 0x32), QColor(0x8d, 0x6e, 0x63),
                                   QColor(0x33, 0x41, 0x6b), QColor(0x55, 0x8b, 0x2f)};
    const int k = seed % 4;
    QImage image = gradient(size, skies[k][0], skies[k][1]);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(k == 2 ? QColor(0xf5, 0xf5, 0xdc) : QColor(0xff, 0xee, 0x58));
    p.drawEllipse(QPoint(size.width() * (2 + seed % 5) / 8, size.height() / 4), size.height() / 9,
                  size.height() / 9);
    // Seeding from the argument makes the hills repeatable, which movieFrame() needs because it
    // redraws the landscape for each frame.
    QRandomGenerator random(quint32(seed) * 7919u + 3u);
    // Layers go from back to front, with base lines at 55, 67 and 79 percent of the height and
    // more black in each nearer one.
    for (int layer = 0; layer < 3; ++layer) {
        QPolygon hill;
        hill << QPoint(0, size.height());
        const int base = size.height() * (55 + layer * 12) / 100;
        for (int x = 0; x <= size.width(); x += size.width() / 6)
            hill << QPoint(x, base - int(random.bounded(size.height() / 5)));
        hill << QPoint(size.width(), size.height());
        p.setBrush(mix(hills[k], QColor(Qt::black), layer * 0.22));
        p.drawPolygon(hill);
    }
    return image;
}

// Antialiasing stays off, so an edge pixel is either exactly the background colour or a face
// colour, with no blends that would fail to match the background.
QImage face(QSize size, QColor colour, const QString &caption, int state)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(kArtworkBackground));
    QPainter p(&image);
    const QColor fill = state == 1 ? colour.lighter(125) : state == 2 ? colour.darker(125) : colour;
    p.setPen(QPen(fill.darker(150), 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRect(QPoint(1, 1), size - QSize(3, 3)), 10, 10);
    p.fillRect(QRect(8, 4, size.width() - 16, size.height() / 3), fill.lighter(115));
    p.setPen(Qt::white);
    p.setFont(plainFont(std::max(10, size.height() / 3), true));
    p.drawText(image.rect().translated(state == 2 ? 1 : 0, state == 2 ? 1 : 0), Qt::AlignCenter, caption);
    return image;
}

QImage ball(int size, QColor colour, const QString &symbol, int state)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(kArtworkBackground));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    const QColor base = state == 1 ? colour.lighter(130) : state == 2 ? colour.darker(130) : colour;
    // Rings from dark rim to a light spot up left: a 3D ball in a few flat colours.
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0;
        p.setBrush(mix(base.darker(160), base.lighter(150), t));
        // For size 40 the first ring has radius 19 around the centre, and the last has radius 4,
        // moved 6 pixels up and left.
        const int r = int((size / 2 - 1) * (1.0 - t * 0.75));
        const int shift = int(t * size / 6);
        p.drawEllipse(QPoint(size / 2 - shift, size / 2 - shift), r, r);
    }
    p.setBrush(Qt::white);
    const int c = size / 2, s = size / 5;
    // The final branch draws "open", and any other symbol too, as a triangle pointing up.
    if (symbol == QLatin1String("play"))
        p.drawPolygon(QPolygon({QPoint(c - s / 2, c - s), QPoint(c - s / 2, c + s), QPoint(c + s, c)}));
    else if (symbol == QLatin1String("pause")) {
        p.drawRect(c - s, c - s, s * 2 / 3, s * 2);
        p.drawRect(c + s / 3, c - s, s * 2 / 3, s * 2);
    } else if (symbol == QLatin1String("stop"))
        p.drawRect(c - s, c - s, s * 2, s * 2);
    else
        p.drawPolygon(QPolygon({QPoint(c - s, c + s / 3), QPoint(c + s, c + s / 3), QPoint(c, c - s)}));
    return image;
}

QList<QImage> spinner(int size, QColor colour, int frames)
{
    QList<QImage> out;
    for (int f = 0; f < frames; ++f) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(QColor(0xd8, 0xd8, 0xe0));
        p.drawEllipse(image.rect().adjusted(2, 2, -3, -3));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // Angles are in sixteenths of a degree, and a negative start turns clockwise. With 6
        // frames the 60 degree wedge moves by its own width, and a seventh frame would equal the
        // first.
        p.drawPie(image.rect().adjusted(2, 2, -3, -3), -f * 360 * 16 / frames, 60 * 16);
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(size / 2, size / 2), size / 8, size / 8);
        out << image;
    }
    return out;
}

// This picture has an alpha channel, so its smoothed edges can fade into whatever lies behind it.
QImage discIcon(QColor colour)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(0xe0, 0xe4, 0xec));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPie(QRectF(3, 3, 26, 26), 30 * 16, 120 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(12, 12, 8, 8));
    return image;
}

// The offset grows by an eighth of the width per step and wraps before a full width, so the cut
// stays inside the doubled picture. At 80 pixels, step 3 starts at 30 and step 8 at 0.
QImage movieFrame(QSize size, int seed, int step)
{
    const QImage wide = landscape(QSize(size.width() * 2, size.height()), seed);
    return wide.copy(QRect(QPoint(step * size.width() / 8 % size.width(), 0), size));
}

} // namespace templates
