// Steps the style dialogs share: the selected object of a kind, their colour and picture choices, and
// their number boxes.
#pragma once

#include "system/commondialogs.h"
#include "system/numbers.h"
#include "system/picture.h"
#include "system/result.h"
#include "toolkit/colors.h"
#include "toolkit/commondialog.h"
#include "toolkit/controlarray.h"
#include "toolkit/hiddenbox.h"

#include <QString>
#include <optional>

namespace plendra {

class App;

namespace dialogs {

// The element named by a kind's index box; null when the box names no loaded element (the object may
// have been deleted while a modeless dialog stayed open).
template <typename T> T *selectedElement(const ControlArray<T> &array, const HiddenBox &indexBox)
{
    const Result<qint16> index = parseInteger16(indexBox.text());
    return index ? array.find(index.value()) : nullptr;
}

// A dialog's colour dialog: it opens on the colour last confirmed in it since the dialog was loaded, and
// remembers a confirmed one. Cancel gives nothing, so nothing changes.
std::optional<OleColor> chooseColor(CommonDialog &dialog);

// A dialog loaded afresh: no file name, filter or start folder, the colour back on black.
void forgetChoices(CommonDialog &dialog);

inline const QString kPictureFilter =
    QStringLiteral("All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");

// A picture file chosen in the dialog's file dialog; nothing on Cancel.
std::optional<QString> choosePictureFile(CommonDialog &dialog);

// Stores a chosen picture under an object's file name in the open project (as stored; nothing when it
// cannot be named): the file is read as a picture first, so a file
// that is none never replaces a stored picture; then its bytes are copied unchanged. On a failure
// (481 "Invalid picture", a refused copy, no project folder) nothing is copied and the error's
// description is shown. Gives the picture read.
std::optional<Picture> storePicture(App &app, const QString &chosen, const std::optional<QString> &target);

// The key filter of the dialogs' number boxes: Backspace and the digits pass, every other key is dropped.
void digitsOnly(int &keyAscii);

// The box's text as a whole number, or nothing when it is empty or holds anything but digits (a paste
// can bring anything).
std::optional<int> wholeNumber(const QString &text);

} // namespace dialogs
} // namespace plendra
