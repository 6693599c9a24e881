// StyleButton's caption and picture drawing: the eight caption styles, the raised, sunken and shadow
// copies of SpecialEffect, and the pixel-by-pixel picture drawing with its transparent colour,
// greyscale, washed and silhouette modes.
#pragma once

#include "controls/buttonlayout.h"
#include "system/picture.h"
#include "toolkit/colors.h"

#include <QFont>
#include <QImage>

namespace plendra {

class StyleButton;

class ButtonContent
{
public:
    // Draws into `image`, the button's persistent image, with the button's layout and colours.
    // The image holds the face's pixels from origin on.
    ButtonContent(StyleButton &button, QImage &image, QPoint origin = QPoint());

    // The font captions are drawn in; the bold caption of look 14 swaps it for one paint.
    void setCaptionFont(const QFont &font) { m_font = font; }

    // Style 0 to 7 (see the looks); any other draws in the text colour last used.
    void DrawCaption(int style);
    void DrawCaptionEffect(const EdgeRect &rect);
    // 0 normal, 1 pressed, 2 disabled.
    void DrawStatePicture(int lookState);
    void DrawPictureEffect(int offset, const Picture &picture);

    // No solid colour: the picture itself (greyed or washed when asked). A solid colour (0 and up): a
    // silhouette of the picture in that colour, leaving out pixels brighter than R + G + B = 384 when
    // skipBright. Pixels of maskKey leave the background while UseMaskColor is on.
    static constexpr qint64 kNoSolid = -1;
    void DrawButtonPicture(int x, int y, int width, int height, const Picture &picture, OleColor maskKey,
                           qint64 solid, bool skipBright, bool grey, bool blend);

    // The caption text alone, in a colour, centred in the rectangle, without effects.
    void drawText(const EdgeRect &rect, OleColor colour);

private:
    void pic(int x, int y, const Picture &picture, qint64 solid = kNoSolid, bool skipBright = false,
             bool grey = false, bool blend = false);
    OleColor shift(OleColor c, int delta) const;

    StyleButton &m_b;
    QImage &m_image;
    QPoint m_origin;
    QFont m_font;
};

} // namespace plendra
