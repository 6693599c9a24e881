/*
 * Works out the install folder afresh on each call, caching nothing.
 */
#include "system/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace plendra {

QString defaultProgramFolder()
{
    // Empty counts as unset; a relative value resolves against the working directory.
    const QString fromEnv = qEnvironmentVariable("PLENDRA_PROGRAM_DIR");
    const QString folder = fromEnv.isEmpty() ? QCoreApplication::applicationDirPath() : fromEnv;
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace plendra
