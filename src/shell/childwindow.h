// The main window's children live in frames of its work area: their place, size, visibility and window
// state are the frame's. These helpers address the frame of a child (or the window itself when it has
// none) in twips, as the main window's steps give them.
#pragma once

class QWidget;

namespace plendra::child {

QWidget *frameOf(QWidget &window);

int left(QWidget &window);
int top(QWidget &window);
int width(QWidget &window);
int height(QWidget &window);
void setLeft(QWidget &window, int twips);
void setTop(QWidget &window, int twips);
void setWidth(QWidget &window, int twips);
void setHeight(QWidget &window, int twips);

// A child disabled with its frame, as a disabled window is whole: neither a click on its frame nor
// Ctrl+Tab activates it, and no part of it takes the focus.
void setEnabled(QWidget &window, bool on);

void show(QWidget &window);
// Makes the child the active window of the work area, which gives the keyboard to one of its controls.
void activate(QWidget &window);
void hide(QWidget &window);
bool isShown(QWidget &window);
void minimize(QWidget &window);
bool isMinimized(QWidget &window);

} // namespace plendra::child
