/*
 * Builds the wizard's window control by control, in twips of fifteen to a pixel, and connects it
 * to the helper objects that carry out its steps. Construction has a fixed order: the controls,
 * then the helpers that are given the form, then the signal connections, and the load step last.
 * The button rows of step 4 are also kept in a table, which the wiring loop walks. The rest serves
 * the helpers: it finds a button by caption or row, gives the CD folder as a boundary object and
 * remembers which pages were written to it.
 */
#include "wizard/form9.h"

#include "app/app.h"
#include "system/paths.h"
#include "toolkit/controlevents.h"
#include "wizard/menustyle.h"
#include "wizard/wizardactions.h"
#include "wizard/wizardassets.h"
#include "wizard/wizardpagewriter.h"
#include "wizard/wizardpictures.h"
#include "wizard/wizardrows.h"
#include "wizard/wizardsteps.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace plendra {

namespace {

// Colours hold red in the lowest byte, the reverse of the usual RRGGBB. The band's 0x9C4A1E is
// therefore red 30, green 74 and blue 156, not a brown.
constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBand = 0x9C4A1E;   // the blue of the two bands (&H00BBGGRR)
constexpr OleColor kSwatch = 13160660; // &HC8D0D4, the grey every swatch starts with

// The parent given here owns the control and deletes it, so the plain pointers the form keeps need
// no delete. The name is copied into a QString, so the caller's buffer may be a temporary one.
template <class T> T *make(QWidget *parent, const char *name)
{
    T *control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

Label *wizardLabel(QWidget *parent, const char *name, const QString &caption, QRect twips)
{
    Label *label = make<Label>(parent, name);
    label->setCaption(caption);
    // These are starting values that callers may override: buildFrame() sets back style 1 and a
    // colour for its two bands, and buildStep4() turns the wrapping off for its column heading.
    label->setBackStyle(0);
    label->setWordWrap(true);
    (void)label->Move(twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

// The rectangle is in twips relative to the parent, like those of the other helpers here, so a
// button in a frame is placed from the frame's corner and not from the form's.
StyleButton *wizardButton(QWidget *parent, const char *name, const QString &caption, QRect twips)
{
    StyleButton *button = make<StyleButton>(parent, name);
    button->setCaption(caption);
    button->setButtonType(3);
    (void)button->Move(twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

// The swatches and the small buttons of the rows and of step 5 share one look.
StyleButton *makeSmallButton(QWidget *parent, const char *name, const QString &caption, QRect twips)
{
    StyleButton *button = wizardButton(parent, name, caption, twips);
    button->setColorScheme(2);
    button->setBackColor(kSwatch);
    button->setBackOver(kWhite);
    button->setForeColor(0);
    button->setForeOver(0);
    return button;
}

TextBox *makeTextBox(QWidget *parent, const char *name, QRect twips)
{
    TextBox *box = make<TextBox>(parent, name);
    (void)box->Move(twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

Image *makeImage(QWidget *parent, const char *name, QRect twips, bool stretch)
{
    Image *image = make<Image>(parent, name);
    image->setStretch(stretch);
    (void)image->Move(twips.x(), twips.y(), twips.width(), twips.height());
    return image;
}

Frame *wizardFrame(QWidget *parent, const char *name, const QString &caption, QRect twips)
{
    Frame *frame = make<Frame>(parent, name);
    frame->setCaption(caption);
    // The caption decides the border: the step pages and the button rows pass an empty one and get
    // style 0, while the titled groups of step 5 get style 1.
    frame->setBorderStyle(caption.isEmpty() ? 0 : 1);
    frame->setBackColor(kWhite);
    (void)frame->Move(twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

} // namespace

// The helpers receive a reference to this form, so they are made once the controls exist, and
// wire() needs both. Moving a build step below wire() would leave it connecting controls that are
// not there yet.
Form9::Form9(App &app, QWidget *parent) : QWidget(parent, Qt::Window), Com(app.dialogs()), m_app(app)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Plendra  wizard 2"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Twips become pixels at fifteen to one: 8250 / 15 is 550 and 6015 / 15 is 401, both without a
    // remainder.
    setFixedSize(8250 / 15, 6015 / 15);
    buildFrame();
    buildSteps();
    buildStep4();
    buildStep5();
    m_steps = std::make_unique<WizardSteps>(*this, app);
    m_rowHandlers = std::make_unique<WizardRows>(*this, app);
    m_actions = std::make_unique<WizardActions>(*this, app);
    m_assets = std::make_unique<WizardAssets>(*this, app);
    m_pageWriter = std::make_unique<WizardPageWriter>(*this, app);
    wire();
    // There may be no primary screen, and then the window stays where the system puts it. On a
    // free area of 1920 x 1080 at the origin the centre is (959, 539) and the form's own is (274,
    // 200), so the corner goes to (685, 339).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Runs last, so that a change it makes to a control finds its handler already connected.
    m_steps->Form_Load();
}

// Defined here, where the helper classes are complete types, as their unique_ptr members need in
// order to delete them. Members go before the QWidget base deletes its children, so the helpers
// are gone before the controls they work on.
Form9::~Form9() = default;

void Form9::buildFrame()
{
    // The two bands are made first because a later sibling stacks above an earlier one: the
    // heading and the three buttons have to lie on top of them. The lower band starts at 5400 and
    // is 615 high, which ends exactly at the form's height of 6015.
    Label3 = wizardLabel(this, "Label3", QString(), {0, 0, 8250, 615});
    Label3->setBackStyle(1);
    Label3->setBackColor(kBand);
    Label4 = wizardLabel(this, "Label4", QString(), {0, 5400, 8250, 615});
    Label4->setBackStyle(1);
    Label4->setBackColor(kBand);
    Label1 = wizardLabel(this, "Label1", QStringLiteral("Welcome"), {2640, 150, 5400, 375});
    Label1->setForeColor(kWhite);
    Label1->setFontName(QStringLiteral("Arial"));
    Label1->setFontSize(12);
    Label1->setFontBold(true);
    Image1 = makeImage(this, "Image1", {120, 735, 2400, 2400}, true);
    Image1->setPicture(wizardPicture(QStringLiteral("disc")));
    Image2 = makeImage(this, "Image2", {120, 3255, 2400, 2025}, true);
    Image2->setPicture(wizardPicture(QStringLiteral("menu")));
    Label2 =
        wizardLabel(this, "Label2",
                    QStringLiteral("This wizard makes a menu for your CD: a window that opens by itself when "
                                   "the CD is put into the drive, with the buttons you choose, built with "
                                   "a few mouse clicks.\r\n\r\n"
                                   "Less then tow minute you can creating menu by this wizard all you need "
                                   "mouse click "),
                    {2760, 960, 5295, 3000});
    StyleButton6 = wizardButton(this, "StyleButton6", QStringLiteral("Exit"), {240, 5520, 1095, 375});
    StyleButton2 = wizardButton(this, "StyleButton2", QStringLiteral("Back"), {3578, 5520, 1095, 375});
    StyleButton1 = wizardButton(this, "StyleButton1", QStringLiteral("Next"), {6915, 5520, 1095, 375});
    StyleButton2->setEnabled(false);
}

void Form9::buildSteps()
{
    // The six step pages share this one rectangle, so just one of them should be shown at a time.
    // It ends at 5295, above the lower band at 5400, and starts at 2640, right of the pictures,
    // which end at 2520. The welcome text of Label2 lies in the same area, and the pages stack
    // above it because they are made later.
    const QRect step(2640, 720, 5535, 4575);
    f1 = wizardFrame(this, "f1", QString(), step);
    f2 = wizardFrame(this, "f2", QString(), step);
    f3 = wizardFrame(this, "f3", QString(), step);
    f4 = wizardFrame(this, "f4", QString(), step);
    f5 = wizardFrame(this, "f5", QString(), step);
    f6 = wizardFrame(this, "f6", QString(), step);
    // An explicit hide is needed: a child that was never hidden would appear together with the
    // form when the form is shown.
    for (Frame *frame : {f1, f2, f3, f4, f5, f6})
        frame->hide();

    Image7 = makeImage(f1, "Image7", {120, 240, 1800, 1800}, true);
    Image7->setPicture(wizardPicture(QStringLiteral("folder")));
    Label5 =
        wizardLabel(f1, "Label5",
                    QStringLiteral("Create a new folder and put in it every file that your CD is to carry. "
                                   "This is the CD Folder: it becomes the root of the CD. Then press "
                                   "Next.\r\n\r\n"
                                   "Plendra wizard will place 3  Files in root of  this Folder (the root of "
                                   "this folder will be CD Root).\r\n\r\n"
                                   "File 1 Autorun .Exe File 2 Autorun .inf File 3 icon.ico"),
                    {2040, 240, 3375, 3600});

    Label6 = wizardLabel(f2, "Label6",
                         QStringLiteral("Enter CD Folder Path Or Select it (you Created it in step 1)"),
                         {120, 240, 5295, 255});
    // Made directly and not through make(), because its constructor takes the dialogs as well as
    // the parent; the object name is therefore set by hand.
    t = new FolderBrowse(m_app.dialogs(), f2);
    t->setObjectName(QStringLiteral("t"));
    t->setDialogTitle(QStringLiteral("Select CD Folder"));
    t->setReaderName(QStringLiteral("CD Folder"));
    (void)t->Move(120, 600, 5295, 315);
    Label17 = wizardLabel(
        f2, "Label17",
        QStringLiteral("Type CD Folder path or click arrow and select the CD Folder you created in Step 1."),
        {120, 1080, 5295, 495});
    Image8 = makeImage(f2, "Image8", {1680, 1800, 2160, 2160}, true);
    Image8->setPicture(wizardPicture(QStringLiteral("browse")));

    Label19 = wizardLabel(
        f3, "Label19",
        QStringLiteral("Icon Here you Can Select Icon For your CD click Select to select icon file."),
        {120, 240, 5295, 495});
    StyleButton3 = wizardButton(f3, "StyleButton3", QStringLiteral("Select icon"), {120, 960, 1335, 375});
    Text2 = makeTextBox(f3, "Text2", {1560, 990, 3855, 315});
    Text2->setLocked(true);
    Text2->setReaderName(QStringLiteral("Icon"));
    Image3 = makeImage(f3, "Image3", {120, 1560, 480, 480}, false);

    Image9 = makeImage(f6, "Image9", {120, 240, 1800, 1800}, true);
    Image9->setPicture(wizardPicture(QStringLiteral("burn")));
    Label20 = wizardLabel(f6, "Label20", QStringLiteral("Finsh you can now burn your cd folder to blank cd."),
                          {2040, 600, 3375, 735});
}

void Form9::buildStep4()
{
    Label15 = wizardLabel(f4, "Label15",
                          QStringLiteral("Type button(s) Caption,Select Button Action and Select File name"),
                          {120, 120, 5175, 255});
    Label18 = wizardLabel(f4, "Label18", QStringLiteral("Project titel"), {120, 400, 855, 255});
    Text7 = makeTextBox(f4, "Text7", {960, 360, 2775, 285});
    // Set before wire() has connected Change, so this default does not reach the row handlers,
    // which do not exist yet. The same goes for the first caption below.
    Text7->setText(QStringLiteral("Plendra  wizard 2"));
    // The name is taken from the label beside the box, so a reader hears the wording that is on
    // the screen.
    Text7->setReaderName(Label18->Caption());
    bj = makeSmallButton(f4, "bj", QStringLiteral("Page Backcolor"), {3840, 360, 1335, 255});
    // One label heads several columns, and the runs of spaces in its text place each word over its
    // column. A change of font or of the column positions in buildRow() needs the spacing
    // adjusted, and wrapping would break the line up.
    Label16 = wizardLabel(
        f4, "Label16", QStringLiteral("NO. Button Caption     color  com   Action                  Filename"),
        {120, 720, 4935, 255});
    Label16->setWordWrap(false);
    // Frame and label names follow from the row number, but the caption boxes are not numbered in
    // step with the rows, so that name is passed in.
    buildRow(1, Frame2, Label7, Text3, c1, o1, Combo1, d1, db1, v1, a1, QStringLiteral("Text3"));
    buildRow(2, Frame3, Label8, Text6, c2, o2, Combo2, d2, db2, v2, a2, QStringLiteral("Text6"));
    buildRow(3, Frame4, Label9, Text8, c3, o3, Combo3, d3, db3, v3, a3, QStringLiteral("Text8"));
    buildRow(4, Frame5, Label10, Text10, c4, o4, Combo4, d4, db4, v4, a4, QStringLiteral("Text10"));
    buildRow(5, Frame6, Label11, Text12, c5, o5, Combo5, d5, db5, v5, a5, QStringLiteral("Text12"));
    buildRow(6, Frame7, Label12, Text14, c6, o6, Combo6, d6, db6, v6, a6, QStringLiteral("Text14"));
    buildRow(7, Frame8, Label13, Text16, c7, o7, Combo7, d7, db7, v7, a7, QStringLiteral("Text16"));
    buildRow(8, Frame9, Label14, Text18, c8, o8, Combo8, d8, db8, v8, a8, QStringLiteral("Text18"));
    Text3->setText(QStringLiteral("Button(1)"));

    Label21 = wizardLabel(
        f4, "Label21", QStringLiteral("To save must select munu style, only click one button from 8 style"),
        {120, 3930, 5295, 255});
    // The order here has to match the order of menuStyles(): entry i receives the button built
    // from style i. Addresses are listed because the pointers themselves are only filled in by the
    // loop.
    StyleButton **buttons[] = {&Command2, &Command1, &Command8, &Command6,
                               &Command3, &Command4, &Command5, &Command7};
    // Buttons are 615 wide on a pitch of 660, which leaves gaps of 45 twips or 3 pixels. The
    // eighth starts at 120 + 660 * 7 = 4740 and ends at 5355, inside the page's width of 5535.
    for (int i = 0; i < 8; ++i) {
        const MenuStyle &style = menuStyles().at(std::size_t(i));
        *buttons[i] =
            wizardButton(f4, style.button, QLatin1String(style.caption), {120 + 660 * i, 4200, 615, 315});
    }
}

// Makes the controls of row k, counted from 1, and hands them back through the reference
// parameters. The two hidden boxes are not made here: only their addresses are kept, so they must
// live as long as the table does.
void Form9::buildRow(int k, Frame *&frame, Label *&number, TextBox *&caption, StyleButton *&colour,
                     StyleButton *&toolTip, ComboBox *&action, TextBox *&parameter, StyleButton *&browse,
                     HiddenBox &code, HiddenBox &entry, const QString &captionName)
{
    const QByteArray n = QByteArray::number(k);
    // Names run ahead of the row number: row 1 gets Frame2 and Label7, row 8 gets Frame9 and
    // Label14. Rows are 375 high on a pitch of 360, so each overlaps the one before by a pixel.
    // Row 8 starts at 960 + 360 * 7 = 3480 and ends at 3855, just above the hint at 3930.
    frame = wizardFrame(f4, QByteArray("Frame" + QByteArray::number(k + 1)).constData(), QString(),
                        {120, 960 + 360 * (k - 1), 5295, 375});
    // The label starts 120 twips left of the frame, which clips it, so 255 of its 375 twips are
    // visible.
    number = wizardLabel(frame, QByteArray("Label" + QByteArray::number(k + 6)).constData(),
                         QString::number(k), {-120, 0, 375, 255});
    number->setAlignment(2);
    number->setFontName(QStringLiteral("Arial"));
    number->setFontSize(8.25);
    number->setFontBold(true);
    // Ten twips are less than one pixel, so whether this offset shows depends on how Move()
    // rounds.
    const int inset = k == 1 ? 0 : 10;
    caption = makeTextBox(frame, captionName.toLatin1().constData(), {240, inset, 1335, 285});
    colour = makeSmallButton(frame, QByteArray("c" + n).constData(), QString(), {1680, 20, 255, 255});
    colour->setAccessibleName(QStringLiteral("Button %1 color").arg(k)); // for a screen reader
    toolTip =
        makeSmallButton(frame, QByteArray("o" + n).constData(), QStringLiteral(".."), {2040, 20, 255, 255});
    action = make<ComboBox>(frame, QByteArray("Combo" + n).constData());
    action->setStyle(2);
    (void)action->Move(2400, k == 8 ? 10 : 0, 1215, 315);
    parameter = makeTextBox(frame, QByteArray("d" + n).constData(), {3720, inset, 1215, 285});
    // Hidden on its own account, as is the browse button, so that showing the row's frame does not
    // bring it up.
    parameter->hide();
    browse = makeSmallButton(frame, QByteArray("db" + n).constData(), QStringLiteral(".."),
                             {4920, k == 1 ? 0 : 20, 255, 285});
    browse->hide();
    // A screen reader names each of the row's fields by the column it stands in (the caption over them).
    const QString row = QStringLiteral("Button %1 ").arg(k);
    caption->setReaderName(row + QStringLiteral("Caption"));
    toolTip->setReaderName(row + QStringLiteral("Comment"));
    action->setReaderName(row + QStringLiteral("Action"));
    parameter->setReaderName(row + QStringLiteral("Filename"));
    browse->setReaderName(QStringLiteral("Select ") + row + QStringLiteral("Filename"));
    // Stored last, since the reference parameters hold the new controls only now. Row k sits at
    // index k - 1. The table copies the pointers, so giving one of the form's members another
    // control later would not change it here.
    m_rows.at(std::size_t(k - 1)) = {k,      frame,     number, caption, colour, toolTip,
                                     action, parameter, browse, &code,   &entry};
}

void Form9::buildStep5()
{
    // The right column is wider than the left: it must hold "Credits Screen (Displayat Shutdown)".
    Frame10 = wizardFrame(f5, "Frame10", QStringLiteral("Project Background"), {120, 120, 2595, 1935});
    Text5 = makeTextBox(Frame10, "Text5", {120, 300, 2055, 285});
    StyleButton10 = makeSmallButton(Frame10, "StyleButton10", QString(), {2280, 300, 255, 285});
    Image6 = makeImage(Frame10, "Image6", {120, 660, 2415, 1155}, true);
    Image6->setPicture(wizardPicture(QStringLiteral("background")));

    // Positions in step 5 are nested: this frame is placed within the page, and its box and button
    // within the frame. The right column ends at 2820 + 2700 = 5520, 15 twips short of the page's
    // edge.
    Frame11 = wizardFrame(f5, "Frame11", QStringLiteral("Background sound"), {2820, 120, 2700, 735});
    Text4 = makeTextBox(Frame11, "Text4", {120, 300, 1935, 285});
    StyleButton11 = makeSmallButton(Frame11, "StyleButton11", QString(), {2160, 300, 255, 285});
    StyleButton5 = wizardButton(f5, "StyleButton5", QStringLiteral("Test"), {2820, 1080, 1095, 375});

    Frame12 = wizardFrame(f5, "Frame12", QStringLiteral("Splash Screen (Displayat satrup)"),
                          {120, 2160, 2595, 2295});
    t1 = makeTextBox(Frame12, "t1", {120, 300, 1695, 285});
    StyleButton4 = makeSmallButton(Frame12, "StyleButton4", QString(), {1920, 300, 255, 285});
    TolvekButton1 = makeSmallButton(Frame12, "TolvekButton1", QString(), {2280, 300, 255, 285});
    Image5 = makeImage(Frame12, "Image5", {120, 660, 2415, 1515}, true);

    Frame13 = wizardFrame(f5, "Frame13", QStringLiteral("Credits Screen (Displayat Shutdown)"),
                          {2820, 2160, 2700, 2295});
    t2 = makeTextBox(Frame13, "t2", {120, 300, 1575, 285});
    TolvekButton2 = makeSmallButton(Frame13, "TolvekButton2", QString(), {1800, 300, 255, 285});
    TolvekButton4 = makeSmallButton(Frame13, "TolvekButton4", QString(), {2160, 300, 255, 285});
    Image4 = makeImage(Frame13, "Image4", {120, 660, 2460, 1515}, true);

    // These buttons have empty captions, so the picture is what a sighted user goes by.
    for (StyleButton *open : {StyleButton10, StyleButton11, StyleButton4, TolvekButton2})
        open->setPictureNormal(wizardPicture(QStringLiteral("open")));
    for (StyleButton *remove : {TolvekButton1, TolvekButton4})
        remove->setPictureNormal(wizardPicture(QStringLiteral("delete")));
    for (StyleButton *button :
         {StyleButton10, StyleButton11, StyleButton4, TolvekButton2, TolvekButton1, TolvekButton4})
        button->setPicturePosition(4);
    // Pictures alone: a screen reader names each path box by its frame and each button by what it does.
    const struct
    {
        Frame *frame;
        TextBox *path;
        StyleButton *open, *remove;
    } rows[] = {{Frame10, Text5, StyleButton10, nullptr},
                {Frame11, Text4, StyleButton11, nullptr},
                {Frame12, t1, StyleButton4, TolvekButton1},
                {Frame13, t2, TolvekButton2, TolvekButton4}};
    // Names are built from the frame's caption, for example "Select Background sound". The first
    // two frames have no delete button, and their null entry is skipped.
    for (const auto &r : rows) {
        r.path->setReaderName(r.frame->Caption());
        r.open->setReaderName(QStringLiteral("Select ") + r.frame->Caption());
        if (r.remove)
            r.remove->setReaderName(QStringLiteral("Delete ") + r.frame->Caption());
    }
}

// Each helper is the receiver or context of its own connections, so Qt drops them when the helper
// is destroyed and the plain pointers captured below are not used after that.
void Form9::wire()
{
    WizardSteps *steps = m_steps.get();
    // Text1 is not connected through a Qt signal like the controls below; it takes a callback
    // directly.
    Text1.setHandler([steps] { steps->Text1_Change(); });
    connect(StyleButton1, &StyleButton::Click, steps, &WizardSteps::StyleButton1_Click);
    connect(StyleButton2, &StyleButton::Click, steps, &WizardSteps::StyleButton2_Click);
    connect(StyleButton6, &StyleButton::Click, steps, &WizardSteps::StyleButton6_Click);
    connect(StyleButton5, &StyleButton::Click, steps, &WizardSteps::StyleButton5_Click);

    WizardAssets *assets = m_assets.get();
    connect(StyleButton3, &StyleButton::Click, assets, &WizardAssets::StyleButton3_Click);
    connect(StyleButton10, &StyleButton::Click, assets, &WizardAssets::StyleButton10_Click);
    connect(StyleButton11, &StyleButton::Click, assets, &WizardAssets::StyleButton11_Click);
    connect(StyleButton4, &StyleButton::Click, assets, &WizardAssets::StyleButton4_Click);
    connect(TolvekButton2, &StyleButton::Click, assets, &WizardAssets::TolvekButton2_Click);
    connect(TolvekButton1, &StyleButton::Click, assets, &WizardAssets::TolvekButton1_Click);
    connect(TolvekButton4, &StyleButton::Click, assets, &WizardAssets::TolvekButton4_Click);

    WizardRows *rows = m_rowHandlers.get();
    WizardActions *actions = m_actions.get();
    connect(bj, &StyleButton::Click, rows, [rows, this] { rows->colourClick(*bj); });
    connect(Text7, &TextBox::Change, rows, &WizardRows::Text7_Change);
    for (const WizardButtonRow &r : m_rows) {
        // The number is copied so that the lambdas do not hold on to the loop's reference. The
        // colour handler looks its row up again at the time of the click.
        const int k = r.number;
        connect(r.caption, &TextBox::Change, rows, [rows, k] { rows->captionChange(k); });
        connect(r.colour, &StyleButton::Click, rows, [rows, this, k] { rows->colourClick(*row(k).colour); });
        connect(r.toolTip, &StyleButton::Click, rows, [rows, k] { rows->toolTipClick(k); });
        // The combo box sends its Click through a separate events object, so that object is the
        // sender here and not the box.
        connect(r.action->events(), &ControlEvents::Click, actions, [actions, k] { actions->comboClick(k); });
        connect(r.parameter, &TextBox::Change, actions, [actions, k] { actions->parameterChange(k); });
        connect(r.browse, &StyleButton::Click, actions, [actions, k] { actions->browseClick(k); });
    }
    // The lists are filled after the loop, so a Click that filling them may raise already reaches
    // comboClick().
    actions->fillLists();

    WizardPageWriter *writer = m_pageWriter.get();
    for (const MenuStyle &style : menuStyles()) {
        // The lambda keeps this address for as long as the button can be clicked, so menuStyles()
        // has to hand out a list that outlives the form and not a temporary.
        const MenuStyle *s = &style;
        // Finds the button by the caption buildStep4() gave it from the same list. Changing a
        // caption before this point would make the lookup return null and leave that style
        // unconnected.
        connect(styleButton(QLatin1String(style.caption)), &StyleButton::Click, writer,
                [writer, s] { writer->styleClick(*s); });
    }
}

// The pointers lead to boxes held inside the form, so a caller may change the boxes through them
// but must neither delete them nor keep them longer than the form.
std::vector<HiddenBox *> Form9::templateBoxes()
{
    return {&t7, &t8, &t9, &tk1, &tk2, &tk3, &tk4, &kl5, &p1, &p2, &p3, &p6, &kls, &v, &Text19};
}

StyleButton *Form9::styleButton(const QString &caption) const
{
    // The comparison is exact, including letter case, and when two captions are equal the first in
    // this order wins, so the styles need distinct captions. Null tells the caller that none
    // matched.
    for (StyleButton *b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8})
        if (b->Caption() == caption)
            return b;
    return nullptr;
}

// Leaves no step page visible, so code that moves to a step calls this first and then shows the
// one frame it wants.
void Form9::she()
{
    for (Frame *frame : {f1, f2, f3, f4, f5, f6})
        frame->hide();
}

StyleButton *Form9::toolTipButton(int k) const
{
    // The range is tested before the row is looked up, so 0 or a number past the last row gives
    // null and not a bad table access.
    return k >= 1 && k <= kWizardRows ? row(k).toolTip : nullptr;
}

QString Form9::cdPath(const QString &relative) const
{
    const std::shared_ptr<const FolderBoundary> cd = cdFolder();
    // When the boundary gives no path for the name, the result is the form meant for showing. A
    // caller therefore always gets a string and cannot tell from it whether the path was accepted.
    return cd->path(relative).valueOr(cd->shown(relative));
}

std::shared_ptr<const FolderBoundary> Form9::cdFolder() const
{
    // A boundary held in m_cd wins. Without one, a new boundary is made from the current text on
    // each call, so two calls can answer for different folders if the text changes in between;
    // keep the returned pointer to stay with one folder.
    return m_cd ? m_cd : cdFolder(Pat.text());
}

std::shared_ptr<const FolderBoundary> Form9::cdFolder(const QString &folder)
{
    // A path that cannot be resolved is used as it was given, so the result is never a null
    // pointer and a bad folder shows up only when the boundary is used.
    return std::make_shared<const FolderBoundary>(resolveChosenPath(folder).value_or(folder),
                                                  QStringLiteral("the CD folder"));
}

namespace {

// A page written, told by the folder held (its identity) and its stored path there, in any letter case.
QString writtenKey(const FolderBoundary &cd, const QString &stored)
{
    const FolderBoundary::Identity folder = cd.identity().valueOr(FolderBoundary::Identity{});
    // Device 5, inode 42 and the stored parts "Sub" and "Page.htm" give "5:42/sub/page.htm". The
    // colon and slash keep the numbers apart, so 1 and 23 differ from 12 and 3. The path is joined
    // on after arg() has run, so a "%1" in a file name is not taken for a placeholder.
    return QStringLiteral("%1:%2/").arg(folder.device).arg(folder.inode) +
           splitStoredPath(stored).join(QLatin1Char('/')).toLower();
}

} // namespace

void Form9::notePageWritten(const FolderBoundary &cd, const QString &stored)
{
    // The notes form a set, so writing the same page again adds nothing.
    m_writtenPages.insert(writtenKey(cd, stored));
}

bool Form9::wrotePage(const FolderBoundary &cd, const QString &stored) const
{
    // Both methods must build their key in the same way. As the folder counts by its identity and
    // not by its path, a page noted under one spelling of the folder is found under another.
    return m_writtenPages.contains(writtenKey(cd, stored));
}

// An ignored close event keeps the window open and makes close() return false, so code that calls
// close() must not count on the form being gone.
void Form9::closeEvent(QCloseEvent *event)
{
    // The wizard stays until the program ends through Exit; every close, its own after Finish too, is
    // refused.
    event->ignore();
}

} // namespace plendra
