/*
 * Carries caption, tool tip, font size and style from the panel's fields to the selected button as
 * soon as they change. The handlers that touch a button get it from selectedButton and do nothing
 * when that gives null. The two text handlers first let QuoteDoubling rewrite the box, and leave
 * the button to the further change event this raises. Pointer movement over three of the fields
 * puts a help text in the main window's status bar.
 */
#include "panel/buttontext/buttonsettings.h"

#include "app/app.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "pagefile/recordformat.h"
#include "panel/dialogs/form18.h"
#include "panel/form2.h"
#include "panel/selectionguard.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"
#include "toolkit/statusbar.h"
#include "toolkit/statuspanel.h"

namespace plendra {

bool usableFontSize(const QString &text, double &points)
{
    // Written as "not greater than 0" so that NaN is refused as well as 0 and negative numbers.
    // The size 2048 itself passes, while 0.5 is positive but comes to 0 whole points and is
    // refused. On refusal points is left untouched.
    const Result<double> value = parseDouble(text);
    // A page keeps whole points: a size it would keep as 0 would not come back at the next load.
    if (!value || !(value.value() > 0) || value.value() > kLargestFontSize ||
        wholePointsValue(value.value()) < 1)
        return false;
    points = value.value();
    return true;
}

ButtonSettings::ButtonSettings(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    connect(panel.Text1, &TextBox::Change, this, &ButtonSettings::Text1_Change);
    connect(panel.Text1->events(), &ControlEvents::Click, this, &ButtonSettings::Text1_Click);
    connect(panel.Text5, &TextBox::Change, this, &ButtonSettings::Text5_Change);
    connect(panel.StyleButton8, &StyleButton::Click, this, &ButtonSettings::StyleButton8_Click);
    connect(panel.Combo10->events(), &ControlEvents::Click, this, &ButtonSettings::Combo10_Click);
    connect(panel.StyleButton20, &StyleButton::Click, this, &ButtonSettings::StyleButton20_Click);
    connect(panel.Combo9->events(), &ControlEvents::Click, this, &ButtonSettings::Combo9_Click);

    const struct
    {
        TextBox *field;
        const char *help;
    } helps[] = {
        {panel.Text1, "Button Caption the Text will apper in button surfce"},
        {panel.Text33, "Button Picture  the normal Picture will apper in button surfce"},
        {panel.Text34,
         "Button Over Picture the Picture will apper in button surfce where mouse move on button"},
    };
    // The text is converted once and captured by value, since the table is gone when the
    // constructor returns. Naming this object as the context ends the connection when it is
    // destroyed.
    for (const auto &h : helps)
        connect(h.field->events(), &ControlEvents::MouseMove, this,
                [this, text = QString::fromLatin1(h.help)] { showHelp(text); });
}

StyleButton *ButtonSettings::selectedButton() const
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return nullptr;
    // The caller must cope with null: tagg may hold no 16-bit number, or an index no button has.
    const Result<qint16> index = parseInteger16(page.tagg.text());
    return index ? page.Command1.find(index.value()) : nullptr;
}

void ButtonSettings::showHelp(const QString &text)
{
    if (StatusPanel *panel = m_app.mdiForm1().st->Panels(2))
        panel->setText(text);
}

void ButtonSettings::Text1_Change()
{
    // The rewrite raises this handler again, which then finds the doubled text and does the rest.
    if (QuoteDoubling::apply(*m_panel.Text1, QuoteDoubling::Caret::AtEnd, FieldSeparators::wholeText()))
        return;
    StyleButton *button = selectedButton();
    if (!button)
        return;
    // Selecting a button fills the box with its own caption: nothing changes, and the objects list,
    // which names every object of the page, need not be made again.
    if (button->Caption() == m_panel.Text1->Text())
        return;
    button->setCaption(m_panel.Text1->Text());
    m_panel.ref();
}

void ButtonSettings::Text1_Click()
{
    if (selectedButton())
        m_panel.butomo();
}

void ButtonSettings::Text5_Change()
{
    // Here the caret stays where the user typed, while the caption box sends it to the end. No
    // comparison with the old tool tip is needed, as no objects list is made again afterwards.
    if (QuoteDoubling::apply(*m_panel.Text5, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText()))
        return;
    if (StyleButton *button = selectedButton())
        button->setToolTipText(m_panel.Text5->Text());
}

void ButtonSettings::StyleButton8_Click()
{
    // Works without a selected button too, as it only hands the box's text to the editor. Text and
    // id are filled in before the window is shown.
    Form7 &editor = m_app.form7();
    editor.Text1->setText(m_panel.Text5->Text());
    editor.id.setText(QStringLiteral("3"));
    editor.show();
}

void ButtonSettings::Combo10_Click()
{
    StyleButton *button = selectedButton();
    double points = 0;
    // Both tests come before the resizer is parked, so a junk size or a missing button changes
    // nothing at all.
    if (!button || !usableFontSize(m_panel.Combo10->Text(), points))
        return;
    m_app.form1().parkResizer();
    button->Font()->setSize(points);
    // Every caption assignment lays the face out again at the new size.
    button->setCaption(button->Caption());
}

void ButtonSettings::StyleButton20_Click()
{
    if (!selectedButton())
        return;
    m_panel.butomo();
    Form18::open(m_app);
}

void ButtonSettings::Combo9_Click()
{
    StyleButton *button = selectedButton();
    // The position is negative when no list entry is chosen. It is an index into kListedStyles and
    // not the style itself: position 3 gives style 4, but position 4 gives 6 and position 8, the
    // last, gives 14.
    const int position = m_panel.Combo9->ListIndex();
    if (!button || position < 0 || position >= int(std::size(kListedStyles)))
        return;
    m_panel.butomo();
    button->setButtonType(kListedStyles[position]);
}

} // namespace plendra
