/*
 * Turns choices in the panel's smaller editors into the two texts an action is made of: the code
 * in act and the parameter in tot. The handlers write a code with its separator, a parameter or
 * both, and show or hide the controls for the next step. Some choices take two steps:
 * Combo14_Click sets the jump code and page_Click its page number, and pro_Click sets a button
 * code and fills the list from which butno_Click takes the button. The Change handlers pass the
 * free text through QuoteDoubling.
 */
#include "actions/actionsubeditors.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

#include <QRegularExpression>

namespace plendra {

namespace {

// Must stay the same text as kEntrySeparator: ActionSaving::composed accepts a code only when it
// ends in that separator.
const QString kSepa = QStringLiteral("***Sepa***");

QString withSepa(const char *code)
{
    return QString::fromLatin1(code) + kSepa;
}

} // namespace

ActionSubEditors::ActionSubEditors(Form2 &panel, App &app) : m_panel(panel), m_app(app)
{
    Form2 &p = panel;
    connect(p.Option1->events(), &ControlEvents::Click, this, &ActionSubEditors::Option1_Click);
    connect(p.Option14->events(), &ControlEvents::Click, this, &ActionSubEditors::Option14_Click);
    connect(p.Option15->events(), &ControlEvents::Click, this, &ActionSubEditors::Option15_Click);
    connect(p.Combo14->events(), &ControlEvents::Click, this, &ActionSubEditors::Combo14_Click);
    connect(p.page->events(), &ControlEvents::Click, this, &ActionSubEditors::page_Click);
    connect(p.StyleButton27, &StyleButton::Click, this, &ActionSubEditors::StyleButton27_Click);
    connect(p.Combo7->events(), &ControlEvents::Click, this, &ActionSubEditors::Combo7_Click);
    connect(p.Frame10->events(), &ControlEvents::Click, this, &ActionSubEditors::Frame10_Click);
    connect(p.Text35->events(), &ControlEvents::KeyPress, this, &ActionSubEditors::Text35_KeyPress);
    connect(p.Text36->events(), &ControlEvents::KeyPress, this, &ActionSubEditors::Text35_KeyPress);
    connect(p.StyleButton18, &StyleButton::Click, this, &ActionSubEditors::StyleButton18_Click);
    connect(p.pro->events(), &ControlEvents::Click, this, &ActionSubEditors::pro_Click);
    connect(p.butno->events(), &ControlEvents::Click, this, &ActionSubEditors::butno_Click);
    connect(p.abo, &TextBox::Change, this, &ActionSubEditors::abo_Change);
    connect(p.tot, &TextBox::Change, this, &ActionSubEditors::tot_Change);
    connect(p.Text42, &TextBox::Change, this, &ActionSubEditors::Text42_Change);
}

// Common end of the three player options, which differ only in the code. Combo3 comes up next, and
// the file picked through it becomes the parameter in ActionFileSource.
void ActionSubEditors::playerMode(const QString &code)
{
    Form2 &p = m_panel;
    p.act.setText(code);
    p.Combo3->setVisible(true);
    p.Label13->setCaption(QStringLiteral("Select Path"));
    p.Label13->setVisible(true);
    p.Frame8->setVisible(false);
    // The hidden fourth option: none of the three shows as chosen next time.
    p.Option16->setValue(true);
}

void ActionSubEditors::Option1_Click()
{
    playerMode(withSepa("EXE"));
}

void ActionSubEditors::Option14_Click()
{
    playerMode(withSepa("mov"));
}

void ActionSubEditors::Option15_Click()
{
    playerMode(withSepa("movon"));
}

void ActionSubEditors::Combo14_Click()
{
    // The codes stand in the row order of Combo14. Row 2 gives "jump***Sepa***" and is the only
    // one that shows the page list; the other rows hide it.
    static const char *const codes[] = {"n_page", "b_page", "jump", "f_page", "l_page"};
    Form2 &p = m_panel;
    const int index = p.Combo14->ListIndex();
    if (index < 0 || index >= int(std::size(codes)))
        return;
    p.page->setVisible(index == 2);
    p.act.setText(withSepa(codes[index]));
}

void ActionSubEditors::page_Click()
{
    const int index = m_panel.page->ListIndex();
    // Rows count from 0 and pages from 1, so row 0 writes "1" and row 4 writes "5". A cleared
    // selection is -1 and must not become page 0.
    if (index >= 0)
        m_panel.tot->setText(QString::number(index + 1));
}

void ActionSubEditors::StyleButton27_Click()
{
    Form2 &p = m_panel;
    // If neither value is set, nothing changes and Frame11 stays open. Only the "endco" branch
    // writes a parameter.
    if (p.o5->Value()) {
        p.act.setText(withSepa("end"));
        p.Frame11->setVisible(false);
    } else if (p.o6->Value()) {
        p.act.setText(withSepa("endco"));
        p.tot->setText(p.Text42->Text());
        p.Frame11->setVisible(false);
    }
}

void ActionSubEditors::Combo7_Click()
{
    const int index = m_panel.Combo7->ListIndex();
    if (index == 0)
        m_panel.act.setText(withSepa("button"));
    else if (index == 1)
        m_panel.act.setText(withSepa("label"));
}

void ActionSubEditors::Frame10_Click()
{
    // The entries stand in the row order of Frame10. A null prompt means that no parameter is
    // asked for: row 0 writes "play***Sepa***" and opens no box, while row 3 writes
    // "inc***Sepa***" and shows tot with its prompt.
    static const struct
    {
        const char *code;
        const char *prompt; // with the parameter box and the highlight
    } items[] = {
        {"play", nullptr},
        {"puse", nullptr},
        {"stop", nullptr},
        {"inc", "Please Enter Value of Increase (Value From 0 to 1000)"},
        {"dec", "Please Enter Value of Decrease (Value From 0 to 1000)"},
        {"bac", "Please Enter Number of second to seek back"},
        {"forw", "Please Enter Number of second to seek Forwared"},
        {"max", nullptr},
        {"opcd", nullptr},
        {"clcd", nullptr},
        {"opmedf", nullptr},
    };
    Form2 &p = m_panel;
    const int index = p.Frame10->ListIndex();
    // ActionTypeLayout clears this list by setting -1, which would read before the start of the
    // table.
    if (index < 0 || index >= int(std::size(items)))
        return;
    p.act.setText(withSepa(items[index].code));
    if (items[index].prompt) {
        p.tot->setVisible(true);
        p.Label7->setCaption(QString::fromLatin1(items[index].prompt));
        p.Label7->setVisible(true);
        p.Shape1->setVisible(true);
    }
    p.Frame10->setVisible(false);
    p.Label13->setVisible(false); // it heads the list just hidden
}

void ActionSubEditors::Text35_KeyPress(int &keyAscii)
{
    // The key comes by reference, so the 0 written here replaces anything but a digit or backspace
    // (8), which is needed to correct a number. Text35 and Text36 share this handler.
    if ((keyAscii < '0' || keyAscii > '9') && keyAscii != 8)
        keyAscii = 0;
}

void ActionSubEditors::StyleButton18_Click()
{
    Form2 &p = m_panel;
    // The player reads two halves of four digits each: anything else (pasted text too) would shift them.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,4}\\z"));
    // The pattern is anchored at both ends, so an empty box, a blank or a fifth digit fails. On
    // failure Frame16 stays open with the text as typed.
    if (!digits.match(p.Text35->Text()).hasMatch() || !digits.match(p.Text36->Text()).hasMatch()) {
        m_app.prompts().message(QStringLiteral("Please enter the width and the height in pixels, one to four "
                                               "digits each."),
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    p.Frame16->setVisible(false);
    // Leading zeros keep each half at four digits: 600 and 480 become "0600" and "0480", and tot
    // gets "06000480".
    p.Text35->setText(p.Text35->Text().rightJustified(4, QLatin1Char('0')));
    p.Text36->setText(p.Text36->Text().rightJustified(4, QLatin1Char('0')));
    p.tot->setText(p.Text35->Text() + p.Text36->Text());
    p.tot->setVisible(true);
    // The boxes go back to 600 and 480 only after tot has taken their text; done earlier, each
    // size would come out as 600 by 480.
    p.Text35->setText(QStringLiteral("600"));
    p.Text36->setText(QStringLiteral("480"));
}

void ActionSubEditors::pro_Click()
{
    static const char *const codes[] = {"ButtonHide", "ButtonShow", "ButtonDisabled", "ButtonEnabled"};
    Form2 &p = m_panel;
    const int index = p.pro->ListIndex();
    // The selection is set back to -1 at the end of this method, and that value must not be used
    // to index codes.
    if (index < 0 || index >= int(std::size(codes)))
        return;
    p.act.setText(withSepa(codes[index]));
    // The list is rebuilt at each pick, so buttons added or deleted since the last one are taken
    // into account.
    p.butno->Clear();
    // The buttons that exist, each by its own index (a page may have gaps in them).
    for (int button : m_app.form1().Command1.loadedIndexes()) {
        (void)p.butno->AddItem(QStringLiteral("Button ") + QString::number(button));
        (void)p.butno->setItemData(p.butno->NewIndex(), button);
    }
    // Without any button there is nothing to choose, so pro stays visible and the empty list is
    // not shown.
    if (p.butno->ListCount() > 0) {
        p.butno->setVisible(true);
        p.pro->setVisible(false);
    }
    (void)p.pro->setListIndex(-1);
    (void)p.pro->setText(QStringLiteral("Set Button Properties"));
    (void)p.butno->setListIndex(-1);
    (void)p.butno->setText(QStringLiteral("Set Button No."));
}

void ActionSubEditors::butno_Click()
{
    Form2 &p = m_panel;
    const int index = p.butno->ListIndex();
    if (index < 0)
        return;
    // The parameter is the button's own index, kept as item data, and not the row. If buttons 1, 2
    // and 5 are listed in that order, row 2 writes "5".
    p.tot->setText(QString::number(p.butno->ItemData(index)));
    p.butno->setVisible(false);
    (void)p.pro->setListIndex(-1);
}

void ActionSubEditors::abo_Change()
{
    Form2 &p = m_panel;
    // Runs before the copy below, so the tool tip box receives the text as QuoteDoubling leaves
    // it.
    QuoteDoubling::apply(*p.abo, QuoteDoubling::Caret::AtEnd, FieldSeparators::wholeText());
    // Only the user's notes while "Show about screen" is laid out reach a tool tip: the panel's own
    // emptying of the box at every selection must not blank the new owner's.
    if (p.Text9.text() != QStringLiteral("13") || !p.abo->isVisibleTo(&p))
        return;
    // The kind of the selected element decides which box receives the notes; for other kinds they
    // stay in abo alone.
    const QString selected = m_app.form1().copy_id.text();
    if (selected == kind::Button)
        p.Text5->setText(p.abo->Text());
    else if (selected == kind::Label)
        p.Text8->setText(p.abo->Text());
}

void ActionSubEditors::tot_Change()
{
    QuoteDoubling::apply(*m_panel.tot, QuoteDoubling::Caret::AtEnd, FieldSeparators::wholeText());
}

void ActionSubEditors::Text42_Change()
{
    // The caret is kept where the user types, unlike in tot and abo, where it goes to the end.
    QuoteDoubling::apply(*m_panel.Text42, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText());
}

} // namespace plendra
