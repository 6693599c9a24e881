// The publish dialog's own pictures, drawn here: the banner and the two choice pictures.
#pragma once

#include "system/picture.h"

#include <QSize>

namespace plendra {

// A band of blue fading to white, with a disc and a parcel at its left end.
Picture publishBanner(QSize size);
// The folder picture of the choice page, or the parcel of the packing way.
Picture publishChoicePicture(bool parcel);

} // namespace plendra
