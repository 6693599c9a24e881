// What the page and picture settings share: the project's files named as the program stores them, the
// picture filter of the panel's pickers and the message box of a failed step.
#pragma once

#include "system/result.h"

#include <QString>
#include <optional>

namespace plendra {

class App;
class CommonDialog;
class Picture;

namespace settings {

inline const QString kPictureFilter =
    QStringLiteral("All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");

// A file picker's use of the panel's common dialog: the name emptied first, the filter set, the open
// dialog shown where the last choice was. False when the name is empty afterwards (Cancel).
bool pickFile(CommonDialog &com, const QString &filter);

// The page window's icon (the project icon); the empty picture gives it the program's again.
void setPageIcon(App &app, const Picture &icon);

// Copies a chosen file byte for byte under its fixed name in the open project, named as stored
// ("data\bg2.bmp"). Without a project the path is missing (76).
Status copyIntoProject(App &app, const QString &source, const QString &stored);

// A failed step: the error's description, OK and the application's title.
void report(App &app, const Error &error);

// Deletes a file of the open project, named as stored; every failure (a missing file included) is
// ignored.
void removeQuietly(App &app, const QString &stored);

} // namespace settings
} // namespace plendra
