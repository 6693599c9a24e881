// StyleButton: properties, stored settings, access keys, design and user mode.
#include "controls/storedvalues.h"
#include "stylebuttonhost.h"

#include <QSignalSpy>
#include <functional>

namespace plendra::test {
namespace {

// Drives StyleButton through its public surface: a test changes state with setters, a PropertyBag
// or a shared font or picture object, then reads the effect back through getters, layout(),
// paintCount() or the PropertyChanged signal. Most tests use a button with no parent; those
// concerned with painting, a parent window or the widget's enabled state take one from ButtonHost.
// The settings tests pass state through WriteProperties and ReadProperties, and kKeys gives two of
// them the key names to check. solidPicture supplies one-colour pictures whose size and pixels are
// easy to compare afterwards.
Picture solidPicture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

// Neither InitProperties nor ReadProperties runs here, so these are the values left by
// construction alone. They are not the same as the values after reading an empty store:
// MousePointer is 0 here but 1 there.
TEST(StyleButton, NewInstanceHasTheDefaultsOfAPlacedButton)
{
    StyleButton b;
    EXPECT_EQ(b.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(b.BackOver(), 0xC0C0C0u);
    EXPECT_EQ(b.ForeColor(), 0x000000u);
    EXPECT_EQ(b.ForeOver(), 0x000000u);
    EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
    EXPECT_EQ(b.ButtonType(), 2);
    EXPECT_EQ(b.ColorScheme(), 1);
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.ShowFocusRect());
    EXPECT_TRUE(b.UseMaskColor());
    EXPECT_FALSE(b.UseGreyscale());
    EXPECT_FALSE(b.HandPointer());
    EXPECT_FALSE(b.CheckBoxBehaviour());
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(b.PicturePosition(), 0);
    EXPECT_EQ(b.SpecialEffect(), 0);
    EXPECT_EQ(b.MousePointer(), 0);
    EXPECT_TRUE(b.PictureNormal().isNull());
    EXPECT_EQ(b.Version(), QStringLiteral("1.0.0"));
}

// The ambient name and font have to be in place before InitProperties, which is the call that
// takes them over.
TEST(StyleButton, InitPropertiesTakesTheHostsNameAndACopyOfItsFont)
{
    StyleButton b;
    auto hostFont = makeFont(QStringLiteral("Tahoma"), 12);
    b.setAmbientDisplayName(QStringLiteral("StyleButton7"));
    b.setAmbientFont(hostFont);
    b.InitProperties();
    EXPECT_EQ(b.Caption(), QStringLiteral("StyleButton7"));
    EXPECT_EQ(b.FontName(), QStringLiteral("Tahoma"));
    EXPECT_NE(b.Font().get(), hostFont.get());
    // Resizing the host's font afterwards tells a copy from a shared object: with a shared one the
    // button would now report 20 instead of 12.
    hostFont->setSize(20);
    EXPECT_EQ(b.FontSize(), 12);
}

// Every key, in the order the settings are written.
const QStringList kKeys = {"BTYPE", "TX",     "ENAB",  "FONT", "COLTYPE", "FOCUSR", "BCOL", "BCOLO",
                           "FCOL",  "FCOLO",  "MCOL",  "MPTR", "MICON",   "PICN",   "PICH", "UMCOL",
                           "SOFT",  "PICPOS", "NGREY", "FX",   "HAND",    "CHECK",  "VALUE"};

// Nothing is changed on the button before writing, so a writer that left out default values would
// produce a shorter list. Comparing whole lists catches a missing key, an extra key and a changed
// order at once.
TEST(StyleButtonSettings, EveryKeyIsWrittenInOrderEvenAtItsDefault)
{
    StyleButton b;
    PropertyBag bag;
    b.WriteProperties(bag);
    EXPECT_EQ(bag.keys(), kKeys);
}

// Round trip through a bag: the first button is moved away from its defaults, written, and read
// into a second one. A value equal to its default would prove nothing, because a lost key would
// read back the same.
TEST(StyleButtonSettings, AButtonWithEveryPropertyChangedReadsBackEqual)
{
    ButtonHost host;
    StyleButton &a = host.button();
    const Picture normal = solidPicture(16, 12, Qt::red);
    const Picture over = solidPicture(16, 12, Qt::blue);
    a.setButtonType(9);
    a.setCaption(QStringLiteral("&Open file"));
    a.setEnabled(false);
    a.setFontName(QStringLiteral("Arial"));
    // The setter can refuse a size and returns a result. The test stops here on failure, since the
    // later comparison with 14 would then have no meaning.
    ASSERT_TRUE(a.setFontSize(14).ok());
    a.setFontItalic(true);
    a.setColorScheme(2);
    a.setShowFocusRect(false);
    a.setBackColor(0x102030);
    a.setBackOver(0x405060);
    a.setForeColor(0x708090);
    a.setForeOver(0xA0B0C0);
    a.setMaskColor(0xFF00FF);
    a.setPictureNormal(normal);
    a.setPictureOver(over);
    a.setUseMaskColor(false);
    a.setSoftBevel(true);
    a.setPicturePosition(3);
    a.setUseGreyscale(true);
    a.setSpecialEffect(2);
    a.setCheckBoxBehaviour(true);
    a.setValue(true);
    a.setHandPointer(true);

    PropertyBag bag;
    a.WriteProperties(bag);
    // Declared after the host, so it is destroyed first and takes itself off the window's child
    // list. If it outlived the host, the window would try to delete an object that lives on the
    // stack.
    StyleButton b(&host.window());
    b.ReadProperties(bag);

    EXPECT_EQ(b.ButtonType(), 9);
    EXPECT_EQ(b.Caption(), QStringLiteral("&Open file"));
    // No access key was set on either button. The second one derives it from the caption it has
    // just read: the letter after the ampersand in "&Open file", in lower case.
    EXPECT_EQ(b.AccessKeys(), QStringLiteral("o"));
    EXPECT_FALSE(b.Enabled());
    // The property and the widget's own flag are checked separately, because the stored value has
    // to reach QWidget as well.
    EXPECT_FALSE(b.isEnabled());
    EXPECT_EQ(b.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(b.FontSize(), 14);
    EXPECT_TRUE(b.FontItalic());
    EXPECT_NE(b.Font().get(), a.Font().get()) << "a stored font is a new object";
    EXPECT_EQ(b.ColorScheme(), 2);
    EXPECT_FALSE(b.ShowFocusRect());
    EXPECT_EQ(b.BackColor(), 0x102030u);
    EXPECT_EQ(b.BackOver(), 0x405060u);
    EXPECT_EQ(b.ForeColor(), 0x708090u);
    EXPECT_EQ(b.ForeOver(), 0xA0B0C0u);
    EXPECT_EQ(b.MaskColor(), 0xFF00FFu);
    // Compares pixels, not object identity.
    EXPECT_EQ(b.PictureNormal().image(), normal.image());
    EXPECT_EQ(b.PictureOver().image(), over.image());
    EXPECT_FALSE(b.UseMaskColor());
    EXPECT_TRUE(b.SoftBevel());
    EXPECT_EQ(b.PicturePosition(), 3);
    EXPECT_TRUE(b.UseGreyscale());
    EXPECT_EQ(b.SpecialEffect(), 2);
    EXPECT_TRUE(b.CheckBoxBehaviour());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(b.HandPointer());
    EXPECT_EQ(b.layout().PictureWidth, 16) << "reading measures the picture";

    PropertyBag again;
    b.WriteProperties(again);
    // Writes the second button out again and compares the raw values, which also covers how they
    // are represented in the bag.
    for (const QString &key : kKeys) {
        // The prefix PIC matches PICN, PICH and PICPOS. The font, the two pictures and the picture
        // position were already compared through their getters above.
        if (key == QLatin1String("FONT") || key.startsWith(QLatin1String("PIC")) ||
            key == QLatin1String("MICON"))
            continue;
        EXPECT_EQ(again.read(key), bag.read(key)) << key.toStdString();
    }
}

// The properties are moved off their defaults first, so the test shows that a missing key assigns
// the default and does not leave the current value standing. The font is the exception and stays
// as it was.
TEST(StyleButtonSettings, AnEmptyStoreGivesTheReadDefaults)
{
    StyleButton b;
    b.setButtonType(7);
    b.setCaption(QStringLiteral("x"));
    b.setColorScheme(3);
    b.setBackColor(0x123456);
    b.setMaskColor(0);
    b.setValue(true);
    // Kept from before the read, so that object identity can be compared after it.
    const FontRef font = b.Font();
    b.ReadProperties(PropertyBag());
    EXPECT_EQ(b.ButtonType(), 2);
    // The fallback caption is empty, not the host's name that InitProperties would take. QString
    // compares null and empty as equal, so either passes.
    EXPECT_EQ(b.Caption(), QString());
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.ColorScheme(), 1);
    EXPECT_EQ(b.BackColor(), 0xC0C0C0u) << "the system face as a plain colour";
    EXPECT_EQ(b.BackOver(), 0xC0C0C0u);
    EXPECT_EQ(b.ForeColor(), 0x000000u);
    EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(b.Font().get(), font.get()) << "without a stored font the button keeps its own";
    EXPECT_EQ(b.MousePointer(), 1) << "a stored HAND of False sets the arrow";
}

// BCOLO and FCOLO are absent from the bag, so BackOver and ForeOver fall back to the BCOL and FCOL
// values of the same read. This depends on the base colours being read before their over colours.
TEST(StyleButtonSettings, OverColoursDefaultToTheColoursJustRead)
{
    PropertyBag bag;
    bag.write(QStringLiteral("BCOL"), 0x00FF00u);
    bag.write(QStringLiteral("FCOL"), 0x0000FFu);
    StyleButton b;
    b.ReadProperties(bag);
    EXPECT_EQ(b.BackOver(), 0x00FF00u);
    EXPECT_EQ(b.ForeOver(), 0x0000FFu);
    // A system colour stored in its signed file form reads back as the same value.
    bag.write(QStringLiteral("BCOL"), colorToSigned(systemColor(SysButtonFace)));
    b.ReadProperties(bag);
    // The property keeps the system colour value itself and does not turn it into the plain colour
    // it stands for. The signed form is only how the value is stored.
    EXPECT_EQ(b.BackColor(), systemColor(SysButtonFace));
}

// CHECK and VALUE come after HAND in the key order, so finding both set proves that the read went
// on past HAND.
TEST(StyleButtonSettings, AStoredHandPointerDoesNotStopTheReading)
{
    PropertyBag bag;
    bag.write(QStringLiteral("TX"), QStringLiteral("&Next"));
    bag.write(QStringLiteral("HAND"), true);
    bag.write(QStringLiteral("CHECK"), true);
    bag.write(QStringLiteral("VALUE"), true);
    StyleButton b;
    b.ReadProperties(bag);
    EXPECT_TRUE(b.HandPointer());
    // The bag has no MPTR entry, so the 99 comes from HAND alone.
    EXPECT_EQ(b.MousePointer(), 99);
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(b.CheckBoxBehaviour());
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(b.AccessKeys(), QStringLiteral("n")) << "the steps after the keys ran";
}

// Stores values of the wrong kind: text for a number, text for a colour, a number for a font, text
// for a picture. 70000 has the right kind but does not fit a 16-bit integer. The read must finish
// and fall back instead of failing.
TEST(StyleButtonSettings, DamagedValuesReadAsTheirDefaults)
{
    PropertyBag bag;
    bag.write(QStringLiteral("BTYPE"), QStringLiteral("look"));
    bag.write(QStringLiteral("BCOL"), QStringLiteral("red"));
    bag.write(QStringLiteral("MPTR"), 70000);
    bag.write(QStringLiteral("FONT"), 12);
    bag.write(QStringLiteral("PICN"), QStringLiteral("not a picture"));
    StyleButton b;
    b.ReadProperties(bag);
    EXPECT_EQ(b.ButtonType(), 2);
    EXPECT_EQ(b.BackColor(), 0xC0C0C0u);
    EXPECT_TRUE(b.PictureNormal().isNull());
    // The number stored under FONT is no font, so the button must still have a usable one
    // afterwards. Its name is left open.
    EXPECT_FALSE(b.FontName().isEmpty());
}

// The bag differs from the button in its caption, so the read has something to change; otherwise
// zero paints and zero signals would prove little. The caller has to ask for the repaint itself
// with Refresh.
TEST(StyleButtonSettings, ReadingPaintsNothingAndReportsNoChange)
{
    ButtonHost host;
    StyleButton &b = host.button();
    PropertyBag bag;
    b.WriteProperties(bag);
    bag.write(QStringLiteral("TX"), QStringLiteral("Loaded"));
    // Created after the setup so that it counts signals from the read alone.
    QSignalSpy changes(&b, &StyleButton::PropertyChanged);
    const int paints = b.paintCount();
    b.ReadProperties(bag);
    EXPECT_EQ(b.paintCount(), paints);
    EXPECT_EQ(changes.count(), 0);
    b.Refresh();
    EXPECT_GT(b.paintCount(), paints);
}

// A copied element takes over the settings but gets a font object of its own, so resizing the
// template's font later does not reach it.
TEST(StyleButtonSettings, ALoadedArrayElementCopiesTheTemplatesSettings)
{
    ButtonHost host;
    StyleButton &tpl = host.button();
    tpl.setButtonType(14);
    tpl.setColorScheme(2);
    tpl.setBackColor(0x336699);
    tpl.setCaption(QStringLiteral("Template"));
    StyleButton copy(&host.window());
    copy.copySettingsFrom(tpl);
    EXPECT_EQ(copy.ButtonType(), 14);
    EXPECT_EQ(copy.BackColor(), 0x336699u);
    EXPECT_EQ(copy.Caption(), QStringLiteral("Template"));
    EXPECT_EQ(copy.Width(), tpl.Width());
    EXPECT_NE(copy.Font().get(), tpl.Font().get());
}

// The setters run in list order on one button, so state builds up from case to case. Some assign
// the value already held, such as setEnabled(true) or a null picture, and must report all the
// same.
TEST(StyleButton, EverySetterReportsItsOwnName)
{
    StyleButton b;
    const std::vector<std::pair<QString, std::function<void()>>> cases = {
        {"BackColor", [&] { b.setBackColor(1); }},
        {"BackOver", [&] { b.setBackOver(1); }},
        {"ForeColor", [&] { b.setForeColor(1); }},
        {"ForeOver", [&] { b.setForeOver(1); }},
        {"MaskColor", [&] { b.setMaskColor(1); }},
        {"ButtonType", [&] { b.setButtonType(4); }},
        {"Caption", [&] { b.setCaption(QStringLiteral("c")); }},
        {"Enabled", [&] { b.setEnabled(true); }},
        {"FontBold", [&] { b.setFontBold(true); }},
        {"FontSize", [&] { (void)b.setFontSize(10); }},
        {"FontName", [&] { b.setFontName(QStringLiteral("Arial")); }},
        {"Font", [&] { b.setFont(makeFont()); }},
        {"ColorScheme", [&] { b.setColorScheme(3); }},
        {"ShowFocusRect", [&] { b.setShowFocusRect(false); }},
        {"MousePointer", [&] { (void)b.setMousePointer(2); }},
        {"HandPointer", [&] { b.setHandPointer(true); }},
        {"SoftBevel", [&] { b.setSoftBevel(true); }},
        {"PictureNormal", [&] { b.setPictureNormal(Picture()); }},
        {"PictureOver", [&] { b.setPictureOver(Picture()); }},
        {"PicturePosition", [&] { b.setPicturePosition(2); }},
        {"UseMaskColor", [&] { b.setUseMaskColor(false); }},
        {"UseGreyscale", [&] { b.setUseGreyscale(true); }},
        {"SpecialEffect", [&] { b.setSpecialEffect(1); }},
        {"CheckBoxBehaviour", [&] { b.setCheckBoxBehaviour(true); }},
        {"Value", [&] { b.setValue(true); }},
    };
    for (const auto &[name, set] : cases) {
        // A new spy for each case starts its count at zero.
        QSignalSpy spy(&b, &StyleButton::PropertyChanged);
        set();
        // Must be an ASSERT, because last() on an empty spy is not allowed. More than one report
        // is accepted, as long as the last carries the property's own name.
        ASSERT_GE(spy.count(), 1) << name.toStdString();
        EXPECT_EQ(spy.last().at(0).toString(), name);
    }
}

TEST(StyleButton, DesignModeCopiesColoursToTheOverColoursAndBoldsLookFive)
{
    StyleButton b;
    // User mode false is design mode, where setting a base colour also sets its over colour. The
    // values are then still free to be changed through BackOver and ForeOver.
    b.setAmbientUserMode(false);
    b.setBackColor(0x112233);
    b.setForeColor(0x445566);
    EXPECT_EQ(b.BackOver(), 0x112233u);
    EXPECT_EQ(b.ForeOver(), 0x445566u);
    b.setButtonType(5);
    EXPECT_TRUE(b.FontBold());

    // A second button, so that the bold font and colours set above cannot carry over into the
    // run-time half.
    StyleButton run;
    run.setAmbientUserMode(true);
    run.setBackColor(0x112233);
    run.setForeColor(0x445566);
    EXPECT_EQ(run.BackOver(), 0xC0C0C0u) << "at run time BackOver is left alone";
    EXPECT_EQ(run.ForeOver(), 0x000000u);
    run.setButtonType(5);
    EXPECT_FALSE(run.FontBold());
}

// setFont shares the object it is given, unlike InitProperties, which copies. Both buttons
// therefore have to react when that object changes.
TEST(StyleButton, ASharedFontObjectChangesEveryButtonShowingIt)
{
    ButtonHost host(2);
    StyleButton &a = host.button(0);
    StyleButton &b = host.button(1);
    // ButtonHost gives its buttons different captions. Equal text makes the two caption heights
    // comparable at the end.
    b.setCaption(a.Caption());
    b.setFont(a.Font());
    const int before = b.layout().captionHeight;
    const int paints = b.paintCount();
    // Changes the font object directly; no setter of either button is called. The new layout and
    // paint are expected at once, without running the event loop.
    a.Font()->setSize(24);
    EXPECT_EQ(b.FontSize(), 24);
    EXPECT_GT(b.layout().captionHeight, before) << "the caption was laid out again";
    EXPECT_GT(b.paintCount(), paints);
    EXPECT_EQ(a.layout().captionHeight, b.layout().captionHeight);
}

TEST(StyleButton, FontSizeReadsRoundedHalvesToEvenAndRefusesOverflow)
{
    StyleButton b;
    const std::vector<std::pair<double, int>> cases = {{8.25, 8}, {8.5, 8}, {9.5, 10}, {10.75, 11}};
    for (const auto &[size, expected] : cases) {
        b.Font()->setSize(size);
        EXPECT_EQ(b.FontSize(), expected) << size;
    }
    // 40000 is above 32767, the largest 16-bit integer, so the setter refuses it with error 6. The
    // size is still 10.75 from the last case and reads as 11.
    EXPECT_EQ(b.setFontSize(40000).error().number, 6);
    EXPECT_EQ(b.FontSize(), 11);
}

// Assigning a picture passes on the same object, and the setter measures it straight away, so
// layout() has its size without a paint. A null picture brings the measured width back to 0.
TEST(StyleButton, PicturesAreSharedObjects)
{
    StyleButton a;
    StyleButton b;
    const Picture p = solidPicture(20, 10, Qt::green);
    a.setPictureNormal(p);
    b.setPictureNormal(a.PictureNormal());
    EXPECT_TRUE(b.PictureNormal().isSameObject(p));
    EXPECT_EQ(b.layout().PictureWidth, 20);
    EXPECT_EQ(b.layout().PictureHeight, 10);
    b.setPictureNormal(Picture());
    EXPECT_EQ(b.layout().PictureWidth, 0);
}

// A doubled ampersand is a literal one and is consumed as a pair. In "&&&x" the first two form the
// pair and the third marks x; in "Save&" nothing follows the mark, so there is no key. One button
// serves all cases, so a caption without a key must also clear the key of the caption before it.
TEST(StyleButton, AccessKeyComesFromTheCaption)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"A&&B", ""},  {"&Save", "s"}, {"Save&", ""},   {"&", ""},       {"", ""},
        {"S", ""},     {"Sa&ve", "v"}, {"a&&b&c", "c"}, {"x&&y&&z", ""}, {"&&", ""},
        {"&&&x", "x"}, {"&&x&", ""},   {"&Über", "ü"},
    };
    StyleButton b;
    for (const auto &[caption, key] : cases) {
        b.setCaption(caption);
        EXPECT_EQ(b.AccessKeys(), key) << caption.toStdString();
    }
}

TEST(StyleButton, PointerSettings)
{
    StyleButton b;
    b.setHandPointer(true);
    EXPECT_EQ(b.MousePointer(), 99);
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
    // Switching the hand off sets the arrow, 1, and does not go back to the initial 0.
    b.setHandPointer(false);
    EXPECT_EQ(b.MousePointer(), 1);
    EXPECT_EQ(b.cursor().shape(), Qt::ArrowCursor);
    // 70000 does not fit a 16-bit integer, so it is refused and the pointer stays at 1.
    EXPECT_EQ(b.setMousePointer(70000).error().number, 6);
    EXPECT_EQ(b.MousePointer(), 1);
    // Pointer 99 shows the custom icon here because the hand is off; with the hand on, the same 99
    // gave the pointing hand. The icon is set first so that there is a bitmap to show.
    b.setMouseIcon(solidPicture(16, 16, Qt::black));
    ASSERT_TRUE(b.setMousePointer(99).ok());
    EXPECT_EQ(b.cursor().shape(), Qt::BitmapCursor);
}

TEST(StyleButton, EnabledFollowsTheWidgetEitherWay)
{
    ButtonHost host;
    StyleButton &b = host.button();
    b.setEnabled(false);
    EXPECT_FALSE(b.isEnabled());
    // The qualified call runs QWidget's own setter, so Enabled() has to follow the widget's state
    // and not just what the button's own setter was given.
    b.QWidget::setEnabled(true);
    EXPECT_TRUE(b.Enabled());
}

} // namespace
} // namespace plendra::test
