#include "toolkit/colors.h"

#include <array>

namespace plendra {

namespace {

// Classic desktop scheme, fixed so that tests and drawings do not depend on the user's theme.
constexpr std::array<OleColor, 25> kSystemTable = {
    rgb(0xC0, 0xC0, 0xC0), // scroll bar
    rgb(0x00, 0x80, 0x80), // desktop
    rgb(0x00, 0x00, 0x80), // active caption
    rgb(0x80, 0x80, 0x80), // inactive caption
    rgb(0xC0, 0xC0, 0xC0), // menu
    rgb(0xFF, 0xFF, 0xFF), // window
    rgb(0x00, 0x00, 0x00), // window frame
    rgb(0x00, 0x00, 0x00), // menu text
    rgb(0x00, 0x00, 0x00), // window text
    rgb(0xFF, 0xFF, 0xFF), // caption text
    rgb(0xC0, 0xC0, 0xC0), // active border
    rgb(0xC0, 0xC0, 0xC0), // inactive border
    rgb(0x80, 0x80, 0x80), // application workspace
    rgb(0x00, 0x00, 0x80), // highlight
    rgb(0xFF, 0xFF, 0xFF), // highlight text
    rgb(0xC0, 0xC0, 0xC0), // button face
    rgb(0x80, 0x80, 0x80), // button shadow
    rgb(0x80, 0x80, 0x80), // grey text
    rgb(0x00, 0x00, 0x00), // button text
    rgb(0xC0, 0xC0, 0xC0), // inactive caption text
    rgb(0xFF, 0xFF, 0xFF), // button highlight
    rgb(0x00, 0x00, 0x00), // 3D dark shadow
    rgb(0xDF, 0xDF, 0xDF), // 3D light
    rgb(0x00, 0x00, 0x00), // tool tip text
    rgb(0xFF, 0xFF, 0xE1), // tool tip background
};

} // namespace

OleColor translateColor(OleColor c)
{
    if (isSystemColor(c)) {
        const quint32 index = c & 0x00FFFFFFu;
        return index < kSystemTable.size() ? kSystemTable[index] : 0;
    }
    return c & 0x00FFFFFFu;
}

QColor toQColor(OleColor c)
{
    const OleColor t = translateColor(c);
    return QColor(redOf(t), greenOf(t), blueOf(t));
}

OleColor fromQColor(const QColor &c)
{
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace plendra
