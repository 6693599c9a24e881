// A loaded picture: the image, the format it came in and, for icons and cursors, the file's own bytes.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSharedPointer>
#include <QString>

namespace plendra {

class FolderBoundary;

enum class PictureFormat { None, Bitmap, Gif, Jpeg, Png, Icon, Cursor };

// Copies share one picture object, as when two controls are given the same picture; a picture never
// changes after it is made, so sharing is safe.
class Picture
{
public:
    static constexpr int twipsPerPixel = 15;

    Picture() = default; // the empty picture

    // Reads a picture file whatever its extension: BMP, GIF (first frame), JPEG, PNG, ICO or CUR.
    // An empty path gives the empty picture. Errors: 53 "File not found", 75 for a folder, anything
    // else that is no regular file (a FIFO, a device) or an unreadable file, 481 "Invalid picture"
    // for anything that is not a picture of these formats.
    static Result<Picture> load(const QString &path);
    // The same for the file at `relative` inside `folder` (a project's picture), read through it.
    static Result<Picture> load(const FolderBoundary &folder, const QString &relative);
    // The same from bytes already in memory.
    static Result<Picture> fromData(const QByteArray &bytes);
    // A picture file as a window's icon: every image of an icon or cursor whose entry holds what it
    // claims, or the one image of another picture; the null icon for a file `load` would refuse.
    static QIcon windowIcon(const QString &path);
    // The same for the file at `relative` inside `folder` (the project's icon), read through it.
    static QIcon windowIcon(const FolderBoundary &folder, const QString &relative);
    // A picture made by the program (a placeholder, a drawing); it is stored as a bitmap.
    static Picture fromImage(const QImage &image);

    bool isNull() const { return !m_d || m_d->image.isNull(); }
    PictureFormat format() const { return m_d ? m_d->format : PictureFormat::None; }
    QImage image() const { return m_d ? m_d->image : QImage(); }
    int width() const { return m_d ? m_d->image.width() : 0; }
    int height() const { return m_d ? m_d->image.height() : 0; }
    int widthTwips() const { return width() * twipsPerPixel; }
    int heightTwips() const { return height() * twipsPerPixel; }
    // The hot spot of a cursor, in pixels; (0, 0) for other pictures.
    QPoint hotSpot() const { return m_d ? m_d->hotSpot : QPoint(); }

    // True when both are the same picture object (not merely equal images).
    bool isSameObject(const Picture &other) const { return m_d == other.m_d; }

    // Writes the picture in its stored form to `relative` inside `folder`, through it: icons and cursors
    // as the file they were read from, everything else as a bitmap. The old file is replaced only once
    // the new one is complete. The empty picture cannot be saved (380 "Invalid property value").
    Status save(const FolderBoundary &folder, const QString &relative) const;

private:
    struct Data
    {
        QImage image;
        PictureFormat format = PictureFormat::None;
        QByteArray original; // the icon or cursor file, written back by save()
        QPoint hotSpot;
    };
    explicit Picture(QSharedPointer<const Data> d) : m_d(std::move(d)) {}
    static Result<Picture> fromFile(const Result<QByteArray> &bytes);
    static QIcon iconFromFile(const Result<QByteArray> &bytes);
    // The bytes save() writes.
    Result<QByteArray> storedBytes() const;

    QSharedPointer<const Data> m_d;
};

// Which picture format the bytes hold, judged by their first bytes only; None when it is none we read.
PictureFormat sniffPictureFormat(const QByteArray &bytes);

} // namespace plendra
