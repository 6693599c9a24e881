// Where StyleButton's caption and picture go: the caption rectangles measured with word wrapping, and
// the picture placed beside, above, below or behind the caption.
#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace plendra {

// A rectangle by its four edges; right and bottom lie just outside it.
struct EdgeRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    EdgeRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const EdgeRect &) const = default;
};

struct ButtonLayout
{
    EdgeRect CaptionRect;
    // CaptionRect one pixel right and down; during a layout it is the working rectangle, which a picture
    // position outside 0 to 4 keeps from the layout before.
    EdgeRect PressedCaptionRect;
    int captionWidth = 0;
    int captionHeight = 0;
    int PictureLeft = 0;
    int PictureTop = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    // How much of the caption is laid out and drawn: all of it, or the beginning that overfills the
    // face when it is longer than the face can show.
    qsizetype shownLength = 0;
};

// Text flags of every caption measure and drawing: word wrapping and "&" prefix processing.
int captionTextFlags();

// The device captions are measured for: an image, so measures match the images captions are drawn on.
QPaintDevice *captionMeasureDevice();

// The size of the caption wrapped into `width` pixels. An empty caption measures 0 by 0.
QSize measureCaption(const QString &caption, const QFont &font, int width);

// How many characters of a caption `length` long a face of w x h pixels can show at most: a character
// takes at least a pixel across and a line its line spacing down, so a longer caption overfills the face
// and what lies past this many characters would be outside it.
qsizetype shownCaptionLength(qsizetype length, const QFont &font, int w, int h);

// Lays the caption out in a face of w x h pixels and places the picture (when `hasPicture`).
void LayoutCaptionAndPicture(ButtonLayout &layout, int w, int h, const QString &caption, const QFont &font,
                             int picturePosition, bool hasPicture);

void PlacePicture(ButtonLayout &layout, int w, int h, QStringView caption, int picturePosition,
                  bool hasPicture);

} // namespace plendra
