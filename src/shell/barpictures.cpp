/*
 * Draws the bar buttons' pictures from a table instead of image files. forButton looks the control
 * name up, gets a glyph and a colour, and has draw paint that glyph on a transparent 20 x 20
 * image. The coordinates in draw are pixels of that square, so another image size would need a
 * scaled painter. Several buttons share a glyph and differ by colour alone.
 */
#include "shell/barpictures.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace plendra::barpictures {

namespace {

// The shapes draw knows. Its switch has no default, so a value added here without a case there
// leaves the picture empty.
enum class Glyph {
    Page,
    Folder,
    Disk,
    Copy,
    Cross,
    Left,
    Right,
    Window,
    Play,
    Gear,
    Cursor,
    Lock,
    Film,
    Note,
    Picture,
    Grid,
    Box,
    Drive,
    Door,
    Text,
    Pointer,
    Star,
    Link,
    Spot,
    Lines,
    Round,
    Clock,
    Globe,
    Menu,
    NewPage,
    Radio,
    Scroll
};

// One table entry: what to draw and the main colour, from which draw also derives the lighter
// fill.
struct BarLook
{
    Glyph glyph;
    // Written as 0xAARRGGBB; forButton drops the alpha part, so the glyph is drawn opaque.
    QRgb colour;
};

// Built on the first call and kept until the program ends, so each call returns the same hash.
// forButton relies on that when it compares an iterator from one call with the end from another.
const QHash<QString, BarLook> &looks()
{
    // The keys must match the control names exactly, case included. A button renamed without its
    // key here falls back to the plain tile; a name such as StyleButton3, which has no entry, gets
    // it too.
    static const QHash<QString, BarLook> table = {
        {QStringLiteral("ActiveButton20"), {Glyph::Page, 0xff2f6fb0}},
        {QStringLiteral("ActiveButton18"), {Glyph::Folder, 0xffd9a021}},
        {QStringLiteral("ActiveButton19"), {Glyph::Disk, 0xff2f6fb0}},
        {QStringLiteral("ActiveButton21"), {Glyph::Copy, 0xff3f8f4f}},
        {QStringLiteral("ActiveButton22"), {Glyph::Cross, 0xffc0392b}},
        {QStringLiteral("ActiveButton25"), {Glyph::Left, 0xff2f6fb0}},
        {QStringLiteral("ActiveButton24"), {Glyph::Right, 0xff2f6fb0}},
        {QStringLiteral("ActiveButton4"), {Glyph::Folder, 0xff8f6f21}},
        {QStringLiteral("ActiveButton5"), {Glyph::Window, 0xff2f6fb0}},
        {QStringLiteral("ActiveButton6"), {Glyph::Lines, 0xff5f5f9f}},
        {QStringLiteral("ActiveButton23"), {Glyph::Play, 0xff3f8f4f}},
        {QStringLiteral("ActiveButton27"), {Glyph::Gear, 0xff606060}},
        {QStringLiteral("ActiveButton7"), {Glyph::Cursor, 0xff303030}},
        {QStringLiteral("ActiveButton34"), {Glyph::Lock, 0xffb07f21}},
        {QStringLiteral("ActiveButton1"), {Glyph::Film, 0xff5f3f8f}},
        {QStringLiteral("ActiveButton2"), {Glyph::Note, 0xffd9b021}},
        {QStringLiteral("ActiveButton3"), {Glyph::Picture, 0xff2f8fb0}},
        {QStringLiteral("ActiveButton30"), {Glyph::Grid, 0xff606060}},
        {QStringLiteral("StyleButton19"), {Glyph::Box, 0xffb05f21}},
        {QStringLiteral("ActiveButton26"), {Glyph::Drive, 0xff5f5f9f}},
        {QStringLiteral("ActiveButton31"), {Glyph::Door, 0xffc0392b}},
        {QStringLiteral("ActiveButton8"), {Glyph::Round, 0xff2f6fb0}},
        {QStringLiteral("ActiveButton9"), {Glyph::Box, 0xff8f8f8f}},
        {QStringLiteral("ActiveButton11"), {Glyph::Text, 0xff303030}},
        {QStringLiteral("StyleButton21"), {Glyph::Radio, 0xff303030}},
        {QStringLiteral("ActiveButton15"), {Glyph::Link, 0xff2f4fd0}},
        {QStringLiteral("ActiveButton13"), {Glyph::Spot, 0xffd04f2f}},
        {QStringLiteral("ActiveButton12"), {Glyph::Lines, 0xff303030}},
        {QStringLiteral("StyleButton22"), {Glyph::Scroll, 0xff3f8f4f}},
        {QStringLiteral("ActiveButton28"), {Glyph::Note, 0xff5f3f8f}},
        {QStringLiteral("ActiveButton10"), {Glyph::Lines, 0xffd9a021}},
        {QStringLiteral("ActiveButton14"), {Glyph::Picture, 0xff3f8f4f}},
        {QStringLiteral("ActiveButton33"), {Glyph::Star, 0xffd04f2f}},
        {QStringLiteral("ActiveButton16"), {Glyph::Film, 0xffc0392b}},
        {QStringLiteral("ActiveButton29"), {Glyph::Globe, 0xff2f6fb0}},
        {QStringLiteral("ActiveButton32"), {Glyph::Clock, 0xff606060}},
        {QStringLiteral("ActiveButton17"), {Glyph::NewPage, 0xff3f8f4f}},
        {QStringLiteral("StyleButton18"), {Glyph::Pointer, 0xff303030}},
        {QStringLiteral("StyleButton2"), {Glyph::Round, 0xff2f6fb0}},
        {QStringLiteral("StyleButton23"), {Glyph::Star, 0xffb07f21}},
        {QStringLiteral("StyleButton17"), {Glyph::Radio, 0xff303030}},
        {QStringLiteral("StyleButton5"), {Glyph::Text, 0xff303030}},
        {QStringLiteral("StyleButton25"), {Glyph::Text, 0xffd04f2f}},
        {QStringLiteral("StyleButton6"), {Glyph::Link, 0xff2f4fd0}},
        {QStringLiteral("StyleButton7"), {Glyph::Spot, 0xffd04f2f}},
        {QStringLiteral("StyleButton8"), {Glyph::Lines, 0xff303030}},
        {QStringLiteral("StyleButton20"), {Glyph::Scroll, 0xff3f8f4f}},
        {QStringLiteral("StyleButton9"), {Glyph::Note, 0xff5f3f8f}},
        {QStringLiteral("StyleButton10"), {Glyph::Lines, 0xffd9a021}},
        {QStringLiteral("StyleButton4"), {Glyph::Round, 0xff5f3f8f}},
        {QStringLiteral("StyleButton11"), {Glyph::Picture, 0xff3f8f4f}},
        {QStringLiteral("StyleButton12"), {Glyph::Star, 0xffd04f2f}},
        {QStringLiteral("StyleButton13"), {Glyph::Film, 0xffc0392b}},
        {QStringLiteral("StyleButton14"), {Glyph::Globe, 0xff2f6fb0}},
        {QStringLiteral("StyleButton16"), {Glyph::Clock, 0xff606060}},
        {QStringLiteral("StyleButton24"), {Glyph::Menu, 0xff2f6fb0}},
        {QStringLiteral("StyleButton15"), {Glyph::NewPage, 0xff3f8f4f}},
    };
    return table;
}

// Starts each glyph with a round-ended pen 1.6 wide and no brush. Cases change them freely and do
// not put them back, so a second glyph on the same painter still starts clean through these first
// lines. The shapes are painted back to front: what comes later in a case covers what came before.
void draw(QPainter &p, Glyph glyph, const QColor &c)
{
    const QPen pen(c, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Multiplies the colour's brightness by 1.7: the grey 0x30 (48) becomes about 81. A colour too
    // bright for that loses saturation instead and turns paler.
    const QColor fill = c.lighter(170);
    switch (glyph) {
    case Glyph::Page:
    case Glyph::NewPage:
        p.setBrush(Qt::white);
        // The corner from (12, 2) to (16, 6) is cut off; the two lines below draw the fold inside
        // it.
        p.drawPolygon(QPolygonF({{4, 2}, {12, 2}, {16, 6}, {16, 18}, {4, 18}}));
        p.drawLine(QPointF(12, 2), QPointF(12, 6));
        p.drawLine(QPointF(12, 6), QPointF(16, 6));
        // The new page is the same sheet with a plus sign centred on (10, 12).
        if (glyph == Glyph::NewPage) {
            p.drawLine(QPointF(7, 12), QPointF(13, 12));
            p.drawLine(QPointF(10, 9), QPointF(10, 15));
        }
        break;
    case Glyph::Folder:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({{2, 5}, {8, 5}, {10, 7}, {18, 7}, {18, 16}, {2, 16}}));
        break;
    case Glyph::Disk:
        p.setBrush(fill);
        p.drawRect(QRectF(3, 3, 14, 14));
        // The body has to come first: the two white fields lie on it, one at its top edge and one
        // ending at its bottom edge, y = 17.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 8, 5));
        p.drawRect(QRectF(5, 11, 10, 6));
        break;
    case Glyph::Copy:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 3, 9, 11));
        p.setBrush(fill);
        // Drawn second, 5 to the right and 4 down, so it hides the lower right part of the first
        // sheet.
        p.drawRect(QRectF(8, 7, 9, 11));
        break;
    case Glyph::Cross:
        // The strokes are the whole glyph, so they get a pen about twice as thick as the usual
        // one.
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case Glyph::Left:
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{13, 4}, {5, 10}, {13, 16}}));
        break;
    case Glyph::Right:
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{7, 4}, {15, 10}, {7, 16}}));
        break;
    case Glyph::Window:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 14, 12));
        p.setBrush(c);
        // Same left, top and width as the window, 3 high and in the full colour, which makes it
        // the title bar.
        p.drawRect(QRectF(3, 4, 14, 3));
        break;
    case Glyph::Play:
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{6, 3}, {16, 10}, {6, 17}}));
        break;
    case Glyph::Gear:
        p.setBrush(fill);
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
        // Eight teeth, 45 degrees apart. Each is the same short line from 6, the wheel's rim, out
        // to 8.5, turned about the centre. Without save and restore the moves and turns would add
        // up from tooth to tooth.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(10, 10);
            p.rotate(45 * i);
            p.drawLine(QPointF(0, 6), QPointF(0, 8.5));
            p.restore();
        }
        break;
    case Glyph::Cursor:
    case Glyph::Pointer:
        // Both arrows share one outline; only the filling tells them apart.
        p.setBrush(glyph == Glyph::Pointer ? Qt::white : fill);
        p.drawPolygon(
            QPolygonF({{5, 2}, {5, 16}, {8.5, 12.5}, {11, 18}, {13, 17}, {10.5, 11.5}, {15, 11.5}}));
        break;
    case Glyph::Lock:
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 0 to 180 * 16 is the upper half. It ends at y = 7, the middle of its rectangle, and the
        // two lines carry the shackle down to the body at y = 9.
        p.drawArc(QRectF(6, 2, 8, 10), 0, 180 * 16);
        p.drawLine(QPointF(6, 7), QPointF(6, 9));
        p.drawLine(QPointF(14, 7), QPointF(14, 9));
        p.setBrush(fill);
        p.drawRect(QRectF(4, 9, 12, 8));
        break;
    case Glyph::Film:
        p.setBrush(fill);
        p.drawRect(QRectF(3, 4, 14, 12));
        // Gives y = 5, 8, 11 and 14: four holes down each side, inside the frame that ends at 16.
        for (int y = 5; y < 16; y += 3) {
            p.drawPoint(QPointF(5, y));
            p.drawPoint(QPointF(15, y));
        }
        break;
    case Glyph::Note:
        p.setBrush(fill);
        p.drawRect(QRectF(3, 3, 14, 14));
        p.drawLine(QPointF(6, 7), QPointF(14, 7));
        p.drawLine(QPointF(6, 10), QPointF(14, 10));
        // Stops short at 11, like the last line of a paragraph.
        p.drawLine(QPointF(6, 13), QPointF(11, 13));
        break;
    case Glyph::Picture:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 4, 16, 12));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{3, 15}, {8, 9}, {12, 13}, {14, 11}, {17, 15}}));
        break;
    case Glyph::Grid:
        // Sixteen dots, at 4, 8, 12 and 16 each way, which leaves the same margin of 4 on all
        // sides.
        for (int x = 4; x <= 16; x += 4)
            for (int y = 4; y <= 16; y += 4)
                p.drawPoint(QPointF(x, y));
        break;
    case Glyph::Box:
        p.setBrush(fill);
        p.drawRect(QRectF(3, 6, 14, 10));
        p.drawLine(QPointF(3, 6), QPointF(6, 3));
        p.drawLine(QPointF(17, 6), QPointF(14, 3));
        p.drawLine(QPointF(6, 3), QPointF(14, 3));
        break;
    case Glyph::Drive:
        p.setBrush(fill);
        p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 10), 2, 2);
        break;
    case Glyph::Door:
        p.setBrush(fill);
        p.drawRect(QRectF(4, 2, 9, 16));
        // The arrow starts on the door's right edge, 4 + 9 = 13, and points out of it.
        p.drawLine(QPointF(13, 10), QPointF(18, 10));
        p.drawLine(QPointF(16, 8), QPointF(18, 10));
        p.drawLine(QPointF(16, 12), QPointF(18, 10));
        break;
    case Glyph::Text: {
        QFont font(QStringLiteral("DejaVu Sans"));
        // A size in pixels, not points, keeps the letter fitting the 20-pixel square whatever the
        // screen's resolution. Qt picks another font if this one is not installed.
        font.setPixelSize(14);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case Glyph::Star: {
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between the radius 8 (even) and 3.2 (odd),
        // which gives five points. Taking off 90 degrees puts the first one straight up, as y
        // grows downwards: i = 0 lands on (10, 2.5).
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 3.2 : 8;
            const double a = (i * 36 - 90) * 3.14159265 / 180;
            star << QPointF(10 + r * std::cos(a), 10.5 + r * std::sin(a));
        }
        p.setBrush(fill);
        p.drawPolygon(star);
        break;
    }
    case Glyph::Link:
        p.drawLine(QPointF(3, 15), QPointF(17, 15));
        // The left half of one ring, from its top round to its bottom; the next arc is the right
        // half of the other. The line at y = 8 joins their centres, (7, 8) and (13, 8).
        p.drawArc(QRectF(3, 5, 8, 6), 90 * 16, 180 * 16);
        p.drawArc(QRectF(9, 5, 8, 6), -90 * 16, 180 * 16);
        p.drawLine(QPointF(7, 8), QPointF(13, 8));
        break;
    case Glyph::Spot:
        // Dashed for the frame; the same pen also outlines the small dot in the middle.
        p.setPen(QPen(c, 1.4, Qt::DashLine));
        p.drawRect(QRectF(3, 4, 14, 12));
        p.setBrush(c);
        p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
        break;
    case Glyph::Lines:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 4, 16, 12));
        p.drawLine(QPointF(5, 8), QPointF(15, 8));
        p.drawLine(QPointF(5, 12), QPointF(12, 12));
        break;
    case Glyph::Round:
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(2, 5, 16, 10), 4, 4);
        break;
    case Glyph::Radio:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        p.setBrush(c);
        p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
        break;
    case Glyph::Scroll:
        p.drawLine(QPointF(3, 10), QPointF(17, 10));
        // Two strokes from the left end of the middle line form an arrow head pointing left.
        p.drawLine(QPointF(3, 10), QPointF(6, 7));
        p.drawLine(QPointF(3, 10), QPointF(6, 13));
        p.drawLine(QPointF(5, 15), QPointF(15, 15));
        p.drawLine(QPointF(5, 5), QPointF(15, 5));
        break;
    case Glyph::Clock:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
        p.drawLine(QPointF(10, 10), QPointF(10, 5));
        p.drawLine(QPointF(10, 10), QPointF(13.5, 12));
        break;
    case Glyph::Globe:
        p.setBrush(fill);
        p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
        // Same height as the globe but narrower, so its outline reads as a meridian. Its filling
        // matches the one beneath and does not show.
        p.drawEllipse(QPointF(10, 10), 3.5, 7.5);
        p.drawLine(QPointF(2.5, 10), QPointF(17.5, 10));
        break;
    case Glyph::Menu:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 16, 14));
        p.setBrush(fill);
        // The lighter strip lies over the top 4 pixels of the white panel; the two lines below it
        // stand for entries.
        p.drawRect(QRectF(2, 3, 16, 4));
        p.drawLine(QPointF(5, 10), QPointF(11, 10));
        p.drawLine(QPointF(5, 13), QPointF(11, 13));
        break;
    }
}

} // namespace

Picture forButton(const QString &name)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, and the glyphs do not cover the whole square.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto it = looks().constFind(name);
    // A miss is no error: the button then gets a grey outlined square.
    if (it != looks().constEnd()) {
        draw(p, it->glyph, QColor::fromRgb(it->colour));
    } else {
        p.setPen(QPen(Qt::darkGray, 1.4));
        p.drawRect(QRectF(4, 4, 12, 12));
    }
    // Painting ends here, before the image is passed on, so no painter is still active on it.
    p.end();
    return Picture::fromImage(image);
}

} // namespace plendra::barpictures
