// Whether input may reach a widget: a reader acts by the pointer's rule. A click reaches a control only
// where it is shown, enabled, and in a window no modal window blocks, and every face a reader reaches is a
// guard (guardedaccessible.h) that asks here before it passes on anything that changes something, so an
// action, a value, a text or a selection set through the reader does nothing elsewhere either.
#pragma once

class QWidget;

namespace plendra {

// Starts keeping Qt's own record of which windows a modal window blocks (the blocked and unblocked
// events Qt sends every window it blocks or frees). Made once, before the first window shows; safe to
// call again.
void watchModalBlocks();

// Qt has told the widget's window that a modal window blocks it, and not yet that it is free. A long step
// (a folder copy) disables the windows that could take input from its first moment, before any window is
// modal, so no special case is needed for a progress window not shown yet.
bool blockedByModal(const QWidget &widget);

// A reader may act on the widget now: it is there, enabled, it and its window are shown, and no modal
// window blocks that window. A menu that is not open stands where the item that opens it stands.
bool readerMayAct(const QWidget *widget);

} // namespace plendra
