/*
 * Frames one bound control and turns pointer drags into moves and sizes of both. Binding puts the
 * resizer into the right container and lays it round the control, one handle width beyond it on
 * each side. Drags on a handle then come through eventFilter to resizeByHandle, and drags on the
 * body through the mouse handlers to MoveBoundControl. Both work in twips relative to the widget
 * under the pointer, which itself moves during the drag.
 */
#include "designer/usercontrol1.h"

#include "toolkit/colors.h"
#include "toolkit/keys.h"
#include "toolkit/objectstack.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace plendra {

namespace {

// In handle order: 0 to 2 along the top, 3 and 4 at the sides, 5 to 7 along the bottom.
// placeHandles and the switch in resizeByHandle count the same way, so the three must change
// together.
constexpr std::array<Qt::CursorShape, 8> kHandleCursors = {
    Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
    Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor,
};

void placeInTwips(QWidget *w, float left, float top, float width, float height)
{
    w->setGeometry(twipsToPixelPos(left), twipsToPixelPos(top), twipsToPixelSize(width),
                   twipsToPixelSize(height));
}

} // namespace

UserControl1::UserControl1(QWidget *parent) : UserControl(parent), m_frame(new QWidget(this))
{
    setCursor(Qt::SizeAllCursor);
    // Presses inside the frame have to reach the resizer's body, which does the moving.
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame->setObjectName(QStringLiteral("Shape1"));
    const QString fill = toQColor(systemColor(SysHighlight)).name();
    for (int i = 0; i < 8; ++i) {
        auto *h = new QLabel(this);
        h->setObjectName(QStringLiteral("Label1"));
        h->setAutoFillBackground(true);
        h->setStyleSheet(QStringLiteral("background-color: %1;").arg(fill));
        h->setCursor(kHandleCursors[size_t(i)]);
        // The handles are widgets of their own, so their mouse events are caught here, with
        // positions counted from the handle's corner.
        h->installEventFilter(this);
        m_handles[size_t(i)] = h;
    }
    placeHandles();
    raise();
}

// m_bound is a plain pointer and cannot tell that its control is gone. The guarded widget pointer
// beside it becomes null when the widget is destroyed, so code here asks this method rather than
// reading m_bound.
Control *UserControl1::BoundControl() const
{
    return m_boundWidget ? m_bound : nullptr;
}

void UserControl1::setBoundControl(Control *ctl)
{
    m_bound = ctl;
    m_boundWidget = ctl ? ctl->widget() : nullptr;
    propertyChanged(QStringLiteral("BoundControl"));
    // Unbinding leaves the resizer where it is, at its last size.
    if (!ctl)
        return;
    // The resizer lives in the bound control's container; the window itself is its own container.
    QWidget *container = ctl->widget() == parentWidget() ? parentWidget() : ctl->widget()->parentWidget();
    // A page object is one of the page's: the resizer stays on the page.
    if (const ObjectStack *stack = ObjectStack::of(*ctl->widget()))
        container = &stack->page();
    if (container && container != parentWidget()) {
        // Qt hides a widget when its parent changes, so the visibility is noted first and put back
        // after.
        const bool shown = Visible();
        setParent(container);
        setVisible(shown);
    }
    coverBoundControl();
}

void UserControl1::coverBoundControl()
{
    Control *b = BoundControl();
    if (!b)
        return;
    // With the offset of 100, a control at 1500, 900 sized 3000 x 600 gets a resizer at 1400, 800
    // sized 3200 x 800.
    const float o = float(Offset());
    if (b->widget() == parentWidget()) {
        // Parking on the window itself: the window's size plus the margins, at its own origin.
        (void)Move(-o, -o, b->Width() + 2 * o, b->Height() + 2 * o);
        return;
    }
    (void)Move(b->Left() - o, b->Top() - o, b->Width() + 2 * o, b->Height() + 2 * o);
}

void UserControl1::setMoveMode(bool on)
{
    m_moveMode = on;
    propertyChanged(QStringLiteral("MoveMode"));
}

void UserControl1::ReadProperties(const PropertyBag &bag)
{
    // Set directly, so loading does not report a property change as setMoveMode does.
    m_moveMode = bag.read(QStringLiteral("MoveMode"), false).toBool();
}

void UserControl1::WriteProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("BoundControl"), BoundControl() ? BoundControl()->Name() : QString(), QString());
    bag.write(QStringLiteral("MoveMode"), m_moveMode, false);
}

void UserControl1::twipsGeometryChanged()
{
    placeHandles();
}

// For a resizer of 3200 x 800 twips the top middle handle starts at 1550 and the right ones at
// 3100, and the frame is 3000 x 600 at 100, 100: exactly the bound control's area.
void UserControl1::placeHandles()
{
    const float W = Width(), H = Height();
    const float w = float(kHandleTwips), h = float(kHandleTwips);
    const std::array<std::pair<float, float>, 8> places = {{
        {0, 0},
        {W / 2 - w / 2, 0},
        {W - w, 0},
        {0, H / 2 - h / 2},
        {W - w, H / 2 - h / 2},
        {0, H - h},
        {W / 2 - w / 2, H - h},
        {W - w, H - h},
    }};
    for (int i = 0; i < 8; ++i)
        placeInTwips(m_handles[size_t(i)], places[size_t(i)].first, places[size_t(i)].second, w, h);
    // A resizer narrower or lower than two handles would otherwise give the frame a negative size.
    placeInTwips(m_frame, w, h, std::max(0.f, W - 2 * w), std::max(0.f, H - 2 * h));
}

void UserControl1::MoveBoundControl(float x, float y)
{
    Control *b = BoundControl();
    // The window itself is not dragged by a resizer lying inside it.
    if (!m_moveMode || !b || b->widget() == parentWidget())
        return;
    // The pointer's position is relative to the resizer, which follows it, so the grab point stays
    // fixed through the drag. Grabbed at 500 with the pointer now at 530, both move by 30 and the
    // pointer is at about 500 again; adding up distances here would count them twice.
    const float dx = x - m_grabX, dy = y - m_grabY;
    (void)Move(Left() + dx, Top() + dy);
    (void)b->Move(b->Left() + dx, b->Top() + dy);
}

// x and y count from the dragged handle's top left corner and are added to the edge as they are,
// which brings that corner to the pointer. As the handle travels with its edge, the next event
// again holds just the remaining distance.
void UserControl1::resizeByHandle(int index, float x, float y)
{
    Control *b = BoundControl();
    if (!b)
        return;
    // Each edge change stands on its own: a refused size leaves the earlier changes in place.
    auto top = [&] {
        // Position and size change by opposite amounts, which keeps the bottom edge still: top 800
        // and height 800 with y = 60 become 860 and 740, and both end at 1600.
        setTop(Top() + y);
        (void)setHeight(Height() - y);
    };
    auto left = [&] {
        setLeft(Left() + x);
        (void)setWidth(Width() - x);
    };
    switch (index) {
    case 0:
        top();
        left();
        break;
    case 1:
        top();
        break;
    case 2:
        top();
        (void)setWidth(Width() + x);
        break;
    case 3:
        left();
        break;
    case 4:
        (void)setWidth(Width() + x);
        break;
    case 5:
        left();
        (void)setHeight(Height() + y);
        break;
    case 6:
        (void)setHeight(Height() + y);
        break;
    case 7:
        (void)setHeight(Height() + y);
        (void)setWidth(Width() + x);
        break;
    default:
        return;
    }
    // Takes off the margins that coverBoundControl adds, so the control fills the frame.
    const float o = float(Offset());
    (void)b->Move(Left() + o, Top() + o, Width() - 2 * o, Height() - 2 * o);
    // A control that did not take the size may now be larger than its resizer, which is then laid
    // round it afresh.
    if (Width() < b->Width() || Height() < b->Height())
        coverBoundControl();
}

bool UserControl1::eventFilter(QObject *watched, QEvent *event)
{
    const auto handle = std::find(m_handles.begin(), m_handles.end(), watched);
    if (handle == m_handles.end())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        // An exact match: a second button held along with the left one stops the sizing.
        if (buttonsFromQt(me->buttons()) == mouse::Left)
            resizeByHandle(int(handle - m_handles.begin()), float(me->position().x() * kTwipsPerPixel),
                           float(me->position().y() * kTwipsPerPixel));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // A label ignores presses, which would then reach the body and fire its events (and, in move
        // mode, move the bound control on release): a handle only ever sizes.
        event->accept();
        return true;
    default:
        return false;
    }
}

void UserControl1::mousePressEvent(QMouseEvent *event)
{
    const float x = float(event->position().x() * kTwipsPerPixel);
    const float y = float(event->position().y() * kTwipsPerPixel);
    const int button = buttonFromQt(event->button());
    emit MouseDown(button, shiftFromModifiers(event->modifiers()), x, y);
    // Set before the call below, so the press itself moves by zero; the MouseDown signal has gone
    // out by then.
    m_grabX = x;
    m_grabY = y;
    if (button == mouse::Left)
        MoveBoundControl(x, y);
}

void UserControl1::mouseMoveEvent(QMouseEvent *event)
{
    const float x = float(event->position().x() * kTwipsPerPixel);
    const float y = float(event->position().y() * kTwipsPerPixel);
    const int buttons = buttonsFromQt(event->buttons());
    emit MouseMove(buttons, shiftFromModifiers(event->modifiers()), x, y);
    // Listeners got the position as it was before this move shifts the resizer.
    if (buttons == mouse::Left)
        MoveBoundControl(x, y);
}

void UserControl1::mouseReleaseEvent(QMouseEvent *event)
{
    const float x = float(event->position().x() * kTwipsPerPixel);
    const float y = float(event->position().y() * kTwipsPerPixel);
    const int button = buttonFromQt(event->button());
    emit MouseUp(button, shiftFromModifiers(event->modifiers()), x, y);
    // Makes up any distance since the last move event.
    if (button == mouse::Left)
        MoveBoundControl(x, y);
}

void UserControl1::paintEvent(QPaintEvent *)
{
    // The surface between the handles is left clear; the frame is a dotted outline of the bound area.
    QPainter p(this);
    p.setPen(QPen(toQColor(systemColor(SysHighlight)), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines just outside the rectangle, hence one pixel
    // less each way.
    p.drawRect(m_frame->geometry().adjusted(0, 0, -1, -1));
}

} // namespace plendra
