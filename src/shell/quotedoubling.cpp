/*
 * Replaces double quotes in a text box and moves the caret to match.
 */
#include "shell/quotedoubling.h"

#include "toolkit/textbox.h"

namespace plendra {

QString doubledQuotes(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('"'), QLatin1String("''"));
}

bool applyQuoteDoubling(TextBox &box)
{
    const QString text = box.Text();
    if (!text.contains(QLatin1Char('"')))
        return false;
    const int caret = box.SelStart();
    // Counted before the write, as each quote grows by one character: a"b with the caret at 3
    // gives 4.
    const int quotesBefore = int(text.left(caret).count(QLatin1Char('"')));
    box.setText(doubledQuotes(text));
    (void)box.setSelStart(caret + quotesBefore);
    return true;
}

} // namespace plendra
