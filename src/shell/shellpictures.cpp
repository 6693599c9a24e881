/*
 * Loads a picture from the Qt resources under :/shell/ and converts it to a format without
 * transparency.
 */
#include "shell/shellpictures.h"

#include <QImage>

namespace plendra {

Picture shellPicture(const char *name)
{
    const QImage image(QStringLiteral(":/shell/") + QString::fromLatin1(name));
    if (image.isNull())
        return {};
    return Picture::fromImage(image.convertToFormat(QImage::Format_RGB32));
}

} // namespace plendra
