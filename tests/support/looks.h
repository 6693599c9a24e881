// Checks of what a window looks like: captions cut off by their widget, widgets painted over others.
#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

class QWidget;

namespace plendra::test {

// How many pixels of a widget's caption lie outside the room the widget gives it (0: it fits): a label
// (one line unless it wraps, then its lines' height), a frame's title, a check box's or option button's
// text beside its mark, a StyleButton's caption beside its picture.
int captionOverrun(QWidget &widget);
// The caption that captionOverrun measures.
QString captionOf(QWidget &widget);

// "name: caption" of every shown widget of a window whose caption overruns its room, with the overrun.
QStringList cutCaptions(QWidget &window);

// True when two widgets, both shown, cover a common area of the window.
bool overlapOnScreen(QWidget &a, QWidget &b);

// The texts whose widgets paint a box of another colour than the window's own background beside their
// letters: just right of the text, at the widget's bottom (the texts are shorter than their widgets and
// end above their bottoms). Shows the window first.
QStringList textsOnBoxes(QWidget &window, const QList<QWidget *> &texts);

// Gives the widget a background filled with one colour (Qt's fill, as a container of objects has).
void fillWith(QWidget &widget, QColor color);

} // namespace plendra::test
