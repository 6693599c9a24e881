#include "panel/dialogs/form26.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/dialogs/dialogsteps.h"
#include "panel/panelcontrols.h"
#include "toolkit/controlevents.h"

#include <QCloseEvent>

namespace plendra {

using panel::make;
using panel::makeLabel;

Form26::Form26(App &app, QWidget *parent) : QDialog(parent), c(app.dialogs()), m_app(app)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Shape"));
    // Above every other window from the start; a chooser it opens is its child, so it shows above it.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // The client area: 4935 x 3300 twips.
    setFixedSize(329, 220);
    build();
}

// The controls with their design values; a closed window is dropped, so each use starts from these.
void Form26::build()
{
    dialogs::forgetChoices(c);

    // Option buttons in one frame form one group: the shapes and the back styles are separate choices.
    Frame2 = make<Frame>(this, "Frame2", 120, 60, 2055, 2595);
    Frame2->setCaption(QStringLiteral("Properties"));
    Label1 = makeLabel(Frame2, "Label1", QStringLiteral("BackColor"), 120, 300, 1815);
    Label3 = panel::makeSwatch(Frame2, "Label3", 120, 570, 1815, 375);
    Label3->setBackColor(systemColor(SysWindow));
    Label2 = makeLabel(Frame2, "Label2", QStringLiteral("BorderColor"), 120, 1050, 1815);
    Label4 = panel::makeSwatch(Frame2, "Label4", 120, 1320, 1815, 375);
    Label4->setBackColor(0);
    // What each swatch colours, not the frame's caption, for a screen reader.
    Label3->setAccessibleName(Label1->Caption());
    Label4->setAccessibleName(Label2->Caption());
    Option7 = make<OptionButton>(Frame2, "Option7", 120, 1860, 1815, 255);
    Option7->setCaption(QStringLiteral("Opaque"));
    Option8 = make<OptionButton>(Frame2, "Option8", 120, 2160, 1815, 255);
    Option8->setCaption(QStringLiteral("Transparent"));

    Frame1 = make<Frame>(this, "Frame1", 2280, 60, 2535, 2595);
    Frame1->setCaption(QStringLiteral("Shape"));
    OptionButton **shapes[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    const char *names[] = {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"};
    const char *captions[] = {"Rectangle", "Square", "Oval", "Circle", "Rounded Rectangle", "Rounded Square"};
    for (int i = 0; i < 6; ++i) {
        *shapes[i] = make<OptionButton>(Frame1, names[i], 120, 270 + 285 * i, 2295, 255);
        (*shapes[i])->setCaption(QString::fromLatin1(captions[i]));
    }
    Label5 = makeLabel(Frame1, "Label5", QStringLiteral("Border Width"), 120, 2100, 1215);
    Text1 = make<TextBox>(Frame1, "Text1", 1440, 2070, 855, 315);
    Text1->setText(QStringLiteral("1"));
    Text1->setReaderName(Label5->Caption());

    StyleButton1 = make<StyleButton>(this, "StyleButton1", 3600, 2760, 1215, 375);
    StyleButton1->setCaption(QStringLiteral("OK"));

    for (int i = 0; i < 6; ++i)
        connect((*shapes[i])->events(), &ControlEvents::Click, this, [this, i] { Option_Click(i); });
    connect(Option7->events(), &ControlEvents::Click, this, [this] { BackStyle_Click(1); });
    connect(Option8->events(), &ControlEvents::Click, this, [this] { BackStyle_Click(0); });
    connect(Label3->events(), &ControlEvents::Click, this, &Form26::Label3_Click);
    connect(Label4->events(), &ControlEvents::Click, this, &Form26::Label4_Click);
    connect(Text1->events(), &ControlEvents::KeyPress, this, &Form26::Text1_KeyPress);
    connect(Text1, &TextBox::Change, this, &Form26::Text1_Change);
    connect(StyleButton1, &StyleButton::Click, this, &Form26::StyleButton1_Click);
}

void Form26::unload()
{
    // App drops it once control is back in the event loop (a handler of it may still be running); its
    // next use makes it afresh.
    if (m_app.hasForm26() && &m_app.form26() == this)
        m_app.unloadForm26();
    else
        hide();
}

OptionButton *Form26::shapeOption(int shape) const
{
    OptionButton *const options[] = {Option1, Option2, Option3, Option4, Option5, Option6};
    return shape >= 0 && shape < 6 ? options[shape] : nullptr;
}

void Form26::markBackStyle(int style)
{
    m_marking = true;
    if (style == 1)
        Option7->setValue(true);
    else if (style == 0)
        Option8->setValue(true);
    m_marking = false;
}

Shaper *Form26::object() const
{
    Form1 &page = m_app.form1();
    return dialogs::selectedElement(page.Shaper1, page.shpe);
}

void Form26::Option_Click(int shape)
{
    if (Shaper *s = object())
        (void)s->setShape(shape);
}

void Form26::BackStyle_Click(int style)
{
    if (m_marking)
        return;
    if (Shaper *s = object())
        (void)s->setBackStyle(style);
}

void Form26::Label3_Click()
{
    const std::optional<OleColor> color = dialogs::chooseColor(c);
    if (!color)
        return;
    if (Shaper *s = object())
        s->setBackColor(*color);
    Label3->setBackColor(*color);
}

void Form26::Label4_Click()
{
    const std::optional<OleColor> color = dialogs::chooseColor(c);
    if (!color)
        return;
    if (Shaper *s = object())
        s->setBorderColor(*color);
    Label4->setBackColor(*color);
}

void Form26::Text1_KeyPress(int &KeyAscii)
{
    dialogs::digitsOnly(KeyAscii);
}

void Form26::Text1_Change()
{
    const std::optional<int> width = dialogs::wholeNumber(Text1->Text());
    if (!width || *width < 1)
        return;
    Shaper *s = object();
    if (*width > 50) {
        m_app.prompts().message(QStringLiteral("Enter Width between 0 and 50"));
        // Filling the dialog shows the shape's own width and keeps it; only a typed width is reset.
        if (!s || *width != s->BorderWidth())
            Text1->setText(QStringLiteral("2"));
        return;
    }
    if (s)
        (void)s->setBorderWidth(*width);
}

void Form26::StyleButton1_Click()
{
    unload();
}

void Form26::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload();
}

void Form26::reject()
{
    close();
}

} // namespace plendra
