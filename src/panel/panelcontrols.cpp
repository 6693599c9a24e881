/*
 * Builds the panel's labels, buttons and swatches and paints the small pictures for them. Controls
 * of the toolkit kinds go through make, which places them in twips, while plain push buttons are
 * placed in pixels through px. The pictures are drawn in code on a QImage and returned as a
 * Picture, so no image files are read. The caller passes the parent that each new control is
 * created on.
 */
#include "panel/panelcontrols.h"

#include "controls/stylebutton.h"
#include "panel/swatch.h"

#include "toolkit/colors.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

namespace plendra::panel {

namespace {
// Truncates toward zero at 15 twips to a pixel: 255 gives 17 and 100 gives 6.
int px(float twips)
{
    return int(twips / 15.0f);
}
} // namespace

QPushButton *makePushButton(QWidget *parent, const char *name, const QString &caption, float left, float top,
                            float width, float height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Each value is truncated on its own, so positions that are not multiples of 15 can leave a
    // neighbour one pixel off.
    b->setGeometry(px(left), px(top), px(width), px(height));
    return b;
}

Label *makeLabel(QWidget *parent, const char *name, const QString &caption, float left, float top,
                 float width, float height)
{
    auto *l = make<Label>(parent, name, left, top, width, height);
    l->setBackStyle(0);
    l->setCaption(caption);
    return l;
}

// Creates a Swatch but returns it as its base Label, so callers need not know the Swatch type.
Label *makeSwatch(QWidget *parent, const char *name, float left, float top, float width, float height)
{
    auto *l = make<Swatch>(parent, name, left, top, width, height);
    l->setBorderStyle(1);
    return l;
}

// The button measures 255 twips, or 17 pixels, one more than the 16-pixel glyph it shows.
StyleButton *iconButton(QWidget *parent, const char *name, float left, float top, Glyph glyph,
                        const QString &tip)
{
    auto *b = make<StyleButton>(parent, name, left, top, 255, 255);
    b->setPictureNormal(glyphPicture(glyph));
    b->setButtonType(3);
    if (!tip.isEmpty())
        b->setToolTipText(tip);
    return b;
}

StyleButton *makeSwatchButton(QWidget *parent, const char *name, float left, float top, float width,
                              float height)
{
    auto *b = make<StyleButton>(parent, name, left, top, width, height);
    b->setCaption(QString());
    // Only the custom colour scheme paints the face in the button's own colours.
    b->setColorScheme(2);
    return b;
}

// Coordinates are pixels in a 16 by 16 image with an opaque grey ground, as the format has no
// alpha channel. The arrow glyphs are filled triangles without a pen; Choose and Clear are strokes
// and set their own.
Picture glyphPicture(Glyph glyph)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    // Keeps the edges hard, without blended pixels, at this small size.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x30, 0x80));
    const auto tri = [&](QPoint a, QPoint b, QPoint c) { p.drawPolygon(QPolygon({a, b, c})); };
    switch (glyph) {
    case Glyph::Up:
        tri({8, 3}, {2, 12}, {14, 12});
        break;
    case Glyph::Down:
        tri({8, 13}, {2, 4}, {14, 4});
        break;
    case Glyph::Left:
        tri({3, 8}, {12, 2}, {12, 14});
        break;
    case Glyph::Right:
        tri({13, 8}, {4, 2}, {4, 14});
        break;
    case Glyph::Wider:
        // Two triangles mirrored about x = 8 with their tips outward at 1 and 15; Narrower turns
        // the tips inward to 7 and 9.
        tri({1, 8}, {6, 4}, {6, 12});
        tri({15, 8}, {10, 4}, {10, 12});
        break;
    case Glyph::Narrower:
        tri({7, 8}, {2, 4}, {2, 12});
        tri({9, 8}, {14, 4}, {14, 12});
        break;
    case Glyph::Shorter:
        tri({8, 7}, {4, 2}, {12, 2});
        tri({8, 9}, {4, 14}, {12, 14});
        break;
    case Glyph::Taller:
        tri({8, 1}, {4, 6}, {12, 6});
        tri({8, 15}, {4, 10}, {12, 10});
        break;
    case Glyph::Choose:
        // The pen was switched off for the triangles, so without this the polyline would not show.
        p.setPen(QPen(QColor(0x10, 0x30, 0x80), 2));
        p.drawPolyline(QPolygon({QPoint(4, 6), QPoint(8, 11), QPoint(12, 6)}));
        break;
    case Glyph::Clear:
        p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 2));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    }
    return Picture::fromImage(image);
}

Picture rowCaptions(const QStringList &rows, float width, float height, float firstTop, float step)
{
    // A size under 15 twips truncates to 0 pixels, and a QImage of that size is null and cannot be
    // painted on; hence the minimum of 1.
    QImage image(qMax(1, px(width)), qMax(1, px(height)), QImage::Format_RGB32);
    image.fill(QColor(0xEC, 0xE9, 0xD8));
    QPainter p(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0x80));
    // The offset is summed in twips and converted once, so truncation does not build up. With
    // firstTop 0 and step 100, row 3 starts at pixel 20, where three truncated steps of 6 would
    // reach 18.
    for (int i = 0; i < rows.size(); ++i)
        p.drawText(QRect(4, px(firstTop + float(i) * step), image.width() - 4, px(255)),
                   Qt::AlignLeft | Qt::AlignVCenter, rows.at(i));
    return Picture::fromImage(image);
}

Picture previewPlaceholder()
{
    QImage image(49, 49, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel pen draws a rectangle one pixel larger than its stated size, so 48 puts the
    // frame on the outermost pixels of the 49-pixel image.
    p.drawRect(0, 0, 48, 48);
    p.drawLine(0, 0, 48, 48);
    p.drawLine(48, 0, 0, 48);
    return Picture::fromImage(image);
}

} // namespace plendra::panel
