// How much of a long text a box can show, so that a text of megabytes is laid out and drawn only as
// far as it is seen.
#pragma once

#include <QString>

namespace plendra {

// The beginning of `text` that a box of `width` x `height` pixels shows when the text runs from its
// top-left, line by line at `lineSpacing` and wrapping at the width: every character is at least a
// pixel wide, so a line shows at most width + 1 of them, and at most height / lineSpacing + 3 lines
// show (one more than fit, a part line above and below). Each line break starts a new line. A text
// short enough is given back whole, uncopied.
QString shownTextPart(const QString &text, int width, int height, int lineSpacing);

} // namespace plendra
