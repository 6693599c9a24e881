#include "panel/form2.h"

#include "actions/actioneditor.h"
#include "app/app.h"
#include "designer/form1.h"
#include "panel/buttontext/buttonpictures.h"
#include "panel/buttontext/buttonsettings.h"
#include "panel/buttontext/swatches.h"
#include "panel/buttontext/textsettings.h"
#include "panel/dialogs/styledialogbuttons.h"
#include "panel/geometry/geometryfields.h"
#include "panel/geometry/nudges.h"
#include "panel/geometry/pagesize.h"
#include "panel/geometry/picturelabelfields.h"
#include "panel/geometry/selectionoutline.h"
#include "panel/panelcontrols.h"
#include "panel/settings/pagesettings.h"
#include "panel/settings/pagestyle.h"
#include "panel/settings/picturesettings.h"
#include "panel/sources/filelistsettings.h"
#include "panel/sources/fontstylelist.h"
#include "panel/sources/sourcepickers.h"
#include "panel/sources/webviewsettings.h"
#include "system/folderboundary.h"
#include "system/picture.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPushButton>

namespace plendra {

using namespace panel;

// A screen reader names a swatch by what it colours, as its row caption says; left to itself it would read
// the caption of the frame around it.
void Form2::nameSwatches()
{
    const struct
    {
        Label *swatch;
        QString name;
    } swatches[] = {
        {Label11, QStringLiteral("Page Color")}, {Label14, Label16->Caption()},
        {Label15, Label17->Caption()},           {Label79, Label81->Caption()},
        {Label24, Label26->Caption()},           {Label25, Label27->Caption()},
        {Label23, QStringLiteral("Backcolor")}, // the file list's row captions are drawn in its picture
        {Label8, QStringLiteral("Forecolor")},   {Label86, QStringLiteral("Backcolor")},
        {Label19, Label19->Caption()},
    };
    for (const auto &s : swatches)
        s.swatch->setAccessibleName(s.name);
}

// A screen reader names a text box by its row caption (some are drawn in a picture behind the fields,
// so none is a label it could find) and a picture-only button by what it does, in its tool tip's words
// where it has one.
void Form2::nameFieldsAndButtons()
{
    const struct
    {
        TextBox *box;
        QString name;
    } boxes[] = {
        {Text7, QStringLiteral("Project Name")},
        {Text14, QStringLiteral("Page Width")},
        {Text15, QStringLiteral("Page Height")},
        {Text2, QStringLiteral("Background")},
        {Text16, QStringLiteral("Project Icon")},
        {Text10, QStringLiteral("Back Sound")},
        {Text31, QStringLiteral("Slide Sound")},
        {Text1, Label1->Caption()},
        {Text33, Label90->Caption()},
        {Text34, Label93->Caption()},
        {Text13, Label65->Caption()},
        {Text5, Label5->Caption()},
        {Text4, Label2->Caption()},
        {Text8, Label34->Caption()},
        {Text11, QStringLiteral("Gr. Comment")},
        {Text28, Label70->Caption()},
        {Text27, Label69->Caption()},
        {Text26, Label68->Caption()},
        {Text25, Label67->Caption()},
        {inpu, QStringLiteral("Expected Input Text")},
        {Text6, QStringLiteral("Picture Image")},
        {Text12, Label53->Caption()},
        {Text17, Label57->Caption()},
        {Text18, Label58->Caption()},
        {Text19, Label59->Caption()},
        {Text20, Label60->Caption()},
        {Text30, QStringLiteral("Folder")},
        {Text29, QStringLiteral("Pattern")},
        {Text41, QStringLiteral("Seconds")},
        {Text32, Label89->Caption()},
        {Text43, Label9->Caption()},
        {Text44, Label10->Caption()},
        {Text45, Label21->Caption()},
        {Text46, Label20->Caption()},
    };
    for (const auto &b : boxes)
        b.box->setReaderName(b.name);
    const struct
    {
        StyleButton *button;
        const char *name;
    } buttons[] = {
        {StyleButton16, "Select Normal Picture"},
        {StyleButton4, "Delete Normal Picture"},
        {StyleButton17, "Select Over Picture"},
        {StyleButton6, "Delete Over Picture"},
        {StyleButton5, "Select Graphic Comment"},
        {StyleButton23, "Delete Graphic Comment"},
        {StyleButton8, "Edit Text Comment"},
        {StyleButton12, "Select Slide show sound"},
        {StyleButton29, "Select Cover Background"},
        {StyleButton28, "Delete Cover Background"},
        {ActiveButton1, "Pick Transparent Color"},
        {TolvekButton3, "Edit Text Comment"},
        {StyleButton14, "Select Graphic Comment"},
        {StyleButton25, "Delete Graphic Comment"},
        {Command8, "Select Picture Image"},
        {StyleButton24, "Delete Graphic Comment"},
        {StyleButton7, "Select Folder"},
        {Command10, "Move Up"},
        {Command6, "Move Down"},
        {Command4, "Move Left"},
        {Command2, "Move Right"},
        {Command12, "Narrower"},
        {Command11, "Wider"},
        {Command14, "Taller"},
        {Command13, "Shorter"},
    };
    for (const auto &b : buttons) {
        const QString tip = b.button->ToolTipText();
        b.button->setAccessibleName(tip.isEmpty() ? QString::fromLatin1(b.name) : tip);
    }
}

// A screen reader names a list by its row caption or what it chooses (left to itself it reads the entry
// shown, or the frame's caption), and a frame by its heading, not by the stored captions that are never
// shown ("Frame3", "Frame13").
void Form2::nameListsAndGroups()
{
    const struct
    {
        Control *control;
        QString name;
    } named[] = {
        {Combo1, Label3->Caption()},
        {Combo10, QStringLiteral("Font Size")},
        {Combo9, Label66->Caption()},
        {Combo5, Label6->Caption()},
        {Combo6, QStringLiteral("Font Style")},
        {Combo4, Label52->Caption()},
        {Combo8, QStringLiteral("Player Bar")},
        {Combo12, Label83->Caption()},
        {Combo11, QStringLiteral("Select File")},
        {Combo13, Label89->Caption()},
        {Frame1, Label75->Caption()},
        {Frame3, Label83->Caption()},
        {Frame40, QStringLiteral("Flash, Timer and Rich Text Properties")},
        {Frame15, Label91->Caption()},
        {Frame13, QStringLiteral("Position and Size")},
        // Pictures that show words: the words.
        {Image7, Label91->Caption()},
        {Image9, QStringLiteral("Backcolor, Forecolor, Folder, Pattern")},
        // The Action tab.
        {Combo2, Label12->Caption()},
        {Combo3, QStringLiteral("Select File")},
        {Combo7, QStringLiteral("Eject CD")},
        {Frame10, QStringLiteral("Player Command")},
        {Combo14, Frame18->Caption()},
        {page, QStringLiteral("Page")},
        {pro, QStringLiteral("Button Property")},
        {butno, QStringLiteral("Button No.")},
        {tot, QStringLiteral("Action Parameter")},
        {abo, QStringLiteral("About Text")},
        {Text35, QStringLiteral("Width")},
        {Text36, QStringLiteral("Height")},
        {Text42, Label4->Caption()},
        // The page-size spinners, by the rows they step.
        {UpDown1, QStringLiteral("Page Width")},
        {UpDown2, QStringLiteral("Page Height")},
    };
    for (const auto &n : named)
        n.control->setReaderName(n.name);
}

Form2::Form2(App &app, QWidget *parent) : QWidget(parent), com(app.dialogs()), m_app(app)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Properties"));
    // The client area: 3120 x 5895 twips.
    resize(208, 393);
    mov.setResetValue(QStringLiteral("0"));

    Appearance0 = make<TabStrip>(this, "Appearance0", 0, 0, 3135, 5895);
    Appearance0->setTabs(2);
    Appearance0->setTabCaption(0, QStringLiteral("Properties"));
    Appearance0->setTabCaption(1, QStringLiteral("Action"));

    QWidget *properties = Appearance0->page(0);
    buildPageFrame(properties);
    buildButtonFrame(properties);
    buildTextFrame(properties);
    buildPictureFrames(properties);
    buildSourceFrames(properties);
    buildGeometryFrame(properties);
    nameSwatches();
    nameFieldsAndButtons();
    buildActionTab(Appearance0->page(1));
    nameListsAndGroups();
    new ActionEditor(*this, app); // a child of the panel

    // Below the visible area, never shown.
    Command5 = makePushButton(this, "Command5", QString(), 0, 6000, 615, 255);
    Command5->hide();

    m_outline = std::make_unique<SelectionOutline>(app);
    m_geometry = std::make_unique<GeometryFields>(*this, app, *m_outline);
    // Owned by the panel as its children.
    new Nudges(*this, app, *m_outline);
    new PictureLabelFields(*this, app, *m_outline);
    new PageSize(*this, app);
    new StyleDialogButtons(*this, app);
    new PageSettings(*this, app);
    new PageStyle(*this, app);
    new PictureSettings(*this, app);
    new FontStyleList(*this, app);
    new SourcePickers(*this, app);
    new WebViewSettings(*this, app);
    new FileListSettings(*this, app);
    new ButtonSettings(*this, app);
    new ButtonPictures(*this, app);
    new Swatches(*this, app);
    new TextSettings(*this, app);
    showFirstView();
}

Form2::~Form2() = default;

// Until the first selection only the page and the geometry show, as a press on the bare page leaves
// the panel; otherwise the kind frames visible at design time would lie on top of each other.
void Form2::showFirstView()
{
    for (Frame *frame :
         {Frame2, Frame4, Frame5, Frame1, Frame40, Frame3, Frame15, Frame9, Frame17, Frame7, Frame12})
        frame->hide();
    Frame6->show();
    Frame13->show();
}

void Form2::Form_Load()
{
    // A list still empty has no first item to choose.
    for (ComboBox *list : {Combo2, Combo5, Combo6})
        if (list->ListCount() > 0)
            (void)list->setListIndex(0);

    // Only a missing data folder says so in the field; a missing or unreadable picture leaves the field
    // and the preview as they are.
    const FolderBoundary &project = m_app.form1().project();
    const auto dataFolder = project.item(QStringLiteral("Data"));
    if (!dataFolder || dataFolder.value().kind != FolderBoundary::Kind::Folder) {
        Text2->setText(QStringLiteral("No Picture Selected"));
        return;
    }
    const QString file = QStringLiteral("Data\\bg.bmp");
    const auto picture = Picture::load(project, file);
    if (!picture)
        return;
    Image6->setPicture(picture.value());
    Text2->setText(project.path(file).valueOr(QString()));
}

void Form2::butomo()
{
    (void)m_outline->place(OutlineKind::Button);
}

void Form2::grdin()
{
    (void)m_outline->place(OutlineKind::Gradient);
}

void Form2::Picomo()
{
    (void)m_outline->place(OutlineKind::Picture);
}

void Form2::lnkomo()
{
    (void)m_outline->place(OutlineKind::LinkLabel);
}

void Form2::oopt()
{
    (void)m_outline->place(OutlineKind::Option);
}

// The three operations without a trap stop at their first failing step; the outline then stays as
// it was, and nothing is reported.
void Form2::rtomo()
{
    (void)m_outline->place(OutlineKind::RichText);
}

void Form2::txtomo()
{
    (void)m_outline->place(OutlineKind::TextBox);
}

void Form2::flaomo()
{
    (void)m_outline->place(OutlineKind::Flash);
}

void Form2::webres()
{
    (void)m_outline->place(OutlineKind::Web);
}

void Form2::labmo()
{
    (void)m_outline->place(OutlineKind::Label);
}

void Form2::gifo()
{
    (void)m_outline->place(OutlineKind::AnimatedPicture);
}

void Form2::fileomo()
{
    (void)m_outline->place(OutlineKind::FileList);
}

void Form2::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
        window->setVisible(visible);
}

// The panel lives as long as the program: closing it only hides it.
void Form2::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

} // namespace plendra
