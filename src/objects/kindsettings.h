// The settings each kind's delete carries from the last element to the slot, and those each kind's
// duplicate copies from the source, in the order the commands apply them.
#pragma once

#include <functional>

namespace plendra {

// Declarations are enough here, as the functions take the controls by reference. A source file
// that uses their members, or converts them to Control, has to include the control's own header.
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

using FileSteps = std::function<void()>;

namespace carry {
// In this group slot is written and last is only read. Each function calls files exactly once, so
// it must hold something callable: an empty std::function would throw std::bad_function_call after
// part of the settings had already been carried.
void button(StyleButton &slot, const StyleButton &last, const FileSteps &files);
void gradientLabel(GradientLabel &slot, const GradientLabel &last, const FileSteps &files);
void pictureButton(ShapedButton &slot, const ShapedButton &last, const FileSteps &files);
void fileList(FileListBox &slot, const FileListBox &last, const FileSteps &files);
void label(Label &slot, const Label &last, const FileSteps &files);
void shape(Shaper &slot, const Shaper &last, const FileSteps &files);
void scroll(Scroll &slot, const Scroll &last, const FileSteps &files);
void option(OptionButton &slot, const OptionButton &last, const FileSteps &files);
void linkLabel(LinkLabel &slot, const LinkLabel &last, const FileSteps &files);
void picture(Image &slot, const Image &last, const FileSteps &files);
// PictureBox stands behind four kinds: animated picture, flash, timer and web. Their functions
// have the same signature, so the compiler does not notice when one is used for another.
void animatedPicture(PictureBox &slot, const PictureBox &last, const FileSteps &files);
void textBox(TextBox &slot, const TextBox &last, const FileSteps &files);
void flash(PictureBox &slot, const PictureBox &last, const FileSteps &files);
void timer(PictureBox &slot, const PictureBox &last, const FileSteps &files);
void web(PictureBox &slot, const PictureBox &last, const FileSteps &files);
void richText(RichTextBox &slot, const RichTextBox &last, const FileSteps &files);
} // namespace carry

namespace duplicate {
// In this group n is the new element and s the source, and there is no file step: what happens to
// files on a duplicate is told by the roles in the kind table. With two non-const elements,
// swapped arguments still compile and would overwrite the source.
void shape(Shaper &n, const Shaper &s);
void gradientLabel(GradientLabel &n, const GradientLabel &s);
void pictureButton(ShapedButton &n, const ShapedButton &s);
void button(StyleButton &n, const StyleButton &s);
void flash(PictureBox &n, const PictureBox &s);
void option(OptionButton &n, const OptionButton &s);
void timer(PictureBox &n, const PictureBox &s);
void web(PictureBox &n, const PictureBox &s);
void richText(RichTextBox &n, const RichTextBox &s);
void animatedPicture(PictureBox &n, const PictureBox &s);
void picture(Image &n, const Image &s);
void label(Label &n, const Label &s);
void scroll(Scroll &n, const Scroll &s);
void linkLabel(LinkLabel &n, const LinkLabel &s);
void textBox(TextBox &n, const TextBox &s);
void fileList(FileListBox &n, const FileListBox &s);
} // namespace duplicate

} // namespace plendra
