/*
 * Turns edits in the picture and label geometry fields into moves and resizes of an element on the
 * page. Each change handler passes its side to applyPicture or applyLabel, which looks the element
 * up, has write store the field's twips and then places the outline. The picture path first asks
 * pictureKind which of two control arrays is meant. Clicks place the outline without writing to
 * the element. All of these paths stop early when no object is selected.
 */
#include "panel/geometry/picturelabelfields.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "panel/geometry/geometryfields.h"
#include "panel/geometry/paneltwips.h"
#include "panel/geometry/selectedelement.h"
#include "panel/geometry/selectionoutline.h"
#include "panel/selectionguard.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

namespace plendra {

namespace {

// Writes the field's twips into one side of the element; a text that is no number, an element that
// is not there or a size the control refuses writes nothing.
void write(const Result<Control *> &element, PictureLabelFields::Side side, const QString &text)
{
    const std::optional<float> twips = panelPixelsToTwips(text);
    if (!twips || !element)
        return;
    Control &c = *element.value();
    switch (side) {
    case PictureLabelFields::Side::Left:
        c.setLeft(*twips);
        break;
    case PictureLabelFields::Side::Top:
        c.setTop(*twips);
        break;
    case PictureLabelFields::Side::Width:
        (void)c.setWidth(*twips);
        break;
    case PictureLabelFields::Side::Height:
        (void)c.setHeight(*twips);
        break;
    }
}

} // namespace

// The panel is the QObject parent, so Qt deletes this object together with the panel.
PictureLabelFields::PictureLabelFields(Form2 &panel, App &app, SelectionOutline &outline)
    : QObject(&panel), m_panel(panel), m_app(app), m_outline(outline)
{
    using Handler = void (PictureLabelFields::*)();
    // One row per field. The change handler differs by side, while a click does not depend on the
    // side, so four fields share Text17_Click and the other four share Text25_Click.
    const struct
    {
        TextBox *field;
        Handler change;
        Handler click;
        bool filtered;
    } fields[] = {
        {panel.Text17, &PictureLabelFields::Text17_Change, &PictureLabelFields::Text17_Click, true},
        {panel.Text18, &PictureLabelFields::Text18_Change, &PictureLabelFields::Text17_Click, true},
        {panel.Text19, &PictureLabelFields::Text19_Change, &PictureLabelFields::Text17_Click, true},
        {panel.Text20, &PictureLabelFields::Text20_Change, &PictureLabelFields::Text17_Click, true},
        {panel.Text25, &PictureLabelFields::Text25_Change, &PictureLabelFields::Text25_Click, false},
        {panel.Text26, &PictureLabelFields::Text26_Change, &PictureLabelFields::Text25_Click, false},
        {panel.Text27, &PictureLabelFields::Text27_Change, &PictureLabelFields::Text25_Click, false},
        {panel.Text28, &PictureLabelFields::Text28_Change, &PictureLabelFields::Text25_Click, false},
    };
    for (const auto &f : fields) {
        // The handler is copied into the lambda because the table is gone once the constructor
        // returns; a reference to the row would dangle. The field is the connection's context, so
        // the connection ends with the field.
        QObject::connect(f.field, &TextBox::Change, f.field, [this, h = f.change] { (this->*h)(); });
        QObject::connect(f.field->events(), &ControlEvents::Click, f.field,
                         [this, h = f.click] { (this->*h)(); });
        // Only the picture fields filter keys; the label fields take any character.
        if (f.filtered)
            QObject::connect(f.field->events(), &ControlEvents::KeyPress, f.field,
                             &GeometryFields::Text43_KeyPress);
    }
}

// Compares the parsed number as a double, without rounding, so 0.5 or 2 gives -1 just as
// unreadable text does. The callers then touch neither an element nor the outline.
int PictureLabelFields::pictureKind() const
{
    const Result<double> kind = parseDouble(m_app.form1().img.text());
    if (!kind)
        return -1;
    return kind.value() == 0 ? 0 : kind.value() == 1 ? 1 : -1;
}

// With no object selected nothing is written: a delete leaves the index boxes naming another object.
void PictureLabelFields::applyPicture(Side side)
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    // The field numbers do not follow the order of Side: Width reads Text20 and Height reads
    // Text19.
    TextBox *field = side == Side::Left    ? m_panel.Text17
                     : side == Side::Top   ? m_panel.Text18
                     : side == Side::Width ? m_panel.Text20
                                           : m_panel.Text19;
    switch (pictureKind()) {
    case 0:
        // The write comes before the outline, because place reads the element's position and size
        // back; the other way round it would frame the old rectangle. For example, "10" in Text17
        // sets Left to 150 twips, and the outline then starts at 50. Text that write ignores still
        // gets the outline placed round the element as it stands. The status can be dropped
        // because this kind skips failed lookups and so returns no error.
        write(lookupPicture(page), side, field->Text());
        (void)m_outline.place(OutlineKind::Picture);
        break;
    case 1:
        write(lookupAnimated(page), side, field->Text());
        (void)m_outline.place(OutlineKind::AnimatedPicture);
        break;
    default:
        break;
    }
}

// Works like applyPicture, but with a single array, so there is no kind to test first.
void PictureLabelFields::applyLabel(Side side)
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    // The numbers run the other way from the picture fields: Text28 is Left and Text27 is Top,
    // then Text26 is Height and Text25 is Width.
    TextBox *field = side == Side::Left    ? m_panel.Text28
                     : side == Side::Top   ? m_panel.Text27
                     : side == Side::Width ? m_panel.Text25
                                           : m_panel.Text26;
    write(lookupLabel(page), side, field->Text());
    (void)m_outline.place(OutlineKind::Label);
}

void PictureLabelFields::Text17_Change()
{
    applyPicture(Side::Left);
}
void PictureLabelFields::Text18_Change()
{
    applyPicture(Side::Top);
}
void PictureLabelFields::Text19_Change()
{
    applyPicture(Side::Height);
}
void PictureLabelFields::Text20_Change()
{
    applyPicture(Side::Width);
}

// Uses the same kind test as applyPicture, so a click frames the element that a change in these
// fields would write to.
void PictureLabelFields::Text17_Click()
{
    if (!objectSelected(m_app.form1()))
        return;
    switch (pictureKind()) {
    case 0:
        (void)m_outline.place(OutlineKind::Picture);
        break;
    case 1:
        (void)m_outline.place(OutlineKind::AnimatedPicture);
        break;
    default:
        break;
    }
}

void PictureLabelFields::Text25_Change()
{
    applyLabel(Side::Width);
}
void PictureLabelFields::Text26_Change()
{
    applyLabel(Side::Height);
}
void PictureLabelFields::Text27_Change()
{
    applyLabel(Side::Top);
}
void PictureLabelFields::Text28_Change()
{
    applyLabel(Side::Left);
}

void PictureLabelFields::Text25_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    // place repeats these two steps before it moves the outline.
    page.Resizer->setBoundControl(&page);
    page.Resizer->setVisible(false);
    (void)m_outline.place(OutlineKind::Label);
}

} // namespace plendra
