// The panel's one test for "an object is selected": the designer's kind code is empty while the page
// or nothing is selected. The kinds' index boxes are no guide: a delete empties the kind code but
// leaves the index box naming the slot it refilled with another object.
#pragma once

namespace plendra {

class Form1;

bool objectSelected(const Form1 &page);

} // namespace plendra
