// The most objects a page holds, and how many it holds.
#pragma once

namespace plendra {

class Form1;

// Every page object is a widget of its own. Held by the page directly, a pile of them in view ran
// past the usual 8 MB stack beyond about 29,000 (Qt paints each in a call nested in the one for the
// object above it). Held in layers, the nesting goes one layer deep and the stack no longer binds;
// memory does: 80,000 objects of all kinds load, are painted and answer a press on the usual stack in
// 780 MB laid out in a grid and 906 MB piled in one place, and 98,304 piled pass a gigabyte. Add and
// Duplicate stop at the bound, and a page file of more objects is not loaded (nor saved over).
constexpr int kMostPageObjects = 80000;

// The objects of the sixteen kinds on the page (the templates, index 0, are not objects).
int pageObjectCount(const Form1 &form);

} // namespace plendra
