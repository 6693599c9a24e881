/*
 * Writes the properties of the scrolling text selected on the page as the user changes them.
 * build() makes the controls, gives them their starting values and only then connects the
 * handlers. From then on a handler checks its input, asks object() for the selected Scroll and
 * writes into it, or leaves it out when there is none. The window has no OK button: closing it or
 * pressing Escape leads through closeEvent() to unload(), which hands it back to App.
 */
#include "panel/dialogs/form25.h"

#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/pagecontext.h"
#include "panel/dialogs/dialogsteps.h"
#include "panel/dialogs/form18.h"
#include "panel/panelcontrols.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

#include <QCloseEvent>

namespace plendra {

using panel::make;
using panel::makeLabel;
using panel::makeSwatchButton;

namespace {

// One row of the direction list: the caption the user sees and the two values that Combo1_Click()
// writes for it.
struct Direction
{
    const char *item;
    // Goes into the object through Scroll::setText(); the visible text is its Caption, so the two
    // must not be mixed up.
    const char *code;
    // True for the two vertical directions only.
    bool wordWrap;
};

// The list order is not the code order: the first item scrolls from right to left, code "1".
constexpr Direction kDirections[] = {
    {"From Right To Left", "1", false},
    {"From Left To Right", "0", false},
    {"From top to Bottom", "2", true},
    {"From Bottom to Top", "3", true},
};

} // namespace

Form25::Form25(App &app, QWidget *parent) : QDialog(parent), c(app.dialogs()), m_app(app)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Scroll Properties"));
    // Above every other window from the start; a chooser it opens is its child, so it shows above it.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // The client area: 6060 x 3270 twips.
    setFixedSize(404, 218);
    build();
}

// The controls with their design values; a closed window is dropped, so each use starts from these.
void Form25::build()
{
    dialogs::forgetChoices(c);

    Text1 = make<TextBox>(this, "Text1", 120, 120, 5820, 1935);
    Text1->setMultiLine(true);
    Text1->setScrollBars(2);
    // Set before Change is connected below, so this placeholder does not overwrite the caption of
    // the selected object.
    Text1->setText(QStringLiteral("Enter Your Data Here."));
    Text1->setReaderName(QStringLiteral("Scroll Text")); // for a screen reader: the box has no caption

    Command5 = make<StyleButton>(this, "Command5", 120, 2220, 1215, 375);
    Command5->setCaption(QStringLiteral(" FONT"));
    Command5->setToolTipText(QStringLiteral("Set Scroll text Font"));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Backcolor :"), 1500, 2280, 960);
    Command1 = makeSwatchButton(this, "Command1", 2520, 2220, 735, 375);
    Command1->setToolTipText(QStringLiteral("Set Scroll color"));
    Label3 = makeLabel(this, "Label3", QStringLiteral("Text color :"), 3480, 2280, 1000);
    Command2 = makeSwatchButton(this, "Command2", 4560, 2220, 735, 375);
    Command2->setToolTipText(QStringLiteral("Set Scroll text color"));

    Command3 = make<StyleButton>(this, "Command3", 120, 2760, 1215, 375);
    Command3->setCaption(QStringLiteral(" Picture "));
    Command3->setToolTipText(QStringLiteral("Select Scroll  Background Picture"));
    Label4 = makeLabel(this, "Label4", QStringLiteral("Speed :"), 1500, 2820, 660);
    Text2 = make<TextBox>(this, "Text2", 2160, 2790, 735, 315);
    Text2->setText(QStringLiteral("0"));
    Text2->setToolTipText(QStringLiteral("Select Sroll Speed"));
    Text2->setReaderName(QStringLiteral("Speed"));
    Label5 = makeLabel(this, "Label5", QStringLiteral("Direction :"), 3060, 2820, 900);
    Combo1 = make<ComboBox>(this, "Combo1", 3960, 2790, 1980, 315);
    // The items go in by table order, so a ListIndex is also an index into kDirections;
    // Combo1_Click() relies on that.
    for (const Direction &d : kDirections)
        (void)Combo1->AddItem(QString::fromLatin1(d.item));
    (void)Combo1->setText(QStringLiteral("Direction :"));
    Combo1->setToolTipText(QStringLiteral("Select Sroll Direction "));
    Combo1->setReaderName(QStringLiteral("Direction"));

    connect(Text1, &TextBox::Change, this, &Form25::Text1_Change);
    connect(Text2->events(), &ControlEvents::KeyPress, this, &Form25::Text2_KeyPress);
    connect(Text2, &TextBox::Change, this, &Form25::Text2_Change);
    connect(Combo1->events(), &ControlEvents::Click, this, &Form25::Combo1_Click);
    connect(Command1, &StyleButton::Click, this, &Form25::Command1_Click);
    connect(Command2, &StyleButton::Click, this, &Form25::Command2_Click);
    connect(Command3, &StyleButton::Click, this, &Form25::Command3_Click);
    connect(Command5, &StyleButton::Click, this, &Form25::Command5_Click);
}

// Only the instance that App holds is handed back to it; any other is just hidden. hasForm25() is
// tested first, so form25() is asked only when there is one.
void Form25::unload()
{
    // App drops it once control is back in the event loop (a handler of it may still be running); its
    // next use makes it afresh.
    if (m_app.hasForm25() && &m_app.form25() == this)
        m_app.unloadForm25();
    else
        hide();
}

// Finds the selected object from the index in the page's sc_rol box. The result can be null and is
// not kept between calls, because the selection can change while the dialog is open.
Scroll *Form25::object() const
{
    Form1 &page = m_app.form1();
    return dialogs::selectedElement(page.Scroll1, page.sc_rol);
}

void Form25::Text1_Change()
{
    // Runs before the text is read, so the caption gets the text as this step leaves it, not as it
    // was typed.
    QuoteDoubling::apply(*Text1, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText());
    if (Scroll *s = object())
        s->setCaption(Text1->Text());
}

// KeyAscii is a reference, so the helper can alter the key itself. This covers typing only; the
// content of the box is checked again in Text2_Change().
void Form25::Text2_KeyPress(int &KeyAscii)
{
    dialogs::digitsOnly(KeyAscii);
}

void Form25::Text2_Change()
{
    // An empty box (Backspace) or a pasted text that is no whole number keeps the speed.
    const std::optional<int> speed = dialogs::wholeNumber(Text2->Text());
    if (!speed)
        return;
    // 200 itself is accepted. Typing 2, 0, 1 writes 2, then 20, and the third key brings the
    // message: the object stays at 20 while the box shows 201.
    if (*speed > 200) {
        m_app.prompts().message(QStringLiteral("Enter Speed between 0 and 200"));
        return;
    }
    if (Scroll *s = object())
        (void)s->setInterval(*speed);
}

void Form25::Combo1_Click()
{
    const int index = Combo1->ListIndex();
    // Keeps the table read in range when no item is selected and the index is negative. The third
    // item, index 2, writes code "2" with word wrap; the first, index 0, writes "1" without it.
    if (index < 0 || index >= int(std::size(kDirections)))
        return;
    Scroll *s = object();
    if (!s)
        return;
    s->setText(QString::fromLatin1(kDirections[index].code));
    s->setWordWrap(kDirections[index].wordWrap);
}

// Shared by both colour buttons, which differ only in the setter they pass as a member pointer. A
// chooser that returns no colour leaves the object and the swatch as they were.
void Form25::chooseColor(StyleButton &swatch, void (Scroll::*property)(quint32))
{
    const std::optional<OleColor> color = dialogs::chooseColor(c);
    if (!color)
        return;
    // Looked up after the chooser has returned, so no pointer to the object is held while it is
    // open.
    if (Scroll *s = object())
        (s->*property)(*color);
    swatch.setBackColor(*color);
}

void Form25::Command1_Click()
{
    chooseColor(*Command1, &Scroll::setBackColor);
}

void Form25::Command2_Click()
{
    chooseColor(*Command2, &Scroll::setForeColor);
}

void Form25::Command3_Click()
{
    const std::optional<QString> chosen = dialogs::choosePictureFile(c);
    if (!chosen)
        return;
    Form1 &page = m_app.form1();
    // The index is needed besides the object, because the stored file's name is built from it and
    // the suffix "scro", not from the name of the chosen file.
    const Result<qint16> index = parseInteger16(page.sc_rol.text());
    Scroll *s = object();
    if (!index || !s)
        return;
    const PageContext context(page, m_app);
    const std::optional<Picture> picture =
        dialogs::storePicture(m_app, *chosen, context.objectFileName(index.value(), QStringLiteral("scro")));
    // Without a stored picture the object keeps the one it has.
    if (picture)
        s->setPicture(*picture);
}

void Form25::Command5_Click()
{
    Form18::open(m_app, this);
}

void Form25::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent() is left out on purpose: it would call reject(), which in this class
    // calls close() again.
    event->accept();
    unload();
}

// QDialog's own reject() hides the window without a close event, so unload() would not run.
void Form25::reject()
{
    close();
}

} // namespace plendra
