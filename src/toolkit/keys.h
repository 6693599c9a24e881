// Key codes and mouse button and shift masks in the numbering that event handlers compare against.
#pragma once

#include <Qt>

namespace plendra {

namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
              PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
              Insert = 45, Delete = 46, F1 = 112;
}

namespace mouse {
constexpr int Left = 1, Right = 2, Middle = 4;
}

namespace shiftmask {
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

// A Qt key to its key code (letters as upper-case ASCII, digits as ASCII); 0 when it has none.
int keyCodeFromQt(int qtKey);
// The Qt key for a key code (inverse of keyCodeFromQt).
int qtKeyFromKeyCode(int keyCode);
int shiftFromModifiers(Qt::KeyboardModifiers modifiers);
int buttonFromQt(Qt::MouseButton button);
int buttonsFromQt(Qt::MouseButtons buttons);

} // namespace plendra
