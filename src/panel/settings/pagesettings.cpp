#include "panel/settings/pagesettings.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/settings/form14.h"
#include "panel/settings/settingssteps.h"
#include "shell/form21.h"
#include "shell/form8.h"
#include "system/fieldseparators.h"
#include "system/picture.h"
#include "toolkit/colors.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

namespace plendra {

using namespace settings;

namespace {
const QString kPageIconFilter = QStringLiteral("Icon File|*.ico");
const QString kSlideSoundFilter = QStringLiteral("Mp3 Files|*.mp3");
constexpr OleColor kButtonFace = 0x8000000Fu;
} // namespace

PageSettings::PageSettings(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    using Handler = void (PageSettings::*)();
    const struct
    {
        StyleButton *button;
        Handler click;
    } buttons[] = {
        {panel.StyleButton10, &PageSettings::StyleButton10_Click},
        {panel.StyleButton1, &PageSettings::StyleButton1_Click},
        {panel.StyleButton29, &PageSettings::StyleButton29_Click},
        {panel.StyleButton28, &PageSettings::StyleButton28_Click},
        {panel.StyleButton9, &PageSettings::StyleButton9_Click},
        {panel.StyleButton2, &PageSettings::StyleButton2_Click},
        {panel.StyleButton12, &PageSettings::StyleButton12_Click},
        {panel.StyleButton13, &PageSettings::StyleButton13_Click},
        {panel.StyleButton11, &PageSettings::StyleButton11_Click},
        {panel.StyleButton3, &PageSettings::StyleButton3_Click},
        {panel.ActiveButton1, &PageSettings::ActiveButton1_Click},
    };
    for (const auto &b : buttons)
        connect(b.button, &StyleButton::Click, this, b.click);
    connect(panel.Label11->events(), &ControlEvents::Click, this, &PageSettings::Label11_Click);
    connect(panel.Label33->events(), &ControlEvents::Click, this, &PageSettings::Label33_Click);
    connect(panel.Text7, &TextBox::Change, this, &PageSettings::Text7_Change);
}

QString PageSettings::backgroundFile() const
{
    return QStringLiteral("data\\bg") + m_app.form1().page.text() + QStringLiteral(".bmp");
}

// Each step in turn; the first that fails is reported and ends the choice, the steps before it stay done.
void PageSettings::StyleButton10_Click()
{
    if (!pickFile(m_panel.com, kPictureFilter))
        return;
    const QString chosen = m_panel.com.FileName;
    // The file named from the page shown now, before anything the steps may run.
    const QString target = backgroundFile();
    const Result<Picture> picture = Picture::load(chosen);
    if (!picture) {
        report(m_app, picture.error());
        return;
    }
    m_app.form1().setPicture(picture.value());
    const Result<Picture> preview = Picture::load(chosen);
    if (!preview) {
        report(m_app, preview.error());
        return;
    }
    m_panel.Image6->setPicture(preview.value());
    m_panel.Text2->setText(chosen);
    if (const Status copied = copyIntoProject(m_app, chosen, target); !copied)
        report(m_app, copied.error());
}

void PageSettings::StyleButton1_Click()
{
    removeQuietly(m_app, backgroundFile());
    m_app.form1().setPicture(Picture());
    m_panel.Image6->setPicture(Picture());
}

// The designer shows nothing of the cover picture, so it is checked as a picture before it is stored.
void PageSettings::StyleButton29_Click()
{
    if (!pickFile(m_panel.com, kPictureFilter))
        return;
    const QString chosen = m_panel.com.FileName;
    const QString target =
        QStringLiteral("data\\desk_c") + m_app.form1().page.text() + QStringLiteral(".bmp");
    if (const Result<Picture> picture = Picture::load(chosen); !picture) {
        report(m_app, picture.error());
        return;
    }
    if (const Status copied = copyIntoProject(m_app, chosen, target); !copied)
        report(m_app, copied.error());
}

void PageSettings::StyleButton28_Click()
{
    removeQuietly(m_app, QStringLiteral("data\\desk_c") + m_app.form1().page.text() + QStringLiteral(".bmp"));
}

void PageSettings::StyleButton9_Click()
{
    if (!pickFile(m_panel.com, kPageIconFilter))
        return;
    const QString chosen = m_panel.com.FileName;
    m_panel.Text16->setText(chosen);
    const Result<Picture> icon = Picture::load(chosen);
    if (!icon) {
        // A file that is no picture is worth a word; a missing or unreadable one ends here quietly.
        if (icon.error().number == errors::invalidPicture().number)
            (void)m_app.prompts().message(icon.error().description, MsgButtons::OK, MsgIcon::Critical,
                                          QString::number(icon.error().number));
        return;
    }
    setPageIcon(m_app, icon.value());
    // An icon not stored would be lost with the next start: say so.
    if (const Status copied = copyIntoProject(m_app, chosen, QStringLiteral("autorun.ico")); !copied)
        report(m_app, copied.error());
}

void PageSettings::StyleButton2_Click()
{
    // Named "Autorun.ico" here and "autorun.ico" where it is written: one file, whatever the case.
    removeQuietly(m_app, QStringLiteral("Autorun.ico"));
    setPageIcon(m_app, Picture());
}

void PageSettings::StyleButton12_Click()
{
    if (!pickFile(m_panel.com, kSlideSoundFilter))
        return;
    const QString chosen = m_panel.com.FileName;
    m_panel.Text31->setText(chosen);
    if (const Status copied = copyIntoProject(m_app, chosen, QStringLiteral("Data\\slideshow.mp3")); !copied)
        report(m_app, copied.error());
}

void PageSettings::StyleButton13_Click()
{
    removeQuietly(m_app, QStringLiteral("Data\\slideshow.mp3"));
}

void PageSettings::StyleButton11_Click()
{
    Form21 &library = m_app.form21();
    library.show();
    library.raise();
}

// Only the one file: the sound library's folder keeps its contents.
void PageSettings::StyleButton3_Click()
{
    removeQuietly(m_app, QStringLiteral("Data\\bg.mp3"));
}

void PageSettings::ActiveButton1_Click()
{
    if (!m_form14)
        m_form14 = new Form14(m_app);
    m_form14->show();
    m_form14->raise();
}

// A cancelled dialog changes nothing; the next one opens on the colour last chosen.
void PageSettings::Label11_Click()
{
    if (!m_panel.com.ShowColor())
        return;
    m_panel.Label11->setBackColor(m_panel.com.Color);
    m_app.form1().setBackColor(m_panel.Label11->BackColor());
}

void PageSettings::Label33_Click()
{
    m_app.form1().setBackColor(kButtonFace);
}

void PageSettings::Text7_Change()
{
    // The name shares its page-file field with other values. The rewrite raises this handler again,
    // which passes the name on.
    if (QuoteDoubling::apply(*m_panel.Text7, QuoteDoubling::Caret::AtEnd, FieldSeparators::pageSubField()))
        return;
    const QString name = m_panel.Text7->Text();
    m_app.form1().setCaption(FieldSeparators::pageSubField().kept(name));
    m_app.form8().Text4->setText(name);
}

} // namespace plendra
