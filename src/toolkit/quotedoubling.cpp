#include "toolkit/quotedoubling.h"

#include "toolkit/textbox.h"

namespace plendra {

QString QuoteDoubling::doubled(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QLatin1String("''"));
    return out;
}

void QuoteDoubling::apply(TextBox &box, Caret caret)
{
    const QString text = box.Text();
    const int typedAt = box.SelStart();
    const QString result = doubled(text);
    if (result != text) {
        // Each quote before the caret grows by one character.
        const int shift = int(text.left(typedAt).count(QLatin1Char('"')));
        box.setText(result);
        (void)box.setSelStart(caret == Caret::AtEnd ? int(result.size()) : typedAt + shift);
        return;
    }
    if (caret == Caret::AtEnd)
        (void)box.setSelStart(int(result.size()));
}

} // namespace plendra
