// Colour values as the program stores them: 32-bit &H00BBGGRR, with &H80000000 and up naming system colours.
#pragma once

#include <QColor>
#include <QtGlobal>

namespace plendra {

using OleColor = quint32;

// System colour indexes (the low byte of a &H800000xx value).
enum SystemColorIndex : quint32 {
    SysScrollBar = 0x00,
    SysDesktop = 0x01,
    SysActiveCaption = 0x02,
    SysInactiveCaption = 0x03,
    SysMenu = 0x04,
    SysWindow = 0x05,
    SysWindowFrame = 0x06,
    SysMenuText = 0x07,
    SysWindowText = 0x08,
    SysCaptionText = 0x09,
    SysActiveBorder = 0x0A,
    SysInactiveBorder = 0x0B,
    SysAppWorkspace = 0x0C,
    SysHighlight = 0x0D,
    SysHighlightText = 0x0E,
    SysButtonFace = 0x0F,
    SysButtonShadow = 0x10,
    SysGrayText = 0x11,
    SysButtonText = 0x12,
    SysInactiveCaptionText = 0x13,
    SysButtonHighlight = 0x14,
    Sys3DDarkShadow = 0x15,
    Sys3DLight = 0x16,
    SysInfoText = 0x17,
    SysInfoBackground = 0x18,
};

constexpr OleColor kSystemColorFlag = 0x80000000u;
constexpr OleColor systemColor(SystemColorIndex index) { return kSystemColorFlag | index; }

constexpr bool isSystemColor(OleColor c) { return (c & 0xFF000000u) == kSystemColorFlag; }

// Resolves a system colour through one fixed table of classic values, so drawing is the same on every
// desktop; a plain colour passes through with its high byte cleared. An unknown system index gives black.
OleColor translateColor(OleColor c);

constexpr int redOf(OleColor c) { return int(c & 0xFF); }
constexpr int greenOf(OleColor c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(OleColor c) { return int((c >> 16) & 0xFF); }
constexpr OleColor rgb(int r, int g, int b)
{
    return OleColor(r & 0xFF) | (OleColor(g & 0xFF) << 8) | (OleColor(b & 0xFF) << 16);
}

// After translation.
QColor toQColor(OleColor c);
OleColor fromQColor(const QColor &c);

// The signed 32-bit form in which colours are written to files (&H8000000F is -2147483633).
constexpr qint32 colorToSigned(OleColor c) { return qint32(c); }
constexpr OleColor colorFromSigned(qint32 v) { return OleColor(v); }

} // namespace plendra
