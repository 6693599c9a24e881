#include "controls/buttonlayout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QRect>

#include <algorithm>

namespace plendra {

int captionTextFlags()
{
    return Qt::TextWordWrap | Qt::TextShowMnemonic;
}

QPaintDevice *captionMeasureDevice()
{
    static QImage probe(1, 1, QImage::Format_RGB32);
    return &probe;
}

QSize measureCaption(const QString &caption, const QFont &font, int width)
{
    if (caption.isEmpty())
        return {0, 0};
    const QFontMetrics metrics(font, captionMeasureDevice());
    // A word wider than the room still measures at its own width, as the platform's measure does.
    const QRect r = metrics.boundingRect(QRect(0, 0, qMax(width, 1), 1 << 20), captionTextFlags(), caption);
    return r.size();
}

qsizetype shownCaptionLength(qsizetype length, const QFont &font, int w, int h)
{
    const QFontMetrics metrics(font, captionMeasureDevice());
    // One more line than fits, and a part line above and below.
    const qint64 lines = qint64(qMax(h, 0)) / qMax(metrics.lineSpacing(), 1) + 3;
    return qsizetype(qMin<qint64>(length, (qint64(qMax(w, 0)) + 1) * lines));
}

void LayoutCaptionAndPicture(ButtonLayout &layout, int w, int h, const QString &caption, const QFont &font,
                             int picturePosition, bool hasPicture)
{
    const int pw = layout.PictureWidth;
    const int ph = layout.PictureHeight;
    EdgeRect work = layout.PressedCaptionRect;
    switch (picturePosition) {
    case 0:
        work = {pw + 1, 1, w - 2, h - 2};
        break;
    case 1:
        work = {1, 1, w - 2 - pw, h - 2};
        break;
    case 2:
        work = {1, ph + 1, w - 2, h - 2};
        break;
    case 3:
        work = {1, 1, w - 2, h - 2 - ph};
        break;
    case 4:
        work = {1, 1, w - 2, h - 2};
        break;
    default:
        break;
    }
    // The face is measured for what it can show only: a caption of megabytes would otherwise be laid
    // out whole at every measure and paint.
    layout.shownLength = shownCaptionLength(caption.size(), font, w, h);
    const bool cut = layout.shownLength < caption.size();
    const QString shown = cut ? caption.left(layout.shownLength) : caption;
    const QSize size = measureCaption(shown, font, work.width());
    work.right = work.left + size.width();
    work.bottom = work.top + size.height();

    layout.CaptionRect = work;
    layout.captionWidth = work.width();
    layout.captionHeight = work.height();

    // Integer division truncating toward zero, as the caption is centred in whole pixels.
    int dx = 0;
    int dy = 0;
    switch (picturePosition) {
    case 1:
        dx = (w - work.right - pw - 4) / 2;
        dy = (h - work.bottom) / 2;
        break;
    case 3:
        dx = (w - work.right) / 2;
        dy = (h - work.bottom - ph - 4) / 2;
        break;
    case 0:
    case 2:
    case 4:
        dx = (w - work.right) / 2;
        dy = (h - work.bottom) / 2;
        break;
    default:
        break;
    }
    if (cut) {
        // What overfills the face shows from its beginning rather than from its middle.
        dx = qMax(dx, 0);
        dy = qMax(dy, 0);
    }
    layout.CaptionRect = work.moved(dx, dy);
    layout.PressedCaptionRect = layout.CaptionRect.moved(1, 1);
    PlacePicture(layout, w, h, shown, picturePosition, hasPicture);
}

void PlacePicture(ButtonLayout &layout, int w, int h, QStringView caption, int picturePosition,
                  bool hasPicture)
{
    if (!hasPicture)
        return;
    const int pw = layout.PictureWidth;
    const int ph = layout.PictureHeight;
    const EdgeRect &c = layout.CaptionRect;
    // Only blanks count as empty: a caption of tabs still pushes the picture aside.
    const bool blank = std::all_of(caption.begin(), caption.end(), [](QChar ch) { return ch == u' '; });
    if (!blank && picturePosition != 4) {
        switch (picturePosition) {
        case 0:
            layout.PictureLeft = c.left - pw - 4;
            layout.PictureTop = (h - ph) / 2;
            break;
        case 1:
            layout.PictureLeft = c.right + 4;
            layout.PictureTop = (h - ph) / 2;
            break;
        case 2:
            layout.PictureLeft = (w - pw) / 2;
            layout.PictureTop = c.top - ph - 2;
            break;
        case 3:
            layout.PictureLeft = (w - pw) / 2;
            layout.PictureTop = c.bottom + 2;
            break;
        default:
            break;
        }
        return;
    }
    layout.PictureLeft = (w - pw) / 2;
    layout.PictureTop = (h - ph) / 2;
}

} // namespace plendra
