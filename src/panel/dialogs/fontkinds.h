// Which font settings the font dialog reads from and writes to each kind of page object. The kind is
// the selection's code compared as text; the object is the element named by the kind's index box.
#pragma once

#include "system/commondialogs.h"

#include <QString>

namespace plendra {

class Form1;

namespace fontkinds {

// Fills the chooser's values from the selected object; false when the kind has no font here or its
// index box names no element (the chooser then keeps what it holds).
bool preset(Form1 &page, const QString &kind, FontChoice &chooser);

// Applies the chooser's values to the selected object, each as the kind takes it; nothing for a kind
// without a font or an index box naming no element.
void apply(Form1 &page, const QString &kind, const FontChoice &chooser);

} // namespace fontkinds
} // namespace plendra
