/*
 * Appends the action composed in the panel to the action list of its owner. The click handlers
 * find the owner, mostly through the designer's index boxes, and pass it to save, which takes the
 * entry from composed, has appendActionEntry check it, writes the owner's Tag and resets the panel
 * through visb. The menu bar handler goes through the same steps by itself, because its list lives
 * in a text box and not in a control's Tag. A refused entry leaves both the list and the panel as
 * they were, so the text can be corrected and saved again.
 */
#include "actions/actionsaving.h"

#include "actions/actionlist.h"
#include "actions/form24.h"
#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "gallery/form29.h"
#include "panel/form2.h"
#include "system/fieldseparators.h"
#include "system/numbers.h"
#include "toolkit/mediaplayer.h"

#include <QPushButton>

namespace plendra {

namespace {

// The element an index box names; none for a box without a number or the hidden template's index.
template <typename T> Control *element(const ControlArray<T> &array, const HiddenBox &index)
{
    const Result<qint16> i = parseInteger16(index.text());
    return i && i.value() > 0 ? array.find(i.value()) : nullptr;
}

} // namespace

const FieldSeparators &ActionSaving::listField(const Control &owner) const
{
    // The movie-end list shares its page-file field with the password.
    return &owner == m_app.form1().mb ? FieldSeparators::movieEndActions() : FieldSeparators::wholeText();
}

ActionSaving::ActionSaving(Form2 &panel, App &app) : m_panel(panel), m_app(app)
{
    Form2 &p = panel;
    connect(p.Command1, &QPushButton::clicked, this, &ActionSaving::Command1_Click);
    connect(p.Command7, &QPushButton::clicked, this, &ActionSaving::Command7_Click);
    connect(p.Command9, &QPushButton::clicked, this, &ActionSaving::Command9_Click);
    connect(p.StyleButton15, &StyleButton::Click, this, &ActionSaving::StyleButton15_Click);
    connect(p.StyleButton19, &StyleButton::Click, this, &ActionSaving::StyleButton19_Click);
    connect(p.StyleButton26, &StyleButton::Click, this, &ActionSaving::StyleButton26_Click);
    connect(p.StyleButton30, &StyleButton::Click, this, &ActionSaving::StyleButton30_Click);
    connect(p.StyleButton33, &StyleButton::Click, this, &ActionSaving::StyleButton33_Click);
    connect(p.StyleButton34, &StyleButton::Click, this, &ActionSaving::StyleButton34_Click);
    connect(p.frms, &QPushButton::clicked, this, &ActionSaving::frms_Click);
    connect(p.lnkb, &QPushButton::clicked, this, &ActionSaving::lnkb_Click);
    connect(p.shapact, &QPushButton::clicked, this, &ActionSaving::shapact_Click);
}

std::optional<QString> ActionSaving::composed() const
{
    const QString code = m_panel.act.text();
    const QString entry = code + m_panel.tot->Text();
    if (entry.isEmpty())
        return std::nullopt;
    // Only a code box holding a code and its separator composes an entry: a dialog closed late may
    // have filled the parameter box alone.
    const qsizetype separator = code.indexOf(kEntrySeparator);
    // The separator must end the code box and have a code before it. "EXE***Sepa***" has it at 3,
    // and 3 + 10 is the length 13, so it passes; "***Sepa***" alone gives 0 and "EXE" gives -1,
    // and both compose nothing.
    if (separator <= 0 || separator + kEntrySeparator.size() != code.size())
        return std::nullopt;
    return entry;
}

void ActionSaving::refuse(Breaks what)
{
    const QString why =
        what == Breaks::ActionList
            ? QStringLiteral(
                  "its text must not hold \"***code***\" or \"***Sepa***\", begin with \"code***\" "
                  "(also after one or two \"*\"), nor end in a part of \"***code***\"")
            : QStringLiteral("its text must not hold \"##wa##\", nor end in \"##wa\" or \"##wa#\"");
    m_app.prompts().message(
        QStringLiteral("This action cannot be saved: %1.\r\nPlease correct it and save it again.").arg(why),
        MsgButtons::OK, MsgIcon::Exclamation);
}

void ActionSaving::save(Control *owner)
{
    const std::optional<QString> entry = composed();
    if (!entry)
        return;
    if (owner) {
        const std::optional<QString> list = appendActionEntry(owner->Tag(), *entry);
        // A missing list must be caught before it is read. The whole new list is tested against
        // the field's separators, not the entry alone, because that is the text the field will
        // hold.
        if (!list || listField(*owner).heldIn(*list)) {
            refuse(list ? Breaks::MovieEndField : Breaks::ActionList);
            return;
        }
        // The Tag is written before followOwnerList and actioc are called, so both work from the
        // new list.
        owner->setTag(*list);
        m_app.form24().followOwnerList(*owner);
    }
    // A null owner comes here too: nothing is stored, but the panel is still reset. Without a
    // composed entry the method has already returned and the panel stays as it is.
    m_panel.visb();
    if (owner)
        m_app.form1().actioc(owner->Tag());
}

void ActionSaving::Command1_Click()
{
    Form1 &f = m_app.form1();
    // Each kind has its own index box: tagg for Command1, Text7 for imageover. Another kind does
    // nothing, not even the reset in save.
    if (f.copy_id.text() == kind::Button)
        save(element(f.Command1, f.tagg));
    else if (f.copy_id.text() == kind::PictureButton)
        save(element(f.imageover, f.Text7));
}

void ActionSaving::Command7_Click()
{
    Form1 &f = m_app.form1();
    save(element(f.Label1, f.lb));
}

void ActionSaving::Command9_Click()
{
    Form1 &f = m_app.form1();
    const Result<double> img = parseDouble(f.img.text());
    // The number in img chooses between two arrays, each with its own index box: 0 takes pic and
    // picc, 1 takes gif and gaf.
    if (img && img.value() == 0)
        save(element(f.pic, f.picc));
    else if (img && img.value() == 1)
        save(element(f.gif, f.gaf));
    else
        save(nullptr); // composed, stored nowhere, back to idle
}

void ActionSaving::StyleButton15_Click()
{
    Form1 &f = m_app.form1();
    save(element(f.txt, f.txtt));
}

void ActionSaving::StyleButton19_Click()
{
    Form1 &f = m_app.form1();
    save(element(f.Picture3, f.tme));
}

void ActionSaving::StyleButton26_Click()
{
    Form1 &f = m_app.form1();
    save(element(f.o, f.opt));
}

void ActionSaving::StyleButton30_Click()
{
    // The one owner for which listField picks the movie-end separators.
    save(m_app.form1().mb);
}

void ActionSaving::StyleButton33_Click()
{
    const std::optional<QString> entry = composed();
    if (!entry)
        return;
    Form29 &menu = m_app.form29();
    // The list is read from the menu editor's box, so an entry is added to what that box shows
    // now, and a refusal leaves it unchanged.
    const std::optional<QString> list = appendActionEntry(menu.tot.text(), *entry);
    if (!list) {
        refuse(Breaks::ActionList);
        return;
    }
    menu.tot.setText(*list); // one write: the editor stores it into its selected item
    m_panel.visb();
    m_app.form1().actioc(menu.tot.text());
}

void ActionSaving::StyleButton34_Click()
{
    Form1 &f = m_app.form1();
    save(element(f.GradientLabel1, f.gin));
}

void ActionSaving::frms_Click()
{
    // The page is its own owner, so there is no index to parse and the pointer is never null.
    save(&m_app.form1());
}

void ActionSaving::lnkb_Click()
{
    Form1 &f = m_app.form1();
    save(element(f.lnk, f.tnk));
}

void ActionSaving::shapact_Click()
{
    Form1 &f = m_app.form1();
    save(element(f.Shaper1, f.shpe));
}

} // namespace plendra
