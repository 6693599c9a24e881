// What a process that shows widgets sets before it makes its application object.
#pragma once

namespace plendra {

// Call before the QApplication is made: Qt reads these settings once, at their first use.
void prepareWidgetProcess();

} // namespace plendra
