/*
 * Drives a ShapedButton the way a user would and checks which pixels belong to it, what it draws
 * and which events it raises. A two-column picture is stretched over the button, and pixels in the
 * mask colour are cut out of its shape, so clicks there reach the widget underneath. The windowed
 * tests share a fixture that sends mouse input to the window rather than to the button and reads
 * the result back from a grab of the window. Pointer changes are awaited by polling, because they
 * arrive while events are processed. The remaining tests build a control directly and check its
 * caption, change reports, stored settings and copying.
 */
#include "controls/shapedbutton.h"
#include "support/looks.h"

#include <QCursor>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace plendra::test {

namespace {

// These are QRgb values in the order alpha, red, green, blue, while the control's colour
// properties take &H00BBGGRR. Red is therefore 0xFFFF0000 here but 0x0000FF when passed to
// setMaskColor, and blue is 0xFF0000 when passed to setBackColor.
constexpr QRgb kRedArgb = 0xFFFF0000, kGreenArgb = 0xFF00FF00, kBlueArgb = 0xFF0000FF,
               kBlackArgb = 0xFF000000;
// Differs from all the picture colours, so finding it at a pixel proves that the button drew
// nothing there.
constexpr QRgb kParentColor = 0xFF808000;

// Records the arguments of a mouse event signal, whose arguments come by reference.
template <typename Sender, typename Signal>
std::shared_ptr<QList<QList<float>>> recordShapeMouse(Sender *sender, Signal signal)
{
    // Shared by the slot and the caller, so the log stays valid after this function returns and
    // for as long as either of them holds it.
    auto log = std::make_shared<QList<QList<float>>>();
    // The sender is also the context object, so the connection ends with it. The entry order fixes
    // the indexes the tests use: 0 is the button, 1 the shift state, 2 is x and 3 is y.
    QObject::connect(sender, signal, sender, [log](int &button, int &shift, float &x, float &y) {
        log->append({float(button), float(shift), x, y});
    });
    return log;
}

// A picture two pixels wide: the left one `left`, the right one `right`.
Picture twoColumns(QRgb left, QRgb right)
{
    // Stretched to a button 100 pixels wide, the two columns become x = 0 to 49 and x = 50 to 99,
    // which is why the tests expect the split at exactly half the width.
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, left);
    img.setPixel(1, 0, right);
    return Picture::fromImage(img);
}

// Processes events until the condition holds, for at least two seconds (400 rounds of 5 ms) before
// giving up. The condition is evaluated again for the result, so it must be repeatable and free of
// side effects.
bool waitFor(const std::function<bool()> &done)
{
    for (int i = 0; i < 400 && !done(); ++i)
        QTest::qWait(5);
    // Asking once more lets a condition that came true during the last wait still count as
    // success.
    return done();
}

// Whatever lies below the button on the window: it counts the presses it gets.
class Below : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    // Does not call the base handler, which would ignore the event and pass it on to the parent
    // window. The press ends here and is counted once.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// A window with a plain widget and, over it, a 100 x 50 picture button whose left half is black (the
// default mask colour) and whose right half shows the state picture.
class ShapedButtonOnWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        fillWith(window, QColor::fromRgb(kParentColor));
        // Created before the button and with the same geometry, so it lies beneath it in the
        // stacking order. A press that the button's shape does not take lands here.
        below = new Below(&window);
        below->setGeometry(20, 20, 100, 50);
        button = new ShapedButton(&window);
        button->setGeometry(20, 20, 100, 50);
        // Shown after both children exist, so they appear with the window. A child added to a
        // window that is already visible needs its own show().
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Two real moves, so the pointer is known to be here whatever an earlier test left behind.
        pointerTo(QPoint(249, 149));
        // The button covers x 20 to 119 and y 20 to 69 of the window, so (250, 150) is well
        // outside and each test starts with the pointer off the control.
        pointerTo(QPoint(250, 150));
    }

    // Moves the pointer to a point of the window, as the user's mouse would.
    void pointerTo(QPoint windowPos)
    {
        // Moves the real cursor, which takes screen coordinates, instead of sending a made-up
        // event. The button's reaction may still be pending when this returns, so callers that
        // expect a new picture use waitFor.
        QCursor::setPos(window.mapToGlobal(windowPos));
        QCoreApplication::processEvents();
    }
    QPoint onPicture() const { return QPoint(20 + 75, 20 + 25); } // right half: opaque
    QPoint onMask() const { return QPoint(20 + 25, 20 + 25); }    // left half: mask colour
    // Grabbing renders the window together with its children, so a pixel outside the button's
    // shape shows the window's colour. Alpha is forced to 0xFF so that the result compares equal
    // to the opaque constants above.
    QRgb shown(QPoint windowPos) { return window.grab().toImage().pixel(windowPos) | 0xFF000000; }
    // Sent to the native window and not to the button, so that Qt chooses the receiver itself.
    // Sent straight to the button, the event would bypass the shape that these tests are about.
    void press(QPoint windowPos) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, windowPos); }
    void release(QPoint windowPos)
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, windowPos);
    }

    // Owns the two widgets below through the parent relation, so the raw pointers need no delete
    // and must not be used once the window is gone.
    QWidget window;
    Below *below = nullptr;
    ShapedButton *button = nullptr;
};

} // namespace

// With neither a picture nor a caption there is nothing to hit, and the control shows this by
// being transparent for the mouse. It is never shown here, so these values do not depend on a
// visible window.
TEST(ShapedButton, NewControlHasNoOpaqueAreaAndTheClassicDefaults)
{
    ShapedButton b;
    b.resize(60, 30);
    EXPECT_TRUE(b.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(b.MaskColor(), 0u);
    EXPECT_EQ(b.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(b.ForeColor(), 0u);
    EXPECT_EQ(b.Caption(), QString());
    EXPECT_TRUE(b.Enable());
    EXPECT_TRUE(b.ShowPicture());
    EXPECT_FALSE(b.isPressed());
    EXPECT_TRUE(b.PictureOnMouseLeave().isNull());
    EXPECT_TRUE(b.PictureOnMouseMove().isNull());
    EXPECT_TRUE(b.PictureOnMouseDown().isNull());
    EXPECT_EQ(b.Font()->name(), QStringLiteral("MS Sans Serif"));
}

TEST_F(ShapedButtonOnWindow, MaskColouredPixelsLetClicksThroughToTheWidgetBelow)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    QSignalSpy clicks(button, &ShapedButton::Click);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onMask());
    // The press went to the widget below, so the button's mask let it through. The window colour
    // at the same point, checked next, shows that nothing is drawn there either.
    EXPECT_EQ(below->presses, 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(shown(onMask()), kParentColor);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onPicture());
    // Still 1 from the first click: the second one was taken by the button and did not also reach
    // the widget below.
    EXPECT_EQ(below->presses, 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shown(onPicture()), kRedArgb);
}

TEST_F(ShapedButtonOnWindow, ANewMaskColourReshapesTheControlAtOnce)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    QSignalSpy changed(button, &ShapedButton::PropertyChanged);
    // The roles of the halves swap: red is now cut out and black becomes opaque. The picture is
    // not set again, so the setter alone has to rebuild the shape from the picture it already has.
    button->setMaskColor(0x0000FF); // red as &H00BBGGRR

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("MaskColor"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onPicture());
    EXPECT_EQ(below->presses, 1);
    EXPECT_EQ(shown(onPicture()), kParentColor);
    EXPECT_EQ(shown(onMask()), kBlackArgb);
}

// Walks one full cycle: red outside, green inside, blue while pressed, green again after the
// release and red once the pointer has left.
TEST_F(ShapedButtonOnWindow, PicturesFollowThePointerLeaveMoveAndDown)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    button->setPictureOnMouseMove(twoColumns(kBlackArgb, kGreenArgb));
    button->setPictureOnMouseDown(twoColumns(kBlackArgb, kBlueArgb));
    QSignalSpy leaves(button, &ShapedButton::MouseLeave);
    ASSERT_EQ(shown(onPicture()), kRedArgb);

    pointerTo(onPicture());
    // Entering the opaque part starts a check on the pointer, and it has to stop once the pointer
    // has left, as the last line of this test verifies.
    EXPECT_TRUE(button->isPointerCheckActive());
    EXPECT_TRUE(waitFor([&] { return shown(onPicture()) == kGreenArgb; }));

    press(onPicture());
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(waitFor([&] { return shown(onPicture()) == kBlueArgb; }));

    release(onPicture());
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(waitFor([&] { return shown(onPicture()) == kGreenArgb; }));

    pointerTo(QPoint(250, 150));
    // The leave is noticed during event processing and not within pointerTo, hence the wait. By
    // the time it ends the leave picture must be back, so the next line checks it without waiting.
    EXPECT_TRUE(waitFor([&] { return leaves.count() == 1; }));
    EXPECT_EQ(shown(onPicture()), kRedArgb);
    EXPECT_FALSE(button->isPointerCheckActive());
}

TEST_F(ShapedButtonOnWindow, MissingMoveOrDownPicturesChangeNothing)
{
    // No move picture: the leave picture stays while the pointer is inside, pressed or not.
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    pointerTo(onPicture());
    press(onPicture());
    // An unchanged picture cannot be waited for, so this gives a wrong change 20 ms to show up
    // before the pixel is read.
    QTest::qWait(20);
    EXPECT_EQ(shown(onPicture()), kRedArgb);
    release(onPicture());

    // A move picture but no down picture: pressing shows the move picture.
    button->setPictureOnMouseMove(twoColumns(kBlackArgb, kGreenArgb));
    // The pointer still rests on the picture from the first half of the test, so no further move
    // is made before this press.
    press(onPicture());
    EXPECT_TRUE(waitFor([&] { return shown(onPicture()) == kGreenArgb; }));
    release(onPicture());
}

TEST_F(ShapedButtonOnWindow, LeavingWhilePressedRestoresTheLeavePictureAndKeepsThePress)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    button->setPictureOnMouseDown(twoColumns(kBlackArgb, kBlueArgb));
    QSignalSpy leaves(button, &ShapedButton::MouseLeave);
    auto ups = recordShapeMouse(button, &ShapedButton::MouseUp);
    pointerTo(onPicture());
    press(onPicture());
    ASSERT_TRUE(waitFor([&] { return shown(onPicture()) == kBlueArgb; }));

    pointerTo(QPoint(250, 150));
    // Accepts more than one MouseLeave, since the button is still held down while the pointer is
    // outside. The test does not fix how many are raised in that state.
    EXPECT_TRUE(waitFor([&] { return leaves.count() >= 1; }));
    EXPECT_EQ(shown(onPicture()), kRedArgb);
    EXPECT_TRUE(button->isPressed());

    // Qt keeps sending mouse events to the widget that took the press until the button is let go.
    // The release therefore ends the press and raises MouseUp although it happens outside the
    // control.
    release(QPoint(250, 150)); // delivered to the button, which holds the mouse
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(ups->count(), 1);
}

TEST_F(ShapedButtonOnWindow, EventsFromTheSurfaceCarryTwipsAndAClick)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    auto downs = recordShapeMouse(button, &ShapedButton::MouseDown);
    auto ups = recordShapeMouse(button, &ShapedButton::MouseUp);
    QSignalSpy clicks(button, &ShapedButton::Click);
    QSignalSpy dbl(button, &ShapedButton::DblClick);

    press(onPicture());
    ASSERT_EQ(downs->count(), 1);
    EXPECT_EQ(downs->at(0).at(0), 1);
    // Positions count from the button's corner and not the window's, at 15 twips a pixel. The
    // point (95, 45) of the window is (75, 25) of the button, which gives 1125 and 375.
    EXPECT_FLOAT_EQ(downs->at(0).at(2), 75 * 15.0f);
    EXPECT_FLOAT_EQ(downs->at(0).at(3), 25 * 15.0f);
    release(onPicture());
    EXPECT_EQ(ups->count(), 1);
    EXPECT_EQ(clicks.count(), 1);

    // A simulated double click contains ordinary presses and releases too, so after it only the
    // DblClick count is checked.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, onPicture());
    EXPECT_EQ(dbl.count(), 1);
}

TEST_F(ShapedButtonOnWindow, TheCaptionTakesPressesButItsReleaseRaisesNoMouseUp)
{
    // The picture is all mask colour, so only the caption is there for the mouse.
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kBlackArgb));
    // Opaque all over, so it would give the control a full surface if the pointer over the caption
    // switched pictures. The leave picture has no opaque pixel at all.
    button->setPictureOnMouseMove(twoColumns(kGreenArgb, kGreenArgb));
    button->setCaption(QStringLiteral("Go"));
    QLabel *label = button->lblCaption();
    // The label's geometry is in the button's coordinates, so its centre is mapped from the button
    // to the window, where the mouse helpers expect it.
    const QPoint onCaption = button->mapTo(&window, label->geometry().center());
    auto downs = recordShapeMouse(button, &ShapedButton::MouseDown);
    auto ups = recordShapeMouse(button, &ShapedButton::MouseUp);
    QSignalSpy clicks(button, &ShapedButton::Click);

    auto moves = recordShapeMouse(button, &ShapedButton::MouseMove);
    // The same point counted from the label's own corner. Events raised through the caption use
    // this origin, unlike those from the picture surface, which count from the button's corner.
    const QPoint inLabel = label->mapFrom(&window, onCaption);

    pointerTo(onCaption);
    EXPECT_FALSE(button->isPointerCheckActive()) << "a move over the caption does not start the check";
    ASSERT_FALSE(moves->isEmpty());
    // Takes the last entry because moving the pointer may produce more than one move.
    EXPECT_FLOAT_EQ(moves->last().at(2), inLabel.x() * 15.0f) << "caption moves are in the caption's twips";

    press(onCaption);
    EXPECT_TRUE(button->isPressed());
    ASSERT_EQ(downs->count(), 1);
    EXPECT_FLOAT_EQ(downs->at(0).at(2), inLabel.x() * 15.0f);
    release(onCaption);
    EXPECT_FALSE(button->isPressed());
    // Unlike a release on the picture surface, this one ends the press and raises Click without a
    // MouseUp.
    EXPECT_EQ(ups->count(), 0);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(below->presses, 0);
}

TEST_F(ShapedButtonOnWindow, WithoutShowPictureTheBackColourFillsThePicturesShape)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    button->setBackColor(0xFF0000); // blue
    // The picture is hidden but not dropped: its mask still decides the shape, so the left half
    // stays open, and turning the property on again brings the red back.
    button->setShowPicture(false);
    EXPECT_EQ(shown(onPicture()), kBlueArgb);
    EXPECT_EQ(shown(onMask()), kParentColor);

    button->setShowPicture(true);
    EXPECT_EQ(shown(onPicture()), kRedArgb);
}

TEST_F(ShapedButtonOnWindow, ShowPictureTrueWhenAlreadyTrueKeepsThePicture)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    ASSERT_TRUE(button->ShowPicture());
    QSignalSpy changed(button, &ShapedButton::PropertyChanged);
    button->setShowPicture(true);
    button->setShowPicture(true);
    EXPECT_EQ(shown(onPicture()), kRedArgb);
    // Both sets are reported although neither changes the value.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ShapedButtonOnWindow, ResizeStretchesTheLeavePictureEvenWhileThePointerIsOver)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    button->setPictureOnMouseMove(twoColumns(kBlackArgb, kGreenArgb));
    pointerTo(onPicture());
    ASSERT_TRUE(waitFor([&] { return shown(onPicture()) == kGreenArgb; }));

    // The pointer rests at x = 75 of the button, which was opaque at width 100 but is mask colour
    // at width 160. The new size shows the red leave picture and not the green one that was
    // visible before.
    button->resize(160, 50); // the split moves to x = 80 of the button
    EXPECT_EQ(shown(QPoint(20 + 85, 45)), kRedArgb);
    EXPECT_EQ(shown(QPoint(20 + 75, 45)), kParentColor);
}

TEST_F(ShapedButtonOnWindow, RemovingTheLeavePictureLeavesOnlyTheCaption)
{
    button->setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    // A null picture takes the old shape away as well, so the click below passes through where the
    // red half used to be.
    button->setPictureOnMouseLeave(Picture());
    EXPECT_TRUE(button->PictureOnMouseLeave().isNull());
    EXPECT_TRUE(button->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onPicture());
    EXPECT_EQ(below->presses, 1);

    button->setCaption(QStringLiteral("Caption"));
    EXPECT_FALSE(button->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Without a picture, the caption's rectangle is the whole shape. That also makes the control
    // receive the mouse again.
    EXPECT_EQ(button->mask().boundingRect(), button->lblCaption()->geometry());
}

// Copies of one button share the scaled picture and its outline; each still takes the shape of its
// own size and mask colour, also after another copy of the picture changed size.
TEST(ShapedButton, CopiesOfOnePictureEachTakeTheShapeOfTheirSizeAndMaskColour)
{
    const Picture picture = twoColumns(kBlackArgb, kRedArgb);
    // `opaque` is in the button's own coordinates. The first two cases are identical, so changing
    // one shows whether the other is disturbed, and the fourth differs from them in mask colour
    // alone.
    struct Case
    {
        QSize size;
        OleColor maskColor;
        QRect opaque;
    } cases[] = {
        {{100, 50}, 0x000000, {50, 0, 50, 50}}, {{100, 50}, 0x000000, {50, 0, 50, 50}},
        {{40, 50}, 0x000000, {20, 0, 20, 50}},  {{100, 50}, 0x0000FF, {0, 0, 50, 50}},
        {{100, 20}, 0x000000, {50, 0, 50, 20}},
    };
    // The same pixels, however the region is cut into rectangles.
    const auto covers = [](const QRegion &region, const QRect &area) { return region.xored(area).isEmpty(); };
    QWidget window;
    window.resize(300, 200);
    window.show();
    std::vector<ShapedButton *> buttons;
    for (const Case &c : cases) {
        auto *b = new ShapedButton(&window);
        // The window is already visible, so a child added now stays hidden until it is shown
        // itself.
        b->show();
        b->resize(c.size);
        b->setMaskColor(c.maskColor);
        // Set last, when size and mask colour are already in place, so the shape checked next
        // comes from this call.
        b->setPictureOnMouseLeave(picture);
        EXPECT_TRUE(covers(b->mask(), c.opaque)) << c.size.width() << "x" << c.size.height();
        buttons.push_back(b);
    }
    // At width 60 the split moves to x = 30. The button at index 1, with the same picture and the
    // old size, must keep its split at 50.
    buttons[0]->resize(60, 50);
    EXPECT_TRUE(covers(buttons[0]->mask(), QRect(30, 0, 30, 50)));
    EXPECT_TRUE(covers(buttons[1]->mask(), QRect(50, 0, 50, 50)));
    const QImage before = buttons[1]->grab().toImage();
    // Gives this button the same size and mask colour as the one at index 3, so both must now have
    // the same shape.
    buttons[1]->setMaskColor(0x0000FF);
    EXPECT_TRUE(covers(buttons[1]->mask(), QRect(0, 0, 50, 50)));
    EXPECT_TRUE(covers(buttons[3]->mask(), QRect(0, 0, 50, 50)));
    // The point (75, 25) now lies outside the mask, yet the grabbed pixel is unchanged: a new mask
    // colour alters the outline and not the scaled picture.
    EXPECT_EQ(buttons[1]->grab().toImage().pixel(75, 25) | 0xFF000000, before.pixel(75, 25) | 0xFF000000);
}

TEST(ShapedButton, CaptionIsCentredButAFontChangeKeepsItsPlace)
{
    ShapedButton b;
    b.resize(200, 100);
    b.setCaption(QStringLiteral("Hello"));
    QLabel *label = b.lblCaption();
    const QRect first = label->geometry();
    // One pixel of tolerance covers the rounding when the label's size does not divide evenly.
    EXPECT_NEAR(first.center().x(), 100, 1);
    EXPECT_NEAR(first.center().y(), 50, 1);

    b.Font()->setSize(24);
    // The label grows to the right and down from a fixed corner, so it is no longer centred after
    // a font change.
    EXPECT_EQ(label->geometry().topLeft(), first.topLeft());
    EXPECT_GT(label->width(), first.width());

    // Setting the same text again is not skipped: it centres the label anew for the larger font.
    b.setCaption(QStringLiteral("Hello"));
    EXPECT_NEAR(label->geometry().center().x(), 100, 1);
}

TEST(ShapedButton, EveryLetButEnableReportsItsOwnName)
{
    ShapedButton b;
    b.resize(40, 20);
    QSignalSpy changed(&b, &ShapedButton::PropertyChanged);
    b.setShowPicture(false);
    b.setPictureOnMouseLeave(twoColumns(kRedArgb, kRedArgb));
    b.setMaskColor(0xFF);
    b.setBackColor(0);
    b.setPictureOnMouseMove(Picture());
    b.setPictureOnMouseDown(Picture());
    b.setCaption(QStringLiteral("x"));
    ASSERT_TRUE(b.setFont(makeFont(QStringLiteral("Arial"), 12)).ok());
    b.setForeColor(0xFF);
    // Runs while the spy is still recording, so the missing "Enable" in the list below proves that
    // this setter reports nothing.
    b.setEnable(false);

    QStringList names;
    for (const auto &args : changed)
        names << args.at(0).toString();
    EXPECT_EQ(names,
              QStringList({"ShowPicture", "PictureOnMouseLeave", "MaskColor", "BackColor",
                           "PictureOnMouseMove", "PictureOnMouseDown", "Caption", "Font", "ForeColor"}));
    EXPECT_FALSE(b.Enable());
    // A null font is refused with an error. The names were collected before this call, so it
    // cannot affect the list.
    EXPECT_FALSE(b.setFont(nullptr).ok());
}

TEST(ShapedButton, StoredSettingsComeBackWithTheWholeFont)
{
    ShapedButton a;
    a.resize(100, 50);
    // The leave picture's left column is white to match the mask colour 0xFFFFFF set below, a
    // value that reads the same in both byte orders.
    const Picture leave = twoColumns(0xFFFFFFFF, kRedArgb), move = twoColumns(kBlackArgb, kGreenArgb);
    a.setPictureOnMouseLeave(leave);
    a.setPictureOnMouseMove(move);
    a.setShowPicture(false);
    a.setMaskColor(0xFFFFFF);
    a.setBackColor(0x00FF00);
    a.setCaption(QStringLiteral("Play"));
    a.Font()->setName(QStringLiteral("Tahoma"));
    a.Font()->setSize(14);
    a.Font()->setBold(true);
    a.Font()->setItalic(true);
    a.setForeColor(0xFF);
    a.setEnable(false);
    PropertyBag bag;
    a.WriteProperties(bag);
    // PictureOnMouseDown is missing because it was never set, and a null picture is its default.
    EXPECT_EQ(bag.keys(), QStringList({"PictureOnMouseLeave", "ShowPicture", "MaskColor", "BackColor",
                                       "PictureOnMouseMove", "Caption", "Font", "ForeColor", "Enable"}));

    ShapedButton b;
    b.resize(100, 50);
    b.UserControl_ReadProperties(bag);
    // The store hands back the very picture object that was written, not an equal copy.
    EXPECT_TRUE(b.PictureOnMouseLeave().isSameObject(leave));
    EXPECT_TRUE(b.PictureOnMouseMove().isSameObject(move));
    EXPECT_TRUE(b.PictureOnMouseDown().isNull());
    EXPECT_FALSE(b.ShowPicture());
    EXPECT_EQ(b.MaskColor(), 0xFFFFFFu);
    EXPECT_EQ(b.BackColor(), 0x00FF00u);
    EXPECT_EQ(b.Caption(), QStringLiteral("Play"));
    EXPECT_EQ(b.Font()->name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(b.Font()->size(), 14);
    EXPECT_TRUE(b.Font()->bold());
    EXPECT_TRUE(b.Font()->italic());
    EXPECT_EQ(b.ForeColor(), 0xFFu);
    EXPECT_FALSE(b.Enable());
    // The shape came back with the picture: only the red half is opaque.
    EXPECT_FALSE(b.mask().contains(QPoint(10, 10)));
    // At 100 pixels wide the split is at x = 50, so 10 falls in the white half that is cut out and
    // 90 in the red half.
    EXPECT_TRUE(b.mask().contains(QPoint(90, 10)));

    // Defaults are left out; the font is always written.
    PropertyBag fresh;
    ShapedButton().WriteProperties(fresh);
    EXPECT_EQ(fresh.keys(), QStringList({"Font"}));
}

TEST(ShapedButton, ReadingSettingsIntoALiveControlReshapesIt)
{
    ShapedButton b;
    b.resize(100, 50);
    b.setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    ASSERT_TRUE(b.mask().contains(QPoint(90, 10)));
    PropertyBag bag;
    b.WriteProperties(bag);
    // Replaces the stored mask colour, so reading has to apply it together with the picture. The
    // opaque half then moves from the right to the left.
    bag.write(QStringLiteral("MaskColor"), QVariant::fromValue<quint32>(0x0000FF)); // red

    b.UserControl_ReadProperties(bag);
    EXPECT_FALSE(b.mask().contains(QPoint(90, 10)));
    EXPECT_TRUE(b.mask().contains(QPoint(10, 10)));

    // Settings without a picture leave no shape of the old one behind.
    b.UserControl_ReadProperties(PropertyBag());
    // An empty store resets the picture and the caption, which leaves nothing for the mouse.
    EXPECT_TRUE(b.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(ShapedButton, AFontStoredAsItsNameAloneKeepsSizeAndStyle)
{
    ShapedButton b;
    b.Font()->setSize(12);
    b.Font()->setBold(true);
    PropertyBag bag;
    // A plain string in place of a font object changes the name alone, so the size 12 and the bold
    // style set above remain.
    bag.write(QStringLiteral("Font"), QStringLiteral("Arial"));
    bag.write(QStringLiteral("PictureOnMouseLeave"), 42); // not a picture: read as none
    b.UserControl_ReadProperties(bag);
    EXPECT_EQ(b.Font()->name(), QStringLiteral("Arial"));
    EXPECT_EQ(b.Font()->size(), 12);
    EXPECT_TRUE(b.Font()->bold());
    EXPECT_TRUE(b.PictureOnMouseLeave().isNull());
}

TEST(ShapedButton, ArrayElementsCopyTheTemplateWithAFontOfTheirOwn)
{
    QWidget page;
    ShapedButton templ(&page);
    // Move takes twips: 1500 by 750 at 15 twips a pixel is the 100 by 50 pixels expected of the
    // copy.
    ASSERT_TRUE(templ.Move(0, 0, 1500, 750).ok());
    templ.setMaskColor(0xFF);
    templ.setPictureOnMouseLeave(twoColumns(kBlackArgb, kRedArgb));
    templ.setCaption(QStringLiteral("T"));
    ShapedButton element(&page);
    element.copySettingsFrom(templ);
    EXPECT_EQ(element.size(), QSize(100, 50));
    EXPECT_EQ(element.MaskColor(), 0xFFu);
    EXPECT_TRUE(element.PictureOnMouseLeave().isSameObject(templ.PictureOnMouseLeave()));
    EXPECT_EQ(element.Caption(), QStringLiteral("T"));
    // Separate font objects keep a later font change on one control from altering the other,
    // whereas the picture is shared.
    EXPECT_NE(element.Font().get(), templ.Font().get());
}

} // namespace plendra::test
