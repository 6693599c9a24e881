/*
 * Paints the button pictures in code, without image files. A table gives each set a face colour
 * and an outline, and draw derives the bands, gloss, frame and mark of a state from that one
 * colour. What ground returns links the drawing to its users: draw leaves that colour outside the
 * shape, and the gallery cuts it away.
 */
#include "gallery/buttonsetart.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace plendra::buttonsets {

namespace {

// Form28::kCells repeats these two as mask colours, 0xFCFEFC and 0xFC02FC, and its preview
// compares exactly, so a change here must be made there too.
constexpr QRgb kOffWhite = qRgb(252, 254, 252);
constexpr QRgb kMagenta = qRgb(252, 2, 252);

struct SetLook
{
    QRgb face;
    int shape; // 0 rectangle, 1 pill, 2 rounded tab, 3 bevel
};

// Set n is entry n - 1. Shapes 1 and 2 leave corners open, so a set given one of them also needs a
// colour in ground.
constexpr std::array<SetLook, kSets> kSetLooks = {{
    {qRgb(40, 96, 170), 0},   // 01
    {qRgb(60, 140, 70), 3},   // 02
    {qRgb(200, 90, 30), 1},   // 03
    {qRgb(110, 110, 120), 0}, // 04
    {qRgb(150, 40, 60), 3},   // 05
    {qRgb(30, 130, 140), 0},  // 06
    {qRgb(90, 60, 160), 1},   // 07
    {qRgb(20, 110, 200), 2},  // 08
    {qRgb(180, 150, 20), 1},  // 09
    {qRgb(70, 70, 70), 3},    // 10
    {qRgb(40, 150, 60), 2},   // 11
    {qRgb(190, 40, 40), 2},   // 12
    {qRgb(20, 60, 110), 0},   // 13
}};

// Percent is the brightness wanted and must be above 0. QColor::darker takes the inverse, so 80
// becomes darker(125), which divides the brightness by 1.25.
QColor shade(QRgb base, int percent)
{
    const QColor c(base);
    return percent >= 100 ? c.lighter(percent) : c.darker(10000 / percent);
}

// Horizontal bands of a few colours instead of a smooth gradient: the picture keeps a small palette.
void bands(QPainter &p, const QRect &area, QRgb base, int from, int to)
{
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        // Both edges use the same formula, so rounding leaves no gap: a height of 41 gives seven
        // bands of 5 and a last one of 6.
        const int top = area.top() + area.height() * i / kBands;
        const int bottom = area.top() + area.height() * (i + 1) / kBands;
        p.fillRect(QRect(area.left(), top, area.width(), bottom - top),
                   shade(base, from + (to - from) * i / (kBands - 1)));
    }
}

QPainterPath outline(int shape, const QRect &r)
{
    QPainterPath path;
    switch (shape) {
    case 1:
        path.addRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
        break;
    case 2:
        path.addRoundedRect(r, 10, 10);
        break;
    // A bevel has the plain rectangle's outline; draw sets it apart by its frame.
    default:
        path.addRect(r);
        break;
    }
    return path;
}

} // namespace

QRgb ground(int set)
{
    switch (set) {
    case 3:
    case 7:
    case 8:
    case 9:
    case 12:
        return kOffWhite;
    case 11:
        return kMagenta;
    default:
        // Cannot be mistaken for a colour, as qRgb sets full alpha.
        return 0;
    }
}

QImage draw(int set, int state)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    if (set < 1 || set > kSets)
        return image;
    const SetLook &look = kSetLooks[size_t(set - 1)];
    const QRgb key = ground(set);
    image.fill(key ? QColor(key) : shade(look.face, 60));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int lift = state == 2 ? 125 : state == 3 ? 80 : 100;
    const QRgb face = shade(look.face, lift).rgb();
    // A pressed shaped button shifts one pixel right and down within its margin; a set filling the
    // picture has no room to.
    const int sink = state == 3 ? 1 : 0;
    const QRect body = key ? QRect(2 + sink, 2 + sink, kWidth - 5, kHeight - 5) : image.rect();

    const QPainterPath shape = outline(look.shape, body);
    p.setClipPath(shape);
    // Pressed, the light comes from below: the bands run from dark to light instead.
    if (state == 3)
        bands(p, body, face, 85, 120);
    else
        bands(p, body, face, 145, 90);
    // A gloss over the upper half, and a frame.
    p.fillRect(QRect(body.left(), body.top(), body.width(), body.height() / 3),
               shade(face, state == 3 ? 105 : 160));
    // The frame's pen straddles the outline, and the clip would cut off its outer half.
    p.setClipping(false);
    p.setPen(QPen(shade(face, 55), look.shape == 3 ? 3 : 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    if (look.shape == 3) {
        p.setPen(shade(face, state == 3 ? 60 : 170));
        p.drawLine(body.left() + 3, body.top() + 3, body.right() - 3, body.top() + 3);
    }
    // A small mark at the left tells the sets apart at a glance, and turns white under the cursor.
    const QColor mark = state == 2 ? QColor(Qt::white) : shade(face, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    const int cy = body.center().y();
    const int cx = body.left() + 16;
    // Set 3 gets a disc, set 4 a triangle and set 8 a square.
    switch (set % 3) {
    case 0:
        p.drawEllipse(QPoint(cx, cy), 6, 6);
        break;
    case 1:
        p.drawPolygon(QPolygon({QPoint(cx - 5, cy - 7), QPoint(cx + 6, cy), QPoint(cx - 5, cy + 7)}));
        break;
    default:
        p.drawRect(cx - 5, cy - 5, 11, 11);
        break;
    }
    return image;
}

} // namespace plendra::buttonsets
