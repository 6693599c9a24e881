// Whether a picture file holds the bytes its own structure claims: the chunks of a PNG, the palette and
// uncompressed pixels of a BMP, the colour tables and data blocks of a GIF's first image, the segments of
// a JPEG before its image data, the image an icon or cursor entry points at. The image readers trust
// those lengths and make room for them first, so a file of a few bytes that claims a gigabyte would take
// a gigabyte and many seconds before they find it empty. The check reads only the lengths, never judges
// the image by its size in pixels (a compressed image rightly holds many times fewer bytes than it
// shows) and leaves the rest to the readers. A bitmap's palette is as long as its header says, or as
// room is left before its pixels where that is less.
#pragma once

#include "system/picture.h"

#include <QByteArray>
#include <QByteArrayView>

namespace plendra {

class PictureStructure
{
public:
    // For an icon or cursor, whether its directory fits; its entries are judged one by one.
    static bool fits(QByteArrayView file, PictureFormat format);
    // Whether an icon or cursor directory's entry `index` (which must lie in the file) points at an
    // image that fits in the file: an embedded PNG within the entry's bytes, or a bitmap with its
    // palette and both masks at the size the reader gives it.
    static bool iconEntryFits(QByteArrayView file, int index);
    // A bitmap that fits, as the image reader reads it right: where its palette is shorter than the
    // header alone says (the pixels start before the palette's end), the same picture under a header
    // that names the colours it holds. Any other file as it is.
    static QByteArray readableBitmap(const QByteArray &file);
};

} // namespace plendra
