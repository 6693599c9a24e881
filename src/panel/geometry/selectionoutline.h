// The selection outline drawn while the panel edits an object: the designer's resizer is put away and
// the outline rectangle Form1.Shape1 is laid 100 twips outside the selected element on every side.
#pragma once

#include "system/result.h"

namespace plendra {

class App;

// The kinds that have an outline operation of their own.
enum class OutlineKind {
    Button,
    Gradient,
    Picture,
    LinkLabel,
    Option,
    RichText,
    TextBox,
    Flash,
    Web,
    Label,
    AnimatedPicture,
    FileList
};

class SelectionOutline
{
public:
    explicit SelectionOutline(App &app);

    // Frames the element of the kind named by the kind's index box, read afresh for each coordinate.
    // Most kinds skip a step that fails (the outline keeps that coordinate, and is shown all the same);
    // rich-text views, Flash movies and file lists stop at the first failing step and return its error,
    // leaving the outline unshown.
    Status place(OutlineKind kind);

private:
    App &m_app;
};

} // namespace plendra
