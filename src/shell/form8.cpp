/*
 * Builds the project settings window and carries changes to the page, `Form1`, and to the
 * properties panel, `Form2`. The constructor makes the controls tab by tab, hands the finished
 * window to `ProjectSettingsFiles`, and wires the handlers last, so that filling in defaults
 * changes no page. `showForPage` runs the other way, from page to controls. The page measures its
 * size in units of which 15 make a pixel, while the boxes show pixels. Full Screen and Cover
 * Desktop go through the panel's checks, from which `settleWindowMode` works out one mode code.
 */
#include "shell/form8.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/panelcontrols.h"
#include "shell/projectsettingsfiles.h"
#include "shell/settingspictures.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

#include <QCloseEvent>
#include <cmath>

namespace plendra {

namespace {

// The caption is set here, before the frame gets children, because `pathBox` and `glyphButton`
// read it to build the names a screen reader speaks. Measures are in the same units as the page,
// 15 to a pixel.
Frame *frame(QWidget *parent, const char *name, const char *caption, float left, float top, float width,
             float height)
{
    Frame *f = panel::make<Frame>(parent, name, left, top, width, height);
    f->setCaption(QString::fromLatin1(caption));
    return f;
}

// A path box, which a screen reader names by its frame's caption.
TextBox *pathBox(Frame *parent, const char *name, float left, float top, float width)
{
    TextBox *t = panel::make<TextBox>(parent, name, left, top, width, 285);
    t->setLocked(true);
    t->setReaderName(parent->Caption());
    return t;
}

// `Clear` and `Reset` draw the same cross; the difference is in the name a screen reader speaks.
enum class Glyph { Browse, Clear, Reset };

// A picture-only button of a frame: a screen reader says what it does to what the frame holds.
StyleButton *glyphButton(Frame *parent, const char *name, float left, float top, Glyph glyph)
{
    StyleButton *b = panel::make<StyleButton>(parent, name, left, top, 375, 315);
    b->setButtonType(3);
    b->setCaption(QString());
    const bool browse = glyph == Glyph::Browse;
    b->setPictureNormal(browse ? settingspictures::browse() : settingspictures::cross());
    if (browse)
        b->setToolTipText(QStringLiteral("Browse"));
    // With no caption on the button, the spoken name is put together here: `Reset` in the frame
    // "Mouse click sound" gives "Reset Mouse click sound".
    const QString does = browse                  ? QStringLiteral("Browse")
                         : glyph == Glyph::Clear ? QStringLiteral("Clear")
                                                 : QStringLiteral("Reset");
    b->setReaderName(does + QLatin1Char(' ') + parent->Caption());
    return b;
}

// The spinners follow the properties panel's page-size spinners.
void spinner(UpDown *u)
{
    // The limits are pixels and bind the spinner alone: `Text2_Change` and `Text3_Change` take a
    // typed number without comparing it with 2000.
    u->setMin(0);
    u->setMax(2000);
    u->setIncrement(5);
}

} // namespace

Form8::Form8(App &app, QWidget *parent)
    : OwnedWindow(app, parent, Qt::Window), Check1(nullptr), Check2(nullptr), m_app(app)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Project Setting.."));
    TabStrip1 = new TabStrip(this, 3);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setTabCaption(0, QStringLiteral("Disply Setting"));
    TabStrip1->setTabCaption(1, QStringLiteral("Intro Video"));
    TabStrip1->setTabCaption(2, QStringLiteral(" Sound"));
    (void)TabStrip1->Move(120, 120, 7560, 5400);
    buildDisplayTab(TabStrip1->page(0));
    buildVideoTab(TabStrip1->page(1));
    buildSoundTab(TabStrip1->page(2));
    Command12 = panel::make<StyleButton>(this, "Command12", 6480, 5640, 1200, 375);
    Command12->setButtonType(3);
    Command12->setCaption(QStringLiteral("OK"));
    // In pixels, unlike the measures above: 7800 / 15 by 6150 / 15 is 520 by 410.
    resize(7800 / 15, 6150 / 15);
    (void)TabStrip1->setTab(0);

    m_files = std::make_unique<ProjectSettingsFiles>(app, *this);
    (void)Check2->setValue(1); // ticked at design, before its click is wired
    connect(Check2->events(), &ControlEvents::Click, this, &Form8::Check2_Click);
    connect(Check1->events(), &ControlEvents::Click, this, &Form8::Check1_Click);
    connect(Check6->events(), &ControlEvents::Click, this, &Form8::Check6_Click);
    connect(Check3->events(), &ControlEvents::Click, this, &Form8::Check3_Click);
    // Wired after `buildDisplayTab` has put 640 and 480 in the boxes; wired earlier, those
    // starting values would resize the page.
    connect(Text2, &TextBox::Change, this, &Form8::Text2_Change);
    connect(Text3, &TextBox::Change, this, &Form8::Text3_Change);
    connect(UpDown1, &UpDown::Change, this, &Form8::UpDown1_Change);
    connect(UpDown2, &UpDown::Change, this, &Form8::UpDown2_Change);
    connect(Text4, &TextBox::Change, this, &Form8::Text4_Change);
    connect(Command12, &StyleButton::Click, this, &Form8::Command12_Click);
}

// Defined here, where `ProjectSettingsFiles` is a complete type: the header only declares it, and
// `unique_ptr` cannot delete an incomplete one.
Form8::~Form8() = default;

void Form8::buildDisplayTab(QWidget *tab)
{
    const float top = 480;
    Frame1 = frame(tab, "Frame1", "Splash Screen (Display at Startup)", 120, top, 3600, 735);
    // The box ends at 120 + 2520 = 2640, which leaves room for the buttons at 2700 and 3120 inside
    // the frame's 3600.
    t1 = pathBox(Frame1, "t1", 120, 300, 2520);
    Command1 = glyphButton(Frame1, "Command1", 2700, 285, Glyph::Browse);
    Command2 = glyphButton(Frame1, "Command2", 3120, 285, Glyph::Clear);
    Frame2 = frame(tab, "Frame2", "Credits Screen (Display at Shutdown)", 3840, top, 3600, 735);
    t2 = pathBox(Frame2, "t2", 120, 300, 2520);
    Command3 = glyphButton(Frame2, "Command3", 2700, 285, Glyph::Browse);
    Command4 = glyphButton(Frame2, "Command4", 3120, 285, Glyph::Clear);

    Frame3 = frame(tab, "Frame3", "Current Page Size", 120, top + 900, 3600, 1335);
    Label1 = panel::make<Label>(Frame3, "Label1", 120, 360, 720, 255);
    Label1->setCaption(QStringLiteral("Width"));
    Text2 = panel::make<TextBox>(Frame3, "Text2", 960, 330, 1200, 285);
    Text2->setText(QStringLiteral("640"));
    UpDown1 = panel::make<UpDown>(Frame3, "UpDown1", 2160, 330, 255, 285);
    Label2 = panel::make<Label>(Frame3, "Label2", 120, 840, 720, 255);
    Label2->setCaption(QStringLiteral("Height"));
    Text3 = panel::make<TextBox>(Frame3, "Text3", 960, 810, 1200, 285);
    Text3->setText(QStringLiteral("480"));
    UpDown2 = panel::make<UpDown>(Frame3, "UpDown2", 2160, 810, 255, 285);
    Text2->setReaderName(Label1->Caption());
    Text3->setReaderName(Label2->Caption());
    UpDown1->setReaderName(Label1->Caption());
    UpDown2->setReaderName(Label2->Caption());
    spinner(UpDown1);
    spinner(UpDown2);

    Frame4 = frame(tab, "Frame4", "Current Page Style", 3840, top + 900, 3600, 1335);
    Check1 = panel::make<CheckBox>(Frame4, "Check1", 120, 300, 1600, 255);
    Check1->setCaption(QStringLiteral("Full Screen"));
    Check6 = panel::make<CheckBox>(Frame4, "Check6", 1800, 300, 1700, 255);
    Check6->setCaption(QStringLiteral("Cover Desktop"));
    Check3 = panel::make<CheckBox>(Frame4, "Check3", 120, 720, 1600, 255);
    Check3->setCaption(QStringLiteral("Transparency"));
    Check2 = panel::make<CheckBox>(Frame4, "Check2", 1800, 720, 1700, 255);
    Check2->setCaption(QStringLiteral("Show Title Bar"));

    Frame5 = frame(tab, "Frame5", "Current Page Title", 120, top + 2400, 3600, 735);
    Text4 = panel::make<TextBox>(Frame5, "Text4", 120, 300, 3360, 285);
    Text4->setReaderName(Frame5->Caption());
    Frame6 = frame(tab, "Frame6", "Project Icon", 3840, top + 2400, 3600, 735);
    Text5 = pathBox(Frame6, "Text5", 120, 300, 2940);
    Command5 = glyphButton(Frame6, "Command5", 3120, 285, Glyph::Browse);
}

void Form8::buildVideoTab(QWidget *tab)
{
    Frame7 = frame(tab, "Frame7", "Video In Start Up Screen", 120, 480, 7320, 735);
    tvideo = pathBox(Frame7, "tvideo", 120, 300, 6240);
    Command6 = glyphButton(Frame7, "Command6", 6420, 285, Glyph::Browse);
    Command7 = glyphButton(Frame7, "Command7", 6840, 285, Glyph::Clear);
}

// The crosses here are made as `Reset`, not `Clear`, which in `glyphButton` alters only the spoken
// name.
void Form8::buildSoundTab(QWidget *tab)
{
    Frame8 = frame(tab, "Frame8", "Mouse click sound", 120, 480, 7320, 735);
    Text1 = pathBox(Frame8, "Text1", 120, 300, 6240);
    Command8 = glyphButton(Frame8, "Command8", 6420, 285, Glyph::Browse);
    Command9 = glyphButton(Frame8, "Command9", 6840, 285, Glyph::Reset);
    Frame9 = frame(tab, "Frame9", "Mouse over sound", 120, 1380, 7320, 735);
    Text10 = pathBox(Frame9, "Text10", 120, 300, 6240);
    Command10 = glyphButton(Frame9, "Command10", 6420, 285, Glyph::Browse);
    Command11 = glyphButton(Frame9, "Command11", 6840, 285, Glyph::Reset);
}

void Form8::showForPage()
{
    Form1 &page = m_app.form1();
    show();
    raise();
    // Both sizes are read before either box is filled, since filling a box raises its change
    // handler, which writes to the page. A page 9600 wide gives 640.
    const float width = page.Width() / 15;
    const float height = page.Height() / 15;
    Text2->setText(formatSingle(width));
    Text3->setText(formatSingle(height));
    // The spinners hold whole numbers, so the size is rounded to the nearest pixel: 640.4 gives
    // 640.
    UpDown1->setValue(int(std::lround(width)));
    UpDown2->setValue(int(std::lround(height)));
    // Only modes 0 and 2 move this tick. Text that is no number, or another mode, leaves it as it
    // was.
    const auto mode = parseDouble(page.Text1.text());
    if (mode && mode.value() == 0)
        (void)Check1->setValue(0);
    if (mode && mode.value() == 2)
        (void)Check1->setValue(1);
    (void)Check2->setValue(page.Text2.text() == QLatin1String("0") ? 0 : 1);
}

void Form8::Check2_Click()
{
    const bool ticked = Check2->Value() == 1;
    // The page field holds "1" or "0"; `showForPage` reads anything but "0" as ticked.
    m_app.form1().Text2.setText(ticked ? QStringLiteral("1") : QStringLiteral("0"));
    // The panel's own "Show Title Bar" follows; a value it already has raises nothing there.
    (void)m_app.form2().Check2->setValue(ticked ? 1 : 0);
}

// Pixels become page units here: 800 typed gives 12000.
void Form8::Text2_Change()
{
    // A text that is no number leaves the page as it is.
    if (const auto pixels = parseSingle(Text2->Text()))
        (void)m_app.form1().setWidth(pixels.value() * 15);
}

void Form8::Text3_Change()
{
    if (const auto pixels = parseSingle(Text3->Text()))
        (void)m_app.form1().setHeight(pixels.value() * 15);
}

// Goes through the text box, whose change handler then resizes the page, so typing and spinning
// share one path.
void Form8::UpDown1_Change()
{
    Text2->setText(QString::number(UpDown1->Value()));
}

void Form8::UpDown2_Change()
{
    Text3->setText(QString::number(UpDown2->Value()));
}

// Reads the panel's checks, not this window's, so a caller must update the panel first. Both
// ticked give 6, full screen alone 2, cover alone 5, neither 0.
void Form8::settleWindowMode()
{
    Form2 &panel = m_app.form2();
    const bool full = panel.Check4->Value() == 1;
    const bool cover = panel.Check6->Value() == 1;
    const char *mode = full && cover ? "6" : full ? "2" : cover ? "5" : "0";
    m_app.form1().Text1.setText(QString::fromLatin1(mode));
}

void Form8::Check1_Click()
{
    const bool ticked = Check1->Value() == 1;
    // A first value that the last step below may replace: with Cover Desktop ticked on the panel,
    // ticking this writes "2", then "6".
    m_app.form1().Text1.setText(ticked ? QStringLiteral("2") : QStringLiteral("0"));
    (void)m_app.form2().Check4->setValue(ticked ? 1 : 0);
    // Also when the panel's check already showed this value: the saved mode must match the panel.
    settleWindowMode();
}

// The panel's check is set before the mode is worked out, because `settleWindowMode` looks there.
void Form8::Check6_Click()
{
    (void)m_app.form2().Check6->setValue(Check6->Value() == 1 ? 1 : 0);
    settleWindowMode();
}

// Plays no part in the window mode, so the panel's check is all that is set.
void Form8::Check3_Click()
{
    (void)m_app.form2().Check3->setValue(Check3->Value() == 1 ? 1 : 0);
}

void Form8::Text4_Change()
{
    // The name shares its page-file field with other values. A rewrite raises this handler again,
    // which passes the name on.
    if (QuoteDoubling::apply(*Text4, FieldSeparators::pageSubField()))
        return;
    m_app.form2().Text7->setText(Text4->Text());
}

// Nothing is left to save here, since the handlers apply a change when it is made.
void Form8::Command12_Click()
{
    hide();
}

void Form8::closeEvent(QCloseEvent *event)
{
    // The window keeps its controls for the whole run: closing only hides it.
    event->ignore();
    hide();
}

} // namespace plendra
