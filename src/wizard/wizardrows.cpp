#include "wizard/wizardrows.h"

#include "app/app.h"
#include "shell/form7.h"
#include "toolkit/quotedoubling.h"
#include "wizard/form9.h"
#include "wizard/wizardactions.h"

namespace plendra {

WizardRows::WizardRows(Form9 &form, App &app) : m_form(form), m_app(app) {}

void WizardRows::captionChange(int k)
{
    const WizardButtonRow &row = m_form.row(k);
    QuoteDoubling::apply(*row.caption, QuoteDoubling::Caret::AtEnd, FieldSeparators::wholeText());
    if (!row.caption->Text().isEmpty())
        return;
    if (k == 1) {
        m_app.prompts().message(QStringLiteral("Your Menu Must have this Button"), MsgButtons::OK,
                                MsgIcon::Exclamation, QStringLiteral("First Button"));
        row.caption->setText(row.refillCaption());
        return;
    }
    if (m_app.prompts().message(QStringLiteral("are you sure to delet this button"), MsgButtons::YesNo,
                                MsgIcon::Exclamation, QStringLiteral("Delete Button")) == MsgResult::Yes) {
        row.parameter->setText(QString());
        // The row leaves the page as the question says: clearing the choice is no choice of the user's.
        m_form.actions().clearChoice(k);
        return;
    }
    row.caption->setText(row.refillCaption());
}

void WizardRows::Text7_Change()
{
    // The title fills the page record's field alone: nothing after it can join its ending into a
    // separator.
    QuoteDoubling::apply(*m_form.Text7, QuoteDoubling::Caret::AtEnd, FieldSeparators::lonePageSubField());
}

void WizardRows::colourClick(StyleButton &swatch)
{
    // Cancel keeps the swatch; the dialog opens on the colour last confirmed, for whichever swatch.
    if (m_form.Com.ShowColor())
        swatch.setBackColor(m_form.Com.Color);
}

void WizardRows::toolTipClick(int k)
{
    Form7 &editor = m_app.form7();
    editor.show();
    editor.Text1->setText(m_form.row(k).toolTip->Tag());
    editor.id.setText(QString::number(90 + k));
}

} // namespace plendra
