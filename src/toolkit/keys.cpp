/*
 * Turns Qt's keys, modifiers and mouse buttons into the plain integers of keys.h, and key codes
 * back into Qt keys. Letters, digits and function keys are unbroken runs in both numberings, so
 * the offset within a run converts them; the remaining keys share one table that is searched in
 * either direction. A value with no counterpart comes out as 0.
 */
#include "toolkit/keys.h"

#include <array>
#include <utility>

namespace plendra {

namespace {

// Order matters where two Qt keys share a code: the search by code stops at the first match, so 9
// comes back as Key_Tab, not Key_Backtab, and 13 as Key_Return, not Key_Enter.
constexpr std::array<std::pair<int, int>, 23> kSpecial = {{
    {Qt::Key_Backspace, keys::Back},  {Qt::Key_Tab, keys::Tab},           {Qt::Key_Backtab, keys::Tab},
    {Qt::Key_Return, keys::Return},   {Qt::Key_Enter, keys::Return},      {Qt::Key_Shift, keys::Shift},
    {Qt::Key_Control, keys::Control}, {Qt::Key_Alt, keys::Menu},          {Qt::Key_Escape, keys::Escape},
    {Qt::Key_Space, keys::Space},     {Qt::Key_PageUp, keys::PageUp},     {Qt::Key_PageDown, keys::PageDown},
    {Qt::Key_End, keys::End},         {Qt::Key_Home, keys::Home},         {Qt::Key_Left, keys::Left},
    {Qt::Key_Up, keys::Up},           {Qt::Key_Right, keys::Right},       {Qt::Key_Down, keys::Down},
    {Qt::Key_Insert, keys::Insert},   {Qt::Key_Delete, keys::Delete},     {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},             {Qt::Key_Asterisk, 106},
}};

} // namespace

int keyCodeFromQt(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return keys::F1 + (qtKey - Qt::Key_F1);
    for (const auto &[qt, code] : kSpecial)
        if (qt == qtKey)
            return code;
    return 0;
}

int qtKeyFromKeyCode(int keyCode)
{
    if (keyCode >= 'A' && keyCode <= 'Z')
        return Qt::Key_A + (keyCode - 'A');
    if (keyCode >= '0' && keyCode <= '9')
        return Qt::Key_0 + (keyCode - '0');
    // F1 is 112, so 112 to 135 are function keys: 114 gives Key_F1 + 2, which is Key_F3.
    if (keyCode >= keys::F1 && keyCode < keys::F1 + 24)
        return Qt::Key_F1 + (keyCode - keys::F1);
    for (const auto &[qt, code] : kSpecial)
        if (code == keyCode)
            return qt;
    return 0;
}

// Each modifier sets its own bit, so Shift with Alt gives 1 | 4 = 5; other modifiers are left out.
int shiftFromModifiers(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= shiftmask::Shift;
    if (modifiers & Qt::ControlModifier)
        shift |= shiftmask::Ctrl;
    if (modifiers & Qt::AltModifier)
        shift |= shiftmask::Alt;
    return shift;
}

int buttonFromQt(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mouse::Left;
    case Qt::RightButton:
        return mouse::Right;
    case Qt::MiddleButton:
        return mouse::Middle;
    default:
        return 0;
    }
}

int buttonsFromQt(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= mouse::Left;
    if (buttons & Qt::RightButton)
        b |= mouse::Right;
    if (buttons & Qt::MiddleButton)
        b |= mouse::Middle;
    return b;
}

} // namespace plendra
