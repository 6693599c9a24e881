// The pictures of the objects window: the kind icons of its list and its two buttons' faces.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace plendra {

class ObjectIcons
{
public:
    // The fourteen keys of the list's image list, in order.
    static QStringList keys();
    // A 16 x 16 icon on the mask colour &H00C0C0C0.
    static QImage icon(const QString &key);
    static QImage duplicateFace();
    static QImage deleteFace();
};

} // namespace plendra
