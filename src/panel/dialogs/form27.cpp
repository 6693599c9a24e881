/*
 * Edits the picture button selected on the page: its pictures, mask colour, caption and tool tip.
 * Handlers look the button up through object() when they need it and write at once, so OK only
 * closes the window. The browse buttons share choosePicture() and the cross buttons share
 * removePicture(); both get the name of the stored file from pictureFile(). The normal picture
 * also goes into the object and into the preview Picture1, where pickMaskAt() takes the mask
 * colour from the pixel under the pointer.
 */
#include "panel/dialogs/form27.h"

#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/pagecontext.h"
#include "panel/dialogs/dialogpictures.h"
#include "panel/dialogs/dialogsteps.h"
#include "panel/dialogs/form18.h"
#include "panel/panelcontrols.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

#include <QCloseEvent>

namespace plendra {

using panel::make;
using panel::makeLabel;
using panel::makeSwatchButton;

namespace {

// These three are suffixes of stored file names, not texts shown in the window. Index 3 on a page
// "home" gives "homeP3Over.pic" for the over picture, so changing a suffix would lose touch with
// files stored before.
const QString kNormalCaption = QStringLiteral("Normal");
const QString kOverCaption = QStringLiteral("Over");
const QString kDown = QStringLiteral("Down");

// An OleColor has blue in the high byte and red in the low one: this is red 212, green 208, blue
// 200.
constexpr OleColor kLightGrey = 0xC8D0D4;

// Positions are in twips, 15 to the pixel. The box ends at 120 + 4455 = 4575, which leaves room
// for the browse button at 4620 and the cross at 4920.
TextBox *pathBox(QWidget *parent, const char *name, float top)
{
    auto *box = make<TextBox>(parent, name, 120, top, 4455, 315);
    // Display only: the path of the stored picture, on the button face's grey.
    box->setLocked(true);
    box->setBackColor(systemColor(SysButtonFace));
    return box;
}

StyleButton *pictureButton(QWidget *parent, const char *name, float left, float top, const Picture &picture)
{
    auto *b = make<StyleButton>(parent, name, left, top, 255, 255);
    b->setPictureNormal(picture);
    b->setButtonType(3);
    b->setToolTipText(QStringLiteral("Browse"));
    return b;
}

} // namespace

Form27::Form27(App &app, QWidget *parent) : QDialog(parent), com(app.dialogs()), m_app(app)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Image Over"));
    // The client area: 5595 x 5835 twips.
    setFixedSize(373, 389);
    build();
}

// The controls with their design values; a closed window is dropped, so each use starts from these.
void Form27::build()
{
    dialogs::forgetChoices(com);

    Frame1 = make<Frame>(this, "Frame1", 120, 60, 5355, 2115);
    Frame1->setCaption(QStringLiteral("Picture"));
    // The three rows stand 600 twips apart, measured from the frame's corner: captions at 240, 840
    // and 1440, each box 240 below its caption and the buttons 30 below the top of the box.
    Label1 = makeLabel(Frame1, "Label1", QStringLiteral("Normal Picture"), 120, 240, 2535);
    t1 = pathBox(Frame1, "t1", 480);
    TolvekButton3 = pictureButton(Frame1, "TolvekButton3", 4620, 510, dialogs::folderPicture());
    Label2 = makeLabel(Frame1, "Label2", QStringLiteral("Mouse Over Picture"), 120, 840, 2535);
    t2 = pathBox(Frame1, "t2", 1080);
    Command2 = pictureButton(Frame1, "Command2", 4620, 1110, dialogs::folderPicture());
    Command1 = pictureButton(Frame1, "Command1", 4920, 1110, dialogs::crossPicture());
    Label3 = makeLabel(Frame1, "Label3", QStringLiteral("Mouse Down Picture"), 120, 1440, 2535);
    t3 = pathBox(Frame1, "t3", 1680);
    Command4 = pictureButton(Frame1, "Command4", 4620, 1710, dialogs::folderPicture());
    Command3 = pictureButton(Frame1, "Command3", 4920, 1710, dialogs::crossPicture());

    Frame2 = make<Frame>(this, "Frame2", 120, 2280, 5355, 1575);
    Frame2->setCaption(QStringLiteral("Transpatent Color"));
    StyleButton1 = makeSwatchButton(Frame2, "StyleButton1", 120, 300, 735, 375);
    StyleButton1->setBackColor(kLightGrey);
    StyleButton1->setAccessibleName(Frame2->Caption()); // the colour it shows, for a screen reader
    Picture1 = make<PictureBox>(Frame2, "Picture1", 960, 240, 4275, 1215);
    Picture1->setCursor(dialogs::eyedropperCursor());

    Frame3 = make<Frame>(this, "Frame3", 120, 3960, 5355, 1275);
    Frame3->setCaption(QStringLiteral("Text"));
    Label4 = makeLabel(Frame3, "Label4", QStringLiteral("Text"), 120, 330, 600);
    Text1 = make<TextBox>(Frame3, "Text1", 720, 300, 2655, 315);
    Label5 = makeLabel(Frame3, "Label5", QStringLiteral("Text Color"), 3480, 330, 855);
    StyleButton2 = makeSwatchButton(Frame3, "StyleButton2", 4335, 300, 375, 315);
    StyleButton2->setBackColor(kLightGrey);
    StyleButton3 = make<StyleButton>(Frame3, "StyleButton3", 4770, 300, 495, 315);
    StyleButton3->setCaption(QStringLiteral("Font"));
    Label6 = makeLabel(Frame3, "Label6", QStringLiteral("ToolTipText"), 120, 810, 1000);
    Text2 = make<TextBox>(Frame3, "Text2", 1140, 780, 4125, 315);
    // For a screen reader, each box by its row caption; the caption box's row reads "Text", which a
    // reader would take for the kind of control, so it is named by what it sets.
    for (const auto &[box, caption] : {std::pair{t1, Label1}, {t2, Label2}, {t3, Label3}, {Text2, Label6}})
        box->setReaderName(caption->Caption());
    Text1->setReaderName(QStringLiteral("Caption"));
    StyleButton2->setAccessibleName(Label5->Caption());

    StyleButton4 = make<StyleButton>(this, "StyleButton4", 4260, 5340, 1215, 375);
    StyleButton4->setCaption(QStringLiteral("OK"));

    // The path boxes t1, t2 and t3 get no Change handler, so setting their text from code writes
    // nothing into the button.
    connect(TolvekButton3, &StyleButton::Click, this, &Form27::TolvekButton3_Click);
    connect(Command2, &StyleButton::Click, this, &Form27::Command2_Click);
    connect(Command4, &StyleButton::Click, this, &Form27::Command4_Click);
    connect(Command1, &StyleButton::Click, this, &Form27::Command1_Click);
    connect(Command3, &StyleButton::Click, this, &Form27::Command3_Click);
    connect(Picture1->events(), &ControlEvents::MouseDown, this, &Form27::Picture1_MouseDown);
    connect(Picture1->events(), &ControlEvents::MouseMove, this, &Form27::Picture1_MouseMove);
    connect(StyleButton1, &StyleButton::Click, this, &Form27::StyleButton1_Click);
    connect(StyleButton2, &StyleButton::Click, this, &Form27::StyleButton2_Click);
    connect(StyleButton3, &StyleButton::Click, this, &Form27::StyleButton3_Click);
    connect(Text1, &TextBox::Change, this, &Form27::Text1_Change);
    connect(Text2, &TextBox::Change, this, &Form27::Text2_Change);
    connect(StyleButton4, &StyleButton::Click, this, &Form27::StyleButton4_Click);
}

// Hands the window back only if it is the one App holds, and hides it otherwise. The hasForm27()
// test has to stay in front of form27(), which is asked only for an existing window.
void Form27::unload()
{
    // App drops it once control is back in the event loop (a handler of it may still be running); its
    // next use makes it afresh.
    if (m_app.hasForm27() && &m_app.form27() == this)
        m_app.unloadForm27();
    else
        hide();
}

// The page's Text7 box holds the index of the selected picture button. The result is null when
// that names none, so callers test it each time.
ShapedButton *Form27::object() const
{
    Form1 &page = m_app.form1();
    return dialogs::selectedElement(page.imageover, page.Text7);
}

// The stored picture "<page>P<index><suffix>.pic" of the selected picture button; nothing while the
// index names no picture button (it may have been deleted with the dialog open).
std::optional<QString> Form27::pictureFile(const QString &suffix) const
{
    Form1 &page = m_app.form1();
    const Result<qint16> index = parseInteger16(page.Text7.text());
    if (!index || !object())
        return std::nullopt;
    return PageContext(page, m_app).objectFileName(index.value(), suffix);
}

// The common path of the three browse buttons: choose a file, store it under the button's own
// name, then show it. Leaving at an earlier step keeps the path box, the preview and the button's
// picture unchanged.
void Form27::choosePicture(TextBox &box, const QString &suffix)
{
    const std::optional<QString> chosen = dialogs::choosePictureFile(com);
    if (!chosen)
        return;
    // Tested after the chooser has closed, since the button may have gone meanwhile; nothing is
    // stored without one.
    if (!object())
        return;
    const std::optional<Picture> picture = dialogs::storePicture(m_app, *chosen, pictureFile(suffix));
    if (!picture)
        return;
    // The box shows the path the user chose, not the name under which the picture is stored.
    box.setText(*chosen);
    // The address of the box tells which picture this is; t1 stands for the normal one.
    if (&box != t1)
        return; // the over and down pictures show on the object from the next load of the page
    Picture1->setPicture(*picture);
    // The normal picture belongs in the property for the state after the pointer has left. The
    // button is looked up again here instead of keeping a pointer from the test above.
    if (ShapedButton *b = object())
        b->setPictureOnMouseLeave(*picture);
}

// Serves the over and down pictures only; the normal picture has no cross button. The object
// itself is not touched, as it takes these two pictures from the files at the next load of the
// page.
void Form27::removePicture(TextBox &box, const QString &suffix)
{
    if (const std::optional<QString> file = pictureFile(suffix))
        (void)m_app.form1().project().removeFile(*file);
    // Emptied even when no button is selected and there is no file name to remove.
    box.setText(QString());
}

void Form27::TolvekButton3_Click()
{
    choosePicture(*t1, kNormalCaption);
}

void Form27::Command2_Click()
{
    choosePicture(*t2, kOverCaption);
}

void Form27::Command4_Click()
{
    choosePicture(*t3, kDown);
}

void Form27::Command1_Click()
{
    removePicture(*t2, kOverCaption);
}

void Form27::Command3_Click()
{
    removePicture(*t3, kDown);
}

// The colour of the preview under the pointer; a point off the preview picks nothing.
void Form27::pickMaskAt(float X, float Y)
{
    // Turns twips into pixels and takes off the border, because the image starts inside it. With a
    // border of 2, X = 150 and Y = 75 give 10 - 2 = 8 and 5 - 2 = 3, so pixel (8, 3).
    const int border = Picture1->borderWidth();
    const QPoint at(int(X / 15) - border, int(Y / 15) - border);
    const QImage &image = Picture1->image();
    // The sign is tested on its own because int() cuts towards zero: X = -10 becomes 0 and,
    // without a border, would pass for column 0. An empty preview has an empty rect, which
    // contains no point, so pixelColor() is not reached.
    if (X < 0 || Y < 0 || !image.rect().contains(at))
        return;
    const OleColor color = fromQColor(image.pixelColor(at));
    StyleButton1->setBackColor(color);
    if (ShapedButton *b = object())
        b->setMaskColor(color);
}

// The button number is ignored, so a press of any button picks.
void Form27::Picture1_MouseDown(int, int, float X, float Y)
{
    pickMaskAt(X, Y);
}

void Form27::Picture1_MouseMove(int Button, int, float X, float Y)
{
    // While Button is 1 a drag keeps picking, and the swatch and the mask colour follow the
    // pointer; a move without a button changes nothing.
    if (Button == 1)
        pickMaskAt(X, Y);
}

// The other way to set the mask colour, for one that is not in the preview. The swatch takes it
// even when no picture button is selected.
void Form27::StyleButton1_Click()
{
    const std::optional<OleColor> color = dialogs::chooseColor(com);
    if (!color)
        return;
    StyleButton1->setBackColor(*color);
    if (ShapedButton *b = object())
        b->setMaskColor(*color);
}

void Form27::StyleButton2_Click()
{
    const std::optional<OleColor> color = dialogs::chooseColor(com);
    if (!color)
        return;
    if (ShapedButton *b = object())
        b->setForeColor(*color);
}

void Form27::StyleButton3_Click()
{
    Form18::open(m_app, &m_app.mdiForm1());
}

void Form27::Text1_Change()
{
    // Comes before the caption is read, so the button gets the text that the box holds after this
    // step. Text2_Change() keeps the same order for the tool tip.
    QuoteDoubling::apply(*Text1, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText());
    if (ShapedButton *b = object())
        b->setCaption(Text1->Text());
}

void Form27::Text2_Change()
{
    QuoteDoubling::apply(*Text2, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText());
    if (ShapedButton *b = object())
        b->setToolTipText(Text2->Text());
}

// The changes are already in the button by now, so there is nothing to write here and no way to
// cancel them.
void Form27::StyleButton4_Click()
{
    unload();
}

void Form27::closeEvent(QCloseEvent *event)
{
    // The base class is not called, since QDialog::closeEvent() would go to reject() and from
    // there back into close().
    event->accept();
    unload();
}

// Sends Escape through closeEvent(); the base version would only hide the window and leave it with
// App in its old state.
void Form27::reject()
{
    close();
}

} // namespace plendra
