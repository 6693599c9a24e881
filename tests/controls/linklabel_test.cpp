/*
 * Checks the LinkLabel control: its start values, storing in a property bag, hover look, clicks
 * and jumps, and the fitting of its text. Each test gets a fresh control in a shown host window
 * and a fake shell that records the addresses it is asked to open. Mouse input goes to the inner
 * text label, and the tests read back that label's look, the control's signals and the shell's
 * list. Settings travel through WriteProperties and ReadProperties, and a value equal to its load
 * default is left out of the bag, so the bag's keys show what differs.
 */
#include "controls/linklabel.h"
#include "controls/storedvalues.h"
#include "support/fakeservices.h"
#include "toolkit/controlarray.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace plendra::test {

namespace {

// OLE colours: with the high bit set, the low byte is an index into the system colours, so these
// two follow the desktop's scheme. Without it the bytes are blue, green, red from the top, which
// makes 0xFF0000 blue.
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kButtonText = 0x80000012;
constexpr OleColor kLinkBlue = 0xFF0000;

// Holds one control that has gone through the steps of being newly placed on a form. The host is
// its parent and deletes it, so the tests never delete link themselves.
class LinkLabelTest : public ::testing::Test
{
protected:
    // The order matters: the object name becomes the start caption and the ambient font supplies
    // the start font, so both are set before InitProperties. Positions are in twips, 15 to a pixel
    // here, so the control ends up 100 by 20 pixels at (20, 20), well inside the host.
    LinkLabelTest()
    {
        host.resize(400, 200);
        link = new LinkLabel(&host);
        link->setObjectName(QStringLiteral("lnk"));
        link->setAmbientFont(makeFont(QStringLiteral("Arial"), 10));
        link->setShell(&shell);
        link->InitProperties();
        (void)link->Move(300, 300, 1500, 300);
        // The tests move the real pointer, which needs a window that is actually on the screen;
        // hence the wait for exposure before a test body runs.
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // The mouse events are aimed at this inner label, not at the control around it, and inside()
    // is in the label's own coordinates.
    InnerLabel *text() const { return link->Label1(); }
    QPoint inside() const { return text()->rect().center(); }
    // Each move goes to a new point, so that none is dropped as a repeat of the pointer's last position.
    void moveOver()
    {
        // Static, so the count runs on from one test to the next and two successive calls never
        // use the same offset. The offsets run from 0 to 6 pixels, so from the centre of a label
        // 100 pixels wide the point stays on the text.
        static int nudge = 0;
        QTest::mouseMove(text(), inside() + QPoint(nudge++ % 7, 0));
    }
    void leave()
    {
        // Delivers the leave event alone; the pointer itself stays where it was.
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(text(), &e);
    }
    void click() { QTest::mouseClick(text(), Qt::LeftButton, {}, inside()); }
    // The text's colour and underline as they show.
    std::pair<OleColor, bool> look() const { return {text()->ForeColor(), text()->Font()->underline()}; }

    // Records the control's events and the shell calls in one sequence.
    QStringList recordEvents()
    {
        // The log member fills as the signals arrive, so tests read log after acting. Click also
        // notes what the shell has opened by then: "Click:x" proves that x was opened before the
        // click was reported, and a bare "Click:" that nothing was.
        QObject::connect(link, &LinkLabel::BeforeJump, link, [this](bool &) { log << "BeforeJump"; });
        QObject::connect(link, &LinkLabel::Click, link, [this] { log << "Click:" + shell.opened.join(','); });
        QObject::connect(link, &LinkLabel::Change, link, [this] { log << "Change"; });
        QObject::connect(link, &LinkLabel::Resize, link, [this] { log << "Resize"; });
        return log;
    }

    QWidget host;
    FakeShell shell;
    LinkLabel *link;
    QStringList log;
};

} // namespace

TEST_F(LinkLabelTest, ANewControlStartsWithItsStartValues)
{
    // No caption was set, so this is the object name from the fixture.
    EXPECT_EQ(link->Caption(), "lnk");
    EXPECT_EQ(link->Caption2(), "");
    EXPECT_EQ(link->BackColor(), kButtonFace);
    EXPECT_EQ(link->BackStyle(), 1);
    EXPECT_EQ(link->ForeColor(), kButtonText);
    EXPECT_EQ(link->DropColor(), 0xFFFFFFu);
    EXPECT_EQ(link->DropColorAngleLeft(), 15);
    EXPECT_EQ(link->DropColorAngleTop(), 15);
    EXPECT_EQ(link->LinkColor(), kLinkBlue);
    EXPECT_TRUE(link->Hover());
    EXPECT_TRUE(link->Enabled());
    EXPECT_EQ(link->Style(), 0);
    EXPECT_TRUE(link->Picture().isNull());
    // The default address is compared through the control's own function; the test only insists
    // that there is one, since a click on a new control would otherwise open nothing.
    EXPECT_EQ(link->URL(), LinkLabel::defaultURL());
    EXPECT_FALSE(link->URL().isEmpty());
    // The host's font settings in an object of the text's own.
    EXPECT_NE(link->Font(), link->ambientFont());
    // The line before compares the font objects, this one their settings. Together they show a
    // copy: a change to the control's font must not reach the host's.
    EXPECT_TRUE(stored::sameFontSettings(*link->Font(), *link->ambientFont()));
    EXPECT_EQ(link->Font()->name(), "Arial");
    EXPECT_EQ(link->Font()->size(), 10);
    // Shown: ForeColor without underline; the surface shows the hand.
    EXPECT_EQ(look(), std::make_pair(kButtonText, false));
    // 99 is the value for a custom mouse pointer.
    EXPECT_EQ(link->MousePointer(), 99);
    // The inner scale equals the outer size set in the fixture, so no border takes space from the
    // text.
    EXPECT_EQ(link->ScaleWidth(), 1500);
    EXPECT_EQ(link->ScaleHeight(), 300);
}

// InitProperties and ReadProperties use different defaults for the two angles, 15 and 0.
// WriteProperties compares with the load default, so a new control stores its angles, while one
// loaded from an empty bag has 0 and stores nothing.
TEST_F(LinkLabelTest, ANewControlStoresOnlyTheAnglesAndAnEmptyStoreLoadsTheLoadDefaults)
{
    PropertyBag bag;
    link->WriteProperties(bag);
    // The angles start at 15 but are stored against a default of 0.
    EXPECT_EQ(bag.keys(), (QStringList{"DropColorAngleLeft", "DropColorAngleTop"}));
    EXPECT_EQ(bag.read("DropColorAngleLeft").toInt(), 15);

    LinkLabel loaded(&host);
    // The caption falls back to the object name on loading too, so the name must be set before
    // ReadProperties for the expected "lnk".
    loaded.setObjectName(QStringLiteral("lnk"));
    loaded.ReadProperties(PropertyBag());
    EXPECT_EQ(loaded.DropColorAngleLeft(), 0);
    EXPECT_EQ(loaded.DropColorAngleTop(), 0);
    EXPECT_EQ(loaded.Caption(), "lnk");
    EXPECT_EQ(loaded.BackStyle(), 1);
    EXPECT_EQ(loaded.BackColor(), kButtonFace);
    EXPECT_EQ(loaded.ForeColor(), kButtonText);
    EXPECT_EQ(loaded.LinkColor(), kLinkBlue);
    EXPECT_EQ(loaded.URL(), LinkLabel::defaultURL());
    EXPECT_TRUE(loaded.Hover());
    EXPECT_TRUE(loaded.Enabled());
    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_TRUE(again.isEmpty());
}

// Gives the settings values that differ from their load defaults, so that they reach the bag, then
// loads them into a second control that never ran InitProperties. A new stored property belongs in
// the sets, the key list and the checks.
TEST_F(LinkLabelTest, EverySettingSurvivesAWriteAndARead)
{
    link->setCaption(QStringLiteral("Our site"));
    // Changed through the font object rather than setFont. That is enough for Font to be stored,
    // whereas a font with the ambient font's settings is left out, as the test of a new control
    // shows.
    link->Font()->setBold(true);
    link->Font()->setSize(14);
    ASSERT_TRUE(link->setBackStyle(0));
    link->setEnabled(false);
    link->setBackColor(0x123456);
    link->setForeColor(0x00AA00);
    link->setDropColor(0x0000FF);
    link->setDropColorAngleLeft(-7);
    // Zero is the load default, so DropColorAngleTop is the one property set here that is missing
    // from the keys below; it still reads back as 0.
    link->setDropColorAngleTop(0);
    link->setHover(false);
    link->setLinkColor(0x00FFFF);
    ASSERT_TRUE(link->setStyle(1));
    const Picture pic = Picture::fromImage(QImage(4, 3, QImage::Format_RGB32));
    link->setPicture(pic);
    link->setURL(QStringLiteral("http://example.org/a b"));

    PropertyBag bag;
    link->WriteProperties(bag);
    EXPECT_EQ(bag.keys(),
              (QStringList{"Caption", "Font", "BackStyle", "Enabled", "BackColor", "ForeColor", "DropColor",
                           "DropColorAngleLeft", "Hover", "LinkColor", "Style", "Picture", "URL"}));

    LinkLabel loaded(&host);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Caption(), "Our site");
    EXPECT_TRUE(loaded.Font()->bold());
    EXPECT_EQ(loaded.Font()->size(), 14);
    EXPECT_EQ(loaded.BackStyle(), 0);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.BackColor(), 0x123456u);
    EXPECT_EQ(loaded.ForeColor(), 0x00AA00u);
    EXPECT_EQ(loaded.DropColor(), 0x0000FFu);
    EXPECT_EQ(loaded.DropColorAngleLeft(), -7);
    EXPECT_EQ(loaded.DropColorAngleTop(), 0);
    EXPECT_FALSE(loaded.Hover());
    EXPECT_EQ(loaded.LinkColor(), 0x00FFFFu);
    EXPECT_EQ(loaded.Style(), 1);
    // Pictures are compared by identity: the bag hands on the same picture object, and the inner
    // image shows it in place of the built-in icon.
    EXPECT_TRUE(loaded.Picture().isSameObject(pic));
    EXPECT_TRUE(loaded.Image1()->Picture().isSameObject(pic));
    EXPECT_EQ(loaded.URL(), "http://example.org/a b");
    PropertyBag again;
    loaded.WriteProperties(again);
    // Storing the loaded control again gives the same keys in the same order, so nothing slipped
    // back to a default on the way.
    EXPECT_EQ(again.keys(), bag.keys());
}

// The limit of 50 either way belongs to the setters alone: 51 becomes 50 and -51 becomes -50,
// without an error. ReadProperties bypasses it, so a stored 99 stays 99.
TEST_F(LinkLabelTest, AnglesAreKeptWithinFiftyWhenSetButLoadAsStored)
{
    const std::pair<int, int> cases[] = {{51, 50}, {-51, -50}, {50, 50}, {-50, -50}, {0, 0}, {99999, 50}};
    for (auto [set, expected] : cases) {
        link->setDropColorAngleLeft(set);
        link->setDropColorAngleTop(set);
        EXPECT_EQ(link->DropColorAngleLeft(), expected) << set;
        EXPECT_EQ(link->DropColorAngleTop(), expected) << set;
    }
    PropertyBag bag;
    bag.write("DropColorAngleLeft", 99);
    bag.write("DropColorAngleTop", -99);
    link->ReadProperties(bag);
    EXPECT_EQ(link->DropColorAngleLeft(), 99);
    EXPECT_EQ(link->DropColorAngleTop(), -99);
}

// A refused value gives a Status that tests false and carries the error; the old value stays and
// PropertyChanged is not emitted. The source text begins with "HyperLabel", not with the class
// name, and is compared literally.
TEST_F(LinkLabelTest, StyleAndBackStyleRefuseAnythingButZeroAndOne)
{
    // Created before the first refused set, so the later count of 0 covers the Style attempt and
    // the three BackStyle attempts.
    QSignalSpy changed(link, &UserControl::PropertyChanged);
    const Status style = link->setStyle(2);
    ASSERT_FALSE(style);
    EXPECT_EQ(style.error().number, 380);
    EXPECT_EQ(style.error().description, "Illegal Property Value");
    EXPECT_EQ(style.error().source, "HyperLabel.Style");
    EXPECT_EQ(link->Style(), 0);

    for (int bad : {-1, 2, 99}) {
        const Status backStyle = link->setBackStyle(bad);
        ASSERT_FALSE(backStyle);
        EXPECT_EQ(backStyle.error().number, 380);
        EXPECT_EQ(backStyle.error().description, "Illegal Property Value");
        EXPECT_EQ(backStyle.error().source, "HyperLabel.BackStyle");
    }
    EXPECT_EQ(link->BackStyle(), 1);
    EXPECT_EQ(changed.count(), 0);

    // The same value again changes nothing but is still reported.
    EXPECT_TRUE(link->setStyle(0));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "Style");
}

// The report does not depend on a change: "lnk", true for Enabled and Hover, and the null picture
// are already the current values. An angle of 60 is cut to 50 and is reported as well.
TEST_F(LinkLabelTest, EveryAcceptedSetIsReportedUnderItsStoredName)
{
    const std::vector<std::pair<QString, std::function<void()>>> sets = {
        {"BackColor", [&] { link->setBackColor(1); }},
        {"BackStyle", [&] { (void)link->setBackStyle(0); }},
        {"Caption", [&] { link->setCaption("lnk"); }},
        {"ForeColor", [&] { link->setForeColor(2); }},
        {"DropColor", [&] { link->setDropColor(3); }},
        {"DropColorAngleLeft", [&] { link->setDropColorAngleLeft(60); }},
        {"DropColorAngleTop", [&] { link->setDropColorAngleTop(1); }},
        {"Enabled", [&] { link->setEnabled(true); }},
        {"Font", [&] { link->setFont(makeFont()); }},
        {"Hover", [&] { link->setHover(true); }},
        {"LinkColor", [&] { link->setLinkColor(4); }},
        {"Picture", [&] { link->setPicture({}); }},
        {"Style", [&] { (void)link->setStyle(1); }},
        {"URL", [&] { link->setURL("x"); }},
    };
    for (const auto &[name, set] : sets) {
        // A new spy for each entry keeps earlier reports out of the count. The count is asserted
        // before the first signal's argument is read, as there would be nothing to read if none
        // had come.
        QSignalSpy changed(link, &UserControl::PropertyChanged);
        set();
        ASSERT_EQ(changed.count(), 1) << name.toStdString();
        EXPECT_EQ(changed.at(0).at(0).toString(), name);
    }
}

TEST_F(LinkLabelTest, ThePointerOverTheTextLightsItUpUntilItLeaves)
{
    link->setForeColor(0x111111);
    link->setLinkColor(0x222222);
    EXPECT_EQ(look(), std::make_pair(OleColor(0x111111), false));
    moveOver();
    EXPECT_TRUE(link->hovering());
    EXPECT_EQ(look(), std::make_pair(OleColor(0x222222), true));
    leave();
    EXPECT_FALSE(link->hovering());
    EXPECT_EQ(look(), std::make_pair(OleColor(0x111111), false));
    // Moving out with the real pointer ends it as well.
    moveOver();
    // The control covers pixels 20 to 119 across and 20 to 39 down, so (390, 190) is on the bare
    // host and the label gets a genuine leave.
    QTest::mouseMove(&host, QPoint(390, 190));
    EXPECT_FALSE(link->hovering());
    EXPECT_EQ(look(), std::make_pair(OleColor(0x111111), false));
    EXPECT_TRUE(shell.opened.isEmpty());
}

// Switching Hover applies the look at once, without waiting for a mouse event. When it is switched
// back on, the pointer still rests on the text, yet the text starts out unlit.
TEST_F(LinkLabelTest, WithHoverOffTheTextIsAlwaysLitAndNoHoverStarts)
{
    link->setHover(false);
    EXPECT_EQ(look(), std::make_pair(kLinkBlue, true));
    moveOver();
    EXPECT_FALSE(link->hovering());
    EXPECT_EQ(look(), std::make_pair(kLinkBlue, true));
    link->setHover(true);
    EXPECT_EQ(look(), std::make_pair(kButtonText, false));
}

// An empty address stops the highlight and the opening, but not the events: BeforeJump and Click
// still come, in that order.
TEST_F(LinkLabelTest, WithoutAnAddressNothingLightsUpAndAClickOpensNothing)
{
    link->setURL({});
    recordEvents();
    moveOver();
    EXPECT_FALSE(link->hovering());
    EXPECT_EQ(look(), std::make_pair(kButtonText, false));
    click();
    EXPECT_EQ(log, (QStringList{"BeforeJump", "Click:"}));
    EXPECT_TRUE(shell.opened.isEmpty());
}

// The pointer has not left the text, so it is the click itself that ends the hover and restores
// the colour and underline. A handler of Click can rely on the address having been opened already.
TEST_F(LinkLabelTest, AClickWhileHoveredJumpsOnceAndPutsTheTextBack)
{
    link->setURL(QStringLiteral("http://example.org/"));
    recordEvents();
    moveOver();
    ASSERT_TRUE(link->hovering());
    click();
    EXPECT_EQ(log, (QStringList{"BeforeJump", "Click:http://example.org/"}));
    EXPECT_EQ(shell.opened, QStringList{"http://example.org/"});
    EXPECT_FALSE(link->hovering());
    EXPECT_EQ(look(), std::make_pair(kButtonText, false));
    EXPECT_EQ(link->MousePointer(), 99);
}

TEST_F(LinkLabelTest, ADoubleClickJumpsOnce)
{
    for (bool hover : {true, false}) {
        // Cleared for each pass, so the count of 1 holds separately with hover on and with hover
        // off.
        shell.opened.clear();
        link->setHover(hover);
        moveOver();
        // A double-click arrives as a click, then a second press that is the double-click, then a release.
        click();
        QTest::mouseDClick(text(), Qt::LeftButton, {}, inside());
        QTest::mouseRelease(text(), Qt::LeftButton, {}, inside());
        EXPECT_EQ(shell.opened.size(), 1) << hover;
    }
}

// Same order as with hover on, though no hover state exists to end. The address goes to the shell
// as it stands; it needs no scheme.
TEST_F(LinkLabelTest, AClickWithoutHoverJumpsBeforeItIsReported)
{
    link->setHover(false);
    link->setURL(QStringLiteral("file.pdf"));
    recordEvents();
    click();
    EXPECT_EQ(log, (QStringList{"BeforeJump", "Click:file.pdf"}));
}

TEST_F(LinkLabelTest, ACancelledJumpOpensNothingButStillReportsTheClick)
{
    // Cancel comes by reference and starts as false. The handler runs directly inside the emit, so
    // the control sees the change as soon as the signal returns.
    QObject::connect(link, &LinkLabel::BeforeJump, link, [](bool &Cancel) {
        EXPECT_FALSE(Cancel);
        Cancel = true;
    });
    recordEvents();
    for (bool hover : {true, false}) {
        log.clear();
        link->setHover(hover);
        moveOver();
        // With Hover off no hover starts, so the two passes reach the cancelled jump from
        // different states and must log the same.
        EXPECT_EQ(link->hovering(), hover);
        click();
        EXPECT_EQ(log, (QStringList{"BeforeJump", "Click:"})) << hover;
        EXPECT_FALSE(link->hovering());
    }
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(LinkLabelTest, AFailingShellIsNotReportedAndTheClickStillComes)
{
    // The fake still records the address when it is told to fail, so opened counts attempts. A
    // click hides the failure; only the return value of a direct HyperJump call shows it.
    shell.result = false;
    QSignalSpy clicks(link, &LinkLabel::Click);
    click();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(link->HyperJump(QStringLiteral("x")), LinkLabel::kJumpFailed);
    EXPECT_EQ(link->MousePointer(), 99);
}

TEST_F(LinkLabelTest, HyperJumpOpensTheGivenAddressAndAnEmptyOneDoesNothing)
{
    // An empty address returns 0 without asking the shell, so a caller cannot read it as a
    // success.
    EXPECT_EQ(link->HyperJump({}), 0);
    EXPECT_TRUE(shell.opened.isEmpty());
    // Results above 32 mean success, as with the Windows ShellExecute function.
    EXPECT_GT(link->HyperJump(QStringLiteral("http://example.net/")), 32);
    EXPECT_EQ(shell.opened, QStringList{"http://example.net/"});
    // Without a shell nothing can open it.
    link->setShell(nullptr);
    EXPECT_EQ(link->HyperJump(QStringLiteral("http://example.net/")), LinkLabel::kJumpFailed);
}

// The control has its default address here, so the empty list is due to Enabled being false and
// not to a lack of something to open.
TEST_F(LinkLabelTest, ADisabledControlTakesNoClick)
{
    link->setEnabled(false);
    QSignalSpy clicks(link, &LinkLabel::Click);
    click();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(LinkLabelTest, ResizingFitsTheTextAndACaptionChangeFitsThenReportsAChange)
{
    recordEvents();
    ASSERT_TRUE(link->setWidth(2400));
    EXPECT_EQ(log, QStringList{"Resize"});
    EXPECT_EQ(text()->Width(), 2400);
    EXPECT_EQ(text()->Height(), 300);
    // 2400 by 300 twips at 15 twips a pixel. The text follows the control's size from its top left
    // corner.
    EXPECT_EQ(text()->geometry(), QRect(0, 0, 160, 20));

    // A size that changes by a twip only is still a resize.
    log.clear();
    // 301 twips still come to 20 whole pixels, so Resize has to depend on the size in twips and
    // not on the widget's pixel size.
    ASSERT_TRUE(link->setHeight(301));
    EXPECT_EQ(log, QStringList{"Resize"});
    EXPECT_EQ(text()->Height(), 301);

    log.clear();
    link->setCaption(QStringLiteral("Another"));
    EXPECT_EQ(log, (QStringList{"Resize", "Change"}));
    log.clear();
    // The same caption again causes neither a fit nor a Change, although PropertyChanged is
    // emitted for it.
    link->setCaption(QStringLiteral("Another"));
    EXPECT_TRUE(log.isEmpty());
}

// Style decides which content drives the fit: with 0 a new caption gives Resize and Change, with 1
// a new picture does. The other kind of content is stored silently.
TEST_F(LinkLabelTest, PictureModeFitsOnPictureChangesOnlyAndTheIconComesBack)
{
    EXPECT_TRUE(link->Image1()->Picture().isSameObject(LinkLabel::builtInIcon()));
    EXPECT_TRUE(link->Image1()->isHidden());
    recordEvents();
    const Picture pic = Picture::fromImage(QImage(8, 8, QImage::Format_RGB32));
    link->setPicture(pic);
    EXPECT_TRUE(link->Image1()->Picture().isSameObject(pic));
    EXPECT_TRUE(log.isEmpty()); // Style 0: no fit, no Change

    ASSERT_TRUE(link->setStyle(1));
    // Drops whatever the switch of Style recorded, so that the log shows the caption's effect
    // alone.
    log.clear();
    link->setCaption(QStringLiteral("ignored for fitting"));
    EXPECT_TRUE(log.isEmpty());
    link->setPicture({});
    EXPECT_EQ(log, (QStringList{"Resize", "Change"}));
    // Without a picture the inner image holds the built-in icon while Picture() stays null, so the
    // icon is never mistaken for a picture the user set.
    EXPECT_TRUE(link->Image1()->Picture().isSameObject(LinkLabel::builtInIcon()));
    EXPECT_TRUE(link->Picture().isNull());
    EXPECT_TRUE(link->Image1()->isHidden());
}

TEST_F(LinkLabelTest, ChangingStyleEndsTheHover)
{
    moveOver();
    ASSERT_TRUE(link->hovering());
    ASSERT_TRUE(link->setStyle(1));
    EXPECT_FALSE(link->hovering());
    ASSERT_TRUE(link->setStyle(0));
    EXPECT_EQ(look(), std::make_pair(kButtonText, false));
}

// Font() hands out the label's live object. Edits through it show in the text but emit neither
// PropertyChanged nor Resize; only setFont does that. A null font is ignored and the last one
// stays.
TEST_F(LinkLabelTest, TheFontIsTheTextsOwnObjectAndChangesThroughItShowAtOnce)
{
    FontRef font = link->Font();
    EXPECT_EQ(font, text()->Font());
    QSignalSpy changed(link, &UserControl::PropertyChanged);
    QSignalSpy resized(link, &LinkLabel::Resize);
    font->setSize(20);
    font->setName(QStringLiteral("Courier New"));
    EXPECT_EQ(text()->Font()->size(), 20);
    EXPECT_EQ(text()->Font()->name(), "Courier New");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(resized.count(), 0);

    // A font set on the control becomes the text's object.
    FontRef other = makeFont(QStringLiteral("Tahoma"), 9);
    link->setFont(other);
    EXPECT_EQ(link->Font(), other);
    EXPECT_EQ(resized.count(), 1);
    link->setFont(nullptr);
    EXPECT_EQ(link->Font(), other);
}

// The caption causes its own Resize and Change while the other values are still being loaded, so a
// handler of Change may see a control that is only partly loaded. One more Resize follows.
TEST_F(LinkLabelTest, LoadingACaptionFitsAndReportsTheChangeAlready)
{
    recordEvents();
    PropertyBag bag;
    bag.write("Caption", "Loaded");
    bag.write("ForeColor", quint32(0x0000FF));
    link->ReadProperties(bag);
    EXPECT_EQ(log, (QStringList{"Resize", "Change", "Resize"}));
    EXPECT_EQ(link->Caption(), "Loaded");
    // The colour shows with the next refresh.
    link->Refresh();
    EXPECT_EQ(look(), std::make_pair(OleColor(0x0000FF), false));
}

// Loading never fails on a bad value. BackStyle falls back to 1, but Style keeps a 5 that setStyle
// would refuse, so code that reads Style must cope with values other than 0 and 1.
TEST_F(LinkLabelTest, StoredValuesOfTheWrongKindLoadAsDefaults)
{
    PropertyBag bag;
    bag.write("BackStyle", 7);
    bag.write("Style", 5);
    bag.write("ForeColor", QStringLiteral("red"));
    bag.write("Font", 12);
    bag.write("Picture", QStringLiteral("x.bmp"));
    bag.write("DropColorAngleLeft", 100000);
    link->ReadProperties(bag);
    EXPECT_EQ(link->BackStyle(), 1);
    EXPECT_EQ(link->Style(), 5); // taken as it is
    EXPECT_EQ(link->ForeColor(), kButtonText);
    EXPECT_TRUE(link->Picture().isNull());
    // 100000 gives the default instead of being cut to 50, while the 99 of the earlier test was
    // loaded unchanged.
    EXPECT_EQ(link->DropColorAngleLeft(), 0);
    ASSERT_TRUE(link->Font());
}

// load(1) makes a new element from the base control, so the base has to be set up first. The
// element gets the settings and the shell, but a font object of its own.
TEST_F(LinkLabelTest, AnArrayElementCopiesTheTemplatesSettings)
{
    ControlArray<LinkLabel> lnk(&host, QStringLiteral("lnk"));
    LinkLabel &base = lnk.base();
    base.setShell(&shell);
    base.InitProperties();
    base.setURL(QStringLiteral("http://example.com/x"));
    base.setLinkColor(0x00FF00);
    base.setCaption(QStringLiteral("Link"));
    auto element = lnk.load(1);
    ASSERT_TRUE(element);
    LinkLabel *e = element.value();
    EXPECT_EQ(e->URL(), "http://example.com/x");
    EXPECT_EQ(e->LinkColor(), 0x00FF00u);
    EXPECT_EQ(e->Caption(), "Link");
    EXPECT_NE(e->Font(), base.Font());
    EXPECT_EQ(e->MousePointer(), 99);
    EXPECT_EQ(e->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(e->HyperJump(QStringLiteral("y")), LinkLabel::kJumpOpened);
}

} // namespace plendra::test
