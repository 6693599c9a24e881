// Double quotes typed or pasted into a text box become two apostrophes: the page file and the action
// lists quote their text fields, so a double quote inside one would end the field early. The other
// separators of the field the box is written in are removed as they are typed.
#pragma once

#include "system/fieldseparators.h"

#include <QString>

namespace plendra {

class TextBox;

class QuoteDoubling
{
public:
    enum class Caret {
        AtEnd,     // after the last character
        WhereTyped // where it was, moved past the apostrophes added before it
    };

    // The text with every double quote replaced by two apostrophes.
    static QString applied(const QString &text);
    // For a box written in a text field read whole.
    // Rewrites the box when its text holds a double quote, and only then (a box without one is left
    // alone, caret and all). While the user types in the box the caret stays where it was typed, after
    // the apostrophes; after a write by code it goes to the end. Returns whether the box was rewritten.
    static bool apply(TextBox &box);
    // The same with the caret's place given; a box kept at the end has its caret put there at every call.
    static bool apply(TextBox &box, Caret caret);
    // The same for a box written in a field with separators of its own: each one the field's reader
    // would find is removed (the caret moved back by what went before it). A separator's beginning at
    // the end of the text stays for the keys that may follow: whoever stores the text takes it as
    // its field keeps it (FieldSeparators::kept), and so does the box once its typing ends
    // (TextBox::setStoredIn).
    static bool apply(TextBox &box, Caret caret, const FieldSeparators &field);
    static bool apply(TextBox &box, const FieldSeparators &field);
};

} // namespace plendra
