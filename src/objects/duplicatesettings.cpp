// Duplicate: the new element takes the source's settings in each kind's own order. It stands 50 twips
// below the source's lower edge, at its left edge and with its size. Pictures are shared objects;
// fonts are copied value by value into the copy's own font.
#include "objects/kindsettings.h"

#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"
#include "controls/stylebutton.h"
#include "toolkit/filelistbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtextbox.h"
#include "toolkit/textbox.h"

namespace plendra::duplicate {

namespace {

void left(Control &n, const Control &s)
{
    n.setLeft(s.Left());
}

// Works from the source's height, not the copy's, so it can run before the copy has its size, as
// it does in button() and gradientLabel(). A source with Top 1000 and Height 500 puts the copy at
// 1000 + 500 + 50 = 1550.
void below(Control &n, const Control &s)
{
    n.setTop(s.Top() + s.Height() + 50);
}

// As in the carry functions, the result of setting a size is dropped, and the copy goes on with
// the next setting.
void width(Control &n, const Control &s)
{
    (void)n.setWidth(s.Width());
}

void height(Control &n, const Control &s)
{
    (void)n.setHeight(s.Height());
}

// For kinds that can take place and size in one go. Those that need other settings in between, or
// no size at all, call the four steps singly.
void place(Control &n, const Control &s)
{
    left(n, s);
    below(n, s);
    width(n, s);
    height(n, s);
}

} // namespace

// The shape is chosen before the size is set, the same order as in carry::shape.
void shape(Shaper &n, const Shaper &s)
{
    (void)n.setShape(s.Shape());
    place(n, s);
    (void)n.setBorderWidth(s.BorderWidth());
    n.setBackColor(s.BackColor());
    (void)n.setBorderStyle(s.BorderStyle());
    n.setBorderColor(s.BorderColor());
    n.setTag(s.Tag());
    (void)n.setBackStyle(s.BackStyle());
    n.setDragMode(0);
    n.setToolTipText(s.ToolTipText());
}

void gradientLabel(GradientLabel &n, const GradientLabel &s)
{
    n.setColour1(s.Colour1());
    n.setColour2(s.Colour2());
    left(n, s);
    below(n, s);
    n.setLabelType(s.LabelType());
    n.setCaptionColour(s.CaptionColour());
    n.setBorderStyle(s.BorderStyle());
    n.setCaption(s.Caption());
    n.setTag(s.Tag());
    n.setGradientType(s.GradientType());
    n.setShadowColour(s.ShadowColour());
    n.setCaptionAlignment(s.CaptionAlignment());
    n.setTextShadowColour(s.TextShadowColour());
    n.Fount()->setSize(s.Fount()->size());
    n.Fount()->setName(s.Fount()->name());
    // The size waits until caption and font are set, because the label lays its caption out for
    // the size it ends with.
    width(n, s);
    height(n, s);
    n.setDragMode(0);
}

void pictureButton(ShapedButton &n, const ShapedButton &s)
{
    n.setCaption(s.Caption());
    left(n, s);
    below(n, s);
    // Size and mask before the pictures, which are fitted and masked as they are set.
    n.setMaskColor(s.MaskColor());
    width(n, s);
    height(n, s);
    n.Font()->setSize(s.Font()->size());
    n.Font()->setName(s.Font()->name());
    n.setTag(s.Tag());
    n.setDragMode(0);
    n.setForeColor(s.ForeColor());
    n.setToolTipText(s.ToolTipText());
    n.setPictureOnMouseDown(s.PictureOnMouseDown());
    n.setPictureOnMouseLeave(s.PictureOnMouseLeave());
    n.setPictureOnMouseMove(s.PictureOnMouseMove());
}

// The kind table names PictureNormal and PictureOver as the source of the "but" and "ovr" files on
// a duplicate. What is saved for the copy therefore depends on the two picture calls near the end
// of this function.
void button(StyleButton &n, const StyleButton &s)
{
    n.setCaption(s.Caption());
    left(n, s);
    below(n, s);
    n.setBackColor(s.BackColor());
    n.setBackOver(s.BackOver());
    width(n, s);
    height(n, s);
    n.Font()->setSize(s.Font()->size());
    n.Font()->setName(s.Font()->name());
    n.setTag(s.Tag());
    n.setDragMode(0);
    n.setForeColor(s.ForeColor());
    // The page file keeps one text colour for both states.
    n.setForeOver(s.ForeColor());
    n.setButtonType(s.ButtonType());
    n.setPictureNormal(s.PictureNormal());
    n.setPictureOver(s.PictureOver());
    n.setToolTipText(s.ToolTipText());
}

// The tag is the movie file, so the copy is given the same movie as its source.
void flash(PictureBox &n, const PictureBox &s)
{
    place(n, s);
    n.setTag(s.Tag());
    n.setDragMode(0);
}

// Text settings go to the control's own font properties, as in carry::option. Height and width do
// not depend on each other, so their order here does not matter.
void option(OptionButton &n, const OptionButton &s)
{
    left(n, s);
    below(n, s);
    n.setTag(s.Tag());
    n.setFontSize(s.FontSize());
    n.setFontBold(s.FontBold());
    n.setFontItalic(s.FontItalic());
    n.setBackColor(s.BackColor());
    n.setForeColor(s.ForeColor());
    n.setFontName(s.FontName());
    height(n, s);
    width(n, s);
    n.setCaption(s.Caption());
    n.setAlignment(s.Alignment());
    n.setDragMode(0);
}

// Leaves the copy's size alone, since timers have a fixed one, but still uses the source's height
// to find the place below it.
void timer(PictureBox &n, const PictureBox &s)
{
    left(n, s);
    below(n, s);
    n.setToolTipText(s.ToolTipText());
    n.setTag(s.Tag());
    n.setDragMode(0);
}

// Mode, address and address bar setting are copied as a set, because the mode says how the tag is
// to be read.
void web(PictureBox &n, const PictureBox &s)
{
    left(n, s);
    below(n, s);
    n.setToolTipText(s.ToolTipText());
    width(n, s);
    height(n, s);
    n.setTag(s.Tag());
    n.setAddressBarSetting(s.AddressBarSetting());
    n.setDragMode(0);
}

// The copy gets the name of the rich-text file in its tag; the text itself is not handed over
// here.
void richText(RichTextBox &n, const RichTextBox &s)
{
    left(n, s);
    below(n, s);
    n.setBackColor(s.BackColor());
    width(n, s);
    height(n, s);
    n.setTag(s.Tag());
    n.setDragMode(0);
}

// The mask colour is in place before the picture is set. ZOrder(0) is the bring-to-front call.
void animatedPicture(PictureBox &n, const PictureBox &s)
{
    place(n, s);
    n.setTag(s.Tag());
    n.setDragMode(0);
    n.ZOrder(0);
    n.setBackColor(s.BackColor());
    n.setPicture(s.Picture());
}

// Stretch comes before the picture, as in carry::picture. On a duplicate the kind table has the
// main file saved from an element's picture, so the copy needs its picture for that file to be
// right.
void picture(Image &n, const Image &s)
{
    place(n, s);
    n.setTag(s.Tag());
    n.setDragMode(0);
    n.ZOrder(0);
    n.setStretch(s.Stretch());
    n.setPicture(s.Picture());
}

// Serves hot spots as well as text labels: the empty caption, border style and appearance copied
// here are what keep the copy of a hot spot a hot spot.
void label(Label &n, const Label &s)
{
    n.setCaption(s.Caption());
    place(n, s);
    n.setFontSize(s.FontSize());
    n.setFontName(s.FontName());
    n.setBorderStyle(s.BorderStyle());
    n.setAppearance(s.Appearance());
    n.setTag(s.Tag());
    n.setBackStyle(s.BackStyle());
    n.setBackColor(s.BackColor());
    n.setForeColor(s.ForeColor());
    n.setFontBold(s.FontBold());
    n.setFontItalic(s.FontItalic());
    n.setAlignment(s.Alignment());
    n.setDragMode(0);
    n.ZOrder(0);
    n.setToolTipText(s.ToolTipText());
}

// The background picture is not copied, which matches the Skip given to the "scro" file in the
// kind table. Copying it here would call for a change of that role too, or the copy would show a
// background that has no file of its own.
void scroll(Scroll &n, const Scroll &s)
{
    n.setCaption(s.Caption());
    place(n, s);
    n.Font()->setSize(s.Font()->size());
    n.Font()->setName(s.Font()->name());
    n.setText(s.Text());
    (void)n.setInterval(s.Interval());
    n.setTag(s.Tag());
    n.setBackColor(s.BackColor());
    n.setForeColor(s.ForeColor());
    n.Font()->setBold(s.Font()->bold());
    n.setDragMode(0);
    n.ZOrder(0);
    n.setToolTipText(s.ToolTipText());
}

// Both the font flags and the style code in the tool tip text are copied, for the same reason as
// in carry::linkLabel: one is for now, the other for the next load.
void linkLabel(LinkLabel &n, const LinkLabel &s)
{
    n.setCaption(s.Caption());
    place(n, s);
    n.Font()->setBold(s.Font()->bold());
    n.Font()->setItalic(s.Font()->italic());
    n.Font()->setSize(s.Font()->size());
    n.Font()->setName(s.Font()->name());
    n.setTag(s.Tag());
    n.setLinkColor(s.LinkColor());
    n.setForeColor(s.ForeColor());
    n.setDragMode(0);
    n.ZOrder(0);
    // The font style code the page file keeps, so a reload shows the copy's bold and italic.
    n.setToolTipText(s.ToolTipText());
}

// The font is set property by property on the copy, and the alignment comes last, after text, size
// and font.
void textBox(TextBox &n, const TextBox &s)
{
    n.setText(s.Text());
    place(n, s);
    n.setFontSize(s.FontSize());
    n.setFontName(s.FontName());
    n.setBackColor(s.BackColor());
    n.setForeColor(s.ForeColor());
    n.setFontBold(s.FontBold());
    n.setFontItalic(s.FontItalic());
    n.setDragMode(0);
    n.ZOrder(0);
    n.setAlignment(s.Alignment());
}

// Folder first, then place, pattern and colours, much as in carry::fileList; the tool tip text is
// again the folder relative to the project folder.
void fileList(FileListBox &n, const FileListBox &s)
{
    n.setToolTipText(s.ToolTipText()); // the folder
    below(n, s);
    left(n, s);
    width(n, s);
    height(n, s);
    n.setPattern(s.Pattern());
    n.setBackColor(s.BackColor());
    n.setForeColor(s.ForeColor());
    n.setDragMode(0);
}

} // namespace plendra::duplicate
