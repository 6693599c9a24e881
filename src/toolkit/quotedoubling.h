// QuoteDoubling: a typed double quote would end a quoted field of the page file early, so the program's
// free-text boxes turn each one into two apostrophes as it is typed.
#pragma once

#include <QString>

namespace plendra {

class TextBox;

class QuoteDoubling
{
public:
    enum class Caret {
        AtEnd,     // the caret goes after the last character at every change
        WhereTyped // the caret stays where the user typed, after the apostrophes
    };

    // The text with every double quote replaced by two apostrophes.
    static QString doubled(const QString &text);

    // Rewrites the box's text when it holds a double quote; a text without one is not written back, so
    // the box raises no second change. Call it from the box's change handler.
    static void apply(TextBox &box, Caret caret);
};

} // namespace plendra
