/*
 * Keeps icons in the order they were added and finds them by a linear search for the key or by a
 * position counted from 1.
 */
#include "toolkit/imagelist.h"

#include <QBitmap>
#include <QPixmap>

namespace plendra {

ImageList::ImageList(QObject *parent) : QObject(parent) {}

Status ImageList::Add(const QString &key, const QImage &picture)
{
    // Pictures without a key skip this test, so there may be several.
    if (!key.isEmpty() && !icon(key).isNull())
        return Error{35602, QStringLiteral("Key is not unique in collection"), objectName()};
    QPixmap pixmap = QPixmap::fromImage(picture);
    // The mask is worked into the icon here; a later change of mask colour leaves icons already
    // added as they are.
    if (m_useMaskColor && !pixmap.isNull())
        pixmap.setMask(
            QBitmap::fromImage(picture.createMaskFromColor(toQColor(m_maskColor).rgb(), Qt::MaskInColor)));
    m_items.push_back({key, QIcon(pixmap)});
    return {};
}

void ImageList::Clear()
{
    m_items.clear();
}

QIcon ImageList::icon(const QString &key) const
{
    for (const Item &item : m_items)
        if (item.key == key)
            return item.icon;
    return {};
}

QIcon ImageList::icon(int position) const
{
    // Position 3 reads element 2; 0 gives a null icon.
    return position >= 1 && position <= Count() ? m_items[size_t(position - 1)].icon : QIcon();
}

QString ImageList::key(int position) const
{
    return position >= 1 && position <= Count() ? m_items[size_t(position - 1)].key : QString();
}

} // namespace plendra
