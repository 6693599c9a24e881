// Moving and sizing page objects with the drag outline and the eight sizing handles.
#include "designer/form1.h"

#include "app/app.h"
#include "designer/dragoverlay.h"
#include "designer/selectionsteps.h"
#include "panel/form2.h"
#include "shell/form10.h"
#include "system/numbers.h"
#include "toolkit/keys.h"
#include "toolkit/objectstack.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <cmath>

namespace plendra {

namespace {

// Runs the drag of a page object from press to release. BeginDrag starts a move (m_dragState 1)
// and picHandle_MouseDown a resize (2); Form_MouseMove then shifts only an outline, and
// Form_MouseUp writes the result to the object or drops it, returning the state to 0. All share
// m_dragRect, which holds screen pixels while an outline is up and twips when it is exchanged with
// a control or used to place handles. The outline is toggled, so each drawing needs a matching
// erase with the same rectangle. Key presses become command numbers in text boxes.
QRect toScreenRect(const CRect &r)
{
    // Width and height are passed as differences because QRect's own right edge lies one short: 10
    // to 30 gives width 20, with QRect::right() at 29.
    return QRect(r.Left(), r.Top(), r.Right() - r.Left(), r.Bottom() - r.Top());
}

// Halves go to the even neighbour.
qint32 roundEven(double v)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return qint32(std::nearbyint(v));
}

} // namespace

// Gives null once m_dragWidget is null, whatever m_dragControl still holds, so callers go through
// here and test the result.
Control *Form1::dragControl() const
{
    return m_dragWidget ? m_dragControl : nullptr;
}

const QList<QRect> &Form1::outlines() const
{
    return m_overlay->outlines();
}

QRect Form1::pointerBounds() const
{
    // The pointer stays within the page's window, frame and title bar included.
    const QWidget *outer = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    // In global coordinates, to match the screen position that Form_MouseMove clamps against it.
    return QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
}

// The first call shows the outline and a second with an unchanged m_dragRect removes it. Call it
// before altering the rectangle and again afterwards.
void Form1::DrawDragRect()
{
    m_overlay->toggle(toScreenRect(m_dragRect));
}

void Form1::BeginDrag(Control *ctl, int button, QPoint screenPos)
{
    if (!ctl)
        return;
    // A drag still running is ended first, its outline erased, so no stale outline stays behind.
    if (m_dragState != 0) {
        // Has to come before m_dragRect is loaded for the new object, since the erase needs the
        // old rectangle.
        DrawDragRect();
        m_dragState = 0;
    }
    m_dragControl = ctl;
    m_dragWidget = ctl->widget();
    m_dragButton = button;
    m_dragRect.SetRectToCtrl(*ctl);
    // SetRectToCtrl loaded twips; the outline and the pointer work in screen pixels.
    m_dragRect.TwipsToScreen(*ctl);
    // Keeps the grabbed point under the pointer: with the outline's left at 100 and a press at 112
    // the offset is 12, so a move to 150 puts the left at 138.
    m_dragGrabOffset = screenPos - QPoint(m_dragRect.Left(), m_dragRect.Top());
    hideHandlesAndRepaint();
    DrawDragRect();
    m_dragState = 1;
    // Moves and the release now come to the page even when the pointer is over one of its objects.
    // endDrag gives the mouse back.
    grabMouse();
}

// The page is shown as it is before the outline is drawn on it. Hiding the handles is all that changed,
// so only where they stood is painted now (with whatever else the window has waiting to be painted):
// the rest of the page already shows what a whole repaint would, and a page of thousands of objects
// painted whole at every press made each press cost in proportion to the page.
void Form1::hideHandlesAndRepaint()
{
    QRegion uncovered;
    for (int i = 0; i < 8; ++i)
        if (const PictureBox *h = picHandle.find(i); h && h->isVisible())
            uncovered += h->geometry();
    // Must follow the loop above, which finds the handles by their being visible.
    ShowHandles(false);
    repaint(uncovered);
}

// Resizes the object that an earlier BeginDrag selected; without one the press does nothing.
void Form1::picHandle_MouseDown(int index, int button)
{
    Control *ctl = dragControl();
    if (!ctl)
        return;
    if (m_dragState != 0)
        DrawDragRect();
    // Starts again from the object's real geometry, so an unfinished outline has no effect on the
    // new size.
    m_dragRect.SetRectToCtrl(*ctl);
    m_dragRect.TwipsToScreen(*ctl);
    // Handles count clockwise from 0 at the top left, so 2 is top right, 4 bottom right and 6
    // bottom left.
    m_dragHandle = index;
    m_dragButton = button;
    hideHandlesAndRepaint();
    m_dragState = 2;
    DrawDragRect();
    grabMouse();
}

void Form1::Form_MouseMove(int button, int, float x, float y, QPoint screenPos)
{
    setStatusPanel(2, QStringLiteral("page like a page in a book. each page can have different items on it, "
                                     "photographs and text & etc"));
    // The position arrives in twips, 15 to the pixel: 1500 shows as 100.
    setStatusPanel(5, formatSingle(x / 15.f) + QLatin1Char('x') + formatSingle(y / 15.f));
    // A drag held with another button leaves its outline standing still. The status texts above
    // are updated in either case.
    if (button != mouse::Left || m_dragState == 0)
        return;
    const QRect bounds = pointerBounds();
    const QPoint p(std::clamp(screenPos.x(), bounds.left(), bounds.right()),
                   std::clamp(screenPos.y(), bounds.top(), bounds.bottom()));
    if (m_dragState == 1) {
        // Size is taken before the left and top change, because afterwards right minus left would
        // no longer be the width.
        const qint32 w = m_dragRect.Right() - m_dragRect.Left();
        const qint32 h = m_dragRect.Bottom() - m_dragRect.Top();
        DrawDragRect();
        m_dragRect.setLeft(p.x() - m_dragGrabOffset.x());
        m_dragRect.setTop(p.y() - m_dragGrabOffset.y());
        m_dragRect.setRight(m_dragRect.Left() + w);
        m_dragRect.setBottom(m_dragRect.Top() + h);
        DrawDragRect();
    } else if (m_dragState == 2) {
        DrawDragRect();
        // A handle moves only the edges it sits on, and the opposite ones stay fixed. Handle 3
        // changes the right edge alone, so vertical movement is ignored.
        switch (m_dragHandle) {
        case 0:
            m_dragRect.setLeft(p.x());
            m_dragRect.setTop(p.y());
            break;
        case 1:
            m_dragRect.setTop(p.y());
            break;
        case 2:
            m_dragRect.setRight(p.x());
            m_dragRect.setTop(p.y());
            break;
        case 3:
            m_dragRect.setRight(p.x());
            break;
        case 4:
            m_dragRect.setRight(p.x());
            m_dragRect.setBottom(p.y());
            break;
        case 5:
            m_dragRect.setBottom(p.y());
            break;
        case 6:
            m_dragRect.setLeft(p.x());
            m_dragRect.setBottom(p.y());
            break;
        case 7:
            m_dragRect.setLeft(p.x());
            break;
        default:
            break;
        }
        DrawDragRect();
    }
}

void Form1::Form_MouseUp(int button, int, float, float, QPoint)
{
    // Only the button that began the drag can end it; releasing a different one leaves the drag
    // running.
    if (m_dragState == 0 || button != m_dragButton)
        return;
    DrawDragRect();
    Control *ctl = dragControl();
    if (button == mouse::Left && ctl) {
        // The order matters: back to twips first, then onto the control, and only then
        // followGeometry, which is handed the control with its new geometry.
        m_dragRect.ScreenToTwips(*ctl);
        m_dragRect.SetCtrlToRect(*ctl);
        selectionSteps().followGeometry(*ctl);
    } else if (ctl) {
        // Any other button cancels: the object stays, its handles come back round it.
        m_dragRect.SetRectToCtrl(*ctl);
    }
    // Both branches above leave m_dragRect in twips, which ShowHandles relies on.
    ShowHandles(true);
    endDrag();
}

// Called from eventFilter when the window becomes blocked, as by a modal dialog, so that the mouse
// grab does not outlive the drag.
void Form1::cancelDrag()
{
    if (m_dragState == 0)
        return;
    // As a drag of another button ends: the outline erased, the object where it was with its handles.
    DrawDragRect();
    if (Control *ctl = dragControl())
        m_dragRect.SetRectToCtrl(*ctl);
    ShowHandles(true);
    endDrag();
}

// Does not erase the outline; callers do that first. The selected object is kept, so its handles
// can start the next resize.
void Form1::endDrag()
{
    releaseMouse();
    m_dragState = 0;
}

void Form1::releaseHandles()
{
    if (m_dragState != 0) {
        // Erased while m_dragRect and the state still describe the running drag.
        DrawDragRect();
        endDrag();
    }
    m_dragControl = nullptr;
    m_dragWidget = nullptr;
    ShowHandles(false);
}

void Form1::dropHandles()
{
    releaseHandles();
    parkResizer();
}

// Placing the handles needs m_dragRect in twips; hiding them does not read it.
void Form1::ShowHandles(bool bShowHandles)
{
    if (dragControl() && bShowHandles) {
        const double L = m_dragRect.Left(), T = m_dragRect.Top();
        const double W = double(m_dragRect.Right()) - L, H = double(m_dragRect.Bottom()) - T;
        PictureBox &h0 = picHandle.base();
        // The halving is done in integers, so a handle 105 twips wide gives 52.
        const double hw = roundEven(h0.Width()) / 2, hh = roundEven(h0.Height()) / 2;
        // Half a pixel, by which corner and side handles are drawn inwards. At 15 twips to the
        // pixel, 7.5 rounds to 8.
        const double ox = roundEven(kTwipsPerPixel * 0.5), oy = ox;
        const double hwi = std::floor(hw), hhi = std::floor(hh);
        const struct
        {
            int index;
            // With L 300, W 600, half width 52 and offset 8, handle 0 goes to left 256 and handle
            // 4 to 840.
            double left, top;
        } places[] = {
            {0, L - hwi + ox, T - hhi + oy},        {4, L + W - hwi - ox, T + H - hhi - oy},
            {1, L + W / 2 - hwi, T - hhi + oy},     {5, L + W / 2 - hwi, T + H - hhi - oy},
            {2, L + W - hwi - ox, T - hhi + oy},    {6, L - hwi + ox, T + H - hhi - oy},
            {3, L + W - hwi - ox, T + H / 2 - hhi}, {7, L - hwi + ox, T + H / 2 - hhi},
        };
        for (const auto &pl : places)
            if (PictureBox *h = picHandle.find(pl.index))
                (void)h->Move(float(pl.left), float(pl.top));
    }
    for (int i = 0; i < 8; ++i) {
        if (PictureBox *h = picHandle.find(i)) {
            h->setVisible(bShowHandles);
            // Raised at each showing, or page objects could cover the handles.
            if (bShowHandles)
                m_stack->furnitureToFront(*h);
        }
    }
}

void Form1::Form_KeyDown(int keyCode, int shift)
{
    // Zero means the key is no arrow, so no real code may be 0.
    auto arrowCode = [&](int up, int down, int right, int left) -> int {
        switch (keyCode) {
        case keys::Up:
            return up;
        case keys::Down:
            return down;
        case keys::Right:
            return right;
        case keys::Left:
            return left;
        default:
            return 0;
        }
    };
    // Plain arrows send 1 to 4 and Shift with an arrow 6 to 9, so Shift and Left sends 9. Both
    // tests are for equality: Ctrl with an arrow sends nothing.
    if (shift == 0) {
        if (const int code = arrowCode(1, 2, 3, 4))
            m_app.form2().mov.setText(QString::number(code));
    }
    if (keyCode == keys::Delete)
        t.setText(QStringLiteral("5"));
    if (keyCode == keys::F1 + 11)
        m_app.form10().showModeless();
    if (shift == shiftmask::Shift) {
        if (const int code = arrowCode(6, 7, 8, 9))
            m_app.form2().mov.setText(QString::number(code));
    }
}

void Form1::Resizer_MouseDown(int, int, float, float)
{
    // Brings the keyboard to the page, so the arrows and Delete arrive in keyPressEvent.
    setFocus();
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    // A move reports the buttons held down, while a release below reports the one button that
    // changed.
    Form_MouseMove(buttonsFromQt(event->buttons()), shiftFromModifiers(event->modifiers()),
                   float(event->position().x() * kTwipsPerPixel),
                   float(event->position().y() * kTwipsPerPixel), event->globalPosition().toPoint());
}

void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    Form_MouseUp(buttonFromQt(event->button()), shiftFromModifiers(event->modifiers()),
                 float(event->position().x() * kTwipsPerPixel), float(event->position().y() * kTwipsPerPixel),
                 event->globalPosition().toPoint());
    // The exchange stands first so that any release clears the flag. A click then needs a left
    // press begun on the bare page and a release inside it.
    if (std::exchange(m_pagePress, false) && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Form_Click();
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    const int code = keyCodeFromQt(event->key());
    // Keys without a code go on to Qt's default handling.
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyDown(code, shiftFromModifiers(event->modifiers()));
}

} // namespace plendra
