// What every selection shares: the panel reset FRAMES, the first-action description, the drag start
// and the wiring of the two single page objects.
#include "designer/form1.h"

#include "actions/actiondescriptions.h"
#include "app/app.h"
#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "shell/form22.h"
#include "shell/mdiform1.h"
#include "toolkit/controlevents.h"
#include "toolkit/keys.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace plendra {

void Form1::wireSelection()
{
    connect(Label3->events(), &ControlEvents::MouseDown, this,
            [this](int b, int s, float x, float y) { Label3_MouseDown(b, s, x, y); });
    connect(mb->events(), &ControlEvents::MouseDown, this,
            [this](int b, int s, float x, float y) { mb_MouseDown(b, s, x, y); });
}

bool Form1::editMode() const
{
    return Check1->isChecked();
}

QPoint Form1::pressPoint(Control &object, float x, float y) const
{
    // The press's own screen position: a control may report its point in a scale of its own (the
    // gradient label in pixels once it has painted), and the pointer may have moved on since.
    QWidget *w = object.widget();
    if (m_pressTarget && (m_pressTarget == w || w->isAncestorOf(m_pressTarget)))
        return m_pressGlobal;
    return w->mapToGlobal(QPoint(twipsToPixelPos(x), twipsToPixelPos(y)));
}

void Form1::beginDragAt(Control &object, int button, float x, float y)
{
    // Whatever was selected before shows no handles any more: the resizer round a link label or a
    // rich-text view, the outline round an object framed earlier.
    parkResizer();
    Shape1->setVisible(false);
    if (m_selectingWithoutPress) {
        releaseHandles();
        m_dragControl = &object;
        m_dragWidget = object.widget();
        m_dragRect.SetRectToCtrl(object);
        ShowHandles(true);
        return;
    }
    BeginDrag(&object, button, pressPoint(object, x, y));
}

void Form1::bindResizer(Control &object)
{
    releaseHandles();
    Shape1->setVisible(false);
    Resizer->setBoundControl(&object);
    Resizer->setVisible(true);
}

void Form1::selectObject(const QString &kindCode, int index)
{
    using Press = void (Form1::*)(int, int, int, float, float);
    const struct
    {
        const QString &code;
        Press press;
    } presses[] = {
        {kind::Button, &Form1::Command1_MouseDown},
        {kind::Label, &Form1::Label1_MouseDown},
        {kind::Option, &Form1::o_MouseDown},
        {kind::Timer, &Form1::Picture3_MouseDown},
        {kind::AnimatedPicture, &Form1::gif_MouseDown},
        {kind::TextBox, &Form1::txt_MouseDown},
        {kind::Picture, &Form1::pic_MouseDown},
        {kind::Flash, &Form1::Picture2_MouseDown},
        {kind::RichText, &Form1::rt_MouseDown},
        {kind::Web, &Form1::web_MouseDown},
        {kind::FileList, &Form1::File_MouseDown},
    };
    // A selection made from a list leaves the keys where they are, though a press on the object would
    // give them to the page: the arrow keys go on walking the list.
    const QPointer<QWidget> keys = QApplication::focusWidget();
    const QScopeGuard keysKept([&keys] {
        if (keys && QApplication::focusWidget() != keys)
            keys->setFocus(Qt::OtherFocusReason);
    });
    m_selectingWithoutPress = true;
    if (kindCode == kind::LinkLabel) {
        lnk_Click(index); // a link label is selected by its click
    } else {
        for (const auto &p : presses)
            if (p.code == kindCode)
                (this->*p.press)(index, mouse::Left, 0, 0, 0);
    }
    m_selectingWithoutPress = false;
}

void Form1::setPanelCaption(const QString &caption)
{
    m_app.form2().setWindowTitle(caption);
}

void Form1::actioc(const QString &StringToExe)
{
    Form2 &p = m_app.form2();
    if (const std::optional<QString> caption = panelActionCaption(StringToExe)) {
        p.action_show->setCaption(*caption);
        return;
    }
    // No code: hidden, and emptied too, since the caller may show the label again right away and it
    // must not describe another owner's action.
    p.action_show->setVisible(false);
    p.chang->setVisible(false);
    p.action_show->setCaption(QString());
}

void Form1::FRAMES()
{
    Form2 &p = m_app.form2();
    p.StyleButton34->setVisible(false);
    p.StyleButton33->setVisible(false);
    p.Frame18->setVisible(false);
    (void)p.Combo14->setListIndex(-1);
    p.shapact->setVisible(false);
    p.Frame17->setVisible(false);
    Form22 &cursors = m_app.form22();
    cursors.Command1->setEnabled(true);
    cursors.Command2->setEnabled(true);
    p.Label12->setCaption(QStringLiteral("No Action"));
    m_app.mdiForm1().ActiveButton7->setEnabled(false);
    p.StyleButton22->setVisible(false);
    p.StyleButton26->setVisible(false);
    p.StyleButton19->setVisible(false);
    p.StyleButton30->setVisible(false);
    p.Frame16->setVisible(false);
    p.Frame15->setVisible(false);
    p.Label12->setCaption(QStringLiteral("Select Object Action"));
    p.frms->setVisible(false);
    p.TolvekButton2->setEnabled(true);
    p.Text4->setEnabled(true);
    p.StyleButton15->setVisible(false);
    p.Frame7->setVisible(false);
    p.Frame3->setVisible(false);
    setPanelCaption(QStringLiteral("Properties"));
    p.Frame2->setVisible(false);
    p.lnkb->setVisible(false);
    p.Label73->setCaption(QStringLiteral("Text Properties"));
    p.Label26->setCaption(QStringLiteral("Back Color"));
    for (QWidget *frame : {static_cast<QWidget *>(p.Frame4), static_cast<QWidget *>(p.Frame5),
                           static_cast<QWidget *>(p.Frame6), static_cast<QWidget *>(p.Frame1),
                           static_cast<QWidget *>(p.Frame40), static_cast<QWidget *>(p.Frame12),
                           static_cast<QWidget *>(p.Frame9)})
        frame->setVisible(false);
    p.Combo2->setVisible(false);
    (void)p.Combo2->setListIndex(0);
    (void)p.Combo7->setListIndex(-1);
    p.Combo7->setVisible(false);
    (void)p.Combo3->setListIndex(-1);
    p.act.setText(QString());
    p.tot->setText(QString());
    p.Frame8->setVisible(false);
    p.Shape1->setVisible(false);
    p.abo->setText(QString());
    p.Combo3->setVisible(false);
    p.Label7->setCaption(QString());
    p.Combo3->setVisible(false);
    p.Command1->setVisible(false);
    p.Command7->setVisible(false);
    p.Command9->setVisible(false);
    (void)p.Combo5->setListIndex(0);
    (void)p.Appearance0->setTab(0);
    p.Combo6->setVisible(false);
}

} // namespace plendra
