/*
 * Draws a button's caption and picture into its image, in face coordinates from which m_origin is
 * subtracted to reach image pixels. Rectangles, colours and options are read from the button at
 * the time of drawing, so its layout and colours have to be current by then. Captions end in
 * drawText and pictures in DrawButtonPicture, which copies pixel by pixel. DrawCaption records its
 * style in the button so that DrawStatePicture, which the painter calls afterwards, can repeat the
 * caption over a centred picture.
 */
#include "controls/buttoncontent.h"

#include "controls/stylebutton.h"
#include "toolkit/drawtypes.h"

#include <QPainter>

#include <cmath>

namespace plendra {

ButtonContent::ButtonContent(StyleButton &button, QImage &image, QPoint origin)
    : m_b(button), m_image(image), m_origin(origin), m_font(button.m_font->toQFont())
{
}

OleColor ButtonContent::shift(OleColor c, int delta) const
{
    return ShiftColour(c, delta, false, m_b.m_softBevel);
}

void ButtonContent::drawText(const EdgeRect &rect, OleColor colour)
{
    // Recorded before the early return, so even an empty caption changes the colour that a style
    // outside 0 to 7 falls back to.
    m_b.m_dcTextColour = colour;
    if (m_b.m_caption.isEmpty() || m_image.isNull())
        return;
    QPainter p(&m_image);
    p.translate(-m_origin);
    p.setFont(m_font);
    p.setPen(toQColor(colour));
    // The rectangle is the measured one, so the lines wrap where the measure wrapped them.
    p.drawText(QRect(rect.left, rect.top, qMax(rect.width(), 1), qMax(rect.height(), 1)),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip | captionTextFlags(),
               m_b.m_caption.left(m_b.m_layout.shownLength));
}

void ButtonContent::DrawCaption(int style)
{
    m_b.m_lastCaptionStyle = quint8(style);
    const SchemeColours &c = m_b.m_colours;
    const ButtonLayout &l = m_b.m_layout;
    switch (style) {
    case 0:
        DrawCaptionEffect(l.CaptionRect);
        drawText(l.CaptionRect, c.text);
        break;
    case 1:
        DrawCaptionEffect(l.CaptionRect);
        drawText(l.CaptionRect, c.hoverText);
        break;
    case 2:
        DrawCaptionEffect(l.PressedCaptionRect);
        drawText(l.PressedCaptionRect, m_b.m_buttonType == 4 ? c.light : c.hoverText);
        break;
    case 3:
        // The offset copy goes first and the caption over it; the other way round, the copy would
        // cover the glyphs it is to edge. Styles 6 and 7 keep the same order.
        drawText(l.PressedCaptionRect, c.highlight);
        drawText(l.CaptionRect, c.shadow);
        break;
    case 4:
        drawText(l.CaptionRect, c.shadow);
        break;
    case 5:
        // Blue moves by its own share: at blue 240 the step is 240 * -104 / 192 = -130, while red
        // and green move by -104.
        drawText(l.CaptionRect, ShiftColour(c.TintFace, -104, true, m_b.m_softBevel));
        break;
    case 6:
        drawText(l.PressedCaptionRect, c.highlight);
        drawText(l.CaptionRect, c.face);
        break;
    case 7:
        drawText(l.PressedCaptionRect, shift(c.shadow, -50));
        drawText(l.CaptionRect, c.highlight);
        break;
    default:
        drawText(l.CaptionRect, m_b.m_dcTextColour);
        break;
    }
}

void ButtonContent::DrawCaptionEffect(const EdgeRect &rect)
{
    const int fx = m_b.m_specialEffect;
    if (fx < 1)
        return;
    const SchemeColours &c = m_b.m_colours;
    const int type = m_b.m_buttonType;
    // The base follows the look: the tint for looks 3, 4 and 14, and for the hovered look 9 the
    // SelectionLight its face has been filled with.
    OleColor base = c.face;
    if (type == 3 || type == 4 || type == 14)
        base = c.TintFace;
    else if (m_b.m_lastState == 0 && m_b.m_mouseIsOver && m_b.m_colorScheme != 2 && type == 9)
        base = c.SelectionLight;
    // Effect 1 puts a darker copy below right and a lighter one above left, effect 2 swaps the
    // shades, and 3 or more leaves the darker copy alone, as a shadow. The caption itself is drawn
    // afterwards, over them.
    drawText(rect.moved(1, 1), shift(base, fx == 2 ? 40 : -40));
    if (fx < 3)
        drawText(rect.moved(-1, -1), shift(base, fx == 2 ? -40 : 40));
}

void ButtonContent::DrawPictureEffect(int offset, const Picture &picture)
{
    const int fx = m_b.m_specialEffect;
    if (fx < 1)
        return;
    const SchemeColours &c = m_b.m_colours;
    const ButtonLayout &l = m_b.m_layout;
    // An offset of -1 comes from the hovered look 9 alone, so here it also selects that look's
    // SelectionLight background.
    OleColor base = c.face;
    if (m_b.m_buttonType == 3)
        base = c.TintFace;
    else if (offset == -1 && m_b.m_colorScheme != 2)
        base = c.SelectionLight;
    pic(l.PictureLeft + offset + 1, l.PictureTop + offset + 1, picture, shift(base, fx == 2 ? 40 : -40));
    if (fx < 3)
        pic(l.PictureLeft + offset - 1, l.PictureTop + offset - 1, picture, shift(base, fx == 2 ? -40 : 40));
}

void ButtonContent::pic(int x, int y, const Picture &picture, qint64 solid, bool skipBright, bool grey,
                        bool blend)
{
    DrawButtonPicture(x, y, m_b.m_layout.PictureWidth, m_b.m_layout.PictureHeight, picture,
                      m_b.m_colours.MaskKey, solid, skipBright, grey, blend);
}

void ButtonContent::DrawStatePicture(int lookState)
{
    const Picture &normal = m_b.m_pictureNormal;
    if (normal.isNull())
        return;
    const Picture &over = m_b.m_pictureOver;
    const SchemeColours &c = m_b.m_colours;
    const int type = m_b.m_buttonType;
    const int L = m_b.m_layout.PictureLeft;
    const int T = m_b.m_layout.PictureTop;
    switch (lookState) {
    case 0:
        if (!m_b.m_mouseIsOver) {
            DrawPictureEffect(0, normal);
            // Greyscale is passed for the resting picture and not under the mouse, so the colours
            // return on hover. Look 9 asks for the wash as well, but greyscale wins, as
            // DrawButtonPicture tests it first.
            pic(L, T, normal, kNoSolid, false, m_b.m_useGreyscale, type == 9);
        } else if (type == 9) {
            // Lifted by a pixel over its own shadow.
            DrawPictureEffect(-1, normal);
            pic(L + 1, T + 1, normal, c.shadow);
            pic(L - 1, T - 1, normal);
        } else if (!over.isNull()) {
            DrawPictureEffect(0, over);
            pic(L, T, over);
        } else {
            DrawPictureEffect(0, normal);
            pic(L, T, normal);
        }
        break;
    case 1:
        if (!over.isNull() && type != 9) {
            const int k = type == 5 ? 0 : 1;
            pic(L + k, T + k, over);
        } else if (type != 5 && type != 9) {
            DrawPictureEffect(1, normal);
            pic(L + 1, T + 1, normal);
        } else {
            DrawPictureEffect(0, normal);
            pic(L, T, normal);
        }
        break;
    case 2:
        if (type == 3) {
            pic(L + 1, T + 1, normal, kNoSolid, false, true);
        } else if (type == 5 || type == 6 || type == 9) {
            pic(L, T, normal, type == 9 ? shift(c.shadow, 13) : c.shadow, true);
        } else {
            // The light silhouette goes first, one pixel off, and the dark one over it, which
            // leaves a light rim as if the picture were engraved.
            pic(L + 1, T + 1, normal, c.highlight, true);
            pic(L, T, normal, c.shadow, true);
        }
        break;
    default:
        return;
    }
    // Position 4 centres the picture on the face, where it can cover the caption, so the caption
    // is drawn again on top in the style recorded last.
    if (m_b.m_picturePosition == 4)
        DrawCaption(m_b.m_lastCaptionStyle);
}

void ButtonContent::DrawButtonPicture(int x, int y, int width, int height, const Picture &picture,
                                      OleColor maskKey, qint64 solid, bool skipBright, bool grey, bool blend)
{
    if (width <= 0 || height <= 0 || picture.isNull() || m_image.isNull())
        return;
    QImage own = picture.image();
    // A picture with transparency (an icon, a PNG or GIF with a transparent colour) is first laid over
    // the mask colour, so its clear parts take the transparent colour; an opaque one is read as it is.
    QImage source;
    if (own.hasAlphaChannel()) {
        source = QImage(width, height, QImage::Format_RGB32);
        // Clear pixels are skipped later only while UseMaskColor is on and the key equals this
        // fill. Half-clear pixels come out mixed with it and so are generally drawn.
        source.fill(toQColor(m_b.m_maskColor));
        QPainter p(&source);
        p.drawImage(0, 0, own);
    } else {
        source = own.convertToFormat(QImage::Format_RGB32);
    }
    const bool useMask = m_b.m_useMaskColor;
    // RGB32 pixels carry 0xFF in the top byte. It is masked off here and from each source pixel,
    // so that the comparison sees red, green and blue alone.
    const QRgb key = pixelFromColor(maskKey) & 0xFFFFFFu;
    const QRgb solidPixel = solid >= 0 ? pixelFromColor(OleColor(solid)) : 0;
    const int rows = qMin(height, source.height());
    const int cols = qMin(width, source.width());
    for (int row = 0; row < rows; ++row) {
        // The image may hold just a part of the face, so rows and columns outside it are skipped;
        // scanLine must not be given a row out of range.
        const int ty = y + row - m_origin.y();
        if (ty < 0 || ty >= m_image.height())
            continue;
        const QRgb *src = reinterpret_cast<const QRgb *>(source.constScanLine(row));
        QRgb *dst = reinterpret_cast<QRgb *>(m_image.scanLine(ty));
        for (int col = 0; col < cols; ++col) {
            const int tx = x + col - m_origin.x();
            if (tx < 0 || tx >= m_image.width())
                continue;
            const QRgb s = src[col] & 0xFFFFFFu;
            if (useMask && s == key)
                continue;
            const int r = qRed(s), g = qGreen(s), b = qBlue(s);
            if (solid >= 0) {
                // Grey 128, 128, 128 sums to 384 and is still drawn; one step brighter in one
                // component is left out.
                if (skipBright && r + g + b > 384)
                    continue;
                dst[tx] = solidPixel;
            } else if (grey) {
                // Halves go to the even neighbour, in both roundings.
                const int v = int(std::nearbyint(g * 0.59 + std::nearbyint(r * 0.3) + b * 0.11));
                // For pure red, 255 * 0.3 is 76.5, which rounds to 76, and so does the level.
                const int level = qBound(0, v, 255);
                dst[tx] = qRgb(level, level, level);
            } else if (blend) {
                const QRgb d = dst[tx];
                // Two parts picture to one part background: 90 over 240 gives (180 + 240) / 3 =
                // 140.
                dst[tx] = qRgb((2 * r + qRed(d)) / 3, (2 * g + qGreen(d)) / 3, (2 * b + qBlue(d)) / 3);
            } else {
                dst[tx] = 0xFF000000u | s;
            }
        }
    }
}

} // namespace plendra
