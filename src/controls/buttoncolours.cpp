/*
 * Works out the colours a button is drawn with from a scheme number and a few input colours.
 * Colours are first resolved to plain RGB; edge shades then come from moving the channels up or
 * down, and pale selection colours from mixing with white. The functions keep no state between
 * calls.
 */
#include "controls/buttoncolours.h"

#include <algorithm>

namespace plendra {

OleColor TranslateOleColour(OleColor colour)
{
    return translateColor(colour);
}

// With a delta of 48, a blue of 64 becomes 112 in plain mode, but 64 + 64 * 48 / 192 = 80 in
// proportional mode; a blue of 0 then stays 0.
OleColor ShiftColour(OleColor colour, int delta, bool proportional, bool softBevel)
{
    // Halves the contrast: -64 becomes -32, and 31 becomes 15.
    if (softBevel)
        delta /= 2; // truncates toward zero
    const OleColor c = translateColor(colour);
    qint64 red = redOf(c);
    qint64 green = greenOf(c);
    qint64 blue = blueOf(c);
    // Only blue scales with its own value; red and green always move by the plain delta.
    blue = proportional ? blue + (blue * delta) / 192 : blue + delta;
    green += delta;
    red += delta;
    // Channels start within 0 to 255, so a positive delta can only overshoot the top and a
    // negative one the bottom.
    auto clamp = [delta](qint64 v) {
        if (delta > 0 && v > 255)
            return qint64(255);
        if (delta < 0 && v < 0)
            return qint64(0);
        return v;
    };
    red = clamp(red);
    green = clamp(green);
    blue = clamp(blue);
    return rgb(int(red), int(green), int(blue));
}

OleColor BlendToWhite(OleColor colour, int amount)
{
    amount = std::clamp(amount, 0, 255);
    const OleColor c = translateColor(colour);
    // An amount of 176 turns 0 into 176, 128 into 215 and leaves 255 as it is; an amount of 0
    // changes nothing.
    auto wash = [amount](int v) { return std::min(255, amount + ((255 - amount) * v) / 255); };
    return rgb(wash(redOf(c)), wash(greenOf(c)), wash(blueOf(c)));
}

SchemeColours ComputeSchemeColours(const SchemeInputs &in)
{
    SchemeColours s;
    auto shift = [&](OleColor c, int d) { return ShiftColour(c, d, false, in.SoftBevel); };
    // Reads the face colour, so a scheme must set that first. A face channel of 192 gives 128,
    // 223, 239 and 0 for these four without the soft bevel.
    auto fromFace = [&] {
        s.shadow = shift(s.face, -64);
        s.light = shift(s.face, 31);
        s.highlight = shift(s.face, 47);
        s.darkShadow = shift(s.face, -192);
    };
    switch (in.ColorScheme) {
    case 2:
        s.face = TranslateOleColour(in.BackColor);
        s.text = TranslateOleColour(in.ForeColor);
        s.hoverText = TranslateOleColour(in.ForeOver);
        fromFace();
        s.SelectionColour = shift(s.face, -128);
        s.SelectionLight = s.face;
        break;
    case 3:
        // Fixed colours that ignore the inputs and the system settings. Blue is the high byte, so
        // 0x800000 is a dark blue.
        s.face = 0xC0C0C0;
        s.shadow = 0x808080;
        s.light = 0xDFDFDF;
        s.darkShadow = 0x000000;
        s.highlight = 0xFFFFFF;
        s.text = s.hoverText = 0x000000;
        s.SelectionColour = 0x800000;
        s.SelectionLight = 0xD1ADAD;
        break;
    case 4:
        s.face = TranslateOleColour(in.parentBack);
        s.text = s.hoverText = TranslateOleColour(in.parentText);
        fromFace();
        s.SelectionColour = TranslateOleColour(systemColor(SysHighlight));
        s.SelectionLight = BlendToWhite(s.SelectionColour, 176);
        break;
    default:
        s.face = TranslateOleColour(systemColor(SysButtonFace));
        s.shadow = TranslateOleColour(systemColor(SysButtonShadow));
        s.light = TranslateOleColour(systemColor(Sys3DLight));
        s.darkShadow = TranslateOleColour(systemColor(Sys3DDarkShadow));
        s.highlight = TranslateOleColour(systemColor(SysButtonHighlight));
        s.text = s.hoverText = TranslateOleColour(systemColor(SysButtonText));
        s.SelectionColour = TranslateOleColour(systemColor(SysHighlight));
        s.SelectionLight = BlendToWhite(s.SelectionColour, 176);
        break;
    }
    s.MaskKey = TranslateOleColour(in.MaskColor);
    // Needs the face chosen above, so it stays after the switch; for button type 3 the blue
    // channel moves in proportion to its own value.
    s.TintFace = ShiftColour(s.face, 48, in.ButtonType == 3, in.SoftBevel);
    return s;
}

} // namespace plendra
