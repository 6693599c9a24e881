/*
 * Runs the publish dialog as three frames in the same place, of which showPage leaves one visible.
 * Go on the choice page leads either to the folder page, which copies the project folder, or to
 * the packing page. There the password goes into the settings and the icon into the stub as soon
 * as each is chosen, before Go. Go on that page checks the last save, writes the project folder
 * into the settings and starts the packer, which gets no arguments and so depends on the settings
 * being written first. Leaving a page only hides the form, so its fields live on until the next
 * use.
 */
#include "publish/form23.h"

#include "app/app.h"
#include "designer/form1.h"
#include "publish/iconpatch/exeiconpatcher.h"
#include "publish/publishpictures.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "system/paths.h"

#include <QCloseEvent>
#include <QFile>

namespace plendra {

const QString Form23::kSection = QStringLiteral("vantor");
const QString Form23::kKey = QStringLiteral("auto");
// Relative to the program folder; installedFile turns both names into full paths.
const QString Form23::kPackerFile = QStringLiteral("Packing/Plendra Packing.exe");
const QString Form23::kStubFile = QStringLiteral("Packing/SelfExtract.exe");

namespace {

// The first argument of the settings calls: kExe holds the project folder and kPass the password.
// Both share kSection and kKey, so this name alone keeps the two values apart.
const QString kExe = QStringLiteral("exe");
const QString kPass = QStringLiteral("pass");
const QString kCreated = QStringLiteral("Your Project Created successful");

// Positions and sizes here count 15 units to a pixel: the default width of 1215 is 81 pixels and
// the height of 375 is 25.
StyleButton *publishButton(QWidget *parent, const char *name, const char *caption, float left, float top,
                           float width = 1215)
{
    auto *b = new StyleButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCaption(QString::fromLatin1(caption));
    b->setButtonType(3);
    (void)b->Move(left, top, width, 375);
    return b;
}

// Left and top are relative to the parent, so the contents of a nested frame are placed from that
// frame's corner.
Frame *publishFrame(QWidget *parent, const char *name, const QString &caption, float left, float top,
                    float width, float height)
{
    auto *f = new Frame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setCaption(caption);
    (void)f->Move(left, top, width, height);
    return f;
}

Label *publishLabel(QWidget *parent, const char *name, const QString &caption, float left, float top,
                    float width, float height)
{
    auto *l = new Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setCaption(caption);
    (void)l->Move(left, top, width, height);
    return l;
}

// Boxes are 315 units high, 21 pixels, against 375 for the buttons beside them.
TextBox *makeBox(QWidget *parent, const char *name, float left, float top, float width)
{
    auto *t = new TextBox(parent);
    t->setObjectName(QString::fromLatin1(name));
    (void)t->Move(left, top, width, 315);
    return t;
}

} // namespace

// Without a parent the form belongs to the main window; Qt::Dialog still makes it a window of its
// own rather than a child drawn inside it.
Form23::Form23(App &app, QWidget *parent) : QWidget(parent ? parent : &app.mdiForm1(), Qt::Dialog), m_app(app)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Plendra Packing Publish"));
    setFixedSize(7200 / 15, 6720 / 15);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBorderStyle(0);
    (void)Picture1->Move(0, 0, 7200, 960);
    Picture1->setPicture(publishBanner(QSize(7200 / 15, 960 / 15)));
    Line1 = new Line(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    // The banner ends at 960. The two lines lie at 975 and 990, pixel rows 65 and 66, so grey
    // directly above white looks like one engraved edge.
    Line1->setEnds(0, 975, 7200, 975);
    Line1->setBorderColor(0x808080);
    Line2 = new Line(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setEnds(0, 990, 7200, 990);
    Line2->setBorderColor(0xFFFFFF);

    buildChoicePage();
    buildFolderPage();
    buildPackingPage();
    // Comes after all three build steps, because showPage goes through the pointer of each page.
    showPage(Frame6);
    Form_Load();
}

// Neither option is set here, and Go shows no other page while both are off.
void Form23::buildChoicePage()
{
    Frame6 = publishFrame(this, "Frame6", QStringLiteral("Build and publish "), 120, 1080, 6960, 5520);
    Image1 = new Image(Frame6);
    Image1->setObjectName(QStringLiteral("Image1"));
    (void)Image1->Move(600, 720, 720, 720);
    Image1->setPicture(publishChoicePicture(false));
    Image2 = new Image(Frame6);
    Image2->setObjectName(QStringLiteral("Image2"));
    (void)Image2->Move(600, 2040, 720, 720);
    Image2->setPicture(publishChoicePicture(true));
    Option1 = new OptionButton(Frame6);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setCaption(QStringLiteral("Hard Drive Folder"));
    (void)Option1->Move(1560, 900, 4200, 375);
    Option2 = new OptionButton(Frame6);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setCaption(QStringLiteral("Web / Email Executable"));
    (void)Option2->Move(1560, 2220, 4200, 375);
    StyleButton8 = publishButton(Frame6, "StyleButton8", "Go", 4200, 4920);
    StyleButton7 = publishButton(Frame6, "StyleButton7", "Cancel", 5520, 4920);
    connect(StyleButton8, &StyleButton::Click, this, &Form23::StyleButton8_Click);
    connect(StyleButton7, &StyleButton::Click, this, &Form23::StyleButton7_Click);
}

void Form23::buildFolderPage()
{
    Frame4 = publishFrame(this, "Frame4", QStringLiteral("Output Folder"), 120, 1080, 6960, 5520);
    Label3 = publishLabel(Frame4, "Label3", QStringLiteral("Select Output folder"), 360, 600, 6000, 255);
    VarnithBrowseFolder1 = new FolderBrowse(m_app.dialogs(), Frame4);
    VarnithBrowseFolder1->setObjectName(QStringLiteral("VarnithBrowseFolder1"));
    VarnithBrowseFolder1->setDialogTitle(QStringLiteral("Select Output folder"));
    // Read from Label3, which must therefore exist already; the picker's name for assistive
    // readers then matches the visible label.
    VarnithBrowseFolder1->setReaderName(Label3->Caption());
    (void)VarnithBrowseFolder1->Move(360, 960, 6240, 375);
    StyleButton5 = publishButton(Frame4, "StyleButton5", "Go", 4200, 4920);
    StyleButton6 = publishButton(Frame4, "StyleButton6", "Cancel", 5520, 4920);
    connect(StyleButton5, &StyleButton::Click, this, &Form23::StyleButton5_Click);
    connect(StyleButton6, &StyleButton::Click, this, &Form23::StyleButton6_Click);
}

// The password and icon frames are children of Frame1, so showing or hiding Frame1 takes them
// along and showPage need not know them.
void Form23::buildPackingPage()
{
    Frame1 = publishFrame(this, "Frame1", QStringLiteral("Packing your project"), 120, 1080, 6960, 5520);
    Frame3 = publishFrame(Frame1, "Frame3", QStringLiteral("Save This Password"), 240, 300, 6480, 1260);
    Text1 = makeBox(Frame3, "Text1", 240, 360, 2040);
    Text2 = makeBox(Frame3, "Text2", 2400, 360, 2040);
    for (TextBox *box : {Text1, Text2})
        box->setPasswordChar(QStringLiteral("*"));
    // Its top is 330 against 360 for the boxes so that their middles meet: 330 plus half of 375
    // and 360 plus half of 315 both give 517.5.
    StyleButton3 = publishButton(Frame3, "StyleButton3", "Save This Password", 4560, 330, 1800);
    Frame2 = publishFrame(Frame1, "Frame2", QStringLiteral("Icon"), 240, 1680, 6480, 1260);
    Label13 = publishLabel(Frame2, "Label13", QStringLiteral("Project Icon (Select Exe Icon File) "), 240,
                           300, 6000, 255);
    Text3 = makeBox(Frame2, "Text3", 240, 660, 5400);
    // This prompt is ordinary text of the box. StyleButton4_Click passes whatever the box holds to
    // the patcher, so a first dialog that is cancelled tries the prompt as a path, and the failure
    // is kept quiet.
    Text3->setText(QStringLiteral("Select Exe Icon"));
    StyleButton4 = publishButton(Frame2, "StyleButton4", "...", 5760, 630, 600);
    Label1 = publishLabel(
        Frame1, "Label1",
        QStringLiteral("Caution:- Packing your project to stand-alone executable file  This file "
                       "required windows XP or Later  If the file run in Windows 95, windows 98, "
                       "windows me or windows 2000 must you  have msvbvm60.dll file in your system "
                       "or you can  copy it from Plendra  folder and keep it beside the "
                       "stand-alone executable file in the same folder."),
        240, 3060, 6480, 1680);
    Label1->setWordWrap(true);
    Label1->setForeColor(0x000080);
    StyleButton1 = publishButton(Frame1, "StyleButton1", "Go", 4200, 4920);
    StyleButton2 = publishButton(Frame1, "StyleButton2", "Cancel", 5520, 4920);
    connect(StyleButton3, &StyleButton::Click, this, &Form23::StyleButton3_Click);
    connect(StyleButton4, &StyleButton::Click, this, &Form23::StyleButton4_Click);
    connect(StyleButton1, &StyleButton::Click, this, &Form23::StyleButton1_Click);
    connect(StyleButton2, &StyleButton::Click, this, &Form23::StyleButton2_Click);
}

// Called by the constructor, not at each showing. Values written later stay when the form is
// hidden and shown again, since nothing else in this form removes them.
void Form23::Form_Load()
{
    // Nothing of an earlier run may reach the packer.
    m_app.settings().remove(kExe, kSection, kKey);
    m_app.settings().remove(kPass, kSection, kKey);
}

// Compares pointers, so a frame other than these three would leave every page hidden.
void Form23::showPage(Frame *page)
{
    for (Frame *f : {Frame6, Frame4, Frame1})
        f->setVisible(f == page);
}

// Resets the visible page only. The text boxes, the options, cdi and the stored settings keep
// their values.
void Form23::hideAndReset()
{
    hide();
    showPage(Frame6);
}

// When the path cannot be resolved, the plain joined path comes back instead, so callers still
// have a name to try and to show in their message.
QString Form23::installedFile(const QString &name) const
{
    const QString path = joinPath(m_app.programFolder(), name);
    return resolveChosenPath(path).value_or(path);
}

QString Form23::packerPath() const
{
    return installedFile(kPackerFile);
}

QString Form23::stubPath() const
{
    return installedFile(kStubFile);
}

// The second test comes last, so Option2 would decide if both options were on.
void Form23::StyleButton8_Click()
{
    if (Option1->Value())
        showPage(Frame4);
    if (Option2->Value())
        showPage(Frame1);
}

// No page change is needed: this button sits on the choice page, which is the one to show next
// time.
void Form23::StyleButton7_Click()
{
    hide();
}

void Form23::StyleButton5_Click()
{
    // The folder opened, wherever it is now: never what has come to stand at its old path.
    const bool copied = m_app.shell().copyFolder(m_app.form1().project(), VarnithBrowseFolder1->Value());
    // A failure has been reported by the copy itself; a cancel needs no word.
    if (copied)
        m_app.prompts().message(kCreated, MsgButtons::OK, MsgIcon::Information, kCreated);
    // Reached after a success, a failure and a cancel alike, so another try starts from the choice
    // page.
    hideAndReset();
}

void Form23::StyleButton6_Click()
{
    hideAndReset();
}

// This is the only place that stores the password; Go on the packing page does not read the boxes.
// Two empty boxes match as well and store an empty text.
void Form23::StyleButton3_Click()
{
    if (Text2->Text() != Text1->Text()) {
        m_app.prompts().message(QStringLiteral("Please Check your Password Again"), MsgButtons::OK,
                                MsgIcon::Critical);
        return;
    }
    m_app.settings().setValue(kPass, kSection, kKey, Text1->Text());
}

// Choosing an icon patches the stub at once. cdi.FileName outlives the call: after a.ico was
// chosen, a later Cancel leaves a.ico there, puts it back into Text3 and applies it again, this
// time without reporting a returned error.
void Form23::StyleButton4_Click()
{
    cdi.Filter = QStringLiteral("Icon Files (*.ico)|*.ico");
    const std::optional<QString> chosen = m_app.dialogs().openFile({}, cdi.Filter);
    const bool choseNow = chosen && !chosen->isEmpty();
    if (choseNow)
        cdi.FileName = *chosen;
    if (!cdi.FileName.isEmpty())
        Text3->setText(cdi.FileName);

    // Shows messages the patcher raises itself; the error it returns is handled separately below.
    ExeIconPatcher patcher([this](const std::string &text, const std::string &title) {
        m_app.prompts().message(QString::fromStdString(text), MsgButtons::OK, MsgIcon::Exclamation,
                                QString::fromStdString(title));
    });
    // The patcher opens files by their byte names, so both paths are encoded the way the file
    // system expects.
    const std::optional<PatchError> failed = patcher.ReplaceExeIcon(
        QFile::encodeName(Text3->Text()).toStdString(), QFile::encodeName(stubPath()).toStdString());
    // A refused icon must not look accepted; after a Cancel nothing was asked, so nothing is said.
    if (failed && choseNow)
        m_app.prompts().message(QString::fromStdString(failed->description), MsgButtons::OK,
                                MsgIcon::Critical, QString::number(failed->number));
}

void Form23::StyleButton1_Click()
{
    Form1 &page = m_app.form1();
    page.t.setText(QStringLiteral("3"));
    // Without a project the save status is not asked. A failed save returns before the settings
    // are written or the packer is started, and leaves the packing page open for another try.
    if (page.hasProject() && !page.lastSaveStatus()) {
        m_app.prompts().message(QStringLiteral("Page %1 could not be saved: %2\n\nThe project was not handed "
                                               "to the packer.")
                                    .arg(page.page.text(), page.lastSaveStatus().error().explained()),
                                MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    // The packer reads this text as it stands, with the Windows separator: the text of `Pat` while it
    // still leads to the folder opened, where that folder is now once it was moved.
    const Result<QString> now = page.project().where();
    // The located folder is used only when it is known and differs from the one opened. If the
    // lookup fails or the folder has not moved, the text of Pat is taken.
    const QString folder = now && now.value() != page.project().folder() ? now.value() : page.Pat.text();
    // Must precede the start below, as the packer reads this value. The separator is appended
    // here, so a folder text of C:\Site is stored as C:\Site\.
    m_app.settings().setValue(kExe, kSection, kKey, folder + QLatin1Char('\\'));
    const QString packer = packerPath();
    if (!m_app.shell().start(packer))
        m_app.prompts().message(QStringLiteral("The packer \"%1\" could not be started.").arg(packer),
                                MsgButtons::OK, MsgIcon::Critical);
    // The form closes even when the packer could not be started; the message has been shown by
    // then.
    hideAndReset();
}

// Undoes nothing: a password already stored and an icon already written into the stub remain.
void Form23::StyleButton2_Click()
{
    hideAndReset();
}

void Form23::closeEvent(QCloseEvent *event)
{
    // The close box is the shown page's Cancel.
    event->ignore();
    // isHidden tells whether the frame itself was hidden by showPage; isVisible would also depend
    // on the windows around it.
    if (!Frame6->isHidden())
        StyleButton7_Click();
    else
        hideAndReset();
}

} // namespace plendra
