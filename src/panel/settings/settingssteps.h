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

// The disk path of a file of the open project, named as stored ("data\bg2.bmp"); nothing without a
// project or for a name that would leave the project folder.
std::optional<QString> projectFile(App &app, const QString &stored);

// Copies a chosen file byte for byte under its fixed name in the project; a target that cannot be named
// is a missing path.
Status copyIntoProject(const QString &source, const std::optional<QString> &target);

// A failed step: the error's description, OK and the application's title.
void report(App &app, const Error &error);

// Deletes a file of the project; every failure (a missing file included) is ignored.
void removeQuietly(const std::optional<QString> &path);

} // namespace settings
} // namespace plendra
