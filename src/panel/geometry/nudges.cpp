#include "panel/geometry/nudges.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/geometry/selectedelement.h"
#include "panel/geometry/selectionoutline.h"
#include "system/numbers.h"

namespace plendra {

namespace {

enum class NudgeTiming { None, Before, After };

struct NudgeKind
{
    double code;
    ElementLookup lookup; // null for the page's single media player
    NudgeTiming timing;
    OutlineKind outline;
    bool sized; // whether the size buttons serve the kind too
};

Result<Control *> lookupPlayer(Form1 &page)
{
    return static_cast<Control *>(page.mb);
}

// The kinds the nudges serve. The animated picture and the file list are only moved; the scrolling
// text, which the position fields show, is moved and sized, without an outline of its own. The comment
// label and the timer, whose selection fills no position field, are left alone.
const NudgeKind kNudgeKinds[] = {
    {1, lookupButton, NudgeTiming::Before, OutlineKind::Button, true},
    {2, lookupPicture, NudgeTiming::Before, OutlineKind::Picture, true},
    {3, lookupLabel, NudgeTiming::Before, OutlineKind::Label, true},
    {5, lookupTextBox, NudgeTiming::Before, OutlineKind::TextBox, true},
    {11.3, lookupPictureButton, NudgeTiming::None, OutlineKind::Button, true},
    {16, lookupLinkLabel, NudgeTiming::Before, OutlineKind::LinkLabel, true},
    {19, lookupFileList, NudgeTiming::Before, OutlineKind::FileList, false},
    {41, lookupAnimated, NudgeTiming::Before, OutlineKind::AnimatedPicture, false},
    {59, lookupScroll, NudgeTiming::None, OutlineKind::Button, true},
    {71, lookupOption, NudgeTiming::Before, OutlineKind::Option, true},
    {73, lookupRichText, NudgeTiming::Before, OutlineKind::RichText, true},
    {99, lookupFlash, NudgeTiming::After, OutlineKind::Flash, true},
    {123, lookupShape, NudgeTiming::None, OutlineKind::Button, true},
    {999, lookupWeb, NudgeTiming::Before, OutlineKind::Web, true},
    {6085, lookupPlayer, NudgeTiming::None, OutlineKind::Button, true},
    {13607, lookupGradient, NudgeTiming::Before, OutlineKind::Gradient, true},
};

const NudgeKind *nudgeKindOf(double code)
{
    for (const NudgeKind &k : kNudgeKinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

bool isSize(Nudges::Step step)
{
    return step >= Nudges::Step::Wider;
}

// One step on the element: a plain read, add and write; a size below zero is refused by the control,
// which keeps its size.
void stepElement(Control &c, Nudges::Step step)
{
    constexpr float d = 15.0f;
    switch (step) {
    case Nudges::Step::Up:
        c.setTop(c.Top() - d);
        break;
    case Nudges::Step::Down:
        c.setTop(c.Top() + d);
        break;
    case Nudges::Step::Right:
        c.setLeft(c.Left() + d);
        break;
    case Nudges::Step::Left:
        c.setLeft(c.Left() - d);
        break;
    case Nudges::Step::Wider:
        (void)c.setWidth(c.Width() + d);
        break;
    case Nudges::Step::Narrower:
        (void)c.setWidth(c.Width() - d);
        break;
    case Nudges::Step::Shorter:
        (void)c.setHeight(c.Height() - d);
        break;
    case Nudges::Step::Taller:
        (void)c.setHeight(c.Height() + d);
        break;
    }
}

} // namespace

Nudges::Nudges(Form2 &panel, App &app, SelectionOutline &outline)
    : QObject(&panel), m_panel(panel), m_app(app), m_outline(outline)
{
    const struct
    {
        StyleButton *button;
        void (Nudges::*click)();
    } buttons[] = {
        {panel.Command10, &Nudges::Command10_Click}, {panel.Command6, &Nudges::Command6_Click},
        {panel.Command2, &Nudges::Command2_Click},   {panel.Command4, &Nudges::Command4_Click},
        {panel.Command11, &Nudges::Command11_Click}, {panel.Command12, &Nudges::Command12_Click},
        {panel.Command13, &Nudges::Command13_Click}, {panel.Command14, &Nudges::Command14_Click},
    };
    for (const auto &b : buttons)
        QObject::connect(b.button, &StyleButton::Click, b.button,
                         [this, click = b.click] { (this->*click)(); });
    panel.mov.setHandler([this] { mov_Change(); });
}

void Nudges::mov_Change()
{
    // The box is reset to "0" by the mailbox itself once this returns.
    const Result<double> code = parseDouble(m_panel.mov.text());
    if (!code)
        return;
    const struct
    {
        double code;
        void (Nudges::*click)();
    } codes[] = {
        {1, &Nudges::Command10_Click}, {2, &Nudges::Command6_Click},  {3, &Nudges::Command2_Click},
        {4, &Nudges::Command4_Click},  {6, &Nudges::Command13_Click}, {7, &Nudges::Command14_Click},
        {8, &Nudges::Command11_Click}, {9, &Nudges::Command12_Click},
    };
    for (const auto &c : codes)
        if (c.code == code.value()) {
            (this->*c.click)();
            return;
        }
}

void Nudges::Command10_Click()
{
    nudge(Step::Up);
}
void Nudges::Command6_Click()
{
    nudge(Step::Down);
}
void Nudges::Command2_Click()
{
    nudge(Step::Right);
}
void Nudges::Command4_Click()
{
    nudge(Step::Left);
}
void Nudges::Command11_Click()
{
    nudge(Step::Wider);
}
void Nudges::Command12_Click()
{
    nudge(Step::Narrower);
}
void Nudges::Command13_Click()
{
    nudge(Step::Shorter);
}
void Nudges::Command14_Click()
{
    nudge(Step::Taller);
}

// Nothing selected (an empty kind code), a code that is no number or a kind not served: nothing is
// drawn or changed. A step that fails leaves the object as it was, and the outline drawn before it
// stays; nothing is reported.
void Nudges::nudge(Step step)
{
    Form1 &page = m_app.form1();
    const Result<double> code = parseDouble(page.copy_id.text());
    if (!code)
        return;
    const NudgeKind *kind = nudgeKindOf(code.value());
    if (!kind || (isSize(step) && !kind->sized))
        return;

    if (kind->timing == NudgeTiming::Before)
        (void)m_outline.place(kind->outline);
    if (const Result<Control *> element = kind->lookup(page))
        stepElement(*element.value(), step);
    if (kind->timing == NudgeTiming::After)
        (void)m_outline.place(kind->outline);
}

} // namespace plendra
