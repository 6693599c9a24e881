// Delete: the slot takes over the settings of its array's last element, in each kind's own order.
// Besides the settings every kind has always carried, the slot takes every other setting the page
// file keeps for the kind, so the moved object is saved as it was and not with the deleted one's.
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

namespace plendra::carry {

namespace {

// Sets the widget's visibility directly, from what the last element reports through Visible().
void visible(Control &slot, const Control &last)
{
    slot.widget()->setVisible(last.Visible());
}

// The setter's result is dropped, here and in carryHeight: a size that does not take is not
// reported, and the remaining settings are still carried.
void carryWidth(Control &slot, const Control &last)
{
    (void)slot.setWidth(last.Width());
}

void carryHeight(Control &slot, const Control &last)
{
    (void)slot.setHeight(last.Height());
}

// Left, Top, Width, Height.
void carryPlace(Control &slot, const Control &last)
{
    slot.setLeft(last.Left());
    slot.setTop(last.Top());
    carryWidth(slot, last);
    carryHeight(slot, last);
}

} // namespace

// The slot and the last element are two live controls; this reads one and writes the other, and
// leaves the unloading of the last to the caller. The files callback is the caller's own work on
// the element's files, run at the point where this kind wants it.
void button(StyleButton &slot, const StyleButton &last, const FileSteps &files)
{
    slot.setCaption(last.Caption());
    slot.setTop(last.Top());
    slot.setLeft(last.Left());
    carryWidth(slot, last);
    carryHeight(slot, last);
    slot.setBackColor(last.BackColor());
    slot.setBackOver(last.BackOver());
    slot.setTag(last.Tag());
    slot.setButtonType(last.ButtonType());
    slot.setToolTipText(last.ToolTipText());
    slot.setForeColor(last.ForeColor());
    // The page file keeps one text colour for both states.
    slot.setForeOver(last.ForeColor());
    visible(slot, last);
    slot.Font()->setSize(last.Font()->size());
    slot.Font()->setName(last.Font()->name());
    // The file step can come before the pictures because the kind table has a button's delete copy
    // its files as they stand. The two picture setters below take their pictures from the last
    // element in memory, not from those files.
    files();
    slot.setPictureNormal(last.PictureNormal());
    slot.setPictureOver(last.PictureOver());
}

// Uses the single width and height steps rather than carryPlace(), which would set the size
// together with Left and Top, before the caption's colours, font and alignment are in place.
void gradientLabel(GradientLabel &slot, const GradientLabel &last, const FileSteps &files)
{
    slot.setCaption(last.Caption());
    slot.setTop(last.Top());
    slot.setLeft(last.Left());
    slot.setColour1(last.Colour1());
    slot.setColour2(last.Colour2());
    slot.setCaptionColour(last.CaptionColour());
    slot.setBorderStyle(last.BorderStyle());
    slot.setGradientType(last.GradientType());
    slot.setLabelType(last.LabelType());
    slot.setShadowColour(last.ShadowColour());
    slot.setToolTipText(last.ToolTipText());
    slot.setTag(last.Tag());
    slot.setCaptionAlignment(last.CaptionAlignment());
    slot.setTextShadowColour(last.TextShadowColour());
    slot.Fount()->setSize(last.Fount()->size());
    slot.Fount()->setName(last.Fount()->name());
    slot.Fount()->setBold(last.Fount()->bold());
    // Size last: the label lays its caption out for the size it ends with.
    carryWidth(slot, last);
    carryHeight(slot, last);
    files();
}

// The caption's font is changed inside the slot's own font object, name and size one by one, so
// the two buttons never come to share a font.
void pictureButton(ShapedButton &slot, const ShapedButton &last, const FileSteps &files)
{
    slot.setPictureOnMouseDown(last.PictureOnMouseDown());
    slot.setPictureOnMouseLeave(last.PictureOnMouseLeave());
    slot.setPictureOnMouseMove(last.PictureOnMouseMove());
    slot.setTop(last.Top());
    slot.setLeft(last.Left());
    carryWidth(slot, last);
    carryHeight(slot, last);
    slot.setMaskColor(last.MaskColor());
    slot.setCaption(last.Caption());
    slot.Font()->setName(last.Font()->name());
    slot.setForeColor(last.ForeColor());
    slot.setTag(last.Tag());
    slot.setToolTipText(last.ToolTipText());
    slot.Font()->setSize(last.Font()->size());
    files();
}

// The folder and the pattern together decide what the list shows, so both have to move; a slot
// with only one of them would list the wrong files.
void fileList(FileListBox &slot, const FileListBox &last, const FileSteps &files)
{
    slot.setToolTipText(last.ToolTipText()); // the folder, relative to the project folder
    slot.setTop(last.Top());
    slot.setLeft(last.Left());
    carryWidth(slot, last);
    carryHeight(slot, last);
    slot.setPattern(last.Pattern());
    slot.setBackColor(last.BackColor());
    slot.setForeColor(last.ForeColor());
    visible(slot, last);
    files();
}

// Text labels and hot spots live in the same array, so either may land in the other's slot. If a
// hot spot moves into the slot of a label reading Text2, the caption becomes empty and border
// style and appearance become 1. Leaving out one of these would give a mix of the two.
void label(Label &slot, const Label &last, const FileSteps &files)
{
    visible(slot, last);
    slot.setCaption(last.Caption());
    carryPlace(slot, last);
    slot.setTag(last.Tag());
    slot.setBorderStyle(last.BorderStyle());
    slot.setBackStyle(last.BackStyle());
    slot.setToolTipText(last.ToolTipText());
    slot.setFontSize(last.FontSize());
    slot.setFontName(last.FontName());
    slot.setFontBold(last.FontBold());
    slot.setFontItalic(last.FontItalic());
    slot.setFontUnderline(last.FontUnderline());
    slot.setAppearance(last.Appearance());
    slot.setBackColor(last.BackColor());
    slot.setForeColor(last.ForeColor());
    slot.setAlignment(last.Alignment());
    // Manual drag is set outright instead of being read from the last element, so the slot ends in
    // that mode whatever either element had before. The functions below do the same.
    slot.setDragMode(0);
    files();
}

// The setters for shape, border style, back style and border width return results that are
// dropped, so one value that does not take does not stop the others.
void shape(Shaper &slot, const Shaper &last, const FileSteps &files)
{
    visible(slot, last);
    (void)slot.setShape(last.Shape());
    carryPlace(slot, last);
    slot.setTag(last.Tag());
    (void)slot.setBorderStyle(last.BorderStyle());
    (void)slot.setBackStyle(last.BackStyle());
    slot.setToolTipText(last.ToolTipText());
    (void)slot.setBorderWidth(last.BorderWidth());
    slot.setBorderColor(last.BorderColor());
    slot.setBackColor(last.BackColor());
    slot.setDragMode(0);
    files();
}

// Takes the background picture along, which duplicate::scroll leaves out: here the object itself
// moves to another index, while there a second one is made.
void scroll(Scroll &slot, const Scroll &last, const FileSteps &files)
{
    visible(slot, last);
    slot.setCaption(last.Caption());
    carryPlace(slot, last);
    slot.setTag(last.Tag());
    (void)slot.setInterval(last.Interval());
    slot.setToolTipText(last.ToolTipText());
    slot.Font()->setSize(last.Font()->size());
    slot.Font()->setName(last.Font()->name());
    slot.Font()->setBold(last.Font()->bold());
    slot.setText(last.Text());
    slot.setBackColor(last.BackColor());
    slot.setForeColor(last.ForeColor());
    slot.setDragMode(0);
    // The background picture and its file move with the text.
    slot.setPicture(last.Picture());
    files();
}

// An option button has its font settings as properties of its own, so they are set on the control
// and not through a Font() object as in scroll() and linkLabel().
void option(OptionButton &slot, const OptionButton &last, const FileSteps &files)
{
    visible(slot, last);
    slot.setCaption(last.Caption());
    carryPlace(slot, last);
    slot.setTag(last.Tag());
    slot.setToolTipText(last.ToolTipText());
    slot.setFontSize(last.FontSize());
    slot.setFontName(last.FontName());
    slot.setFontBold(last.FontBold());
    slot.setFontItalic(last.FontItalic());
    slot.setFontUnderline(last.FontUnderline());
    slot.setBackColor(last.BackColor());
    slot.setForeColor(last.ForeColor());
    slot.setAlignment(last.Alignment());
    slot.setDragMode(0);
    files();
}

// Carries the style twice on purpose: the font flags make the slot look right now, and the code in
// the tool tip text makes it look right after the page is loaded again. A change to one has to be
// matched in the other.
void linkLabel(LinkLabel &slot, const LinkLabel &last, const FileSteps &files)
{
    visible(slot, last);
    slot.setCaption(last.Caption());
    carryPlace(slot, last);
    slot.setTag(last.Tag());
    slot.setLinkColor(last.LinkColor());
    slot.setToolTipText(last.ToolTipText()); // the font style code the page file keeps
    slot.Font()->setSize(last.Font()->size());
    slot.Font()->setName(last.Font()->name());
    slot.Font()->setBold(last.Font()->bold());
    slot.Font()->setItalic(last.Font()->italic());
    slot.Font()->setUnderline(last.Font()->underline());
    slot.setForeColor(last.ForeColor());
    slot.setDragMode(0);
    files();
}

// The picture has to be in place before files() runs, since the kind table marks this kind's main
// file as saved from the element's picture on delete. By then the slot and the last element hold
// the same picture. Stretch goes in earlier, so the picture arrives with its fitting mode already
// settled.
void picture(Image &slot, const Image &last, const FileSteps &files)
{
    visible(slot, last);
    carryPlace(slot, last);
    slot.setTag(last.Tag());
    slot.setToolTipText(last.ToolTipText());
    slot.setBorderStyle(last.BorderStyle());
    slot.setDragMode(0);
    slot.setStretch(last.Stretch());
    slot.setPicture(last.Picture());
    files();
}

// The mask colour is set ahead of the picture, the same order as in duplicate::animatedPicture.
void animatedPicture(PictureBox &slot, const PictureBox &last, const FileSteps &files)
{
    visible(slot, last);
    carryPlace(slot, last);
    slot.setTag(last.Tag());
    slot.setToolTipText(last.ToolTipText());
    slot.setBorderStyle(last.BorderStyle());
    slot.setDragMode(0);
    slot.setBackColor(last.BackColor()); // the mask colour
    slot.setPicture(last.Picture());
    files();
}

// Besides its looks, a text box carries behaviour: the action list in the tag and the expected
// input. Without them the moved box would act on the deleted one's settings.
void textBox(TextBox &slot, const TextBox &last, const FileSteps &files)
{
    visible(slot, last);
    slot.setText(last.Text());
    carryPlace(slot, last);
    slot.setBackColor(last.BackColor());
    slot.setForeColor(last.ForeColor());
    slot.setFontSize(last.FontSize());
    slot.setFontName(last.FontName());
    slot.setFontBold(last.FontBold());
    slot.setFontItalic(last.FontItalic());
    slot.setFontUnderline(last.FontUnderline());
    slot.setAlignment(last.Alignment());
    slot.setTag(last.Tag()); // its action list
    slot.setExpectedInputText(last.ExpectedInputText());
    slot.setToolTipText(last.ToolTipText());
    slot.setDragMode(0);
    files();
}

// Carries only the place and the movie file. No picture is handed over, because the tag names what
// is shown.
void flash(PictureBox &slot, const PictureBox &last, const FileSteps &files)
{
    carryPlace(slot, last);
    slot.setTag(last.Tag()); // the movie file
    slot.setDragMode(0);
    files();
}

// Sets Left and Top singly because carryPlace() would also write the size. The period travels as
// text: a timer still at its starting value hands on "10".
void timer(PictureBox &slot, const PictureBox &last, const FileSteps &files)
{
    // Timers keep their fixed size.
    slot.setLeft(last.Left());
    slot.setTop(last.Top());
    slot.setToolTipText(last.ToolTipText()); // the period in seconds
    slot.setTag(last.Tag());
    slot.setDragMode(0);
    files();
}

// The tag can only be read together with the mode in the tool tip text. If one moved without the
// other, the slot could, for example, take a folder for a web address.
void web(PictureBox &slot, const PictureBox &last, const FileSteps &files)
{
    carryPlace(slot, last);
    slot.setTag(last.Tag());                 // address, folder or HTML file
    slot.setToolTipText(last.ToolTipText()); // its mode
    slot.setAddressBarSetting(last.AddressBarSetting());
    slot.setDragMode(0);
    files();
}

// The tag names the text's file and the back colour is held by the control, so both are needed to
// show the same page area again.
void richText(RichTextBox &slot, const RichTextBox &last, const FileSteps &files)
{
    carryPlace(slot, last);
    slot.setTag(last.Tag()); // the rich-text file
    slot.setBackColor(last.BackColor());
    slot.setDragMode(0);
    files();
}

} // namespace plendra::carry
