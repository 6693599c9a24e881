// The most objects a page holds, and how many it holds.
#pragma once

namespace plendra {

class Form1;

// Every page object is a widget of its own. Held by the page directly, a pile of them in view ran
// past the usual 8 MB stack beyond about 29,000 (Qt paints each in a call nested in the one for the
// object above it), so 25,000 was the bound. Held in layers, the nesting goes one layer deep and the
// stack no longer binds; memory does, past a gigabyte at about 90,000 piled. The bound stays where the
// tests that fill one kind to it still can (a kind holds at most 32,767). Add and Duplicate stop at it,
// and a page file of more objects is not loaded (nor saved over).
constexpr int kMostPageObjects = 25000;

// The objects of the sixteen kinds on the page (the templates, index 0, are not objects).
int pageObjectCount(const Form1 &form);

} // namespace plendra
