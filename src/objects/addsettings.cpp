/*
 * Gives a newly added element its starting settings. There is one small function per look: it
 * casts the element to its toolkit type and applies fixed values in a fixed order, mostly through
 * common() for the place, tag and drag mode. addRow() looks a command up in a table and hands back
 * the kind code together with the function to run. Two commands may share a kind: Button and
 * FlatButton both add to kind::Button, Label and HotSpot both to kind::Label. The casts are
 * unchecked, so the element passed to a row's function has to come from the array that the row
 * names.
 */
#include "objects/addsettings.h"

#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "toolkit/filelistbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtextbox.h"
#include "toolkit/textbox.h"

#include <map>

namespace plendra {

namespace {

// Left, Top, Tag emptied, manual drag: the steps every row has.
void common(Control &c, float left, float top)
{
    c.setLeft(left);
    c.setTop(top);
    c.setTag(QString());
    c.setDragMode(0);
}

QString number(int n)
{
    return QString::number(n);
}

// Sets both text colours to 0, so the caption looks the same in either state. With n = 3 the
// caption reads Button(3).
void button(Control &c, int n, Form1 &)
{
    auto &b = static_cast<StyleButton &>(c);
    b.setCaption(QStringLiteral("Button(") + number(n) + QLatin1Char(')'));
    b.setForeColor(0);
    b.setForeOver(0);
    common(b, 0, 0);
}

// Shares the kind and the caption form of button(); button type 7 is what sets it apart, and the
// text colours are left as they are.
void flatButton(Control &c, int n, Form1 &)
{
    auto &b = static_cast<StyleButton &>(c);
    b.setCaption(QStringLiteral("Button(") + number(n) + QLatin1Char(')'));
    common(b, 0, 0);
    b.setButtonType(7);
}

void label(Control &c, int n, Form1 &)
{
    auto &l = static_cast<Label &>(c);
    l.setCaption(QStringLiteral("Text") + number(n));
    common(l, 0, 0);
    l.ZOrder(0);
}

// A label without text, told from a plain one by its empty caption and its border style and
// appearance of 1.
void hotSpot(Control &c, int, Form1 &)
{
    auto &l = static_cast<Label &>(c);
    l.setCaption(QString());
    common(l, 0, 0);
    l.ZOrder(0);
    l.setBorderStyle(1);
    l.setAppearance(1);
}

void textBox(Control &c, int n, Form1 &)
{
    auto &t = static_cast<TextBox &>(c);
    t.setText(QStringLiteral("TextBox(") + number(n) + QLatin1Char(')'));
    common(t, 20, 20);
    t.ZOrder(0);
}

void picture(Control &c, int, Form1 &)
{
    common(c, 0, 0);
}

// The one row that reads the form: the back colour, which serves as the mask colour, starts out as
// the form's own.
void animatedPicture(Control &c, int, Form1 &form)
{
    common(c, 0, 0);
    static_cast<PictureBox &>(c).setBackColor(form.BackColor());
    c.ZOrder(0);
}

void flash(Control &c, int, Form1 &)
{
    static_cast<PictureBox &>(c).setBackColor(0);
    common(c, 20, 20);
    c.ZOrder(0);
}

void web(Control &c, int, Form1 &)
{
    auto &w = static_cast<PictureBox &>(c);
    w.setLeft(20);
    w.setTop(20);
    w.setAddressBarSetting(QStringLiteral("0"));
    w.setTag(QString());
    w.setDragMode(0);
    // Has to follow the emptying of the tag above; the other way round the new view would have no
    // address.
    w.setTag(ObjectCommands::defaultWebAddress());
    w.setToolTipText(QStringLiteral("1")); // a web site
    w.ZOrder(0);
}

// Needs nothing of the element's own type, so it works on any Control without a cast.
void viewAt20(Control &c, int, Form1 &)
{
    common(c, 20, 20);
    c.ZOrder(0);
}

void fileList(Control &c, int, Form1 &)
{
    static_cast<FileListBox &>(c).setPattern(QStringLiteral("*.*"));
    common(c, 20, 20);
    c.ZOrder(0);
}

void option(Control &c, int n, Form1 &)
{
    auto &o = static_cast<OptionButton &>(c);
    o.setCaption(QStringLiteral("Option") + number(n));
    common(o, 0, 0);
    o.ZOrder(0);
}

// The tool tip text holds the period here, not a hint. The last line replaces the "0" set first,
// so a new timer starts at 10 seconds.
void timer(Control &c, int, Form1 &)
{
    c.setToolTipText(QStringLiteral("0"));
    common(c, 20, 20);
    c.ZOrder(0);
    c.setToolTipText(QStringLiteral("10")); // seconds
}

void linkLabel(Control &c, int n, Form1 &)
{
    auto &l = static_cast<LinkLabel &>(c);
    l.setCaption(QStringLiteral("lnk") + number(n));
    common(l, 0, 0);
    l.ZOrder(0);
}

// The number follows the last full stop directly: with n = 2 the caption ends in "Here .2".
void scrollText(Control &c, int n, Form1 &)
{
    auto &s = static_cast<Scroll &>(c);
    s.setCaption(QStringLiteral("Enter your Text Here . Enter your Text Here . Enter your Text Here .") +
                 number(n));
    s.setLeft(0);
    s.setTop(0);
    s.setTag(QString());
    s.setText(QStringLiteral("1"));
    (void)s.setInterval(20);
    (void)s.setWidth(2775);
    s.setDragMode(0);
    s.ZOrder(0);
}

void shape(Control &c, int, Form1 &)
{
    auto &s = static_cast<Shaper &>(c);
    (void)s.setShape(2);
    (void)s.setBorderWidth(2);
    s.setLeft(0);
    s.setTop(0);
    s.setTag(QString());
    (void)s.setWidth(1815);
    (void)s.setHeight(1335);
    s.setDragMode(0);
}

void pictureButton(Control &c, int n, Form1 &)
{
    auto &b = static_cast<ShapedButton &>(c);
    b.setCaption(QStringLiteral("Button(") + number(n) + QLatin1Char(')'));
    b.setForeColor(0);
    b.setLeft(0);
    b.setTop(0);
    b.setTag(QString());
    (void)b.setWidth(2535);
    (void)b.setHeight(695);
    b.setDragMode(0);
}

void gradient(Control &c, int n, Form1 &)
{
    auto &g = static_cast<GradientLabel &>(c);
    g.setCaption(QStringLiteral("Text") + number(n));
    common(g, 0, 0);
    g.ZOrder(0);
}

} // namespace

// The reference points into a table that lives until the program ends, so callers may keep it. A
// command without a row makes at() throw std::out_of_range, so a new Add value needs its row here.
const AddRow &addRow(ObjectCommands::Add what)
{
    using A = ObjectCommands::Add;
    static const std::map<A, AddRow> rows = {
        {A::Button, {kind::Button, &button}},
        {A::FlatButton, {kind::Button, &flatButton}},
        {A::Label, {kind::Label, &label}},
        {A::HotSpot, {kind::Label, &hotSpot}},
        {A::TextBox, {kind::TextBox, &textBox}},
        {A::Picture, {kind::Picture, &picture}},
        {A::AnimatedPicture, {kind::AnimatedPicture, &animatedPicture}},
        {A::Flash, {kind::Flash, &flash}},
        {A::Web, {kind::Web, &web}},
        {A::RichText, {kind::RichText, &viewAt20}},
        {A::FileList, {kind::FileList, &fileList}},
        {A::Option, {kind::Option, &option}},
        {A::Timer, {kind::Timer, &timer}},
        {A::LinkLabel, {kind::LinkLabel, &linkLabel}},
        {A::ScrollText, {kind::ScrollText, &scrollText}},
        {A::Shape, {kind::Shape, &shape}},
        {A::PictureButton, {kind::PictureButton, &pictureButton}},
        {A::Gradient, {kind::Gradient, &gradient}},
    };
    return rows.at(what);
}

} // namespace plendra
