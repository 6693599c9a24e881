// The element factories of the page's control arrays: every element, loaded by an add, a duplicate
// or the page reader, is wired to the designer's handlers as it is made. Handlers read the element's
// Index when the event fires, so an element keeps working whatever index it is loaded under.
#pragma once

#include "toolkit/controlarray.h"

namespace plendra {

class App;
class Form1;
class FileListBox;
class GradientLabel;
class Image;
class Label;
class LinkLabel;
class OptionButton;
class PictureBox;
class RichTextBox;
class Scroll;
class ShapedButton;
class Shaper;
class StyleButton;
class TextBox;

namespace wiring {

ControlArray<StyleButton>::Factory buttons(Form1 &form);
ControlArray<Label>::Factory labels(Form1 &form);
ControlArray<TextBox>::Factory textBoxes(Form1 &form);
ControlArray<Image>::Factory pictures(Form1 &form);
ControlArray<PictureBox>::Factory animatedPictures(Form1 &form);
ControlArray<PictureBox>::Factory flashMovies(Form1 &form);
ControlArray<PictureBox>::Factory webViews(Form1 &form);
ControlArray<PictureBox>::Factory timers(Form1 &form);
ControlArray<RichTextBox>::Factory richTextViews(Form1 &form);
ControlArray<FileListBox>::Factory fileLists(Form1 &form);
ControlArray<OptionButton>::Factory optionButtons(Form1 &form);
ControlArray<LinkLabel>::Factory linkLabels(Form1 &form, App &app);
ControlArray<Scroll>::Factory scrollTexts(Form1 &form);
ControlArray<Shaper>::Factory shapes(Form1 &form);
ControlArray<ShapedButton>::Factory pictureButtons(Form1 &form);
ControlArray<GradientLabel>::Factory gradientLabels(Form1 &form);

} // namespace wiring
} // namespace plendra
