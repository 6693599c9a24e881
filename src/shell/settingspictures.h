// The project settings window's button pictures, drawn by the program: an open folder before a window
// for the browse buttons, a red cross for the clear and reset buttons.
#pragma once

#include "system/picture.h"

namespace plendra::settingspictures {

Picture browse();
Picture cross();

} // namespace plendra::settingspictures
