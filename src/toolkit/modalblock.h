// Whether input may reach a widget while a modal window is up. A window a modal window blocks takes none:
// Qt keeps clicks and keys from it, and every face a reader reaches is a guard (guardedaccessible.h) that
// asks here before it passes on anything that changes something, so an action, a value, a text or a
// selection set through the reader does nothing there either, as a click does.
#pragma once

class QWidget;

namespace plendra {

// A modal window is active, or a progress window is held (shown or not yet), and the widget's window is
// neither it nor one inside it.
bool blockedByModal(const QWidget &widget);

// A reader may act on the widget now: it is there, enabled, and no modal window blocks its window.
bool readerMayAct(const QWidget *widget);

} // namespace plendra
