// Selection of the text kinds that share the panel's text frame: labels and hot spots, text boxes,
// option buttons and link labels.
#include "designer/form1.h"

#include "app/app.h"
#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "panel/form2.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"

#include <QPushButton>
#include <QToolButton>

namespace plendra {

namespace {

// Takes pointers to the common base, so controls of different classes go into one list without
// casts.
void showAll(std::initializer_list<QWidget *> widgets, bool on)
{
    for (QWidget *w : widgets)
        w->setVisible(on);
}

// The text editor on the panel's caption box: its OK writes the text back to the selected object.
void openTextEditor(App &app)
{
    // The editor starts from the panel's Text4, not from the object, so it shows what the last
    // selection or the user's typing left there. Its fields are set before show() so that the
    // window opens with them.
    Form7 &editor = app.form7();
    editor.Text1->setText(app.form2().Text4->Text());
    editor.id.setText(QStringLiteral("1"));
    editor.show();
}

} // namespace

// Serves labels and hot spots under one kind code; BorderStyle 1 marks the hot spot. The edit-mode
// block sets the panel up as for a label, and the closing lines then take away what a hot spot
// does not use. Outside edit mode the index, the kind and the visibility calls around the block
// still run.
void Form1::Label1_MouseDown(int Index, int Button, int, float X, float Y)
{
    Label *l = Label1.find(Index);
    if (!l)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    lb.setText(QString::number(Index));
    p.Label32->setCaption(QString::number(Index));
    p.Label12->setCaption(QStringLiteral("Action Mouse Click"));
    Shape1->setVisible(false);
    // Any button selects: the panel's next edit must land on the label it shows.
    copy_id.setText(kind::Label);
    showAll({p.TolvekButton3, p.TolvekButton2, p.Text4, p.Text8}, true);
    if (editMode()) {
        beginDragAt(*l, Button, X, Y);
        FRAMES();
        steps.fillAllActions(owner::Label, lb.text(), l->Tag());
        m_app.mdiForm1().ActiveButton7->setEnabled(true);
        steps.showActionList(l->Tag());
        setPanelCaption(QStringLiteral("Label Properties"));
        showAll({p.StyleButton22, p.Combo6, p.Frame12}, true);
        Label1.base().setDragMode(1);
        showAll({p.Command7, p.Frame4, p.Check1}, true);
        steps.writeGeometry(*l);
        p.Label24->setBackColor(l->BackColor());
        p.Label25->setBackColor(l->ForeColor());
        // Check1 is the reverse of BackStyle: style 0 ticks it, style 1 clears it, and another
        // value leaves it as it stands.
        if (l->BackStyle() == 0)
            (void)p.Check1->setValue(1);
        if (l->BackStyle() == 1)
            (void)p.Check1->setValue(0);
        p.Text4->setText(l->Caption());
        p.Text8->setText(l->ToolTipText());
        (void)p.Combo1->setText(formatSingle(float(l->FontSize())));
    }
    Label1.base().setDragMode(0);
    // With BorderStyle 1 this is false, so Combo6, Text4 and Check1, shown a few lines earlier in
    // edit mode, are hidden again and the title reads "Hot Spot Properties"; with 0 they stay.
    // These lines have to remain below the edit-mode block, whose own showAll calls would
    // otherwise win.
    const bool label = l->BorderStyle() != 1;
    showAll({p.Frame7}, false);
    showAll({p.Label37, p.Label38, p.Label27, p.Combo6, p.Label25, p.Label24}, label);
    p.Label73->setCaption(label ? QStringLiteral("Label Properties") : QStringLiteral("Hot Spot Properties"));
    showAll({p.StyleButton22, p.StyleButton21, p.Label26, p.Label24, p.Label2, p.Text4, p.TolvekButton2,
             p.Label3, p.Combo1, p.Label55, p.Check1},
            label);
}

// Records the index alone, whereas txt_Click writes the kind code as well; copy_id stays as the
// press left it.
void Form1::Label1_Click(int Index)
{
    lb.setText(QString::number(Index));
    Label1.base().setDragMode(0);
}

void Form1::Label1_DblClick(int)
{
    openTextEditor(m_app);
}

// Index, kind and the visibility of the text fields are set in both modes; the drag, the actions,
// the colours and the contents need edit mode.
void Form1::txt_MouseDown(int Index, int Button, int, float X, float Y)
{
    TextBox *t = txt.find(Index);
    if (!t)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    txtt.setText(QString::number(Index));
    p.Combo2->setVisible(false);
    p.Label12->setCaption(QStringLiteral("Action Press enter key"));
    copy_id.setText(kind::TextBox);
    txt.base().setDragMode(0);
    showAll({p.TolvekButton3, p.TolvekButton2, p.Text4, p.Text8}, true);
    if (editMode()) {
        beginDragAt(*t, Button, X, Y);
        steps.bringHandlesToFront();
        FRAMES();
        steps.fillAllActions(owner::TextBox, txtt.text(), t->Tag());
        steps.showActionList(t->Tag());
        showAll({p.StyleButton22, p.StyleButton21, p.StyleButton15}, true);
        setPanelCaption(QStringLiteral("Text Box Properties"));
        steps.writeGeometry(*t);
        showAll({p.Combo6, p.Frame7, p.Label37, p.Label38, p.Label27, p.Label25, p.Label24}, true);
        p.Label73->setCaption(QStringLiteral("Text Box Properties"));
        showAll({p.Label26, p.Label2, p.Text4, p.TolvekButton2, p.Label3, p.Combo1, p.Label55, p.Check1},
                true);
        // Expected input and plain text exclude each other on the panel. With "yes" stored, inpu
        // is enabled and shows it, x is 1, and Text4 and TolvekButton2 are disabled. With an empty
        // text inpu is disabled, x is 0 and Text4 can be edited. Text4 is filled further down in
        // both cases.
        const QString expected = t->ExpectedInputText();
        const bool hasInput = !expected.isEmpty();
        p.inpu->setEnabled(hasInput);
        p.inpu->setText(expected);
        (void)p.x->setValue(hasInput ? 1 : 0);
        p.Text4->setEnabled(!hasInput);
        p.TolvekButton2->setEnabled(!hasInput);
        p.Frame4->setVisible(true);
        p.Label24->setBackColor(t->BackColor());
        p.Label25->setBackColor(t->ForeColor());
        p.Text4->setText(t->Text());
        p.Text8->setText(t->ToolTipText());
        (void)p.Combo1->setText(formatSingle(float(t->FontSize())));
        (void)p.Appearance0->setTab(0);
    }
    txt.base().setDragMode(0);
}

void Form1::txt_Click(int Index)
{
    txtt.setText(QString::number(Index));
    copy_id.setText(kind::TextBox);
}

void Form1::txt_DblClick(int)
{
    openTextEditor(m_app);
}

void Form1::txt_MouseMove(int, int, int, float, float)
{
    setStatusPanel(
        2,
        QStringLiteral("Text box Object The Text box object allows you display scrollable text on the page"));
}

// Has no edit-mode test of its own: a press on an existing option goes through the drag call and
// the whole panel set-up in both modes.
void Form1::o_MouseDown(int Index, int Button, int, float X, float Y)
{
    OptionButton *b = o.find(Index);
    if (!b)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    opt.setText(QString::number(Index));
    copy_id.setText(kind::Option);
    p.Label12->setCaption(QStringLiteral("Action Mouse Click"));
    beginDragAt(*b, Button, X, Y);
    steps.bringHandlesToFront();
    FRAMES();
    steps.fillAllActions(owner::Option, opt.text(), b->Tag());
    p.StyleButton26->setVisible(true);
    p.Frame4->setVisible(true);
    // txt_MouseDown shows Frame7 and Label1_MouseDown shows Frame12, so an option selected after
    // one of those has to put them away.
    showAll({p.Frame7, p.Frame12}, false);
    showAll({p.StyleButton22, p.StyleButton21, p.Combo6}, true);
    p.Label73->setCaption(QStringLiteral("Option Properties"));
    steps.writeGeometry(*b);
    showAll({p.Label37, p.Label38, p.Label27, p.Combo6, p.Text4, p.Label3, p.Combo1, p.Label25, p.Label24,
             p.Label26, p.Label2},
            true);
    p.Text4->setText(b->Caption());
    p.Label24->setBackColor(b->BackColor());
    p.Label25->setBackColor(b->ForeColor());
    steps.showActionList(b->Tag(), false);
    if (b->Tag().isEmpty())
        p.StyleButton26->setVisible(true);
}

// A link label is selected on the click, not on the press, and is handed to the resizer where the
// other text kinds call beginDragAt.
void Form1::lnk_Click(int Index)
{
    LinkLabel *l = lnk.find(Index);
    if (!l)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    tnk.setText(QString::number(Index));
    p.Label12->setCaption(QStringLiteral("Action Mouse Click"));
    // Moved and sized by the resizer; the field writes below park it again when they change a text.
    bindResizer(*l);
    copy_id.setText(kind::LinkLabel);
    FRAMES();
    steps.fillAllActions(owner::LinkLabel, tnk.text(), l->Tag());
    p.StyleButton22->setVisible(false);
    p.StyleButton21->setVisible(true);
    steps.showActionList(l->Tag());
    setPanelCaption(QStringLiteral("Linke Label Properties"));
    // The label extras stay hidden: a link label's tool tip holds its font-style code.
    showAll({p.Frame4, p.Combo6}, true);
    lnk.base().setDragMode(1);
    p.Label73->setCaption(QStringLiteral("Link Label Properties"));
    steps.writeGeometry(*l);
    p.Label26->setCaption(QStringLiteral("Over Color"));
    showAll({p.Label37, p.Label38, p.Label27, p.Combo6, p.Label3, p.Combo1, p.Label25, p.Label24, p.Label26,
             p.Label2, p.Check1, p.Text4, p.Label34, p.Text8, p.TolvekButton3, p.lnkb},
            true);
    // Label24 shows the link colour here, where the label, the text box and the option put their
    // back colour, so what the swatch means depends on the selected kind.
    p.Label24->setBackColor(l->LinkColor());
    p.Label25->setBackColor(l->ForeColor());
    if (l->BackStyle() == 0)
        (void)p.Check1->setValue(1);
    p.Text4->setText(l->Caption());
    p.Text8->setText(l->ToolTipText());
    (void)p.Combo1->setText(formatSingle(float(l->Font()->size())));
    lnk.base().setDragMode(0);
}

} // namespace plendra
