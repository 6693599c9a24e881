// QuoteDoubling: a field of a page file or of the menu bar file cannot carry a double quote, so every
// free-text box turns each one into two apostrophes as it is typed.
#pragma once

#include <QString>

namespace plendra {

class TextBox;

// The text with every double quote made two apostrophes.
QString doubledQuotes(const QString &text);

// Rewrites the box when it holds a double quote and reports whether it did. The write raises the box's
// Change once more, which then finds nothing to replace. The caret stays where the user typed: after
// the apostrophes that the quotes before it became.
bool applyQuoteDoubling(TextBox &box);

} // namespace plendra
