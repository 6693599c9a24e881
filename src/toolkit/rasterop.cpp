/*
 * Combines pattern, source and destination pixels bit by bit, and tells whether an operation
 * depends on the source or the pattern at all. The low byte of a Rop is read as a truth table: its
 * bit number 4P + 2S + D holds the result for those three input bits.
 */
#include "toolkit/rasterop.h"

namespace plendra {

bool ropUsesSource(Rop rop)
{
    // For 0xCC the two sides compared are 0x33 and 0, so the source counts; for 0xAA both are
    // 0x22.
    const quint8 t = quint8(rop);
    // The result depends on S when the halves of the table selected by S differ.
    return ((t >> 2) & 0x33) != (t & 0x33);
}

bool ropUsesPattern(Rop rop)
{
    const quint8 t = quint8(rop);
    // P selects the high or the low four bits: 0x55 has 5 in both and ignores the pattern.
    return (t >> 4) != (t & 0x0F);
}

QRgb applyRop(Rop rop, QRgb pattern, QRgb source, QRgb dest)
{
    quint32 r;
    switch (rop) {
    case Rop::SrcCopy:
        r = source;
        break;
    case Rop::SrcAnd:
        r = source & dest;
        break;
    case Rop::SrcPaint:
        r = source | dest;
        break;
    case Rop::SrcInvert:
        r = source ^ dest;
        break;
    case Rop::SrcErase:
        r = source & ~dest;
        break;
    case Rop::NotSrcCopy:
        r = ~source;
        break;
    case Rop::NotSrcErase:
        r = ~(source | dest);
        break;
    case Rop::MergePaint:
        r = ~source | dest;
        break;
    case Rop::MergeCopy:
        r = pattern & source;
        break;
    case Rop::PatCopy:
        r = pattern;
        break;
    case Rop::PatInvert:
        r = pattern ^ dest;
        break;
    case Rop::DstInvert:
        r = ~dest;
        break;
    case Rop::Blackness:
        r = 0;
        break;
    case Rop::Whiteness:
        r = 0xFFFFFFu;
        break;
    default: {
        // Any other operation: OR together the minterms its truth table selects.
        const quint8 t = quint8(rop);
        r = 0;
        // A table of 0x88 has bits 3 and 7 set; their minterms differ only in the pattern, which
        // leaves source & dest.
        for (int i = 0; i < 8; ++i) {
            if (!(t & (1 << i)))
                continue;
            const quint32 p = (i & 4) ? pattern : ~pattern;
            const quint32 s = (i & 2) ? source : ~source;
            const quint32 d = (i & 1) ? dest : ~dest;
            r |= p & s & d;
        }
        break;
    }
    }
    // Inverting a pixel or XORing two opaque ones clears the alpha byte, so it is set to opaque
    // here.
    return r | 0xFF000000u;
}

} // namespace plendra
