#include "system/picture.h"

#include "system/fileops.h"
#include "system/filereplacement.h"
#include "system/folderboundary.h"
#include "system/picturestructure.h"
#include "system/userfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace plendra {

namespace {

quint16 le16(const QByteArray &b, qsizetype at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

struct IconEntry
{
    int index = -1;
    QPoint hotSpot;
};

// Picks the directory entry shown by default: 32 by 32 pixels when there is one (the usual icon size),
// otherwise the largest, among the entries whose image the file holds. The directory must fit in the
// data, or the file is no icon at all.
std::optional<IconEntry> chooseIconEntry(const QByteArray &bytes)
{
    constexpr qsizetype headerSize = 6, entrySize = 16;
    const int count = le16(bytes, 4);
    IconEntry best;
    int bestScore = -1;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = headerSize + i * entrySize;
        const int w = quint8(bytes[at]) == 0 ? 256 : quint8(bytes[at]);
        const int h = quint8(bytes[at + 1]) == 0 ? 256 : quint8(bytes[at + 1]);
        if (!PictureStructure::iconEntryFits(bytes, i))
            continue;
        const int score = (w == 32 && h == 32) ? 1 << 20 : w * h;
        if (score > bestScore) {
            bestScore = score;
            best.index = i;
            best.hotSpot = QPoint(le16(bytes, at + 4), le16(bytes, at + 6));
        }
    }
    if (best.index < 0)
        return std::nullopt;
    return best;
}

QByteArray readerFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bitmap:
        return "bmp";
    case PictureFormat::Gif:
        return "gif";
    case PictureFormat::Jpeg:
        return "jpeg";
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Icon:
    case PictureFormat::Cursor:
        return "ico";
    case PictureFormat::None:
        break;
    }
    return {};
}

// Far larger than any picture the image readers would decode; not worth reading into memory.
constexpr qint64 kLargestPictureFile = qint64(512) << 20;

Result<QByteArray> checkedPictureFile(const Result<QByteArray> &bytes)
{
    if (bytes && bytes.value().size() > kLargestPictureFile)
        return errors::invalidPicture();
    return bytes;
}

// Image `index` of bytes the structure checks passed (0 for a file of one image), as Qt's reader gives it.
QImage readImage(const QByteArray &bytes, PictureFormat format, int index)
{
    QBuffer buffer;
    buffer.setData(format == PictureFormat::Bitmap ? PictureStructure::readableBitmap(bytes) : bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, readerFormat(format));
    reader.setDecideFormatFromContent(false);
    if (index > 0 && !reader.jumpToImage(index))
        return {};
    return reader.read();
}

bool isIconFormat(PictureFormat format)
{
    return format == PictureFormat::Icon || format == PictureFormat::Cursor;
}

} // namespace

PictureFormat sniffPictureFormat(const QByteArray &b)
{
    if (b.size() >= 14 && b.startsWith("BM"))
        return PictureFormat::Bitmap;
    if (b.size() >= 13 && (b.startsWith("GIF87a") || b.startsWith("GIF89a")))
        return PictureFormat::Gif;
    // The decoder passes over stray bytes between the start marker and the first segment's marker, as
    // it does between segments; the structure check walks them the same way.
    if (b.size() >= 4 && quint8(b[0]) == 0xFF && quint8(b[1]) == 0xD8 && b.indexOf('\xFF', 2) >= 2)
        return PictureFormat::Jpeg;
    if (b.startsWith("\x89PNG\r\n\x1a\n"))
        return PictureFormat::Png;
    if (b.size() >= 6 && b[0] == 0 && b[1] == 0 && b[3] == 0 && (b[2] == 1 || b[2] == 2))
        return b[2] == 1 ? PictureFormat::Icon : PictureFormat::Cursor;
    return PictureFormat::None;
}

Result<Picture> Picture::load(const QString &path)
{
    if (path.isEmpty())
        return Picture();
    return fromFile(readUserFile(path, kLargestPictureFile));
}

Result<Picture> Picture::load(const FolderBoundary &folder, const QString &relative)
{
    return fromFile(folder.readFile(relative, kLargestPictureFile));
}

Result<Picture> Picture::fromFile(const Result<QByteArray> &bytes)
{
    const Result<QByteArray> checked = checkedPictureFile(bytes);
    if (!checked)
        return checked.error();
    return fromData(checked.value());
}

Result<Picture> Picture::fromData(const QByteArray &bytes)
{
    const PictureFormat format = sniffPictureFormat(bytes);
    // A file that claims more bytes than it holds is refused before the image reader makes room for
    // them. The reader's own limit on what it makes room for stays.
    if (format == PictureFormat::None || !PictureStructure::fits(bytes, format))
        return errors::invalidPicture();

    auto d = QSharedPointer<Data>::create();
    d->format = format;
    int index = 0;
    if (isIconFormat(format)) {
        const std::optional<IconEntry> entry = chooseIconEntry(bytes);
        if (!entry)
            return errors::invalidPicture();
        index = entry->index;
        if (format == PictureFormat::Cursor)
            d->hotSpot = entry->hotSpot;
        d->original = bytes;
    }
    d->image = readImage(bytes, format, index);
    if (d->image.isNull())
        return errors::invalidPicture();
    return Picture(d);
}

QIcon Picture::windowIcon(const QString &path)
{
    if (path.isEmpty())
        return {};
    return iconFromFile(readUserFile(path, kLargestPictureFile));
}

QIcon Picture::windowIcon(const FolderBoundary &folder, const QString &relative)
{
    return iconFromFile(folder.readFile(relative, kLargestPictureFile));
}

QIcon Picture::iconFromFile(const Result<QByteArray> &read)
{
    const Result<QByteArray> bytes = checkedPictureFile(read);
    if (!bytes)
        return {};
    const PictureFormat format = sniffPictureFormat(bytes.value());
    if (!isIconFormat(format)) {
        const Result<Picture> picture = fromData(bytes.value());
        return picture ? QIcon(QPixmap::fromImage(picture.value().image())) : QIcon();
    }
    if (!PictureStructure::fits(bytes.value(), format))
        return {};
    QIcon icon;
    for (int i = 0, count = le16(bytes.value(), 4); i < count; ++i) {
        if (!PictureStructure::iconEntryFits(bytes.value(), i))
            continue;
        if (const QImage image = readImage(bytes.value(), format, i); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

Picture Picture::fromImage(const QImage &image)
{
    if (image.isNull())
        return Picture();
    auto d = QSharedPointer<Data>::create();
    d->image = image;
    d->format = PictureFormat::Bitmap;
    return Picture(d);
}

Result<QByteArray> Picture::storedBytes() const
{
    if (isNull())
        return errors::invalidProperty();
    QByteArray bytes = m_d->original;
    if (bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !m_d->image.save(&buffer, "BMP"))
            return errors::pathFileAccess();
    }
    return bytes;
}

Status Picture::save(const FolderBoundary &folder, const QString &relative) const
{
    // The whole file is made first and written in one go: whatever its size, a full disk fails the
    // write or the commit with the same error and the system's reason.
    const Result<QByteArray> bytes = storedBytes();
    if (!bytes)
        return bytes.error();
    return folder.replaceFile(relative, bytes.value());
}

} // namespace plendra
