/*
 * Lays the outline rectangle round an element in four steps: left, top, width and height. A table
 * gives each kind its lookup and its way of treating failures, so place needs no code per kind. It
 * puts the resizer away first and shows the outline last.
 */
#include "panel/geometry/selectionoutline.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "panel/geometry/selectedelement.h"

namespace plendra {

namespace {

struct OutlineEntry
{
    OutlineKind kind;
    ElementLookup lookup;
    bool skipsFailures;
};

// Which array and index box each operation reads, and whether it skips a failing step.
constexpr OutlineEntry kOutlines[] = {
    {OutlineKind::Button, lookupButton, true},
    {OutlineKind::Gradient, lookupGradient, true},
    {OutlineKind::Picture, lookupPicture, true},
    {OutlineKind::LinkLabel, lookupLinkLabel, true},
    {OutlineKind::Option, lookupOption, true},
    {OutlineKind::RichText, lookupRichText, false},
    {OutlineKind::TextBox, lookupTextBox, true},
    {OutlineKind::Flash, lookupFlash, false},
    {OutlineKind::Web, lookupWeb, true},
    {OutlineKind::Label, lookupLabel, true},
    {OutlineKind::AnimatedPicture, lookupAnimated, true},
    {OutlineKind::FileList, lookupFileList, false},
};

// Every OutlineKind has a row in the table. A new kind needs one too, or it falls back on the
// first row, Button.
const OutlineEntry &entryOf(OutlineKind kind)
{
    for (const OutlineEntry &e : kOutlines)
        if (e.kind == kind)
            return e;
    return kOutlines[0];
}

} // namespace

SelectionOutline::SelectionOutline(App &app) : m_app(app) {}

Status SelectionOutline::place(OutlineKind kind)
{
    const OutlineEntry &entry = entryOf(kind);
    Form1 &page = m_app.form1();
    // Done before the first lookup, so the resizer is hidden even when place returns an error.
    page.Resizer->setBoundControl(&page);
    page.Resizer->setVisible(false);

    using Step = void (*)(Shape &, const Control &);
    // The size grows by 200 because the left and top edges have moved out by 100. An element at
    // 1500 with width 3000 gets an outline from 1400 to 4600.
    static constexpr Step steps[] = {
        [](Shape &s, const Control &c) { s.setLeft(c.Left() - 100.0f); },
        [](Shape &s, const Control &c) { s.setTop(c.Top() - 100.0f); },
        [](Shape &s, const Control &c) { (void)s.setWidth(c.Width() + 200.0f); },
        [](Shape &s, const Control &c) { (void)s.setHeight(c.Height() + 200.0f); },
    };
    for (Step step : steps) {
        const Result<Control *> element = entry.lookup(page);
        if (!element) {
            if (entry.skipsFailures)
                continue;
            return element.error();
        }
        step(*page.Shape1, *element.value());
    }
    // Not reached after an early return, so a failure there leaves the outline's visibility as it
    // was.
    page.Shape1->setVisible(true);
    return {};
}

} // namespace plendra
