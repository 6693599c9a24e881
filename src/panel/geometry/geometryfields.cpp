#include "panel/geometry/geometryfields.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/geometry/paneltwips.h"
#include "panel/geometry/selectedelement.h"
#include "panel/geometry/selectionoutline.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

#include <optional>

namespace plendra {

namespace {

enum class OutlineTiming { None, Before, After };

struct FieldKind
{
    double code;
    ElementLookup lookup;
    OutlineTiming timing;
    OutlineKind outline;
    // Strict lower limits on the field's number: for the position fields and for the size fields.
    std::optional<double> positionLimit;
    std::optional<double> sizeLimit;
};

// The kinds the fields serve. The scrolling text is served too, without an outline, since its
// selection fills the fields; the comment label, the timer and the media player are not.
const FieldKind kFieldKinds[] = {
    {1, lookupButton, OutlineTiming::Before, OutlineKind::Button, {}, {}},
    {71, lookupOption, OutlineTiming::Before, OutlineKind::Option, {}, {}},
    {13607, lookupGradient, OutlineTiming::Before, OutlineKind::Gradient, {}, {}},
    {3, lookupLabel, OutlineTiming::Before, OutlineKind::Label, {}, {}},
    {11.3, lookupPictureButton, OutlineTiming::None, OutlineKind::Button, {}, 10.0},
    {123, lookupShape, OutlineTiming::None, OutlineKind::Button, 5.0, 5.0},
    {41, lookupAnimated, OutlineTiming::Before, OutlineKind::AnimatedPicture, {}, {}},
    {73, lookupRichText, OutlineTiming::Before, OutlineKind::RichText, {}, {}},
    {19, lookupFileList, OutlineTiming::Before, OutlineKind::FileList, {}, {}},
    {99, lookupFlash, OutlineTiming::After, OutlineKind::Flash, {}, {}},
    {16, lookupLinkLabel, OutlineTiming::Before, OutlineKind::LinkLabel, {}, {}},
    {999, lookupWeb, OutlineTiming::Before, OutlineKind::Web, {}, {}},
    {5, lookupTextBox, OutlineTiming::Before, OutlineKind::TextBox, {}, {}},
    {2, lookupPicture, OutlineTiming::Before, OutlineKind::Picture, {}, {}},
    {59, lookupScroll, OutlineTiming::None, OutlineKind::Button, {}, {}},
};

const FieldKind *fieldKindOf(double code)
{
    for (const FieldKind &k : kFieldKinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

// The field's number of pixels as single-precision twips; nothing for a text that is no number, a
// number the kind's limit refuses, or a product too large for a single.
std::optional<float> twipsOf(const QString &text, std::optional<double> limit)
{
    if (limit) {
        const Result<double> pixels = parseDouble(text);
        if (!pixels || !(pixels.value() > *limit))
            return std::nullopt;
    }
    return panelPixelsToTwips(text);
}

} // namespace

GeometryFields::GeometryFields(Form2 &panel, App &app, SelectionOutline &outline)
    : m_panel(panel), m_app(app), m_outline(outline)
{
    QObject::connect(panel.Text43, &TextBox::Change, panel.Text43, [this] { Text43_Change(); });
    QObject::connect(panel.Text44, &TextBox::Change, panel.Text44, [this] { Text44_Change(); });
    QObject::connect(panel.Text45, &TextBox::Change, panel.Text45, [this] { Text45_Change(); });
    QObject::connect(panel.Text46, &TextBox::Change, panel.Text46, [this] { Text46_Change(); });
    for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46})
        QObject::connect(field->events(), &ControlEvents::KeyPress, field, &GeometryFields::Text43_KeyPress);
}

void GeometryFields::Text43_KeyPress(int &keyAscii)
{
    if (keyAscii == 8 || (keyAscii >= 48 && keyAscii <= 57))
        return;
    keyAscii = 0;
}

void GeometryFields::Text43_Change()
{
    apply(Side::Left);
}

void GeometryFields::Text44_Change()
{
    apply(Side::Top);
}

void GeometryFields::Text45_Change()
{
    apply(Side::Width);
}

void GeometryFields::Text46_Change()
{
    apply(Side::Height);
}

// With the page selected (an empty kind code) or a kind not served nothing is drawn or written. Else
// the kind's outline is drawn (before the write, or after it for a Flash movie) and the field's
// number written; a step that fails is skipped and nothing is reported.
void GeometryFields::apply(Side side)
{
    Form1 &page = m_app.form1();
    const Result<double> code = parseDouble(page.copy_id.text());
    if (!code)
        return;
    const FieldKind *kind = fieldKindOf(code.value());
    if (!kind)
        return;

    if (kind->timing == OutlineTiming::Before)
        (void)m_outline.place(kind->outline);

    TextBox *field = side == Side::Left    ? m_panel.Text43
                     : side == Side::Top   ? m_panel.Text44
                     : side == Side::Width ? m_panel.Text45
                                           : m_panel.Text46;
    const bool position = side == Side::Left || side == Side::Top;
    const std::optional<float> twips =
        twipsOf(field->Text(), position ? kind->positionLimit : kind->sizeLimit);
    const Result<Control *> element = kind->lookup(page);
    if (twips && element) {
        Control &c = *element.value();
        switch (side) {
        case Side::Left:
            c.setLeft(*twips);
            break;
        case Side::Top:
            c.setTop(*twips);
            break;
        case Side::Width:
            (void)c.setWidth(*twips);
            break;
        case Side::Height:
            (void)c.setHeight(*twips);
            break;
        }
    }

    if (kind->timing == OutlineTiming::After)
        (void)m_outline.place(kind->outline);
}

} // namespace plendra
