/*
 * Makes the factories through which the page's control arrays create their elements. Each factory
 * builds one element, connects its signals to the matching Form1 handlers and returns it, so an
 * event travels from the element through a lambda that adds the element's index and on to the
 * form. Toolkit controls mostly go through the four helper templates, which listen to the
 * control's ControlEvents; the other controls are connected by their own signals. Form1 calls
 * these functions in its own initialiser list, so they just store the reference to the form and
 * call no handler themselves.
 */
#include "designer/elementwiring.h"

#include "app/app.h"
#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "toolkit/controlevents.h"
#include "toolkit/filelistbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtextbox.h"
#include "toolkit/textbox.h"

namespace plendra::wiring {

namespace {

using Handler = void (Form1::*)(int, int, int, float, float);
using IndexHandler = void (Form1::*)(int);

// Mouse events of a standard control, raised through its ControlEvents.
template <typename T> void onMouseDown(Form1 &form, T *e, Handler handler)
{
    // The form is the connection's context object, so Qt drops the connection when the form is
    // destroyed and the captured reference is not used after that.
    QObject::connect(
        e->events(), &ControlEvents::MouseDown, &form,
        [&form, e, handler](int b, int s, float x, float y) { (form.*handler)(e->Index(), b, s, x, y); });
}

template <typename T> void onMouseMove(Form1 &form, T *e, Handler handler)
{
    // A move without a pressed button reaches only a widget that tracks the mouse: without it the
    // hover hints would never show.
    e->widget()->setMouseTracking(true);
    // Qt does not pass mouse tracking on to child widgets, so each part needs it set. This reaches
    // the children that exist now, at any depth; a part created later keeps its own setting.
    for (QWidget *part : e->widget()->template findChildren<QWidget *>())
        part->setMouseTracking(true);
    // Button, shift state and position go on as they came, with the index put in front: a move
    // over element 3 calls handler(3, b, s, x, y).
    QObject::connect(
        e->events(), &ControlEvents::MouseMove, &form,
        [&form, e, handler](int b, int s, float x, float y) { (form.*handler)(e->Index(), b, s, x, y); });
}

template <typename T> void onClick(Form1 &form, T *e, IndexHandler handler)
{
    // Click carries no arguments, so the handler gets the index alone and must look up in the
    // array whatever else it needs.
    QObject::connect(e->events(), &ControlEvents::Click, &form,
                     [&form, e, handler] { (form.*handler)(e->Index()); });
}

template <typename T> void onDblClick(Form1 &form, T *e, IndexHandler handler)
{
    QObject::connect(e->events(), &ControlEvents::DblClick, &form,
                     [&form, e, handler] { (form.*handler)(e->Index()); });
}

} // namespace

// The pattern the factories below share: the outer function returns a lambda that runs once for
// each element made. `form` is captured by reference and `e` by value, since `e` is a local
// pointer that is gone once the lambda returns.
ControlArray<StyleButton>::Factory buttons(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new StyleButton(parent);
        // The lambda takes the arguments by reference, but Command1_MouseDown takes them by value,
        // so what the handler does to them does not reach the button.
        QObject::connect(e, &StyleButton::MouseDown, &form, [&form, e](int &b, int &s, float &x, float &y) {
            form.Command1_MouseDown(e->Index(), b, s, x, y);
        });
        QObject::connect(e, &StyleButton::Click, &form, [&form, e] { form.Command1_Click(e->Index()); });
        QObject::connect(e, &StyleButton::MouseOver, &form,
                         [&form, e] { form.Command1_MouseOver(e->Index()); });
        return e;
    };
}

ControlArray<Label>::Factory labels(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new Label(parent);
        onMouseDown(form, e, &Form1::Label1_MouseDown);
        onClick(form, e, &Form1::Label1_Click);
        onDblClick(form, e, &Form1::Label1_DblClick);
        return e;
    };
}

// Text boxes have all four helper connections; onMouseMove also turns on tracking, so
// txt_MouseMove runs with no button held.
ControlArray<TextBox>::Factory textBoxes(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new TextBox(parent);
        onMouseDown(form, e, &Form1::txt_MouseDown);
        onMouseMove(form, e, &Form1::txt_MouseMove);
        onClick(form, e, &Form1::txt_Click);
        onDblClick(form, e, &Form1::txt_DblClick);
        return e;
    };
}

ControlArray<Image>::Factory pictures(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new Image(parent);
        onMouseDown(form, e, &Form1::pic_MouseDown);
        onMouseMove(form, e, &Form1::pic_MouseMove);
        onClick(form, e, &Form1::pic_Click);
        onDblClick(form, e, &Form1::pic_DblClick);
        return e;
    };
}

// This factory and the next three all make a PictureBox. What sets the kinds apart is the handlers
// connected here, so an element made by the wrong factory would report to another array's handlers
// under its own index.
ControlArray<PictureBox>::Factory animatedPictures(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new PictureBox(parent);
        onMouseDown(form, e, &Form1::gif_MouseDown);
        onMouseMove(form, e, &Form1::gif_MouseMove);
        onDblClick(form, e, &Form1::gif_DblClick);
        return e;
    };
}

// Click is connected here but no double click, the reverse of the animated pictures above.
ControlArray<PictureBox>::Factory flashMovies(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new PictureBox(parent);
        onMouseDown(form, e, &Form1::Picture2_MouseDown);
        onMouseMove(form, e, &Form1::Picture2_MouseMove);
        onClick(form, e, &Form1::Picture2_Click);
        return e;
    };
}

ControlArray<PictureBox>::Factory webViews(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new PictureBox(parent);
        onMouseDown(form, e, &Form1::web_MouseDown);
        onMouseMove(form, e, &Form1::web_MouseMove);
        return e;
    };
}

ControlArray<PictureBox>::Factory timers(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new PictureBox(parent);
        onMouseDown(form, e, &Form1::Picture3_MouseDown);
        // Resize is a signal of the PictureBox itself, not of its ControlEvents, so it is
        // connected directly and not through a helper.
        QObject::connect(e, &PictureBox::Resize, &form, [&form, e] { form.Picture3_Resize(e->Index()); });
        return e;
    };
}

// Only the press reaches the form from here. The same holds for the option buttons below.
ControlArray<RichTextBox>::Factory richTextViews(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new RichTextBox(parent);
        onMouseDown(form, e, &Form1::rt_MouseDown);
        return e;
    };
}

ControlArray<FileListBox>::Factory fileLists(Form1 &form)
{
    return [&form](QWidget *parent) {
        // A loaded element reads its folder with the template's settings at once.
        auto *e = new FileListBox(parent, FileListBox::Listing::Later);
        onMouseDown(form, e, &Form1::File_MouseDown);
        onClick(form, e, &Form1::File_Click);
        return e;
    };
}

ControlArray<OptionButton>::Factory optionButtons(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new OptionButton(parent);
        onMouseDown(form, e, &Form1::o_MouseDown);
        return e;
    };
}

// `app` is captured by reference and asked for its shell each time an element is made, not when
// the factory is, so it must live as long as the factory does.
ControlArray<LinkLabel>::Factory linkLabels(Form1 &form, App &app)
{
    return [&form, &app](QWidget *parent) {
        auto *e = new LinkLabel(parent);
        e->setShell(&app.shell());
        // In the designer a click selects the link label; it opens nothing.
        QObject::connect(e, &LinkLabel::BeforeJump, &form, [](bool &Cancel) { Cancel = true; });
        // The one kind here with no MouseDown connection: the form hears of a link label through
        // Click alone.
        QObject::connect(e, &LinkLabel::Click, &form, [&form, e] { form.lnk_Click(e->Index()); });
        return e;
    };
}

ControlArray<Scroll>::Factory scrollTexts(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new Scroll(parent);
        // Connected to the control's own MouseDown, with the index added just as onMouseDown does
        // for controls that have ControlEvents.
        QObject::connect(e, &Scroll::MouseDown, &form, [&form, e](int b, int s, float x, float y) {
            form.Scroll1_MouseDown(e->Index(), b, s, x, y);
        });
        QObject::connect(e, &Scroll::DblClick, &form, [&form, e] { form.Scroll1_DblClick(e->Index()); });
        return e;
    };
}

ControlArray<Shaper>::Factory shapes(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new Shaper(parent);
        QObject::connect(e, &Shaper::MouseDown, &form, [&form, e](int b, int s, float x, float y) {
            form.Shaper1_MouseDown(e->Index(), b, s, x, y);
        });
        // The double click brings no position, so Shaper1_DblClick has just the index to go by.
        QObject::connect(e, &Shaper::DblClick, &form, [&form, e] { form.Shaper1_DblClick(e->Index()); });
        return e;
    };
}

ControlArray<ShapedButton>::Factory pictureButtons(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new ShapedButton(parent);
        // As with the style buttons, the arguments arrive by reference and imageover_MouseDown
        // gets copies.
        QObject::connect(e, &ShapedButton::MouseDown, &form, [&form, e](int &b, int &s, float &x, float &y) {
            form.imageover_MouseDown(e->Index(), b, s, x, y);
        });
        QObject::connect(e, &ShapedButton::DblClick, &form,
                         [&form, e] { form.imageover_DblClick(e->Index()); });
        return e;
    };
}

ControlArray<GradientLabel>::Factory gradientLabels(Form1 &form)
{
    return [&form](QWidget *parent) {
        auto *e = new GradientLabel(parent);
        QObject::connect(e, &GradientLabel::MouseDown, &form, [&form, e](int &b, int &s, float &x, float &y) {
            form.GradientLabel1_MouseDown(e->Index(), b, s, x, y);
        });
        // The element is its own signal's sender, so the captured `e` is valid whenever this runs.
        QObject::connect(e, &GradientLabel::DblClick, &form,
                         [&form, e] { form.GradientLabel1_DblClick(e->Index()); });
        return e;
    };
}

} // namespace plendra::wiring
