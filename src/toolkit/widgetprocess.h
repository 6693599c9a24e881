// What a process that shows widgets sets before it makes its application object.
#pragma once

#include <functional>

namespace plendra {

// Call before the QApplication is made: Qt reads these settings once, at their first use.
void prepareWidgetProcess();

// Runs `body`, the whole life of the process's application object and windows, on a stack deep enough
// for Qt to paint a page of any size the program writes, and returns what it returns.
int runOnDeepStack(const std::function<int()> &body);

} // namespace plendra
