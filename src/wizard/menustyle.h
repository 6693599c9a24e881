// MenuStyle: one of the wizard's eight menu styles, as the data its page writer needs (row record kind,
// look, colours, sizes and places, the template boxes around the rows and the page's geometry).
#pragma once

#include <QString>
#include <array>

namespace plendra {

enum class RowRecordKind {
    Button, // "obj1": a button per row
    Link    // "lnk": a link label per row
};

struct MenuStyle
{
    const char *caption; // "style1" ... "style8"
    const char *button;  // the style button on the buttons step
    RowRecordKind rowKind;
    const char *buttonType; // the rows' look; unused for links
    bool swatchColours;     // the rows' colours from the swatches, or the fixed pair below
    const char *fixedBack;
    const char *fixedOver;
    bool toolTips; // the rows' tool tips written
    const char *rowHeight;
    const char *rowWidth;
    std::array<std::array<const char *, 2>, 8> rowGeometry; // Left, Top of rows 1 to 8
    // Template boxes after the rows, in this order; null where the style has none.
    const char *banner;
    const char *titleHead;
    const char *titleTail;
    const char *picture;
    std::array<const char *, 6> pageGeometry; // the "Form" record's fields 4 to 9
};

// The eight styles in caption order, "style1" first.
const std::array<MenuStyle, 8> &menuStyles();
// The style of that caption; null for any other text.
const MenuStyle *menuStyle(const QString &caption);

} // namespace plendra
