// Whether input may reach a widget while a modal window is up. A window a modal window blocks takes none:
// Qt keeps clicks and keys from it, and the accessible faces ask here before they act for a reader, so an
// action, a value or a text set through the reader does nothing there either, as a click does.
#pragma once

#include <functional>

class QWidget;

namespace plendra {

// A modal window is active, or a progress window is held (shown or not yet), and the widget's window is
// neither it nor one inside it.
bool blockedByModal(const QWidget &widget);

// A reader may act on the widget now: it is there, enabled, and no modal window blocks its window.
bool readerMayAct(const QWidget *widget);

// A press for a reader: runs `press` once the reader's call has returned (what it opens would otherwise hold
// the reader until it closed), and only if the reader may act on the widget both now and then.
void pressForReader(QWidget *widget, std::function<void()> press);

} // namespace plendra
