// The style dialogs' own small pictures: the folder and cross of the picture rows, and the eyedropper
// pointer of the picture-button preview.
#pragma once

#include "system/picture.h"

#include <QCursor>

namespace plendra::dialogs {

Picture folderPicture();
Picture crossPicture();
// 32 x 32 pixels, hot spot at the tip (9, 22).
QCursor eyedropperCursor();

} // namespace plendra::dialogs
