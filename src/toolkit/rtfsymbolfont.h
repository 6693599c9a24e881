// The symbol fonts whose characters a rich text file gives by the font's own byte values: in such a font
// "a" is drawn as alpha and 0xB7 as a bullet. Their characters are read as the Unicode characters the
// font draws, so the text shows as its maker saw it in any font.
#pragma once

#include <QStringView>

namespace plendra {

class RtfSymbolFont
{
public:
    enum Kind { None, Symbol, Wingdings };

    // The kind of a font of the symbol character set, by its name in the font table.
    static Kind ofName(QStringView name);
    // The character a byte, or its private-use form U+F020 to U+F0FF, stands for in the font; 0 where
    // the font's table gives none.
    static char16_t character(Kind font, char16_t c);
};

} // namespace plendra
