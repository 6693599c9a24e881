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
    return apply(box, FieldSeparators::wholeText());
}

bool QuoteDoubling::apply(TextBox &box, const FieldSeparators &field)
{
    const bool typing = box.editor() && box.editor()->hasFocus();
    return apply(box, typing ? Caret::WhereTyped : Caret::AtEnd, field);
}

bool QuoteDoubling::apply(TextBox &box, Caret caretPlace)
{
    return apply(box, caretPlace, FieldSeparators::wholeText());
}

bool QuoteDoubling::apply(TextBox &box, Caret caretPlace, const FieldSeparators &field)
{
    // The box ends its typing by the field it is cleaned for here, so the two never differ.
    box.setStoredIn(field);
    const QString text = box.Text();
    if (box.quoteCount() == 0 && (field.isEmpty() || !field.heldIn(text, FieldSeparators::Reach::Typed))) {
        // Boxes that keep the caret at the end do so at every change, not only at a rewrite.
        if (caretPlace == Caret::AtEnd && box.SelStart() != int(text.size()))
            (void)box.setSelStart(int(text.size()));
        return false;
    }
    // Each quote before the caret grows by one character.
    int caret = box.SelStart();
    caret += int(QStringView(text).left(caret).count(kQuote));
    // Apostrophes make no separator, so the quotes go first.
    const QString kept = field.kept(applied(text), &caret, FieldSeparators::Reach::Typed);
    box.setText(kept);
    (void)box.setSelStart(caretPlace == Caret::AtEnd ? int(kept.size()) : caret);
    return true;
}

} // namespace plendra
