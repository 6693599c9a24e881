#include "panel/sources/fontstylelist.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/geometry/selectedelement.h"
#include "system/numbers.h"
#include "system/skippingsteps.h"
#include "toolkit/controlevents.h"

namespace plendra {

namespace {

struct FontStyle
{
    const char *text;
    bool bold;
    bool italic;
    const char *code; // the FontStyleCode a link label keeps in its tool tip
};

// By list position; the positions are not the style codes. Position 0 is the prompt.
const FontStyle kFontStyles[] = {
    {"Select Font Style", false, false, nullptr},
    {"Bold", true, false, "3"},
    {"Regular", false, false, "1"},
    {"Italic", false, true, "2"},
    {"Bold Italic", true, true, "4"},
};
constexpr int kStyleCount = int(std::size(kFontStyles));

// The kinds with a font style, tested in this order.
struct StyledKind
{
    double code;
    ElementLookup lookup;
};
const StyledKind kFontStyleKinds[] = {
    {3, lookupLabel},
    {71, lookupOption},
    {16, lookupLinkLabel},
    {5, lookupTextBox},
};
constexpr double kLinkLabel = 16;

Status setFlags(const StyledKind &kind, Form1 &page, const FontStyle &style)
{
    const Result<Control *> element = kind.lookup(page);
    if (!element)
        return element.error();
    if (kind.code == kLinkLabel) {
        auto *link = dynamic_cast<LinkLabel *>(element.value());
        if (!link)
            return errors::typeMismatch();
        const FontRef font = link->Font();
        font->setBold(style.bold);
        font->setItalic(style.italic);
        // The page file keeps a link label's style only here.
        link->setToolTipText(QString::fromLatin1(style.code));
        return {};
    }
    auto *look = dynamic_cast<ControlLook *>(element.value());
    if (!look)
        return errors::typeMismatch();
    look->setFontBold(style.bold);
    look->setFontItalic(style.italic);
    return {};
}

} // namespace

FontStyleList::FontStyleList(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    setObjectName(QStringLiteral("FontStyleList"));
    ComboBox &list = *panel.Combo6;
    for (const FontStyle &style : kFontStyles)
        (void)list.AddItem(QString::fromLatin1(style.text));
    (void)list.setText(QString::fromLatin1(kFontStyles[0].text));
    connect(list.events(), &ControlEvents::Click, this, &FontStyleList::Combo6_Click);
}

// Nothing is selected, a kind without a style or an index naming no element: nothing is written,
// and the list still shows its prompt again. Setting it back raises one more Click, which finds the
// prompt and sets nothing (a write of the position held raises none).
void FontStyleList::Combo6_Click()
{
    ComboBox &list = *m_panel.Combo6;
    const int position = list.ListIndex();
    if (position >= 1 && position < kStyleCount) {
        Form1 &page = m_app.form1();
        const Result<double> code = parseDouble(page.copy_id.text());
        SkippingSteps steps;
        for (const StyledKind &kind : kFontStyleKinds)
            if (code && code.value() == kind.code)
                (void)steps.run([&] { return setFlags(kind, page, kFontStyles[position]); });
    }
    (void)list.setListIndex(0);
}

} // namespace plendra
