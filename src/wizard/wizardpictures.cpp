/*
 * Loads the wizard's built-in PNG pictures by name from the Qt resources; an unknown name or
 * unreadable data gives the empty picture.
 */
#include "wizard/wizardpictures.h"

#include <QFile>

namespace plendra {

Picture wizardPicture(const QString &name)
{
    QFile file(QStringLiteral(":/wizard/%1.png").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Picture::fromData(file.readAll()).valueOr(Picture());
}

} // namespace plendra
