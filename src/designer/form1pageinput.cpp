// Input that is not aimed at a page object: presses and clicks on the bare page, on the dot grid and on
// the graphic comment, and the page's keys while one of its objects has the focus.
#include "designer/form1.h"

#include "actions/form24.h"
#include "app/app.h"
#include "designer/selectionsteps.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "shell/form22.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/frame.h"
#include "toolkit/keys.h"
#include "toolkit/objectstack.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

namespace plendra {

namespace {

constexpr int kF12 = 123;
const QString kSelectPageShowAction = QStringLiteral("Select Page Show Action");

template <typename T> void dragModeManual(ControlArray<T> &array, const HiddenBox &index)
{
    const auto i = parseInteger32(index.text());
    if (!i.ok())
        return;
    if (T *e = array.find(i.value()))
        e->setDragMode(0);
}

} // namespace

void Form1::wirePageInput()
{
    connect(f->events(), &ControlEvents::MouseDown, this, &Form1::f_MouseDown);
    connect(f->events(), &ControlEvents::Click, this, &Form1::f_Click);
    connect(f->events(), &ControlEvents::MouseMove, this, &Form1::f_MouseMove);
    // Its hint shows on a move without a pressed button, which only a tracking widget receives.
    f->setMouseTracking(true);
    connect(gr->events(), &ControlEvents::MouseDown, this, &Form1::gr_MouseDown);
    // The page's keys reach it from whichever of its objects has the focus, and a press on any of them
    // is seen before the object's own handler. Watched for the whole application rather than on each
    // object: the presses and keys arrive at the widgets Qt makes inside an object (a list's viewport,
    // a text's scroll bars, a spin box's edit) as well, made and remade as the object changes, and a
    // page of thousands of objects would install a filter on each of them as it is read. The filter
    // only looks at the event's type and lets every event through.
    qApp->installEventFilter(this);
}

void Form1::showObjectMenu()
{
    QMenu &menu = *m_app.mdiForm1().Objectt;
    const QPoint at = QCursor::pos();
    if (popupMenu)
        popupMenu(menu, at);
    else
        (void)m_app.execMenu(menu, at);
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // A press an object let through is not a press on the page.
    if (childAt(event->position().toPoint())) {
        event->ignore();
        return;
    }
    const int button = buttonFromQt(event->button());
    Form_MouseDown(button, shiftFromModifiers(event->modifiers()),
                   float(event->position().x() * kTwipsPerPixel),
                   float(event->position().y() * kTwipsPerPixel));
    // A press that began dragging the outline ends as that drag, not as a click on the page.
    m_pagePress = button == mouse::Left && m_dragState == 0;
}

void Form1::Form_MouseDown(int Button, int, float X, float Y)
{
    for (QWidget *w : m_stack->pageWidgets()) {
        auto *ctl = dynamic_cast<Control *>(w);
        if (!ctl || w->isHidden())
            continue;
        m_dragRect.SetRectToCtrl(*ctl);
        if (m_dragRect.PtInRect(X, Y)) {
            BeginDrag(ctl, Button, mapToGlobal(QPoint(twipsToPixelPos(X), twipsToPixelPos(Y))));
            return;
        }
    }

    clearSelection();
    m_app.form2().Label12->setCaption(QStringLiteral("Action page load"));
    if (Button == mouse::Right)
        showObjectMenu();
    FRAMES();
    showPageInPanel();
}

void Form1::clearSelection()
{
    releaseHandles();
    copy_id.setText(QString());
    for (HiddenBox *box : {&tagg, &lb, &txtt, &picc, &gaf, &tnk, &fle, &opt, &rtf, &fas, &webt, &tme, &sc_rol,
                           &shpe, &Text7, &gin})
        box->setText(QString());
    Shape1->setVisible(false);
}

// The page's own selection in the panel, after FRAMES: its frame, its save button and its actions.
void Form1::showPageInPanel()
{
    Form2 &panel = m_app.form2();
    m_app.mdiForm1().ActiveButton7->setEnabled(true);
    Form22 &cursors = m_app.form22();
    cursors.Command1->setEnabled(false);
    cursors.Command2->setEnabled(false);
    panel.frms->setVisible(true);
    panel.Frame6->setVisible(true);
    panel.Label12->setCaption(kSelectPageShowAction);
    selectionSteps().showActionList(Tag());
    if (!Tag().isEmpty()) {
        // The page's list has no index: "All Actions" keeps the one it had.
        Form24 &all = m_app.form24();
        all.tool.setText(QStringLiteral("10"));
        all.bindOwner();
        all.setRows(Tag());
    }
}

void Form1::endSelection(SelectionEnd to)
{
    clearSelection();
    parkResizer();
    FRAMES();
    Form2 &panel = m_app.form2();
    if (to == SelectionEnd::MenuBar) {
        // The menu bar's actions: the type list for the item chosen next, no other owner's description.
        panel.chang->setVisible(false);
        panel.action_show->setVisible(false);
        panel.action_show->setCaption(QString());
        panel.Combo2->setVisible(true);
        (void)panel.Appearance0->setTab(1);
        panel.StyleButton33->setVisible(true);
        return;
    }
    showPageInPanel();
    panel.Text7->setText(Caption());
    panel.Label11->setBackColor(BackColor());
}

void Form1::Form_Click()
{
    releaseDragModes();
    setFocus();
    // Parked off the page, still shown.
    (void)Resizer->Move(-1000, Resizer->Top(), 10, 10);
    showPageSettings();
}

void Form1::releaseDragModes()
{
    copy_id.setText(QString());
    dragModeManual(Command1, tagg);
    dragModeManual(Label1, lb);
    gr->setDragMode(0);
}

void Form1::showPageSettings()
{
    Form2 &panel = m_app.form2();
    panel.Frame2->setVisible(false);
    panel.Frame4->setVisible(false);
    panel.Frame5->setVisible(false);
    panel.Frame6->setVisible(true);
    panel.Command1->setVisible(false);
    panel.Command7->setVisible(false);
    panel.Command9->setVisible(false);
    panel.Text7->setText(Caption());
    panel.Label11->setBackColor(BackColor());
}

void Form1::f_MouseDown(int Button, int, float, float)
{
    copy_id.setText(QString());
    Shape1->setVisible(false);
    if (Button == mouse::Right)
        showObjectMenu();
    FRAMES();
    Form2 &panel = m_app.form2();
    panel.frms->setVisible(true);
    panel.Frame6->setVisible(true);
    panel.Combo2->setVisible(true);
    panel.Label12->setCaption(kSelectPageShowAction);
}

void Form1::f_Click()
{
    releaseDragModes();
    parkResizer();
    (void)Resizer->Move(-1000, Resizer->Top(), 10, 10);
    showPageSettings();
}

void Form1::f_MouseMove(int, int, float, float)
{
    setStatusPanel(2, QStringLiteral("page like a page in a book. each page can have different items on it, "
                                     "photographs and text & etc"));
}

void Form1::gr_MouseDown(int Button, int, float X, float Y)
{
    copy_id.setText(QString());
    gr->setDragMode(0);
    beginDragAt(*gr, Button, X, Y);
    gr->setDragMode(1);
    gr->setDragMode(0);
    m_app.form2().Combo2->setVisible(false);
}

bool Form1::previewPageKey(QObject *watched, QKeyEvent *event)
{
    const int code = keyCodeFromQt(event->key());
    const int shift = shiftFromModifiers(event->modifiers());
    const bool arrow = code == keys::Up || code == keys::Down || code == keys::Left || code == keys::Right;
    const bool editing = (arrow && (shift == 0 || shift == shiftmask::Shift)) || code == keys::Delete;
    if (!editing && code != kF12)
        return false;
    // A page text box keeps its editing keys: the caret moves and Delete deletes text.
    if (editing)
        for (QObject *o = watched; o && o != this; o = o->parent())
            if (auto *box = qobject_cast<TextBox *>(o); box && txt.find(box->Index()) == box)
                return false;
    Form_KeyDown(code, shift);
    return true;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Seen before the pressed control raises its MouseDown: a drag it starts takes its grab point
        // from here.
        if (auto *w = qobject_cast<QWidget *>(watched); w && (w == this || isAncestorOf(w))) {
            m_pressTarget = w;
            m_pressGlobal = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        }
        return false;
    case QEvent::MouseButtonRelease:
        m_pressTarget = nullptr;
        return false;
    case QEvent::WindowBlocked:
        if (watched == window() || (window()->windowHandle() && watched == window()->windowHandle()))
            cancelDrag();
        return false;
    default:
        break;
    }
    if (event->type() != QEvent::KeyPress || watched == this || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *w = static_cast<QWidget *>(watched);
    if (!isAncestorOf(w) || w->window() != window())
        return false;
    return previewPageKey(watched, static_cast<QKeyEvent *>(event));
}

} // namespace plendra
