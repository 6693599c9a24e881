// The most objects a page holds, and how many it holds.
#pragma once

namespace plendra {

class Form1;

// Every page object is a widget of its own. Held by the page directly, a pile of them in view ran
// past the usual 8 MB stack beyond about 29,000 (Qt paints each in a call nested in the one for the
// object above it). Held in layers, the nesting goes one layer deep and the stack no longer binds;
// memory does, most for the rich text boxes (about 33 KB each, Qt's text editor): piled in view,
// 25,000 of them take 872 MB, 29,000 take 980 MB and 32,767 pass a gigabyte. The lighter kinds weigh
// far less (the sixteen kinds in equal numbers: 906 MB at 80,000), but the bound is set by the
// heaviest, so that every page within it stays within a gigabyte. Add and Duplicate stop at it, and a
// page file of more objects is not loaded (nor saved over).
constexpr int kMostPageObjects = 25000;

// The objects of the sixteen kinds on the page (the templates, index 0, are not objects).
int pageObjectCount(const Form1 &form);

} // namespace plendra
