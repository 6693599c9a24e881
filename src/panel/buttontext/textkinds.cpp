/*
 * Turns the selection code in the page's copy_id box into one of five text kinds, then uses that
 * kind to find the selected element and draw its outline. Callers ask for the kind first and pass
 * it on to the lookups and to frameText. Nothing is remembered between calls: the code and the
 * index boxes are read afresh, so an answer holds only until the selection changes.
 */
#include "panel/buttontext/textkinds.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/geometry/selectedelement.h"
#include "panel/geometry/selectionoutline.h"
#include "system/numbers.h"
#include "toolkit/shape.h"

namespace plendra {

namespace {

struct KindRow
{
    TextKind kind;
    std::optional<OutlineKind> outline; // none: the comment label frames itself
};

constexpr KindRow kRows[] = {
    {TextKind::Label, OutlineKind::Label},   {TextKind::TextBox, OutlineKind::TextBox},
    {TextKind::Comment, std::nullopt},       {TextKind::LinkLabel, OutlineKind::LinkLabel},
    {TextKind::Option, OutlineKind::Option},
};

} // namespace

std::optional<TextKind> selectedTextKind(const Form1 &page)
{
    // The code is compared as a double, so 3.5 matches no row instead of being cut down to 3.
    const Result<double> code = parseDouble(page.copy_id.text());
    if (!code)
        return std::nullopt;
    for (const KindRow &row : kRows)
        if (code.value() == double(int(row.kind)))
            return row.kind;
    return std::nullopt;
}

bool isSelected(const Form1 &page, TextKind kind)
{
    return selectedTextKind(page) == kind;
}

Control *textElement(Form1 &page, TextKind kind)
{
    switch (kind) {
    case TextKind::Label:
        return indexedElement(page.Label1, page.lb);
    case TextKind::TextBox:
        return indexedElement(page.txt, page.txtt);
    case TextKind::Comment:
        return page.Label3;
    case TextKind::LinkLabel:
        return indexedElement(page.lnk, page.tnk);
    case TextKind::Option:
        return indexedElement(page.o, page.opt);
    }
    return nullptr;
}

ControlLook *textLook(Form1 &page, TextKind kind)
{
    switch (kind) {
    case TextKind::Label:
        return indexedElement(page.Label1, page.lb);
    case TextKind::TextBox:
        return indexedElement(page.txt, page.txtt);
    case TextKind::Comment:
        return page.Label3;
    case TextKind::Option:
        return indexedElement(page.o, page.opt);
    // A link label gives null here, so font sizes for it go through its own Font() in
    // TextSettings.
    case TextKind::LinkLabel:
        break;
    }
    return nullptr;
}

LinkLabel *selectedLinkLabel(Form1 &page)
{
    return indexedElement(page.lnk, page.tnk);
}

void frameComment(Form1 &page)
{
    page.Shape1->setVisible(true);
    // For a comment label at left 500 with width 1000, the shape starts at 400 and is 1200 wide,
    // which leaves 100 on both sides.
    const Label &comment = *page.Label3;
    (void)page.Shape1->Move(comment.Left() - 100, comment.Top() - 100, comment.Width() + 200,
                            comment.Height() + 200);
    page.parkResizer();
}

void frameText(App &app, TextKind kind)
{
    for (const KindRow &row : kRows) {
        if (row.kind != kind)
            continue;
        // An empty outline means the comment label, the one row without an outline operation.
        if (row.outline)
            (void)app.form2().outline().place(*row.outline);
        else
            frameComment(app.form1());
        return;
    }
}

} // namespace plendra
