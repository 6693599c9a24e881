#include "shell/quotedoubling.h"

#include "toolkit/textbox.h"

namespace plendra {

QString QuoteDoubling::doubled(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('"'), QLatin1String("''"));
}

void QuoteDoubling::apply(TextBox &box, bool caretToEnd)
{
    const QString text = box.Text();
    if (text.contains(QLatin1Char('"'))) {
        const int caret = box.SelStart();
        const int before = int(text.left(caret).count(QLatin1Char('"')));
        box.setText(doubled(text)); // its change comes back here with nothing left to replace
        if (!caretToEnd)
            (void)box.setSelStart(caret + before);
    }
    if (caretToEnd)
        (void)box.setSelStart(int(box.Text().size()));
}

} // namespace plendra
