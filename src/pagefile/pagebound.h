// The most objects a page holds, and how many it holds.
#pragma once

namespace plendra {

class Form1;

// Every page object is a widget of its own, and Qt paints the objects in view each in a call nested in
// the one for the object above it, a few hundred bytes of the stack apiece: the bound is the largest
// page, all of whose objects are in view, that loads, is painted and answers a press on the usual 8 MB
// stack within 1 GB of memory, piled in one place or in a grid. Add and Duplicate stop at it, and a
// page file of more objects is not loaded (nor saved over).
constexpr int kMostPageObjects = 25000;

// The objects of the sixteen kinds on the page (the templates, index 0, are not objects).
int pageObjectCount(const Form1 &form);

} // namespace plendra
