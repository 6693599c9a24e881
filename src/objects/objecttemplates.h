// The hidden template element 0 of each page-object array: the settings a new object starts with.
#pragma once

namespace plendra {

class Form1;

void dressObjectTemplates(Form1 &form);

} // namespace plendra
