// Selection of the kinds with a style dialog of their own (scrolling text, shape, gradient label), of
// the comment label and of the player tool.
#include "designer/form1.h"

#include "app/app.h"
#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "panel/dialogs/styledialogbuttons.h"
#include "panel/form2.h"
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form30.h"
#include "system/numbers.h"

#include <QPushButton>

namespace plendra {

// Selects the text in both modes and writes its geometry, but leaves Form25 alone:
// Scroll1_DblClick reads the object afresh for it. Shapes and gradient labels work the other way
// round, their press filling the dialog.
void Form1::Scroll1_MouseDown(int Index, int Button, int, float X, float Y)
{
    Scroll *s = Scroll1.find(Index);
    if (!s)
        return;
    SelectionSteps &steps = selectionSteps();
    FRAMES();
    sc_rol.setText(QString::number(Index));
    copy_id.setText(kind::ScrollText);
    steps.bringHandlesToFront();
    beginDragAt(*s, Button, X, Y);
    steps.writeGeometry(*s);
}

void Form1::Scroll1_DblClick(int Index)
{
    Scroll *s = Scroll1.find(Index);
    if (!s)
        return;
    Form25 &dialog = m_app.form25();
    dialog.Command1->setBackColor(s->BackColor());
    dialog.Command2->setBackColor(s->ForeColor());
    dialog.Text1->setText(s->Caption());
    dialog.Text2->setText(QString::number(s->Interval()));
    (void)m_app.showModal(dialog);
}

void Form1::Shaper1_MouseDown(int Index, int Button, int, float X, float Y)
{
    Shaper *s = Shaper1.find(Index);
    if (!s)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    FRAMES();
    shpe.setText(QString::number(Index));
    copy_id.setText(kind::Shape);
    p.Frame17->setVisible(true);
    // Frame17 is shared with picture buttons, for which imageover_MouseDown shows StyleButton32
    // and hides StyleButton31. Both are set here too, so that just one of the pair is left
    // showing.
    p.StyleButton31->setVisible(true);
    p.StyleButton32->setVisible(false);
    setPanelCaption(QStringLiteral("Shape Properties"));
    steps.writeGeometry(*s);
    p.shapact->setVisible(true);
    // Filled on the press, even while the dialog is open: Shaper1_DblClick shows it modeless, so
    // pressing another shape brings that shape's values into it.
    Form26 &dialog = m_app.form26();
    dialog.Label3->setBackColor(s->BackColor());
    dialog.Label4->setBackColor(s->BorderColor());
    dialog.Text1->setText(QString::number(s->BorderWidth()));
    // A shape value with no option leaves the options as they were.
    if (OptionButton *option = dialog.shapeOption(s->Shape()))
        option->setValue(true);
    dialog.markBackStyle(s->BackStyle());
    steps.showActionList(s->Tag(), false);
    steps.bringHandlesToFront();
    beginDragAt(*s, Button, X, Y);
    steps.fillAllActions(owner::Shape, shpe.text(), s->Tag());
}

void Form1::Shaper1_DblClick(int)
{
    StyleDialogButtons::showModeless(m_app.form26());
}

void Form1::GradientLabel1_MouseDown(int Index, int Button, int, float X, float Y)
{
    GradientLabel *g = GradientLabel1.find(Index);
    if (!g)
        return;
    Form2 &p = m_app.form2();
    SelectionSteps &steps = selectionSteps();
    gin.setText(QString::number(Index));
    beginDragAt(*g, Button, X, Y);
    steps.bringHandlesToFront();
    FRAMES();
    copy_id.setText(kind::Gradient);
    Form30 &dialog = m_app.form30();
    dialog.Text1->setText(g->Caption());
    dialog.Label2->setBackColor(g->Colour2());
    dialog.Label1->setBackColor(g->Colour1());
    dialog.Label6->setBackColor(g->CaptionColour());
    dialog.Label14->setBackColor(g->TextShadowColour());
    dialog.Label8->setBackColor(g->ShadowColour());
    dialog.showObject(*g);
    setPanelCaption(QStringLiteral("GradientLabel Properties"));
    steps.writeGeometry(*g);
    steps.showActionList(g->Tag(), false);
    steps.fillAllActions(owner::Gradient, gin.text(), g->Tag());
    p.StyleButton34->setVisible(true);
}

// Opens Form30 as the last press left it and does not use the index, so a field added to the
// dialog has to be filled in GradientLabel1_MouseDown.
void Form1::GradientLabel1_DblClick(int)
{
    (void)m_app.showModal(m_app.form30());
}

// The comment label is a single control, so there is no index to look up or record. Outside edit
// mode a press leaves copy_id as it was; it just clears the drag mode and hides Combo2.
void Form1::Label3_MouseDown(int Button, int, float X, float Y)
{
    Form2 &p = m_app.form2();
    if (editMode()) {
        copy_id.setText(kind::Comment);
        beginDragAt(*Label3, Button, X, Y);
        Label3->setDragMode(1);
        FRAMES();
        // The casts give the entries one type, which a loop over a braced list needs, as the
        // controls are of different classes. A new entry without its cast does not compile.
        for (QWidget *w : {static_cast<QWidget *>(p.Label37), static_cast<QWidget *>(p.Label38),
                           static_cast<QWidget *>(p.Label27), static_cast<QWidget *>(p.Label26),
                           static_cast<QWidget *>(p.Label24), static_cast<QWidget *>(p.Label25),
                           static_cast<QWidget *>(p.Label3), static_cast<QWidget *>(p.Combo1),
                           static_cast<QWidget *>(p.Label2), static_cast<QWidget *>(p.Check1),
                           static_cast<QWidget *>(p.Label34)})
            w->setVisible(true);
        // Label1_MouseDown shows these same controls alongside Frame4, so they are hidden by name
        // here, where the comment label shares that frame.
        for (QWidget *w : {static_cast<QWidget *>(p.Combo6), static_cast<QWidget *>(p.Text4),
                           static_cast<QWidget *>(p.Text8), static_cast<QWidget *>(p.TolvekButton2),
                           static_cast<QWidget *>(p.TolvekButton3), static_cast<QWidget *>(p.StyleButton21)})
            w->setVisible(false);
        p.Frame4->setVisible(true);
        p.Label24->setBackColor(Label3->BackColor());
        p.Label25->setBackColor(Label3->ForeColor());
        (void)p.Combo1->setText(formatSingle(float(Label3->FontSize())));
    }
    // Stands outside the condition, so the drag mode set to 1 above does not outlast the press.
    Label3->setDragMode(0);
    p.Combo2->setVisible(false);
}

// In contrast to the comment label, the kind and the panel are set in both modes; edit mode adds
// the drag and the handles.
void Form1::mb_MouseDown(int Button, int, float X, float Y)
{
    Form2 &p = m_app.form2();
    copy_id.setText(kind::Player);
    if (editMode()) {
        beginDragAt(*mb, Button, X, Y);
        selectionSteps().bringHandlesToFront();
        mb->setDragMode(1);
    }
    mb->setDragMode(0);
    FRAMES();
    p.Frame9->setVisible(true);
    setStatusPanel(
        2, QStringLiteral("video Object The video object allows you display a video file (such as an AVI, "
                          "MPEG, or WMV) on the page"));
    p.StyleButton30->setVisible(true);
    p.Combo2->setVisible(true);
    // Label12 is shared between the kinds, so its caption is rewritten on selection; the player
    // could otherwise stand under the "Action Mouse Click" of the object selected before.
    p.Label12->setCaption(QStringLiteral("Action Movie End"));
    actioc(mb->Tag());
}

} // namespace plendra
