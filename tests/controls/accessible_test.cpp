/*
 * Checks what a screen reader gets from the custom controls: role, name, description, states,
 * actions and change events, read through Qt's accessibility interfaces. The fixture installs the
 * interface factory and owns a host window; controls are made as its children, shown, then queried
 * or pressed through their interfaces. One table-driven test covers the properties that differ
 * between the controls, and the remaining tests follow behaviour over time. An action only queues
 * the press, so a test must let posted events run before it counts signals. The last tests replace
 * the process-wide accessibility update handler to record announcements.
 */
#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"
#include "controls/stylebutton.h"
#include "support/fakeservices.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/controlevents.h"

#include <QAccessible>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace plendra::test {

namespace {

// A control made on host as the program makes it: start values first, then settings.
template <typename T> T *makeOn(QWidget &host, int x = 10)
{
    auto *c = new T(&host);
    // The ambient font goes in before InitProperties, so the start values are set on a control
    // that already has its font.
    c->setAmbientFont(makeFont(QStringLiteral("Arial"), 9));
    c->InitProperties();
    c->setGeometry(x, 10, 120, 40);
    return c;
}

// A shown window and the controls made on it as the program makes them (start values, then settings).
class AccessibleTest : public ::testing::Test
{
protected:
    // Runs before each test's own body, so the factory is in place before a test first asks for an
    // interface. Asking earlier could give a plain widget interface, which Qt then keeps for that
    // object.
    AccessibleTest()
    {
        installAccessibleFactory();
        host.resize(500, 300);
    }

    // The host owns the control and deletes it at the end of the test. Pass different x values
    // when several share the window: each is 120 wide, so 10, 140 and 270 leave gaps.
    template <typename T> T *make(int x = 10) { return makeOn<T>(host, x); }
    void show()
    {
        host.show();
        // A failed ASSERT here leaves only show(), not the calling test, which carries on after
        // recording the failure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Qt creates the interface on the first query and caches it, so this call is also what makes a
    // control known to a client.
    static QAccessibleInterface *face(QObject *o) { return QAccessible::queryAccessibleInterface(o); }
    // The Press action, and then the turn of the event loop in which the press itself runs.
    static void press(QObject *o)
    {
        pressOnly(o);
        QCoreApplication::sendPostedEvents();
    }
    // Leaves the press in the event queue, for tests that change or delete the control before it
    // runs. The action interface must exist, or the helper records a failure and returns.
    static void pressOnly(QObject *o)
    {
        QAccessibleActionInterface *actions = face(o)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

    QWidget host;
};

struct KindCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *what;
    std::function<QWidget *(QWidget &host)> make;
    QAccessible::Role role;
    QString name;
    QString description;
    // Compared as a whole list, so the order counts too. An empty list still expects an action
    // interface to be there.
    QStringList actions;
};

class KindTest : public AccessibleTest, public ::testing::WithParamInterface<KindCase>
{
};

// These two strings must stay above kKinds, which copies them: globals in one source file are
// initialised in the order they are defined.
const QString kPress = QAccessibleActionInterface::pressAction();
const QString kFocus = QAccessibleActionInterface::setFocusAction();

StyleButton *styleButton(QWidget &host, const QString &caption, const QString &tip = {})
{
    auto *b = makeOn<StyleButton>(host);
    b->setCaption(caption);
    b->setToolTipText(tip);
    return b;
}

// StyleButton captions follow the access key rule: a single & is dropped and && becomes one &, so
// "Save && &Close" reads "Save & Close" and "&&&&" reads "&&". With no caption the tool tip serves
// as the name and still fills the description.
const KindCase kKinds[] = {
    {"StyleButtonAccessKey",
     [](QWidget &h) { return styleButton(h, "&New Project"); },
     QAccessible::Button,
     "New Project",
     "",
     {kPress, kFocus}},
    {"StyleButtonAmpersands",
     [](QWidget &h) { return styleButton(h, "Save && &Close", "Keeps it"); },
     QAccessible::Button,
     "Save & Close",
     "Keeps it",
     {kPress, kFocus}},
    {"StyleButtonOnlyAmpersands",
     [](QWidget &h) { return styleButton(h, "&&&&"); },
     QAccessible::Button,
     "&&",
     "",
     {kPress, kFocus}},
    {"StyleButtonPictureOnly",
     [](QWidget &h) { return styleButton(h, "", "Open a project"); },
     QAccessible::Button,
     "Open a project",
     "Open a project",
     {kPress, kFocus}},
    {"ShapedButton",
     [](QWidget &h) {
         auto *b = makeOn<ShapedButton>(h);
         // Both ampersands are expected in the name: this control's caption has no access key
         // rule, unlike that of StyleButton.
         b->setCaption(QStringLiteral("Play && go"));
         b->setToolTipText(QStringLiteral("Starts it"));
         return b;
     },
     QAccessible::Button,
     "Play && go",
     "Starts it",
     {kPress}},
    {"ShapedButtonPictureOnly",
     [](QWidget &h) {
         auto *b = makeOn<ShapedButton>(h);
         // The caption is emptied explicitly, so that the name can come only from the tool tip.
         b->setCaption({});
         b->setToolTipText(QStringLiteral("Next page"));
         return b;
     },
     QAccessible::Button,
     "Next page",
     "Next page",
     {kPress}},
    {"LinkLabel",
     [](QWidget &h) {
         auto *l = makeOn<LinkLabel>(h);
         l->setCaption(QStringLiteral("Visit us"));
         return l;
     },
     QAccessible::Link,
     "Visit us",
     "",
     {kPress}},
    {"GradientLabel",
     [](QWidget &h) {
         auto *l = makeOn<GradientLabel>(h);
         l->setCaption(QStringLiteral("Welcome"));
         return l;
     },
     QAccessible::StaticText,
     "Welcome",
     "",
     {}},
    {"Scroll",
     [](QWidget &h) {
         auto *s = makeOn<Scroll>(h);
         s->setCaption(QStringLiteral("News of the day"));
         return s;
     },
     QAccessible::StaticText,
     "News of the day",
     "",
     {}},
    {"Shaper", [](QWidget &h) { return makeOn<Shaper>(h); }, QAccessible::Graphic, "", "", {}},
};

TEST_P(KindTest, RoleNameDescriptionActionsAndStates)
{
    const KindCase &c = GetParam();
    // The control is built inside the test and not in the table, because the table is initialised
    // before a QWidget may exist.
    QWidget *w = c.make(host);
    show();
    QAccessibleInterface *iface = face(w);
    ASSERT_NE(iface, nullptr);
    EXPECT_TRUE(iface->isValid());
    EXPECT_EQ(iface->object(), w);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    EXPECT_EQ(iface->text(QAccessible::Description), c.description);
    EXPECT_EQ(iface->childCount(), 0); // inner labels are drawing, not content
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_EQ(iface->actionInterface()->actionNames(), c.actions);
    // The interface reports screen coordinates, hence the mapping of the control's own corner to
    // global.
    EXPECT_EQ(iface->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));

    QAccessible::State s = iface->state();
    EXPECT_FALSE(s.disabled);
    EXPECT_FALSE(s.invisible);
    // Ties the state to the table: a control is focusable exactly when it offers the focus action,
    // so the two cannot drift apart.
    EXPECT_EQ(bool(s.focusable), c.actions.contains(kFocus));

    // Each state is asked for again after the change, which shows that it is computed from the
    // live widget and not stored when the interface was made.
    w->setEnabled(false);
    EXPECT_TRUE(face(w)->state().disabled);
    w->setEnabled(true);
    w->hide();
    EXPECT_TRUE(face(w)->state().invisible);
    w->show();
    EXPECT_FALSE(face(w)->state().invisible);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.what); });

TEST_F(AccessibleTest, StyleButtonShowsFocusAndTheDefaultFlag)
{
    auto *b = make<StyleButton>();
    auto *other = make<StyleButton>(200);
    show();
    // Qt gives a widget the focus only in the active window, so without this wait the focus checks
    // below would fail.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // Focus is parked on the other button first, so that the change to true below is due to b.
    other->setFocus();
    EXPECT_FALSE(face(b)->state().focused);
    EXPECT_FALSE(face(b)->state().defaultButton);
    b->setFocus();
    EXPECT_TRUE(face(b)->state().focused);
    b->setAmbientDisplayAsDefault(true);
    EXPECT_TRUE(face(b)->state().defaultButton);

    // Moves the focus away again, so that only the accessibility action can bring it back.
    other->setFocus();
    face(b)->actionInterface()->doAction(kFocus);
    // Every reader's action runs once its call has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }));
}

TEST_F(AccessibleTest, StyleButtonAccessKeyIsThePressBinding)
{
    auto *b = make<StyleButton>();
    b->setCaption(QStringLiteral("&New"));
    // The expected text is built by Qt from the same letter, since the native spelling of the
    // shortcut differs between platforms. The lower case n gives the same sequence as the
    // caption's N.
    EXPECT_EQ(face(b)->actionInterface()->keyBindingsForAction(kPress),
              QStringList{QKeySequence::mnemonic(QStringLiteral("&n")).toString(QKeySequence::NativeText)});
    // The binding follows the caption: once the & is gone the list is empty, not a list holding an
    // empty string.
    b->setCaption(QStringLiteral("No key"));
    EXPECT_TRUE(face(b)->actionInterface()->keyBindingsForAction(kPress).isEmpty());
}

// What a button raises, in order.
void record(StyleButton *b, QStringList &log)
{
    // The log is captured by reference and must outlive the button. The signal's arguments arrive
    // as references; the lambdas only read them.
    QObject::connect(b, &StyleButton::MouseDown, b, [&log](int &button, int &, float &, float &) {
        log << QStringLiteral("MouseDown %1").arg(button);
    });
    QObject::connect(b, &StyleButton::MouseUp, b, [&log](int &button, int &, float &, float &) {
        log << QStringLiteral("MouseUp %1").arg(button);
    });
    // The value is read while Click is being raised, so the log also shows whether a check box had
    // already toggled by then.
    QObject::connect(b, &StyleButton::Click, b,
                     [&log, b] { log << QStringLiteral("Click %1").arg(b->Value()); });
    // The events object raises its own Click. Logging it in the same list lets the comparison
    // cover the order of the two.
    QObject::connect(b->events(), &ControlEvents::Click, b,
                     [&log] { log << QStringLiteral("events Click"); });
}

TEST_F(AccessibleTest, StyleButtonPressIsAMouseClick)
{
    for (bool checkBox : {false, true}) {
        SCOPED_TRACE(checkBox);
        auto *byMouse = make<StyleButton>(10);
        auto *byPress = make<StyleButton>(200);
        QStringList mouseLog, pressLog;
        record(byMouse, mouseLog);
        record(byPress, pressLog);
        for (StyleButton *b : {byMouse, byPress}) {
            b->setCheckBoxBehaviour(checkBox);
            // Made on a window already shown in the second round: a child stays hidden until shown.
            b->show();
        }
        show();
        QTest::mouseClick(byMouse, Qt::LeftButton, {}, byMouse->rect().center());
        press(byPress);
        // Compares the whole sequence of signals with that of a real mouse click, so an extra,
        // absent or reordered signal fails.
        EXPECT_EQ(pressLog, mouseLog);
        // Keeps two empty logs from passing as equal. The bool formats as 0 or 1: a plain button
        // clicks with value 0, a check box with value 1 after its first press.
        EXPECT_EQ(pressLog.count(QStringLiteral("Click %1").arg(checkBox)), 1);
        // Deleted here, while the logs they write to are still in scope.
        delete byMouse;
        delete byPress;
    }
}

TEST_F(AccessibleTest, PressOnAShapedButtonLandsInsideItsShape)
{
    auto *b = make<ShapedButton>();
    // Left half transparent: the middle column still lies in the shape, the press must land there.
    QImage img(4, 1, QImage::Format_RGB32);
    // Pixels 0 to 2 take the mask colour and only pixel 3 stays white, so the shape lies at the
    // right and the control's centre falls outside it.
    img.fill(Qt::white);
    img.setPixel(0, 0, 0xFF00FF00);
    img.setPixel(1, 0, 0xFF00FF00);
    img.setPixel(2, 0, 0xFF00FF00);
    b->setMaskColor(0x00FF00);
    b->setPictureOnMouseLeave(Picture::fromImage(img));
    show();
    // These two checks guard the fixture. In Qt an empty mask means no mask at all, and a centre
    // inside the shape would let a simple press at the middle pass.
    ASSERT_FALSE(b->mask().isEmpty());
    ASSERT_FALSE(b->mask().contains(b->rect().center()));
    QSignalSpy clicks(b, &ShapedButton::Click);
    QSignalSpy downs(b, &ShapedButton::MouseDown);
    press(b);
    // Exactly one of each shows that the press found a point within the mask and was not delivered
    // twice.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downs.count(), 1);
}

TEST_F(AccessibleTest, PressDoesNothingWhileDisabled)
{
    auto *style = make<StyleButton>(10);
    auto *shaped = make<ShapedButton>(140);
    auto *link = make<LinkLabel>(270);
    FakeShell shell;
    link->setShell(&shell);
    show();
    QSignalSpy styleClicks(style, &StyleButton::Click);
    QSignalSpy styleDowns(style, &StyleButton::MouseDown);
    QSignalSpy shapedClicks(shaped, &ShapedButton::Click);
    QSignalSpy linkClicks(link, &LinkLabel::Click);
    style->setEnabled(false);
    // ShapedButton is switched through its own setEnable, while the other two use QWidget's
    // setEnabled.
    shaped->setEnable(false);
    link->setEnabled(false);
    for (QObject *o : std::initializer_list<QObject *>{style, shaped, link})
        press(o);
    // All counts are summed, so one stray signal from any of the three controls fails the check.
    EXPECT_EQ(styleClicks.count() + styleDowns.count() + shapedClicks.count() + linkClicks.count(), 0);
    EXPECT_TRUE(shell.opened.isEmpty());

    // The same presses now give exactly one click each, which shows that the earlier ones were
    // dropped and not held back until the control was enabled.
    style->setEnabled(true);
    shaped->setEnable(true);
    link->setEnabled(true);
    for (QObject *o : std::initializer_list<QObject *>{style, shaped, link})
        press(o);
    EXPECT_EQ(styleClicks.count(), 1);
    EXPECT_EQ(shapedClicks.count(), 1);
    EXPECT_EQ(linkClicks.count(), 1);

    // Disabled after the call but before the press runs: no click either.
    pressOnly(style);
    style->setEnabled(false);
    QCoreApplication::sendPostedEvents();
    // Still the one click from the enabled round: the state is looked at when the press runs, not
    // only when it is requested.
    EXPECT_EQ(styleClicks.count(), 1);
}

// A press that opens a modal dialog: the action's call returns at once, and the dialog shows after it,
// while the caller (a screen reader) is free to read it. A control deleted before its press runs is
// not pressed.
TEST_F(AccessibleTest, ThePressRunsAfterTheActionHasReturned)
{
    auto *b = make<StyleButton>();
    show();
    QStringList log;
    QObject::connect(b, &StyleButton::Click, b, [&] {
        log << "clicked";
        QDialog dialog(&host);
        // The zero timer fires inside the nested event loop of exec(), so it sees the dialog open.
        // Its reject() ends that loop; without it the test would hang in exec().
        QTimer::singleShot(0, &dialog, [&] {
            log << (dialog.isVisible() ? "dialog shown" : "dialog hidden");
            dialog.reject();
        });
        dialog.exec();
        log << "dialog closed";
    });
    pressOnly(b);
    log << "returned";
    // Nothing but "returned" may be logged yet, as the event loop has not run since the action was
    // called.
    EXPECT_EQ(log, QStringList{"returned"});
    // Turns the event loop until the fourth entry arrives, or gives up after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= 4; }, 5000));
    EXPECT_EQ(log, (QStringList{"returned", "clicked", "dialog shown", "dialog closed"}));

    // The second press is still queued when the button is deleted; the log staying at four entries
    // shows that it did not run.
    pressOnly(b);
    delete b;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log.size(), 4);
}

TEST_F(AccessibleTest, LinkPressRunsTheCancellableJump)
{
    auto *link = make<LinkLabel>();
    FakeShell shell;
    link->setShell(&shell);
    link->setURL(QStringLiteral("http://www.example.com/a"));
    show();
    bool cancel = true;
    QStringList log;
    QObject::connect(link, &LinkLabel::BeforeJump, link, [&](bool &c) {
        log << "BeforeJump";
        // The handler answers through the reference: true keeps the address from being opened.
        c = cancel;
    });
    // Logs what the shell had opened by the time of Click, so one entry proves both the click and
    // its order relative to the jump.
    QObject::connect(link, &LinkLabel::Click, link, [&] { log << "Click:" + shell.opened.join(','); });
    press(link);
    // A cancelled jump still raises Click, with nothing opened.
    EXPECT_EQ(log, (QStringList{"BeforeJump", "Click:"}));
    cancel = false;
    log.clear();
    press(link);
    EXPECT_EQ(log, (QStringList{"BeforeJump", "Click:http://www.example.com/a"}));
}

// Records the accessibility events.
class AccessEventLog
{
public:
    // The records are static and survive from an earlier test, so they are emptied before the
    // handler goes in.
    AccessEventLog()
    {
        s_events.clear();
        m_previous = QAccessible::installUpdateHandler(&AccessEventLog::handle);
    }
    // Puts the earlier handler back, or Qt would go on recording for later tests. Instances must
    // therefore be nested, not overlapped.
    ~AccessEventLog() { QAccessible::installUpdateHandler(m_previous); }
    // The events of one object, by type.
    static QList<QAccessible::Event> of(QObject *o)
    {
        QList<QAccessible::Event> types;
        for (const auto &[object, type] : s_events) {
            if (object == o)
                types << type;
        }
        return types;
    }
    static void clear() { s_events.clear(); }

private:
    static void handle(QAccessibleEvent *event) { s_events.append({event->object(), event->type()}); }
    // Static because Qt takes a plain function as its handler, with no room for an instance.
    // Object pointers are kept only for comparison and may outlive their objects.
    static inline QList<QPair<QObject *, QAccessible::Event>> s_events;
    QAccessible::UpdateHandler m_previous;
};

TEST_F(AccessibleTest, CaptionAndToolTipChangesAreAnnounced)
{
    auto *style = make<StyleButton>(10);
    auto *shaped = make<ShapedButton>(140);
    auto *link = make<LinkLabel>(270);
    show();
    // A client reads them first.
    for (QObject *o : std::initializer_list<QObject *>{style, shaped, link})
        (void)face(o)->text(QAccessible::Name);
    AccessEventLog events;
    // Qt hands events on only while its platform bridge has a listening client, which the offscreen
    // platform never has; the bus smoke test covers the announcement end to end.
    if (!QAccessible::isActive())
        GTEST_SKIP() << "no active accessibility bridge on this platform";
    // Exactly one event is expected for each caption change; a repeated announcement fails as
    // well.
    const auto renamed = QList<QAccessible::Event>{QAccessible::NameChanged};
    style->setCaption(QStringLiteral("&Open"));
    shaped->setCaption(QStringLiteral("Go"));
    link->setCaption(QStringLiteral("Home"));
    EXPECT_EQ(events.of(style), renamed);
    EXPECT_EQ(events.of(shaped), renamed);
    EXPECT_EQ(events.of(link), renamed);
    EXPECT_EQ(face(style)->text(QAccessible::Name), QStringLiteral("Open"));

    events.clear();
    style->setToolTipText(QStringLiteral("Opens a project"));
    // One tool tip change gives two events, the name first, although this button's caption is not
    // empty.
    EXPECT_EQ(events.of(style),
              (QList<QAccessible::Event>{QAccessible::NameChanged, QAccessible::DescriptionChanged}));
    events.clear();
    // A colour is nothing a client reads, so changing it must stay silent.
    style->setBackColor(0xFF);
    EXPECT_TRUE(events.of(style).isEmpty());
}

TEST_F(AccessibleTest, NothingIsAnnouncedOfAControlNoClientAskedAbout)
{
    // face() is deliberately not called in this test: the query itself would make the control
    // known to a client.
    auto *style = make<StyleButton>();
    AccessEventLog events;
    style->setCaption(QStringLiteral("Quiet"));
    style->setToolTipText(QStringLiteral("Quiet too"));
    EXPECT_TRUE(events.of(style).isEmpty());
}

} // namespace

} // namespace plendra::test
