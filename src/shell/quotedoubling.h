// Typed texts that are stored in quoted fields (page files, the menu bar file, action lists) have no
// double quote: each becomes two apostrophes while the user types.
#pragma once

#include <QString>

namespace plendra {

class TextBox;

class QuoteDoubling
{
public:
    // The text with each double quote replaced by two apostrophes.
    static QString doubled(const QString &text);
    // Replaces the box's double quotes; with `caretToEnd` the caret then stands after the last
    // character, otherwise it stays where it was, moved past any apostrophe added before it.
    static void apply(TextBox &box, bool caretToEnd);
};

} // namespace plendra
