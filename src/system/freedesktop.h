// The freedesktop side of a file type: a shared-mime-info package and a desktop entry that starts the
// program in the opened file's folder, through its start script (the program takes no file argument; it
// looks at its working folder).
#pragma once

#include "system/classesregistry.h"

#include <QString>

namespace plendra {

// The Exec line: the start script and the file. Quoted only where the script's path needs it, since
// some launchers split the line at blanks and take no quotes.
QString desktopExecLine(const QString &opener);
// One argument quoted as desktop entries want it, before the string escaping of the whole value.
QString desktopExecArgument(const QString &argument);
// Escapes a value of a desktop entry ("\\", "\n", ...).
QString desktopStringValue(const QString &value);

// The opener as an entry names it: one word without a blank where it can be, since a launcher that
// takes no quotes runs Exec's first word. The bare name where the one found on PATH is this very opener
// (as the installed menu entry names it); else a link to it that this writes in the user's data folder
// (<dataHome>/<id>/<the opener's name>, made anew where it leads elsewhere); the opener's own path only
// where neither can be had.
QString desktopOpenerCommand(const DesktopFileType &type, const QString &dataHome);

QByteArray mimePackageXml(const DesktopFileType &type, const QString &iconName);
// The entry runs `command`, the opener as desktopOpenerCommand names it.
QByteArray desktopEntryText(const DesktopFileType &type, const QString &command, const QString &iconPath);

// An icon file as the desktop's 48 x 48 PNG icon (centred, aspect kept); empty when it cannot be read.
QByteArray desktopIconPng(const QString &iconFile);

// The icon name that shared-mime-info derives from a MIME type: "application/x-plendra" gives
// "application-x-plendra".
QString mimeIconName(const QString &mimeType);

// Writes the MIME package under <dataHome>/mime/packages/, the desktop entry under
// <dataHome>/applications/ and the icon as PNG under <dataHome>/icons/hicolor/48x48/, then refreshes the
// desktop's caches with update-mime-database and update-desktop-database when they are installed and
// something changed; it returns once they have run. False for an unusable description or a file that
// cannot be written.
bool writeFreedesktopFileType(const DesktopFileType &type, const QString &dataHome);

} // namespace plendra
