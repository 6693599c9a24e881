// StyleButton: mouse, keyboard, hover, focus and access-key input, driven with real events.
#include "stylebuttonhost.h"
#include "toolkit/controlevents.h"

#include <QApplication>
#include <QMouseEvent>

namespace plendra::test {
namespace {

// Records the button's events in the order they are raised.
class EventLog
{
public:
    // Mouse and key entries carry their number, so MouseDown1 is the left button and KeyPress32 is
    // Space. The arguments arrive by reference and Qt runs slots in the order they were connected,
    // so a handler connected before the log can change the number that gets recorded.
    explicit EventLog(StyleButton &b)
    {
        QObject::connect(&b, &StyleButton::Click, &b, [this] { m_log << QStringLiteral("Click"); });
        QObject::connect(&b, &StyleButton::MouseDown, &b, [this](int &button, int &, float &, float &) {
            m_log << QStringLiteral("MouseDown%1").arg(button);
        });
        QObject::connect(&b, &StyleButton::MouseUp, &b, [this](int &button, int &, float &, float &) {
            m_log << QStringLiteral("MouseUp%1").arg(button);
        });
        QObject::connect(&b, &StyleButton::MouseOver, &b, [this] { m_log << QStringLiteral("MouseOver"); });
        QObject::connect(&b, &StyleButton::MouseOut, &b, [this] { m_log << QStringLiteral("MouseOut"); });
        QObject::connect(&b, &StyleButton::KeyDown, &b,
                         [this](int &code, int &) { m_log << QStringLiteral("KeyDown%1").arg(code); });
        QObject::connect(&b, &StyleButton::KeyUp, &b,
                         [this](int &code, int &) { m_log << QStringLiteral("KeyUp%1").arg(code); });
        QObject::connect(&b, &StyleButton::KeyPress, &b,
                         [this](int &ascii) { m_log << QStringLiteral("KeyPress%1").arg(ascii); });
    }
    const QStringList &log() const { return m_log; }
    // Matches whole entries: "MouseDown" does not count "MouseDown1".
    int count(const QString &what) const { return int(m_log.count(what)); }

private:
    QStringList m_log;
};

// Sends a mouse event as the platform does, with its own timestamp.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos,
               quint64 timestamp)
{
    // On a move, button is NoButton while buttons still holds what is pressed. The global position
    // is derived from the local one so that the two agree.
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    e.setTimestamp(timestamp);
    // Delivered before the call returns, so a test can check the button on its next line, and the
    // event may live on the stack.
    QApplication::sendEvent(w, &e);
}

// State 2 is the down picture and 0 the normal one. The whole log is compared, so an extra event
// or a Click ahead of MouseUp fails too.
TEST(StyleButtonInput, ALeftClickRaisesDownUpAndClickInOrder)
{
    ButtonHost host;
    StyleButton &b = host.button();
    EventLog log(b);
    QTest::mousePress(&b, Qt::LeftButton);
    EXPECT_EQ(b.lastState(), 2) << "drawn down while pressed";
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_EQ(b.lastState(), 0);
    EXPECT_EQ(log.log(), QStringList({"MouseDown1", "MouseUp1", "Click"}));
}

// The events number the buttons 1 for left, 2 for right and 4 for middle. The right button raises
// its events without a single repaint. The middle one draws the button down and up again, yet
// gives no Click.
TEST(StyleButtonInput, RightAndMiddlePressesNeverClick)
{
    ButtonHost host;
    StyleButton &b = host.button();
    EventLog log(b);
    const int paints = b.paintCount();
    QTest::mousePress(&b, Qt::RightButton);
    EXPECT_EQ(b.lastState(), 0) << "the right button does not press the button";
    QTest::mouseRelease(&b, Qt::RightButton);
    EXPECT_EQ(b.paintCount(), paints);
    QTest::mousePress(&b, Qt::MiddleButton);
    EXPECT_EQ(b.lastState(), 2) << "the middle button draws the down state";
    QTest::mouseRelease(&b, Qt::MiddleButton);
    EXPECT_EQ(b.lastState(), 0);
    EXPECT_EQ(log.log(), QStringList({"MouseDown2", "MouseUp2", "MouseDown4", "MouseUp4"}));
}

TEST(StyleButtonInput, AReleaseOutsideTheButtonDoesNotClick)
{
    ButtonHost host;
    StyleButton &b = host.button();
    EventLog log(b);
    QTest::mousePress(&b, Qt::LeftButton);
    // The release still goes to the pressed button, but its position lies 20 pixels beyond the
    // right edge, and that position decides against a click.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(b.width() + 20, 5));
    EXPECT_EQ(log.count("Click"), 0);
}

TEST(StyleButtonInput, ADoubleClickGivesOneMorePressAndOneClickAndEndsUp)
{
    // As a test sends it (the second press only as a double-click) and as the platform sends it (the
    // second press as a press followed by the double-click with the same timestamp).
    for (bool platformStyle : {false, true}) {
        // A new window for each pass keeps the second style free of counts and press state from
        // the first.
        ButtonHost host;
        StyleButton &b = host.button();
        EventLog log(b);
        const QPoint at(10, 10);
        sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at, 100);
        sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at, 110);
        // This press and the double-click both carry timestamp 200 and have to count as one press.
        // Handled separately they would give three MouseDown entries instead of two.
        if (platformStyle)
            sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at, 200);
        sendMouse(&b, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at, 200);
        EXPECT_EQ(b.lastState(), 2);
        sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at, 210);
        EXPECT_EQ(log.count("MouseDown1"), 2) << platformStyle;
        EXPECT_EQ(log.count("MouseUp1"), 2);
        // The click belongs to the first release. The release after the double-click raises
        // MouseUp but no second Click.
        EXPECT_EQ(log.count("Click"), 1);
        EXPECT_EQ(b.lastState(), 0) << "never left down";
        // The next plain click clicks again.
        QTest::mouseClick(&b, Qt::LeftButton);
        EXPECT_EQ(log.count("Click"), 2);
    }
}

// The handler turns the left button, 1, into the right button, 2. The button goes on with the
// changed value, so it neither draws itself down nor clicks.
TEST(StyleButtonInput, TheButtonArgumentIsUsedAsTheHandlerLeftIt)
{
    ButtonHost host;
    StyleButton &b = host.button();
    QObject::connect(&b, &StyleButton::MouseDown, &b,
                     [](int &button, int &, float &, float &) { button = 2; });
    EventLog log(b);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(b.lastState(), 0);
    EXPECT_EQ(log.count("Click"), 0);
}

// With this setting a click flips Value, and the picture follows Value instead of returning to
// normal on release: down after the first click, up after the second. Space goes through the same
// toggle.
TEST(StyleButtonInput, CheckBoxBehaviourKeepsTheButtonDownUntilTheNextClick)
{
    ButtonHost host;
    StyleButton &b = host.button();
    b.setCheckBoxBehaviour(true);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(b.lastState(), 2);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(b.lastState(), 0);
    b.setFocus();
    QTest::keyClick(&b, Qt::Key_Space);
    EXPECT_TRUE(b.Value()) << "Space toggles too";
}

// The key is sent to the window and not to the button, since an access key has to work without
// focus. The enabled half comes first to show that the key does click; without it, an unchanged
// count after disabling would prove nothing.
TEST(StyleButtonInput, ADisabledButtonIgnoresClicksAndAccessKeys)
{
    ButtonHost host;
    StyleButton &b = host.button();
    b.setCaption(QStringLiteral("&Go"));
    EventLog log(b);
    QTest::keyClick(&host.window(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(log.count("Click"), 1) << "the access key clicks an enabled button";
    b.setEnabled(false);
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::keyClick(&host.window(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(log.count("Click"), 1);
}

// Space draws the button down on the press and clicks on the release, after KeyUp. A KeyDown
// handler that sets the code to 0 cancels the press, and a release without a registered press does
// not click.
TEST(StyleButtonInput, SpaceClicksOnReleaseAndAZeroedKeyCodeCancelsIt)
{
    ButtonHost host;
    StyleButton &b = host.button();
    b.setFocus();
    EventLog log(b);
    QTest::keyPress(&b, Qt::Key_Space);
    EXPECT_EQ(b.lastState(), 2);
    QTest::keyRelease(&b, Qt::Key_Space);
    EXPECT_EQ(b.lastState(), 0);
    EXPECT_EQ(log.log(), QStringList({"KeyDown32", "KeyPress32", "KeyUp32", "Click"}));

    // Cancelled through the control's event object, the press never reaches the button.
    const auto early =
        QObject::connect(b.events(), &ControlEvents::KeyDown, &b, [](int &code, int) { code = 0; });
    QTest::keyClick(&b, Qt::Key_Space);
    // Still the one click from the uncancelled press above.
    EXPECT_EQ(log.count("Click"), 1);
    // Removed so that the second half tests cancelling through the button's own signal alone.
    QObject::disconnect(early);

    // This handler takes the code by reference from the button's signal, the other route by which
    // a press can be cancelled.
    QObject::connect(&b, &StyleButton::KeyDown, &b, [](int &code, int &) { code = 0; });
    QTest::keyPress(&b, Qt::Key_Space);
    EXPECT_EQ(b.lastState(), 0) << "the press was cancelled";
    QTest::keyRelease(&b, Qt::Key_Space);
    EXPECT_EQ(log.count("Click"), 1);
}

// Return is reported like other keys, with KeyPress 13, but it does not press the button as Space
// does.
TEST(StyleButtonInput, EnterHasNoHandlingOfItsOwn)
{
    ButtonHost host;
    StyleButton &b = host.button();
    b.setFocus();
    EventLog log(b);
    QTest::keyClick(&b, Qt::Key_Return);
    EXPECT_EQ(log.count("Click"), 0);
    EXPECT_EQ(log.count("KeyPress13"), 1);
}

TEST(StyleButtonInput, LeftAndUpMoveFocusForwardRightAndDownBackward)
{
    // Three buttons with the middle one focused, so that a step in either direction lands on a
    // neighbour: 2 is forward and 0 is backward. Left goes forward and Right goes backward, which
    // is easy to take for a mix-up when changing the key handling.
    ButtonHost host(3);
    const std::vector<std::pair<Qt::Key, int>> cases = {
        {Qt::Key_Left, 2}, {Qt::Key_Up, 2}, {Qt::Key_Right, 0}, {Qt::Key_Down, 0}};
    for (const auto &[key, expected] : cases) {
        // The case before has moved the focus away, so it is put back and confirmed before the
        // next key is sent.
        host.button(1).setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(host.button(1).hasFocus());
        QTest::keyClick(&host.button(1), key);
        EXPECT_TRUE(host.button(expected).hasFocus()) << key;
    }
}

TEST(StyleButtonInput, FocusIsTrackedAndRepaints)
{
    ButtonHost host(2);
    StyleButton &b = host.button();
    // Moves the focus elsewhere first, so that the test sees the button gain it.
    host.button(1).setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(b.hasFocusFlag());
    const int paints = b.paintCount();
    b.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(b.hasFocusFlag());
    host.button(1).setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(b.hasFocusFlag());
    // One repaint for gaining the focus and one for losing it. More are accepted, because running
    // the event loop can bring further paints.
    EXPECT_GE(b.paintCount(), paints + 2);
}

TEST(StyleButtonInput, DraggingOutWhilePressedDrawsUpAndBackInDrawsDown)
{
    ButtonHost host;
    StyleButton &b = host.button();
    const QPoint inside(10, 10);
    const QPoint outside(b.width() + 30, 10);
    QTest::mousePress(&b, Qt::LeftButton, {}, inside);
    // The real pointer is moved as well as the event being sent, because the button's hover test
    // goes by where the pointer actually is. The two positions must agree, or the outcome would
    // depend on which one is consulted.
    QCursor::setPos(b.mapToGlobal(outside));
    sendMouse(&b, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, outside, 5000);
    EXPECT_EQ(b.lastState(), 0);
    QCursor::setPos(b.mapToGlobal(inside));
    sendMouse(&b, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, inside, 5010);
    EXPECT_EQ(b.lastState(), 2);
    EXPECT_FALSE(b.mouseIsOver()) << "a press sets the hover flag only for one paint";
    // Ends the press before the host goes away.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, inside);
}

TEST(StyleButtonInput, HoverStartsWithAMoveAndEndsByThePollSoonAfterLeaving)
{
    ButtonHost host;
    StyleButton &b = host.button();
    EventLog log(b);
    // Starts the hover with a move over the button, which raises MouseOver once and starts the
    // poll that later notices the pointer leaving.
    QTest::mouseMove(&b, QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(b.mouseIsOver());
    EXPECT_TRUE(b.hoverPollActive());
    EXPECT_EQ(log.count("MouseOver"), 1);
    // Moving within the button starts nothing new.
    QTest::mouseMove(&b, QPoint(12, 12));
    EXPECT_EQ(log.count("MouseOver"), 1);
    // Leaving without any move event over another window still ends the hover.
    QCursor::setPos(host.window().mapToGlobal(QPoint(390, 290)));
    // Runs the event loop until the count is reached or a second has passed, which gives the poll
    // time to fire. A plain check here would come too early.
    QTRY_COMPARE_WITH_TIMEOUT(log.count("MouseOut"), 1, 1000);
    EXPECT_FALSE(b.mouseIsOver());
    // The poll has to stop with the hover, or it would go on running for a button nobody points
    // at.
    EXPECT_FALSE(b.hoverPollActive());
}

TEST(StyleButtonInput, AWindowOverTheButtonCountsAsOutside)
{
    ButtonHost host;
    StyleButton &b = host.button();
    // A later child of the same window is stacked above the button. With equal geometry it covers
    // the button completely.
    QWidget cover(&host.window());
    cover.setGeometry(b.geometry());
    cover.show();
    QCursor::setPos(b.mapToGlobal(QPoint(10, 10)));
    // The pointer is within the button's rectangle here, so a check of coordinates alone would
    // answer true. Once the cover is hidden, the same pointer position counts as over the button.
    EXPECT_FALSE(b.IsMouseOver());
    cover.hide();
    EXPECT_TRUE(b.IsMouseOver());
}

TEST(StyleButtonInput, SchemeTwoHoverShowsBackOverWithoutLosingBackColor)
{
    ButtonHost host;
    StyleButton &b = host.button();
    b.setButtonType(8);
    b.setColorScheme(2);
    b.setBackColor(0x0000FF);
    b.setBackOver(0x00FF00);
    // A pixel near the corner that shows the face colour in this look, so it tells which
    // background was drawn last.
    EXPECT_EQ(pixelAt(b.image(), 2, 2), 0x0000FFu);
    QTest::mouseMove(&b, QPoint(20, 10));
    QApplication::processEvents();
    ASSERT_TRUE(b.mouseIsOver());
    EXPECT_EQ(pixelAt(b.image(), 2, 2), 0x00FF00u);
    // The over colour is used for drawing only. If hovering overwrote BackColor or the scheme's
    // face, the original colour could not come back when the pointer leaves.
    EXPECT_EQ(b.BackColor(), 0x0000FFu);
    EXPECT_EQ(b.schemeColours().face, 0x0000FFu);
    host.parkPointer();
    // Waits for the poll to notice that the pointer has gone; the repaint in the original colour
    // comes with the end of the hover.
    QTRY_VERIFY_WITH_TIMEOUT(!b.mouseIsOver(), 1000);
    EXPECT_EQ(pixelAt(b.image(), 2, 2), 0x0000FFu);
}

// The object from events() mirrors the button's own rules: one left click gives one MouseDown and
// one Click, and a right click adds no Click.
TEST(StyleButtonInput, TheControlsEventObjectRaisesEachEventOnce)
{
    ButtonHost host;
    StyleButton &b = host.button();
    int clicks = 0;
    int downs = 0;
    QObject::connect(b.events(), &ControlEvents::Click, &b, [&] { ++clicks; });
    QObject::connect(b.events(), &ControlEvents::MouseDown, &b, [&](int, int, float, float) { ++downs; });
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    QTest::mouseClick(&b, Qt::RightButton);
    EXPECT_EQ(clicks, 1) << "only the button's own Click rules";
    // With raising switched off, the next left click no longer reaches the handlers connected to
    // this object, so the count stays at 1.
    b.events()->setRaising(false);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace plendra::test
