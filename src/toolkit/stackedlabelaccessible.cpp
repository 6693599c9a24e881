/*
 * Names a label by the text it shows unless an accessible name was set on the widget; other kinds
 * of text come from the base class.
 */
#include "toolkit/stackedlabelaccessible.h"

#include <QLabel>
#include <QTextDocument>

namespace plendra {

StackedLabelAccessible::StackedLabelAccessible(QLabel *label)
    : StackedObjectAccessible(label, QAccessible::StaticText)
{
}

QString StackedLabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
        return StackedObjectAccessible::text(t);
    const auto *label = static_cast<const QLabel *>(widget());
    const QString shown = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        // A throwaway document strips the markup, so "<b>Total</b>" is read as "Total".
        QTextDocument document;
        document.setHtml(shown);
        return document.toPlainText();
    }
    return shown;
}

} // namespace plendra
