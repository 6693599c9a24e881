/*
 * Edits the gradient label selected on the page and shows the result in a preview, GradientLabel1.
 * The swatches and lists send their changes through write(), which applies one step to the preview
 * and then to the selected label, if there is one. showObject() works the other way: it fills the
 * lists and the preview from a label, with m_showing set so that write() does nothing meanwhile.
 * Text1_Change() writes directly and is not held back by that flag.
 */
#include "panel/dialogs/form30.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/dialogs/dialogsteps.h"
#include "panel/dialogs/form18.h"
#include "panel/panelcontrols.h"
#include "shell/mdiform1.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

#include <QCloseEvent>

namespace plendra {

using panel::make;
using panel::makeLabel;

namespace {

// Makes one list with its items and starting text. build() calls it before the Click handlers are
// connected, so the starting choice is not written into the selected label.
ComboBox *list(QWidget *parent, const char *name, float top, const QStringList &items, const QString &text)
{
    auto *box = make<ComboBox>(parent, name, 120, top, 3495, 315);
    for (const QString &item : items)
        (void)box->AddItem(item);
    (void)box->setText(text);
    return box;
}

// The two-item lists stand in reverse order of their values: the first item writes 1.
int reversedValue(int index)
{
    // Index 0 gives 1 and index 1 gives 0; anything else, such as -1 for no selection, gives -1,
    // which the callers skip. showObject() applies the same exchange in the other direction, so
    // the two must change together.
    return index == 0 ? 1 : index == 1 ? 0 : -1;
}

} // namespace

Form30::Form30(App &app, QWidget *parent) : QDialog(parent), com(app.dialogs()), m_app(app)
{
    setObjectName(QStringLiteral("Form30"));
    setWindowTitle(QStringLiteral("GradientLabel"));
    // The client area: 5895 x 5640 twips.
    setFixedSize(393, 376);
    build();
}

// The controls with their design values; a closed window is dropped, so each use starts from these.
void Form30::build()
{
    dialogs::forgetChoices(com);

    Frame1 = make<Frame>(this, "Frame1", 120, 60, 5655, 975);
    Frame1->setCaption(QStringLiteral("Color"));
    // Each row points to the members that the loop below fills, because the numbers in the label
    // names follow no order that could be computed.
    struct Column
    {
        Label **caption;
        const char *captionName;
        const char *text;
        Label **swatch;
        const char *swatchName;
        // Blue is the high byte of an OleColor, so 0xFF0000 in the "End" row is blue, not red.
        OleColor color;
        float width; // of the column: the shadow's caption is the longest
    } columns[] = {
        {&Label3, "Label3", "Star", &Label1, "Label1", 0x000000, 1020},
        {&Label4, "Label4", "End", &Label2, "Label2", 0xFF0000, 1020},
        {&Label5, "Label5", "Caption", &Label6, "Label6", 0xFFFFFF, 1020},
        {&Label7, "Label7", "Caption Shadow ", &Label14, "Label14", 0x000000, 1320},
        {&Label13, "Label13", "Border", &Label8, "Label8", 0x000000, 1020},
    };
    float left = 120;
    for (const Column &c : columns) {
        *c.caption = makeLabel(Frame1, c.captionName, QString::fromLatin1(c.text), left, 270, c.width - 45);
        *c.swatch = panel::makeSwatch(Frame1, c.swatchName, left, 540, 975, 315);
        (*c.swatch)->setAccessibleName(QString::fromLatin1(c.text)); // what it colours, not the frame
        (*c.swatch)->setBackColor(c.color);
        // The columns start at 120, 1140, 2160, 3180 and, after the wider shadow column, 4500. The
        // last swatch ends at 4500 + 975 = 5475, inside the frame's 5655.
        left += c.width;
    }

    Label9 = makeLabel(this, "Label9", QStringLiteral("Caption"), 120, 1140, 1215);
    Text1 = make<TextBox>(this, "Text1", 120, 1380, 3495, 315);
    Text1->setReaderName(Label9->Caption());
    // Change is not connected yet, so this text reaches neither the preview nor the selected
    // label.
    Text1->setText(QStringLiteral("Text1"));
    Command1 = make<StyleButton>(this, "Command1", 3780, 1350, 1995, 375);
    Command1->setCaption(QStringLiteral("Font Size && Name"));

    Label10 = makeLabel(this, "Label10", QStringLiteral("Label  Type"), 120, 1800, 2000);
    Combo1 =
        list(this, "Combo1", 2040, {QStringLiteral("Label Vertical"), QStringLiteral("Label Horizontal")},
             QStringLiteral("Label Vertical"));
    Label11 = makeLabel(this, "Label11", QStringLiteral("Gradient  Type"), 120, 2400, 2000);
    Combo2 = list(this, "Combo2", 2640,
                  {QStringLiteral("Gradient Vertical"), QStringLiteral("Gradient Horizontal")},
                  QStringLiteral("Gradient Vertical"));
    Label12 = makeLabel(this, "Label12", QStringLiteral("Border Style "), 120, 3000, 2000);
    // "Style 0" to "Style 7": the list index is the border style itself. showObject() tests
    // against the same 8, so a further style needs both places changed.
    QStringList styles;
    for (int i = 0; i < 8; ++i)
        styles << QStringLiteral("Style %1").arg(i);
    Combo3 = list(this, "Combo3", 3240, styles, QStringLiteral("Style 0"));
    Label15 = makeLabel(this, "Label15", QStringLiteral("Caption Alignment"), 120, 3600, 2000);
    // The order is fixed by the values: index 0, 1 or 2 is written as the CaptionAlignment. The
    // preview below starts with 1, which matches "Center".
    Combo4 = list(this, "Combo4", 3840,
                  {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")},
                  QStringLiteral("Center"));

    // A screen reader names each list by the caption over it.
    for (const auto &[list, caption] : {std::pair{Combo1, Label10}, std::pair{Combo2, Label11},
                                        std::pair{Combo3, Label12}, std::pair{Combo4, Label15}})
        list->setReaderName(caption->Caption().trimmed());

    GradientLabel1 = make<GradientLabel>(this, "GradientLabel1", 120, 4320, 5655, 1215);
    (void)GradientLabel1->setFount(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
    GradientLabel1->setCaptionAlignment(1);
    GradientLabel1->setTextShadow(true);
    GradientLabel1->setCaption(QStringLiteral("Test"));

    connect(Label1->events(), &ControlEvents::Click, this,
            [this] { Swatch_Click(*Label1, &GradientLabel::setColour1); });
    connect(Label2->events(), &ControlEvents::Click, this,
            [this] { Swatch_Click(*Label2, &GradientLabel::setColour2); });
    connect(Label6->events(), &ControlEvents::Click, this,
            [this] { Swatch_Click(*Label6, &GradientLabel::setCaptionColour); });
    connect(Label14->events(), &ControlEvents::Click, this,
            [this] { Swatch_Click(*Label14, &GradientLabel::setTextShadowColour); });
    // The "Border" swatch writes ShadowColour, while the shadow of the caption is
    // TextShadowColour, set by Label14 above.
    connect(Label8->events(), &ControlEvents::Click, this,
            [this] { Swatch_Click(*Label8, &GradientLabel::setShadowColour); });
    connect(Combo1->events(), &ControlEvents::Click, this, &Form30::Combo1_Click);
    connect(Combo2->events(), &ControlEvents::Click, this, &Form30::Combo2_Click);
    connect(Combo3->events(), &ControlEvents::Click, this, &Form30::Combo3_Click);
    connect(Combo4->events(), &ControlEvents::Click, this, &Form30::Combo4_Click);
    connect(Text1, &TextBox::Change, this, &Form30::Text1_Change);
    connect(Command1, &StyleButton::Click, this, &Form30::Command1_Click);

    Form_Load();
}

// Gives the window back to App if App holds this very instance, and hides it otherwise. form30()
// is asked only after hasForm30() has said that there is one.
void Form30::unload()
{
    // App drops it once control is back in the event loop (a handler of it may still be running); its
    // next use makes it afresh.
    if (m_app.hasForm30() && &m_app.form30() == this)
        m_app.unloadForm30();
    else
        hide();
}

void Form30::Form_Load()
{
    setWindowIcon(m_app.form1().windowIcon());
}

// Looks up the label whose index stands in the page's gin box; null when there is none. It is
// asked anew for each write, so a change of selection takes effect at once.
GradientLabel *Form30::object() const
{
    Form1 &page = m_app.form1();
    return dialogs::selectedElement(page.GradientLabel1, page.gin);
}

// Runs the step once for the preview and, with a label selected, a second time for that label. A
// step should therefore only set properties on the label it is given and not count on running
// once.
template <typename F> void Form30::write(F &&step)
{
    if (m_showing)
        return;
    step(*GradientLabel1);
    if (GradientLabel *g = object())
        step(*g);
}

void Form30::showObject(const GradientLabel &label)
{
    // Setting a list index can run its Click handler, which would write the value into the
    // selected label while that label is being read. The flag is cleared only at the last line, so
    // an early return in between would leave the lists without effect.
    m_showing = true;
    (void)Combo1->setListIndex(label.LabelType() == 1 ? 0 : label.LabelType() == 0 ? 1 : -1);
    (void)Combo2->setListIndex(label.GradientType() == 1 ? 0 : label.GradientType() == 0 ? 1 : -1);
    (void)Combo3->setListIndex(label.BorderStyle() >= 0 && label.BorderStyle() < 8 ? label.BorderStyle()
                                                                                   : -1);
    (void)Combo4->setListIndex(
        label.CaptionAlignment() >= 0 && label.CaptionAlignment() < 3 ? label.CaptionAlignment() : -1);
    // The preview is set directly, as write() is blocked here. The swatches, the caption box and
    // the preview's font are not touched by this method.
    GradientLabel &p = *GradientLabel1;
    p.setColour1(label.Colour1());
    p.setColour2(label.Colour2());
    // Colour3 and Colour4 have no swatch in this window; the preview gets them only from here.
    p.setColour3(label.Colour3());
    p.setColour4(label.Colour4());
    p.setCaptionColour(label.CaptionColour());
    p.setTextShadowColour(label.TextShadowColour());
    p.setShadowColour(label.ShadowColour());
    p.setTextShadow(label.TextShadow());
    p.setLabelType(label.LabelType());
    p.setGradientType(label.GradientType());
    p.setBorderStyle(label.BorderStyle());
    p.setCaptionAlignment(label.CaptionAlignment());
    p.setCaption(label.Caption());
    m_showing = false;
}

// Shared by the five swatches, each passing its own setter. Without a chosen colour nothing
// changes; otherwise the swatch takes the colour even when no label is selected.
void Form30::Swatch_Click(Label &swatch, void (GradientLabel::*property)(OleColor))
{
    const std::optional<OleColor> color = dialogs::chooseColor(com);
    if (!color)
        return;
    write([&](GradientLabel &g) { (g.*property)(*color); });
    swatch.setBackColor(*color);
}

void Form30::Combo1_Click()
{
    // "Label Horizontal" is the second item, so index 1 writes type 0. Combo2_Click() works the
    // same way for the gradient.
    const int value = reversedValue(Combo1->ListIndex());
    if (value >= 0)
        write([&](GradientLabel &g) { g.setLabelType(value); });
}

void Form30::Combo2_Click()
{
    const int value = reversedValue(Combo2->ListIndex());
    if (value >= 0)
        write([&](GradientLabel &g) { g.setGradientType(value); });
}

void Form30::Combo3_Click()
{
    // No reversal here or in Combo4_Click(): the index is written as it is, and only a missing
    // selection, -1, is left out.
    const int index = Combo3->ListIndex();
    if (index >= 0)
        write([&](GradientLabel &g) { g.setBorderStyle(index); });
}

void Form30::Combo4_Click()
{
    const int index = Combo4->ListIndex();
    if (index >= 0)
        write([&](GradientLabel &g) { g.setCaptionAlignment(index); });
}

void Form30::Text1_Change()
{
    // First, so that the preview and the label both get the text as the box holds it after this
    // step.
    QuoteDoubling::apply(*Text1, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText());
    const QString caption = Text1->Text();
    GradientLabel1->setCaption(caption);
    if (GradientLabel *g = object())
        g->setCaption(caption);
}

void Form30::Command1_Click()
{
    // The font goes to the label only; the preview keeps its own.
    Form18::open(m_app, &m_app.mdiForm1());
}

void Form30::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent() is not called, because it would lead to reject() and so to close() a
    // second time.
    event->accept();
    unload();
}

// Replaces the base version, which hides the dialog without a close event and so would not reach
// unload().
void Form30::reject()
{
    close();
}

} // namespace plendra
