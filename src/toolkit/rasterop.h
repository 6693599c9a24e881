// Raster operations: how a drawn pixel combines with the pixel already there, bit by bit on red, green
// and blue (the result is always opaque).
#pragma once

#include <QRgb>
#include <QtGlobal>

namespace plendra {

// Block-transfer operations over pattern P (the current brush), source S and destination D. The value is
// the operation's truth table: bit (P << 2 | S << 1 | D) holds the result bit for that combination, so
// any of the 256 values is a valid operation; the named ones are those the program uses.
enum class Rop : quint8 {
    Blackness = 0x00,
    NotSrcErase = 0x11, // ~(S | D)
    NotSrcCopy = 0x33,  // ~S
    SrcErase = 0x44,    // S & ~D
    DstInvert = 0x55,   // ~D
    PatInvert = 0x5A,   // P ^ D
    SrcInvert = 0x66,   // S ^ D
    SrcAnd = 0x88,      // S & D
    MergePaint = 0xBB,  // ~S | D
    MergeCopy = 0xC0,   // P & S
    SrcCopy = 0xCC,     // S
    SrcPaint = 0xEE,    // S | D
    PatCopy = 0xF0,     // P
    PatPaint = 0xFB,    // P | ~S | D
    Whiteness = 0xFF,
};

// Line and fill mixes of the pen and brush P with the destination D (the classic numbering 1 to 16).
enum class Rop2 : int {
    Black = 1,        // 0
    NotMergePen = 2,  // ~(P | D)
    MaskNotPen = 3,   // ~P & D
    NotCopyPen = 4,   // ~P
    MaskPenNot = 5,   // P & ~D
    Not = 6,          // ~D
    XorPen = 7,       // P ^ D
    NotMaskPen = 8,   // ~(P & D)
    MaskPen = 9,      // P & D
    NotXorPen = 10,   // ~(P ^ D)
    Nop = 11,         // D
    MergeNotPen = 12, // ~P | D
    CopyPen = 13,     // P
    MergePenNot = 14, // P | ~D
    MergePen = 15,    // P | D
    White = 16,       // 1
};

bool ropUsesSource(Rop rop);
bool ropUsesPattern(Rop rop);

// The pixel that the operation writes (alpha 0xFF).
QRgb applyRop(Rop rop, QRgb pattern, QRgb source, QRgb dest);

// The pixel that the mix writes (alpha 0xFF).
inline QRgb applyRop2(Rop2 mix, QRgb pen, QRgb dest)
{
    quint32 r;
    switch (mix) {
    case Rop2::Black:
        r = 0;
        break;
    case Rop2::NotMergePen:
        r = ~(pen | dest);
        break;
    case Rop2::MaskNotPen:
        r = ~pen & dest;
        break;
    case Rop2::NotCopyPen:
        r = ~pen;
        break;
    case Rop2::MaskPenNot:
        r = pen & ~dest;
        break;
    case Rop2::Not:
        r = ~dest;
        break;
    case Rop2::XorPen:
        r = pen ^ dest;
        break;
    case Rop2::NotMaskPen:
        r = ~(pen & dest);
        break;
    case Rop2::MaskPen:
        r = pen & dest;
        break;
    case Rop2::NotXorPen:
        r = ~(pen ^ dest);
        break;
    case Rop2::Nop:
        r = dest;
        break;
    case Rop2::MergeNotPen:
        r = ~pen | dest;
        break;
    case Rop2::MergePenNot:
        r = pen | ~dest;
        break;
    case Rop2::MergePen:
        r = pen | dest;
        break;
    case Rop2::White:
        r = 0xFFFFFFu;
        break;
    case Rop2::CopyPen:
    default:
        r = pen;
        break;
    }
    return r | 0xFF000000u;
}

} // namespace plendra
