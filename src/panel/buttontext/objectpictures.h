// The pictures the panel keeps for an object beside the page file: the buttons' normal, mouse-over and
// graphic-comment pictures and the labels' graphic comment, chosen through the panel's common dialog.
#pragma once

#include <QString>
#include <optional>

namespace plendra {

class App;
class CommonDialog;
class HiddenBox;

// "Data\<page>P<index><suffix>.pic" of the current page as stored, with the index read from the kind's
// index box; nothing without a project folder or for a junk index.
std::optional<QString> objectPictureFile(App &app, const HiddenBox &indexBox, const QString &suffix);

// The open-file dialog on the picture filter, its file name emptied first; nothing on Cancel.
std::optional<QString> choosePanelPicture(CommonDialog &com);

// Deletes an object's picture file; a missing file is no error to the user. True when no such file is
// left, so a reload of the page will find none.
bool removeObjectPicture(App &app, const HiddenBox &indexBox, const QString &suffix);

} // namespace plendra
