// The kinds the panel's text frame serves, as one table: the kind code, the element a handler writes and
// the outline drawn round it. The comment label has no outline operation of its own; it is framed here.
#pragma once

#include "toolkit/colors.h"

#include <optional>

namespace plendra {

class App;
class ControlLook;
class Control;
class Form1;
class LinkLabel;

enum class TextKind { Label = 3, TextBox = 5, Comment = 7, LinkLabel = 16, Option = 71 };

// The selected kind when it is one of the five: Form1.copy_id read as a number. Nothing for the page,
// another kind or junk.
std::optional<TextKind> selectedTextKind(const Form1 &page);

// Whether the selection is `kind` (the handlers test the kinds one at a time, in their own orders).
bool isSelected(const Form1 &page, TextKind kind);

// The element of the kind named by its index box; null when the box names no loaded element.
Control *textElement(Form1 &page, TextKind kind);
// Its colours and font for the four standard kinds; null for the link label or a missing element.
ControlLook *textLook(Form1 &page, TextKind kind);
LinkLabel *selectedLinkLabel(Form1 &page);

// The selection outline round the element: the kind's outline operation, or for the comment label the
// outline laid 100 twips outside it and the resizer parked.
void frameText(App &app, TextKind kind);
void frameComment(Form1 &page);

// The link label's own default colours, which "Default Color" gives back to it.
inline constexpr OleColor kLinkLabelLinkColor = 0xFF0000;
inline constexpr OleColor kLinkLabelForeColor = 0x80000012;

} // namespace plendra
