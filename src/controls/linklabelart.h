// The pictures the link label carries with it: its pointing-hand cursor and its built-in icon.
#pragma once

#include "system/picture.h"

#include <QCursor>
#include <QImage>

namespace plendra {

// A 32 x 32 two-colour pointing hand; the hot spot (12, 9) is the fingertip.
QImage linkHandImage();
QCursor linkHandCursor();

// A 32 x 32 icon in the 16 classic colours: a globe, what a link leads to.
plendra::Picture linkBuiltInIcon();

} // namespace plendra
