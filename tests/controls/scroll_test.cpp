/*
 * Checks the Scroll control, which moves a text label across an area in one of four directions
 * chosen by the code in Text. Most tests call the timer's handler directly, so that a call is
 * exactly one step and the timing plays no part; one lets the real timer run. Positions are in
 * twips, 15 to a pixel here. Setting a new direction also changes the label's position and word
 * wrap, so the order in which Text, WordWrap and the label's position are set matters, both in the
 * tests and on loading.
 */
#include "controls/scroll.h"
#include "controls/storedvalues.h"
#include "mouserecord.h"
#include "support/clicks.h"
#include "toolkit/controlarray.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace plendra::test {

namespace {

// Provides a fresh control at the top left of a shown host, so host and control coordinates agree.
// The host is the parent and deletes the control.
class ScrollTest : public ::testing::Test
{
protected:
    ScrollTest()
    {
        host.resize(400, 200);
        scroll = new Scroll(&host);
        scroll->setObjectName(QStringLiteral("Scroll1"));
        // Deliberately not the control's own font: the tests can then tell that a new control uses
        // Arial 8 whatever the ambient font is.
        scroll->setAmbientFont(makeFont(QStringLiteral("Tahoma"), 9));
        scroll->InitProperties();
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    InnerLabel *text() const { return scroll->Label1(); }

    // Counts the paints of a widget.
    struct PaintCounter : QObject
    {
        int paints = 0;
        // Returning false lets the event go on to the widget, so counting does not stop the
        // painting.
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };

    QWidget host;
    Scroll *scroll;
};

} // namespace

TEST_F(ScrollTest, ANewControlMovesNothingAndShowsTheInitialCaption)
{
    // The wording and the gaps must match exactly, because a caption equal to this default is left
    // out of the property bag.
    const QString copy = QStringLiteral("Enter You Data Here.");
    const QString expected = copy + "   " + copy + "         " + copy + "      " + copy + "     " + copy +
                             "       " + copy + "    " + copy + " ";
    EXPECT_EQ(Scroll::initialCaption(), expected);
    // Seven copies of 20 characters make 140, and the gaps of 3, 9, 6, 5, 7, 4 and 1 add 35.
    EXPECT_EQ(expected.size(), 175);
    EXPECT_EQ(scroll->Caption(), expected);
    EXPECT_EQ(scroll->Text(), "3");
    // An interval of 0 keeps the timer off, which is why a new control stands still although its
    // direction code is "3".
    EXPECT_EQ(scroll->Interval(), 0);
    EXPECT_FALSE(scroll->Timer1()->isActive());
    EXPECT_EQ(scroll->Width(), 2655);
    EXPECT_EQ(scroll->Height(), 375);
    EXPECT_EQ(text()->Left(), 0);
    EXPECT_EQ(text()->Top(), 0);
    EXPECT_EQ(scroll->ForeColor(), 255u);
    EXPECT_EQ(scroll->BackColor(), 0x8000000Fu);
    EXPECT_EQ(scroll->FontName(), "Arial");
    EXPECT_EQ(scroll->FontSize(), 8.0f);
    EXPECT_TRUE(scroll->WordWrap());
    EXPECT_FALSE(scroll->Enabled());
    EXPECT_EQ(scroll->BackStyle(), 0);
    EXPECT_EQ(scroll->BorderStyle(), 0);
    EXPECT_FALSE(scroll->FontTransparent());
}

// Codes 0 to 3 move right, left, down and up. Each case starts exactly on the limit, where the
// text still steps, and is past it on the second tick, where it jumps without stepping. For code 0
// the limit is 2655 - 100 = 2555: the first tick gives 2585, the second puts the text just outside
// the left side.
TEST_F(ScrollTest, EachTickStepsThirtyTwipsAndWrapsAtTheFarSide)
{
    struct Case
    {
        QString code;
        std::function<void()> place;
        std::function<float()> position;
        // Functions rather than numbers, since setting the direction can change the label's size;
        // w() and h() have to be read after setText.
        std::function<float()> first;
        std::function<float()> second;
    };
    const float W = 2655, H = 375;
    const auto left = [&] { return text()->Left(); };
    const auto top = [&] { return text()->Top(); };
    const auto w = [&] { return text()->Width(); };
    const auto h = [&] { return text()->Height(); };
    const std::vector<Case> cases = {
        // Rightwards the text wraps once its left edge is past 100 before the right side.
        {"0", [&] { text()->setLeft(2555); }, left, [] { return 2585.0f; }, [&] { return -w(); }},
        // Leftwards only once it has left the area completely.
        {"1", [&] { text()->setLeft(-w()); }, left, [&] { return -w() - 30; }, [&] { return W; }},
        {"2", [&] { text()->setTop(H - 100); }, top, [] { return 305.0f; }, [&] { return -h(); }},
        {"3", [&] { text()->setTop(-h()); }, top, [&] { return -h() - 30; }, [&] { return H; }},
    };
    for (const Case &c : cases) {
        // The direction comes first because its layout may move the label and would undo a
        // position placed before it.
        scroll->setText(c.code);
        c.place();
        scroll->Timer1_Timer();
        EXPECT_EQ(c.position(), c.first()) << c.code.toStdString();
        scroll->Timer1_Timer();
        EXPECT_EQ(c.position(), c.second()) << c.code.toStdString();
    }
    // The text moves on from where it wrapped.
    scroll->setText("0");
    // Three ordinary steps from 10: 10 + 3 * 30 = 100. The vertical position stays at 0.
    text()->setLeft(10);
    for (int i = 0; i < 3; ++i)
        scroll->Timer1_Timer();
    EXPECT_EQ(text()->Left(), 100);
    EXPECT_EQ(text()->Top(), 0);
}

TEST_F(ScrollTest, OnlyTheUpwardStepRepaintsTheAreaAtOnce)
{
    PaintCounter counter;
    scroll->Picture1()->installEventFilter(&counter);
    for (const auto &[code, repaints] : {std::pair{"2", false}, std::pair{"3", true}}) {
        scroll->setText(code);
        // Flushes the paints that the new direction has queued. After the reset no events are
        // processed, so the counter sees only a repaint done within the tick; one that is merely
        // queued would not count.
        QCoreApplication::processEvents();
        counter.paints = 0;
        scroll->Timer1_Timer();
        EXPECT_EQ(counter.paints > 0, repaints) << code;
    }
}

// Codes are compared as exact text: "00" and " 1" are not read as numbers or trimmed. An unknown
// code is kept and reported back, but it neither moves the label nor touches the layout.
TEST_F(ScrollTest, OtherCodesStandStillAndLayNothingOut)
{
    scroll->setText("0");
    text()->setLeft(500);
    for (const QString code : {"4", "", "00", " 1"}) {
        // Code 0 turned word wrap off. It is switched on here so that a layout caused by the next
        // code would be noticed.
        scroll->setWordWrap(true);
        scroll->setText(code);
        EXPECT_EQ(scroll->Text(), code);
        EXPECT_TRUE(scroll->WordWrap()) << code.toStdString();
        scroll->Timer1_Timer();
        EXPECT_EQ(text()->Left(), 500) << code.toStdString();
        EXPECT_EQ(text()->Top(), 0) << code.toStdString();
    }
}

// Going to 0 puts the label back at the top, keeps its horizontal position and turns word wrap
// off; going to 2 does the reverse. Setting the current code again does nothing, so a WordWrap
// chosen by hand survives until the direction really changes.
TEST_F(ScrollTest, TheDirectionLaysTheTextOutOnlyWhenTheCodeChanges)
{
    text()->setLeft(400);
    text()->setTop(90);
    scroll->setText("0");
    EXPECT_EQ(text()->Top(), 0);
    EXPECT_EQ(text()->Left(), 400);
    EXPECT_FALSE(scroll->WordWrap());
    // One line, as wide as the text.
    EXPECT_GT(text()->Width(), scroll->Width());
    // Taken while word wrap is off, as the measure for the wrapped text at the end of the test.
    const float oneLine = text()->Height();

    scroll->setWordWrap(true);
    EXPECT_TRUE(scroll->WordWrap());
    scroll->setText("0");
    EXPECT_TRUE(scroll->WordWrap());
    scroll->setText("1");
    EXPECT_FALSE(scroll->WordWrap());

    text()->setTop(90);
    scroll->setText("2");
    EXPECT_EQ(text()->Left(), 0);
    EXPECT_EQ(text()->Top(), 90);
    EXPECT_TRUE(scroll->WordWrap());
    // Wrapped at the width it has, so taller than one line.
    ASSERT_TRUE(text()->setWidth(1500));
    EXPECT_EQ(text()->Width(), 1500);
    EXPECT_GT(text()->Height(), oneLine);
}

TEST_F(ScrollTest, TheTimerTicksAtTheIntervalAndZeroStopsIt)
{
    QSignalSpy changed(scroll, &UserControl::PropertyChanged);
    ASSERT_TRUE(scroll->setInterval(20));
    EXPECT_TRUE(scroll->Timer1()->isActive());
    EXPECT_EQ(scroll->Timer1()->interval(), 20);
    EXPECT_EQ(scroll->Interval(), 20);
    scroll->setText("1");
    // Read after the direction is set, so that only ticks can account for a smaller value.
    const float start = text()->Left();
    // Runs the event loop until the condition holds or the time limit is reached; the timer could
    // not fire without it.
    QTRY_VERIFY(text()->Left() < start);
    ASSERT_TRUE(scroll->setInterval(0));
    EXPECT_FALSE(scroll->Timer1()->isActive());
    changed.clear();

    // One below zero and one above 65535. Both are refused with error 380, and the timer stays
    // stopped at the old interval.
    for (int bad : {-1, 65536}) {
        const Status s = scroll->setInterval(bad);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error().number, 380);
    }
    EXPECT_EQ(scroll->Interval(), 0);
    EXPECT_FALSE(scroll->Timer1()->isActive());
    EXPECT_EQ(changed.count(), 0);
}

// Enabled is only a stored setting here: with it off the text still steps, from 300 to 270, and
// presses are still reported. Refresh does not move the text either.
TEST_F(ScrollTest, RefreshAndEnabledStopNeitherTheTextNorTheMouse)
{
    auto downs = recordMouseByReference(scroll, &Scroll::MouseDown);
    scroll->setEnabled(false);
    scroll->setText("1");
    text()->setLeft(300);
    const QRect before = text()->geometry();
    scroll->Refresh();
    EXPECT_EQ(text()->geometry(), before);
    scroll->Timer1_Timer();
    EXPECT_EQ(text()->Left(), 270);
    clickAt(host, QPoint(5, 5));
    EXPECT_EQ(downs->count(), 1);
}

TEST_F(ScrollTest, TheMouseLayerReportsMovesPressesAndDoubleClicksAndTheTextReportsPresses)
{
    // Each entry of these logs is a list of button, shift, x and y, in that order. The logs are
    // shared with the connected handlers, so they live as long as either side needs them.
    auto moves = recordMouseByReference(scroll, &Scroll::MouseMove);
    auto downs = recordMouseByReference(scroll, &Scroll::MouseDown);
    QSignalSpy doubles(scroll, &Scroll::DblClick);
    // Through the window, as the user does it: the mouse layer lies over the whole area.
    // Two points, so that at least one is a move whatever the pointer's last position.
    QTest::mouseMove(&host, QPoint(21, 10));
    QTest::mouseMove(&host, QPoint(20, 10));
    ASSERT_GE(moves->count(), 1);
    // The pixel (20, 10) times 15 twips.
    EXPECT_EQ(moves->last().at(2), 300.0f);
    EXPECT_EQ(moves->last().at(3), 150.0f);
    QPoint local;
    QWidget *under = widgetAt(host, QPoint(4, 2), local);
    EXPECT_EQ(under, scroll->l());
    QTest::mousePress(under, Qt::RightButton, Qt::ShiftModifier, local);
    ASSERT_EQ(downs->count(), 1);
    // Button 2 is the right one and shift 1 is the Shift key; the pixel (4, 2) becomes 60 and 30
    // twips.
    EXPECT_EQ(downs->at(0).at(0), 2);
    EXPECT_EQ(downs->at(0).at(1), 1);
    EXPECT_EQ(downs->at(0).at(2), 60.0f);
    EXPECT_EQ(downs->at(0).at(3), 30.0f);
    QTest::mouseRelease(under, Qt::RightButton, Qt::ShiftModifier, local);
    doubleClickAt(host, QPoint(30, 10));
    EXPECT_EQ(doubles.count(), 1);

    // A press on the text itself is reported too, in the text's own coordinates.
    downs->clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 3), text()->mapToGlobal(QPointF(2, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the label, because a press through the window lands on the mouse layer
    // above it. The x of 2 pixels arrives as 30 twips.
    QApplication::sendEvent(text(), &press);
    ASSERT_EQ(downs->count(), 1);
    EXPECT_EQ(downs->at(0).at(0), 1);
    EXPECT_EQ(downs->at(0).at(2), 30.0f);
}

TEST_F(ScrollTest, ResizingGivesTheAreaAndTheMouseLayerTheControlsSize)
{
    ASSERT_TRUE(scroll->Move(0, 0, 3000, 600));
    EXPECT_EQ(scroll->Picture1()->Width(), 3000);
    EXPECT_EQ(scroll->Picture1()->Height(), 600);
    // 3000 by 600 twips are 200 by 40 pixels. The layer must grow with the control, or the mouse
    // would go unreported in the new part.
    EXPECT_EQ(scroll->l()->geometry(), QRect(0, 0, 200, 40));
    // The wrap points follow the new area.
    scroll->setText("1");
    // Already one twip past the left limit, so a single tick wraps the text. It lands at 3000, the
    // new width, and not at the 2655 the control started with.
    text()->setLeft(-text()->Width() - 1);
    scroll->Timer1_Timer();
    EXPECT_EQ(text()->Left(), 3000);
}

// Sets that change nothing, such as "3", an interval of 0 or a null picture, are reported too.
// Font stands before the single font settings because it brings in a new object: placed later, it
// would discard the size, name and bold that are checked after the loop.
TEST_F(ScrollTest, EverySetIsReportedUnderItsName)
{
    const std::vector<std::pair<QString, std::function<void()>>> sets = {
        {"Enabled", [&] { scroll->setEnabled(true); }},
        {"BackStyle", [&] { scroll->setBackStyle(3); }},
        {"BorderStyle", [&] { scroll->setBorderStyle(1); }},
        {"Text", [&] { scroll->setText("3"); }},
        {"Interval", [&] { (void)scroll->setInterval(0); }},
        {"Caption", [&] { scroll->setCaption("x"); }},
        {"ForeColor", [&] { scroll->setForeColor(1); }},
        {"Font", [&] { scroll->setFont(makeFont()); }},
        {"FontUnderline", [&] { scroll->setFontUnderline(true); }},
        {"FontTransparent", [&] { scroll->setFontTransparent(true); }},
        {"FontStrikethru", [&] { scroll->setFontStrikethru(true); }},
        {"FontSize", [&] { (void)scroll->setFontSize(12); }},
        {"FontName", [&] { scroll->setFontName("Verdana"); }},
        {"FontItalic", [&] { scroll->setFontItalic(true); }},
        {"FontBold", [&] { scroll->setFontBold(true); }},
        {"Picture", [&] { scroll->setPicture({}); }},
        {"BackColor", [&] { scroll->setBackColor(2); }},
        {"WordWrap", [&] { scroll->setWordWrap(false); }},
    };
    for (const auto &[name, set] : sets) {
        QSignalSpy changed(scroll, &UserControl::PropertyChanged);
        set();
        ASSERT_EQ(changed.count(), 1) << name.toStdString();
        EXPECT_EQ(changed.at(0).at(0).toString(), name);
    }
    EXPECT_EQ(scroll->Font()->size(), 12);
    EXPECT_TRUE(scroll->Font()->bold());
    EXPECT_EQ(scroll->FontName(), "Verdana");

    QSignalSpy changed(scroll, &UserControl::PropertyChanged);
    // Unlike most setters here, setFontSize can refuse. Zero, negative and very large sizes give
    // error 380, keep the 12 set above and are not reported.
    for (float bad : {0.0f, -3.0f, 5000.0f}) {
        const Status s = scroll->setFontSize(bad);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error().number, 380);
    }
    EXPECT_EQ(scroll->FontSize(), 12.0f);
    EXPECT_EQ(changed.count(), 0);
}

// Font() returns the label's live object. A change made through it shows in FontSize and fits the
// label again at once, with no call to the control.
TEST_F(ScrollTest, TheFontIsTheTextsOwnObject)
{
    FontRef font = scroll->Font();
    EXPECT_EQ(font, text()->Font());
    const float before = text()->Height();
    font->setSize(24);
    EXPECT_EQ(scroll->FontSize(), 24.0f);
    EXPECT_GT(text()->Height(), before);
}

// Texts are measured once for all labels of the same text, font and width: each label still fits
// its own, whichever of the three it shares with another.
TEST_F(ScrollTest, ScrollsSharingTheirTextOrFontEachFitTheirOwn)
{
    // Set up just like the fixture's control, so the two start with equal fonts and widths, and
    // each later step makes them differ in a single respect.
    Scroll other(&host);
    other.setAmbientFont(makeFont(QStringLiteral("Tahoma"), 9));
    other.InitProperties();
    const QString caption = QStringLiteral("words that wrap onto more lines the narrower the text is");
    scroll->setCaption(caption);
    other.setCaption(caption);
    EXPECT_EQ(other.Label1()->Height(), text()->Height());
    // The same text and font, a narrower width: more lines.
    InnerLabel &label = *other.Label1();
    (void)label.Move(0, 0, text()->Width() / 3, label.Height());
    EXPECT_GT(label.Height(), text()->Height());
    (void)label.Move(0, 0, text()->Width(), label.Height());
    // Back at the first width the first height must return, so the narrower result must not have
    // replaced it.
    EXPECT_EQ(label.Height(), text()->Height());
    // The same text and width, a larger font; then the same again.
    (void)other.setFontSize(20);
    EXPECT_GT(label.Height(), text()->Height());
    (void)scroll->setFontSize(20);
    // Only the other control was changed here, yet both must agree again now that text, font and
    // width are equal.
    EXPECT_EQ(label.Height(), text()->Height());
    // The same font and width, a text of one word.
    other.setCaption(QStringLiteral("one"));
    EXPECT_LT(label.Height(), text()->Height());
    // One line as wide as its text: a bold one is wider than a plain one of the same text and size.
    scroll->setCaption(QStringLiteral("one"));
    // With word wrap off the label takes the width of its text, so from here on the widths are
    // compared, not the heights.
    scroll->setWordWrap(false);
    other.setWordWrap(false);
    EXPECT_EQ(label.Width(), text()->Width());
    other.setFontBold(true);
    EXPECT_GT(label.Width(), text()->Width());
}

// InitProperties starts with direction "3" while loading falls back to "0", so a new control has
// to store its Text. The font is stored as an object and again by size and name, as Arial 8 is not
// the ambient Tahoma 9.
TEST_F(ScrollTest, ANewControlStoresItsFontSizeAndNameOnly)
{
    PropertyBag bag;
    scroll->WriteProperties(bag);
    // The initial caption equals its default; "3" differs from the load default "0".
    EXPECT_EQ(bag.keys(), (QStringList{"Text", "Font", "FontSize", "FontName"}));
    EXPECT_EQ(bag.read("Text").toString(), "3");
    EXPECT_EQ(bag.read("FontSize").toFloat(), 8.0f);
    EXPECT_EQ(bag.read("FontName").toString(), "Arial");
}

TEST_F(ScrollTest, AStoreWithoutKeysLoadsDirectionZeroWithWordWrapOn)
{
    Scroll loaded(&host);
    loaded.setAmbientFont(makeFont(QStringLiteral("Tahoma"), 9));
    // Any value but 0 would do: it shows that loading direction 0 really runs the layout that puts
    // the text back at the top.
    loaded.Label1()->setTop(120);
    loaded.ReadProperties(PropertyBag());
    EXPECT_EQ(loaded.Text(), "0");
    EXPECT_EQ(loaded.Label1()->Top(), 0);
    // The direction layout turned word wrap off; the stored default turns it back on.
    EXPECT_TRUE(loaded.WordWrap());
    EXPECT_EQ(loaded.Caption(), Scroll::initialCaption());
    // The control's own default, not the ambient Tahoma 9, also applies when the bag has no font
    // keys.
    EXPECT_EQ(loaded.FontName(), "Arial");
    EXPECT_EQ(loaded.FontSize(), 8.0f);
    EXPECT_EQ(loaded.ForeColor(), 255u);
    EXPECT_EQ(loaded.BackColor(), 0x8000000Fu);
    EXPECT_EQ(loaded.Interval(), 0);
    EXPECT_FALSE(loaded.Enabled());
}

// Each value differs from its load default, so the bag gets a key for each of the 18 settings. A
// new setting belongs in the sets, the key list and the checks.
TEST_F(ScrollTest, EverySettingSurvivesAWriteAndARead)
{
    scroll->setEnabled(true);
    scroll->setBackStyle(1);
    scroll->setBorderStyle(1);
    // Has to come before setWordWrap(false), since changing to direction 2 turns word wrap on.
    scroll->setText("2");
    ASSERT_TRUE(scroll->setInterval(40));
    scroll->setCaption("News\r\nMore news");
    scroll->setForeColor(0x00FF00);
    scroll->setFontUnderline(true);
    scroll->setFontTransparent(true);
    scroll->setFontStrikethru(true);
    // 11.25 has an exact binary form, so it can be compared for equality after the round trip.
    ASSERT_TRUE(scroll->setFontSize(11.25f));
    scroll->setFontName("Times New Roman");
    scroll->setFontItalic(true);
    scroll->setFontBold(true);
    const Picture pic = Picture::fromImage(QImage(5, 5, QImage::Format_RGB32));
    scroll->setPicture(pic);
    scroll->setBackColor(0x336699);
    scroll->setWordWrap(false);

    PropertyBag bag;
    scroll->WriteProperties(bag);
    EXPECT_EQ(bag.keys(),
              (QStringList{"Enabled", "BackStyle", "BorderStyle", "Text", "Interval", "Caption", "ForeColor",
                           "Font", "FontUnderline", "FontTransparent", "FontStrikethru", "FontSize",
                           "FontName", "FontItalic", "FontBold", "Picture", "BackColor", "WordWrap"}));
    Scroll loaded(&host);
    loaded.ReadProperties(bag);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.BackStyle(), 1);
    EXPECT_EQ(loaded.BorderStyle(), 1);
    EXPECT_EQ(loaded.Text(), "2");
    EXPECT_EQ(loaded.Interval(), 40);
    // Loading an interval above 0 starts the timer; no further call is needed.
    EXPECT_TRUE(loaded.Timer1()->isActive());
    EXPECT_EQ(loaded.Caption(), "News\r\nMore news");
    EXPECT_EQ(loaded.ForeColor(), 0x00FF00u);
    EXPECT_TRUE(loaded.FontUnderline());
    EXPECT_TRUE(loaded.FontTransparent());
    EXPECT_TRUE(loaded.FontStrikethru());
    EXPECT_EQ(loaded.FontSize(), 11.25f);
    EXPECT_EQ(loaded.FontName(), "Times New Roman");
    EXPECT_TRUE(loaded.FontItalic());
    EXPECT_TRUE(loaded.FontBold());
    EXPECT_TRUE(loaded.Picture().isSameObject(pic));
    EXPECT_EQ(loaded.BackColor(), 0x336699u);
    // Holds only if WordWrap is loaded after Text: the layout for direction 2 would otherwise
    // switch it back on.
    EXPECT_FALSE(loaded.WordWrap());
    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again.keys(), bag.keys());
}

// setInterval and setFontSize refuse such values, but loading passes over them without an error
// and still takes Text from the same bag. For the font only a size above 0 is required, not a
// particular one.
TEST_F(ScrollTest, StoredValuesTheTimerOrTheFontCannotTakeAreSkipped)
{
    PropertyBag bag;
    bag.write("Interval", -5);
    bag.write("FontSize", 0.0f);
    bag.write("Text", "1");
    scroll->ReadProperties(bag);
    EXPECT_EQ(scroll->Interval(), 0);
    EXPECT_FALSE(scroll->Timer1()->isActive());
    EXPECT_GT(scroll->FontSize(), 0.0f);
    EXPECT_EQ(scroll->Text(), "1");
}

// The element takes over the interval along with the texts and runs a timer of its own, so it
// scrolls from the moment it is loaded.
TEST_F(ScrollTest, AnArrayElementCopiesTheTemplatesSettings)
{
    ControlArray<Scroll> scrolls(&host, QStringLiteral("Scroll1"));
    scrolls.base().setText("1");
    ASSERT_TRUE(scrolls.base().setInterval(20));
    scrolls.base().setCaption("Hello");
    auto element = scrolls.load(1);
    ASSERT_TRUE(element);
    EXPECT_EQ(element.value()->Text(), "1");
    EXPECT_EQ(element.value()->Interval(), 20);
    EXPECT_TRUE(element.value()->Timer1()->isActive());
    EXPECT_EQ(element.value()->Caption(), "Hello");
}

} // namespace plendra::test
