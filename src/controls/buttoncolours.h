// The colour machinery of StyleButton: the colours a look is drawn with, derived from one of four
// colour schemes, and the arithmetic that lightens, darkens and washes colours.
#pragma once

#include "toolkit/colors.h"

namespace plendra {

// Every colour a paint of StyleButton reads; plain &HBBGGRR values, never system colour references.
struct SchemeColours
{
    OleColor face = 0;
    OleColor light = 0;
    OleColor highlight = 0;
    OleColor shadow = 0;
    OleColor darkShadow = 0;
    OleColor text = 0;
    OleColor hoverText = 0;
    OleColor SelectionColour = 0;
    OleColor SelectionLight = 0;
    OleColor MaskKey = 0;
    OleColor TintFace = 0;

    bool operator==(const SchemeColours &) const = default;
};

// What the schemes are derived from.
struct SchemeInputs
{
    int ColorScheme = 1;
    int ButtonType = 2;
    bool SoftBevel = false;
    OleColor BackColor = 0;
    OleColor ForeColor = 0;
    OleColor ForeOver = 0;
    OleColor MaskColor = 0;
    // Scheme 4 takes the face and text colour from the parent window.
    OleColor parentBack = 0;
    OleColor parentText = 0;
};

// A colour value to a plain colour: system colour references resolve through the fixed system table.
OleColor TranslateOleColour(OleColor colour);

// Moves red, green and blue by delta (halved under SoftBevel); with `proportional` the blue component
// moves by blue * delta / 192 instead. Components are clamped in the direction of the move.
OleColor ShiftColour(OleColor colour, int delta, bool proportional, bool softBevel);

// Washes a colour towards white: 0 keeps it, 255 gives white.
OleColor BlendToWhite(OleColor colour, int amount);

SchemeColours ComputeSchemeColours(const SchemeInputs &in);

} // namespace plendra
