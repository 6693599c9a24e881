/*
 * Puts a colour picked in the colour dialog on the selected object and on the clicked swatch. The
 * handlers check the selection first, then call choose, and look the object up after the dialog
 * has closed. Buttons, animated pictures, file lists and rich-text views are found through their
 * own index boxes; the text frame's swatches first ask which kind of text object is selected. Link
 * labels take a path of their own there, and the other text kinds are set through the shared
 * ControlLook. Two further handlers put default colours back without a dialog.
 */
#include "panel/buttontext/swatches.h"

#include "app/app.h"
#include "controls/linklabel.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "panel/buttontext/textkinds.h"
#include "panel/form2.h"
#include "panel/geometry/selectedelement.h"
#include "panel/selectionguard.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/statusbar.h"
#include "toolkit/statuspanel.h"

namespace plendra {

Swatches::Swatches(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    using Handler = void (Swatches::*)();
    // Handlers are kept as member pointers so that one loop can connect them. A new swatch needs a
    // row here, or its clicks go unheard.
    const struct
    {
        Label *swatch;
        Handler click;
    } swatches[] = {
        {panel.Label14, &Swatches::Label14_Click}, {panel.Label15, &Swatches::Label15_Click},
        {panel.Label79, &Swatches::Label79_Click}, {panel.Label19, &Swatches::Label19_Click},
        {panel.Label23, &Swatches::Label23_Click}, {panel.Label8, &Swatches::Label8_Click},
        {panel.Label86, &Swatches::Label86_Click}, {panel.Label24, &Swatches::Label24_Click},
        {panel.Label25, &Swatches::Label25_Click}, {panel.Label37, &Swatches::Label37_Click},
        {panel.Label38, &Swatches::Label38_Click},
    };
    for (const auto &s : swatches)
        connect(s.swatch->events(), &ControlEvents::Click, this, s.click);

    // These three swatches alone get mouse tracking and a help text; the others react to clicks
    // only.
    const struct
    {
        Label *swatch;
        const char *help;
    } helps[] = {
        {panel.Label14, "Button Back Color the color of button"},
        {panel.Label15, "Button Forecolor the Text color"},
        {panel.Label79, "Button Color where mouse move on button "},
    };
    for (const auto &h : helps) {
        // A label hears the pointer pass over it only while it tracks the mouse.
        h.swatch->setMouseTracking(true);
        connect(h.swatch->events(), &ControlEvents::MouseMove, this,
                [this, text = QString::fromLatin1(h.help)] { showHelp(text); });
    }
}

void Swatches::showHelp(const QString &text)
{
    if (StatusPanel *panel = m_app.mdiForm1().st->Panels(2))
        panel->setText(text);
}

std::optional<OleColor> Swatches::choose(Label &swatch)
{
    // Cancel changes neither the swatch nor the object, as callers do nothing without a value. On
    // acceptance the swatch is coloured at once, before the caller has looked for its object.
    if (!m_panel.com.ShowColor())
        return std::nullopt;
    swatch.setBackColor(m_panel.com.Color);
    return m_panel.com.Color;
}

// The button swatches: the colour under the pointer follows the back colour and the text colour, as
// the page file keeps one text colour for both.
void Swatches::Label14_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    m_panel.butomo();
    const auto colour = choose(*m_panel.Label14);
    // The button is looked up after the dialog has closed, so no pointer to it is held while the
    // dialog is up. The if needs both a colour and a button; either one missing leaves the button
    // as it is.
    if (StyleButton *button = indexedElement(page.Command1, page.tagg); colour && button) {
        button->setBackColor(*colour);
        button->setBackOver(*colour);
    }
}

void Swatches::Label15_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    m_panel.butomo();
    const auto colour = choose(*m_panel.Label15);
    if (StyleButton *button = indexedElement(page.Command1, page.tagg); colour && button) {
        // Both text colours are set together, so the caption does not change colour when the
        // pointer enters the button.
        button->setForeColor(*colour);
        button->setForeOver(*colour);
    }
}

void Swatches::Label79_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    m_panel.butomo();
    const auto colour = choose(*m_panel.Label79);
    // Sets the colour under the pointer alone, so the two back colours can differ. A later choice
    // through Label14_Click overwrites it, which makes the order of the two choices matter.
    if (StyleButton *button = indexedElement(page.Command1, page.tagg); colour && button)
        button->setBackOver(*colour);
}

void Swatches::Label19_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    const auto colour = choose(*m_panel.Label19);
    // The index comes from gaf here, not from tagg: each kind has its own index box, and a box
    // paired with the wrong array would colour another object or none.
    if (PictureBox *gif = indexedElement(page.gif, page.gaf); colour && gif)
        gif->setBackColor(*colour);
}

void Swatches::Label23_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    m_panel.fileomo();
    const auto colour = choose(*m_panel.Label23);
    // File lists are indexed by fle, for this back colour and for the text colour in Label8_Click.
    if (FileListBox *list = indexedElement(page.File, page.fle); colour && list)
        list->setBackColor(*colour);
}

void Swatches::Label8_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    m_panel.fileomo();
    const auto colour = choose(*m_panel.Label8);
    if (FileListBox *list = indexedElement(page.File, page.fle); colour && list)
        list->setForeColor(*colour);
}

void Swatches::Label86_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    m_panel.rtomo();
    const auto colour = choose(*m_panel.Label86);
    // The colour goes to the view itself and not to its text file; writeRichText puts it in field
    // 9 of the page record.
    if (RichTextBox *view = indexedElement(page.rt, page.rtf); colour && view)
        view->setBackColor(*colour);
}

// The text frame: for a link label the back-colour swatch edits the link's colour under the pointer.
void Swatches::Label24_Click()
{
    Form1 &page = m_app.form1();
    // The kind takes the place of the objectSelected test used above: without a value there is no
    // text object to colour, and the dialog does not open.
    const std::optional<TextKind> kind = selectedTextKind(page);
    if (!kind)
        return;
    frameText(m_app, *kind);
    const auto colour = choose(*m_panel.Label24);
    if (!colour)
        return;
    // Link labels are tested first because their swatch means another property. For the remaining
    // kinds textLook gives a common interface, so one call serves them; a null from either lookup
    // changes nothing.
    if (*kind == TextKind::LinkLabel) {
        if (LinkLabel *link = selectedLinkLabel(page))
            link->setLinkColor(*colour);
    } else if (ControlLook *look = textLook(page, *kind)) {
        look->setBackColor(*colour);
    }
}

void Swatches::Label25_Click()
{
    Form1 &page = m_app.form1();
    const std::optional<TextKind> kind = selectedTextKind(page);
    if (!kind)
        return;
    frameText(m_app, *kind);
    const auto colour = choose(*m_panel.Label25);
    if (!colour)
        return;
    // This swatch sets the text colour for link labels too, but they still need their own branch,
    // since they are reached through selectedLinkLabel and not through textLook.
    if (*kind == TextKind::LinkLabel) {
        if (LinkLabel *link = selectedLinkLabel(page))
            link->setForeColor(*colour);
    } else if (ControlLook *look = textLook(page, *kind)) {
        look->setForeColor(*colour);
    }
}

// The default colours leave the swatches as they were. A link label takes its own defaults back: the
// link colour beside "Over Color", the text colour beside "Forecolor".
void Swatches::Label37_Click()
{
    Form1 &page = m_app.form1();
    const std::optional<TextKind> kind = selectedTextKind(page);
    if (!kind)
        return;
    frameText(m_app, *kind);
    // The default depends on the kind: a link label gets its link colour back, while the other
    // kinds get the default back colour. Using one constant for both would give link labels a
    // background colour as their link colour.
    if (*kind == TextKind::LinkLabel) {
        if (LinkLabel *link = selectedLinkLabel(page))
            link->setLinkColor(kLinkLabelLinkColor);
    } else if (ControlLook *look = textLook(page, *kind)) {
        look->setBackColor(kDefaultBack);
    }
}

void Swatches::Label38_Click()
{
    Form1 &page = m_app.form1();
    const std::optional<TextKind> kind = selectedTextKind(page);
    if (!kind)
        return;
    frameText(m_app, *kind);
    // The counterpart of Label37_Click for the text colour. A link label's link colour is not
    // touched, so the two defaults can be restored separately.
    if (*kind == TextKind::LinkLabel) {
        if (LinkLabel *link = selectedLinkLabel(page))
            link->setForeColor(kLinkLabelForeColor);
    } else if (ControlLook *look = textLook(page, *kind)) {
        look->setForeColor(kDefaultFore);
    }
}

} // namespace plendra
