#include "toolkit/quotedoubling.h"

#include "toolkit/textbox.h"

namespace plendra {

namespace {
const QChar kQuote = QLatin1Char('"');
} // namespace

QString QuoteDoubling::applied(const QString &text)
{
    QString result = text;
    result.replace(kQuote, QLatin1String("''"));
    return result;
}

bool QuoteDoubling::apply(TextBox &box)
{
    const bool typing = box.editor() && box.editor()->hasFocus();
    return apply(box, typing ? Caret::WhereTyped : Caret::AtEnd);
}

bool QuoteDoubling::apply(TextBox &box, Caret caretPlace)
{
    const QString text = box.Text();
    if (box.quoteCount() == 0) {
        // Boxes that keep the caret at the end do so at every change, not only at a rewrite.
        if (caretPlace == Caret::AtEnd && box.SelStart() != int(text.size()))
            (void)box.setSelStart(int(text.size()));
        return false;
    }
    const int caret = box.SelStart();
    // Each quote before the caret grows by one character.
    const int shift = int(QStringView(text).left(caret).count(kQuote));
    const QString doubled = applied(text);
    box.setText(doubled);
    (void)box.setSelStart(caretPlace == Caret::AtEnd ? int(doubled.size()) : caret + shift);
    return true;
}

} // namespace plendra
