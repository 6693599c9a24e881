/*
 * Carries each edit in the panel's text frame straight to the element selected on the page. The
 * constructor wires the panel's controls to the handlers, and each handler reads the selection
 * anew and leaves elements alone when the kind is not one it serves. Typed text first passes
 * through quote doubling; when that rewrites the box, the handler returns and the change it caused
 * runs the handler again. Longer text goes to Form7, and fonts go to Form18.
 */
#include "panel/buttontext/textsettings.h"

#include "app/app.h"
#include "controls/linklabel.h"
#include "designer/form1.h"
#include "panel/buttontext/buttonsettings.h"
#include "panel/buttontext/objectpictures.h"
#include "panel/buttontext/textkinds.h"
#include "panel/dialogs/form18.h"
#include "panel/form2.h"
#include "panel/geometry/selectedelement.h"
#include "panel/heldobject.h"
#include "panel/selectionguard.h"
#include "shell/form7.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "system/picture.h"
#include "system/prompts.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

namespace plendra {

// The panel must have created these controls already, because their pointers are used here. Clicks
// on ordinary controls arrive through their events() object, while Change and the style buttons'
// Click come from the control itself. The panel is the QObject parent, so this object is destroyed
// with it.
TextSettings::TextSettings(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    connect(panel.Text4, &TextBox::Change, this, &TextSettings::Text4_Change);
    connect(panel.Text4->events(), &ControlEvents::Click, this, &TextSettings::Text4_Click);
    connect(panel.Text8, &TextBox::Change, this, &TextSettings::Text8_Change);
    connect(panel.TolvekButton2, &StyleButton::Click, this, &TextSettings::TolvekButton2_Click);
    connect(panel.TolvekButton3, &StyleButton::Click, this, &TextSettings::TolvekButton3_Click);
    connect(panel.StyleButton22, &StyleButton::Click, this, &TextSettings::StyleButton22_Click);
    connect(panel.StyleButton21, &StyleButton::Click, this, &TextSettings::StyleButton21_Click);
    connect(panel.Combo1->events(), &ControlEvents::Click, this, &TextSettings::Combo1_Click);
    connect(panel.Combo1, &ComboBox::Change, this, &TextSettings::Combo1_Change);
    connect(panel.Check1->events(), &ControlEvents::Click, this, &TextSettings::Check1_Click);
    connect(panel.x->events(), &ControlEvents::Click, this, &TextSettings::x_Click);
    connect(panel.inpu, &TextBox::Change, this, &TextSettings::inpu_Change);
    connect(panel.StyleButton14, &StyleButton::Click, this, &TextSettings::StyleButton14_Click);
    connect(panel.StyleButton25, &StyleButton::Click, this, &TextSettings::StyleButton25_Click);
}

void TextSettings::Text4_Change()
{
    // The rewrite raises this handler again, which then finds the doubled text and does the rest.
    if (QuoteDoubling::apply(*m_panel.Text4, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText()))
        return;
    Form1 &page = m_app.form1();
    const QString text = m_panel.Text4->Text();
    // With no text kind selected, value_or falls back to Comment, whose branch writes nothing.
    // Typing then only reaches the ref() call at the end.
    switch (selectedTextKind(page).value_or(TextKind::Comment)) {
    case TextKind::Label:
        if (Label *label = indexedElement(page.Label1, page.lb))
            label->setCaption(text);
        break;
    case TextKind::TextBox:
        if (TextBox *box = indexedElement(page.txt, page.txtt))
            box->setText(text);
        break;
    case TextKind::LinkLabel:
        if (LinkLabel *link = selectedLinkLabel(page))
            link->setCaption(text);
        m_panel.lnkomo();
        break;
    case TextKind::Option:
        if (OptionButton *option = indexedElement(page.o, page.opt))
            option->setCaption(text);
        break;
    case TextKind::Comment:
        break;
    }
    // The objects list follows every keystroke, whatever is selected.
    m_panel.ref();
}

void TextSettings::Text4_Click()
{
    // The comment label and a selection of no text kind keep the outline they have.
    const std::optional<TextKind> kind = selectedTextKind(m_app.form1());
    if (kind && *kind != TextKind::Comment)
        frameText(m_app, *kind);
}

void TextSettings::Text8_Change()
{
    if (QuoteDoubling::apply(*m_panel.Text8, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText()))
        return;
    Form1 &page = m_app.form1();
    const std::optional<TextKind> kind = selectedTextKind(page);
    // An empty optional differs from all three kinds, so this test also catches a missing
    // selection and makes the *kind below valid.
    if (kind != TextKind::Label && kind != TextKind::TextBox && kind != TextKind::LinkLabel)
        return;
    if (Control *element = textElement(page, *kind))
        element->setToolTipText(m_panel.Text8->Text());
}

void TextSettings::TolvekButton2_Click()
{
    // The element is framed before the editor opens. The id is 1 for text from Text4 and 2 for
    // text from Text8 in TolvekButton3_Click, which marks the box the text came from.
    Text4_Click();
    Form7 &editor = m_app.form7();
    editor.Text1->setText(m_panel.Text4->Text());
    editor.id.setText(QStringLiteral("1"));
    editor.show();
}

void TextSettings::TolvekButton3_Click()
{
    // A tool tip edit parks the resizer without drawing an outline, unlike the caption edit.
    m_app.form1().parkResizer();
    Form7 &editor = m_app.form7();
    editor.Text1->setText(m_panel.Text8->Text());
    editor.id.setText(QStringLiteral("2"));
    editor.show();
}

void TextSettings::StyleButton22_Click()
{
    // Forwarded, so both buttons keep the same steps.
    TolvekButton2_Click();
}

void TextSettings::StyleButton21_Click()
{
    // Only these three kinds are framed first, but Form18 opens whatever is selected. No owner is
    // passed, so open() returns once the chooser has closed, and the font reaches the element
    // later, from Form18's timer.
    const std::optional<TextKind> kind = selectedTextKind(m_app.form1());
    if (kind == TextKind::Label || kind == TextKind::LinkLabel || kind == TextKind::TextBox)
        frameText(m_app, *kind);
    Form18::open(m_app);
}

void TextSettings::Combo1_Click()
{
    Form1 &page = m_app.form1();
    const std::optional<TextKind> kind = selectedTextKind(page);
    double points = 0;
    // Text that gives no usable size stops here, before the resizer is parked or an element is
    // touched.
    if (!kind || !usableFontSize(m_panel.Combo1->Text(), points))
        return;
    page.parkResizer();
    // textLook gives null for a link label, so it has to branch off before that lookup.
    if (*kind == TextKind::LinkLabel) {
        resizeLinkLabel();
        return;
    }
    if (ControlLook *look = textLook(page, *kind))
        look->setFontSize(points);
}

// Typed sizes serve the link label alone; the selection of every text kind writes the box as well.
void TextSettings::Combo1_Change()
{
    if (isSelected(m_app.form1(), TextKind::LinkLabel))
        resizeLinkLabel();
}

// Laid out again through its font rather than one twip taller each time, so neither a size change nor
// the selection's write of the box makes the saved height creep.
void TextSettings::resizeLinkLabel()
{
    // The size is checked again because Combo1_Change calls this without a check of its own, on
    // text that may be half typed.
    double points = 0;
    if (!usableFontSize(m_panel.Combo1->Text(), points))
        return;
    LinkLabel *link = selectedLinkLabel(m_app.form1());
    if (!link)
        return;
    // Only the size changes; the name, bold, italic and underline stay in the same font, which is
    // then handed back to the label.
    const FontRef font = link->Font();
    font->setSize(points);
    link->setFont(font);
    link->Refresh();
    m_panel.lnkomo();
}

void TextSettings::Check1_Click()
{
    Form1 &page = m_app.form1();
    const std::optional<TextKind> kind = selectedTextKind(page);
    if (kind != TextKind::Label && kind != TextKind::Comment)
        return;
    // The comment is a single label on the page, whereas ordinary labels are found by the index in
    // lb. Past the guard above, kind holds one of these two.
    Label *label = kind == TextKind::Label ? indexedElement(page.Label1, page.lb) : page.Label3;
    if (!label)
        return;
    switch (m_panel.Check1->Value()) {
    // Checked means a transparent back. The label's colours are not touched here; unchecking
    // writes them again from the swatches.
    case 1:
        label->setBackStyle(0);
        if (*kind == TextKind::Label)
            m_panel.labmo();
        break;
    case 0:
        // Opaque again in the colours the swatches show.
        label->setBackStyle(1);
        label->setForeColor(m_panel.Label25->BackColor());
        label->setBackColor(m_panel.Label24->BackColor());
        break;
    default:
        break;
    }
}

void TextSettings::x_Click()
{
    // The two modes exclude each other: input mode opens inpu and closes Text4 with its editor
    // button, and leaving it does the reverse. Switching it on writes nothing to the element; the
    // expected text is written when inpu changes.
    const bool input = m_panel.x->Value() == 1;
    m_panel.inpu->setEnabled(input);
    m_panel.Text4->setEnabled(!input);
    m_panel.TolvekButton2->setEnabled(!input);
    if (input)
        return;
    // The box keeps showing the old text; the text box no longer expects it.
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    if (TextBox *box = indexedElement(page.txt, page.txtt))
        box->setExpectedInputText(QString());
}

void TextSettings::inpu_Change()
{
    if (QuoteDoubling::apply(*m_panel.inpu, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText()))
        return;
    // The expected input goes to the text box named by txtt; when that names no loaded box,
    // nothing is written.
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    if (TextBox *box = indexedElement(page.txt, page.txtt))
        box->setExpectedInputText(m_panel.inpu->Text());
}

void TextSettings::StyleButton14_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    // The label is noted before the dialog opens, so that the check afterwards can compare it with
    // what is selected by then.
    const HeldObject label(page, lookupLabel);
    const std::optional<QString> chosen = choosePanelPicture(m_panel.com);
    // The dialog let the page be reached behind it: the file is named for the label the choice began
    // with, still selected on its page, or not at all.
    if (!chosen || (label.found() && !label.again()))
        return;
    m_panel.Text11->setText(*chosen);
    // Read as a picture first: a file that is none is not copied.
    const Result<Picture> picture = Picture::load(*chosen);
    if (!picture) {
        m_app.prompts().message(picture.error().description);
        return;
    }
    m_panel.Image3->setPicture(picture.value());
    // The stored file's name is built from the label's index and "lgr"; StyleButton25_Click passes
    // the same pair to delete it, so the two must stay alike.
    const std::optional<QString> target = objectPictureFile(m_app, page.lb, QStringLiteral("lgr"));
    if (!target) {
        m_app.prompts().message(errors::pathNotFound().description);
        return;
    }
    // The copy goes through the project object, and a refusal is reported with its own
    // description.
    if (const Status copied = page.project().copyFile(*chosen, *target); !copied)
        m_app.prompts().message(copied.error().description);
}

void TextSettings::StyleButton25_Click()
{
    // The removal's result is dropped, so this handler shows no message when nothing could be
    // deleted.
    if (objectSelected(m_app.form1()))
        (void)removeObjectPicture(m_app, m_app.form1().lb, QStringLiteral("lgr"));
}

} // namespace plendra
