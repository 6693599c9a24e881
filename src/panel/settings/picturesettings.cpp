#include "panel/settings/picturesettings.h"

#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/pagecontext.h"
#include "panel/form2.h"
#include "panel/geometry/geometryfields.h"
#include "panel/geometry/selectedelement.h"
#include "panel/heldobject.h"
#include "panel/selectionguard.h"
#include "panel/settings/settingssteps.h"
#include "system/fileops.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

#include <QFileInfo>
#include <QPushButton>

namespace plendra {

using namespace settings;

namespace {
const QString kGifFilter = QStringLiteral("All GIF Files|*gif");

// The index a kind's index box holds; nothing for a text that is no 16-bit number.
std::optional<int> indexIn(const HiddenBox &box)
{
    const Result<qint16> index = parseInteger16(box.text());
    if (!index)
        return std::nullopt;
    return index.value();
}

// The tool tip a chosen picture keeps: nothing reads it back, the page file saves it.
QString pictureTip(const QString &chosen)
{
    return QStringLiteral("data\\") + QFileInfo(chosen).fileName();
}
} // namespace

PictureSettings::PictureSettings(Form2 &panel, App &app)
    : QObject(&panel), m_panel(panel), m_app(app), m_secondsBox(panel.Text41), m_flashList(panel.Combo11)
{
    connect(panel.Command8, &StyleButton::Click, this, &PictureSettings::Command8_Click);
    panel.Text21.setHandler([this] { Text21_Change(); });
    connect(panel.Combo4->events(), &ControlEvents::Click, this, &PictureSettings::Combo4_Click);
    connect(panel.Command3, &QPushButton::clicked, this, &PictureSettings::Command3_Click);
    connect(panel.StyleButton24, &StyleButton::Click, this, &PictureSettings::StyleButton24_Click);
    connect(panel.Text41, &TextBox::Change, this, &PictureSettings::Text41_Change);
    connect(panel.Text41->events(), &ControlEvents::KeyPress, this, &PictureSettings::Text41_KeyPress);
    connect(panel.Combo8->events(), &ControlEvents::Click, this, &PictureSettings::Combo8_Click);
    panel.Text41->installEventFilter(this);
}

bool PictureSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_secondsBox.data() && m_flashList &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        m_flashList->setVisible(event->type() == QEvent::HideToParent);
    return QObject::eventFilter(watched, event);
}

int PictureSettings::pictureKind() const
{
    const Result<double> kind = parseDouble(m_app.form1().img.text());
    if (!kind)
        return -1;
    return kind.value() == 0 ? 0 : kind.value() == 1 ? 1 : -1;
}

// Each step in turn; the first that fails is reported and ends the choice, the steps before it stay done.
void PictureSettings::Command8_Click()
{
    Form1 &page = m_app.form1();
    const int kind = pictureKind();
    if (kind < 0 || !objectSelected(page))
        return;
    const bool still = kind == 0;
    const HiddenBox &indexBox = still ? page.picc : page.gaf;
    const HeldObject element(page, still ? lookupPicture : lookupAnimated);
    const std::optional<int> index = indexIn(indexBox);
    if (!element.found() || !index)
        return;
    if (!pickFile(m_panel.com, still ? kPictureFilter : kGifFilter))
        return;
    // The dialog let the page be reached behind it: the choice goes on only for the object it began with.
    if (!element.again())
        return;
    const QString chosen = m_panel.com.FileName;
    // Named from the page and index of the click, before anything the steps may run.
    const QString target =
        PageContext(page, m_app)
            .objectFileName(*index, QString(), still ? QStringLiteral(".pic") : QStringLiteral(".gif"));

    m_panel.Text6->setText(chosen);
    const Result<Picture> preview = Picture::load(chosen);
    if (!preview) {
        report(m_app, preview.error());
        return;
    }
    m_panel.Image1->setPicture(preview.value());
    if (const Status copied = copyIntoProject(m_app, chosen, target); !copied) {
        report(m_app, copied.error());
        return;
    }
    // So may the messages of the steps before.
    Control *const held = element.again();
    if (!held)
        return;
    Control &object = *held;
    object.setToolTipText(pictureTip(chosen));
    const Result<Picture> picture = Picture::load(chosen);
    if (!picture) {
        report(m_app, picture.error());
        return;
    }
    if (still)
        static_cast<Image &>(object).setPicture(picture.value());
    else
        static_cast<PictureBox &>(object).setPicture(picture.value());
    if (still)
        m_panel.Picomo();
    else
        m_panel.gifo();
}

void PictureSettings::Text21_Change()
{
    const Result<double> value = parseDouble(m_panel.Text21.text());
    if (!value || value.value() == 0)
        return;
    Command8_Click();
    m_panel.Text21.setText(QStringLiteral("0"));
}

void PictureSettings::Combo4_Click()
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    const Result<Control *> element = lookupPicture(page);
    const int position = m_panel.Combo4->ListIndex();
    if (!element || position < 0 || position > 1)
        return;
    // "Auto Size" gives the picture its picture's size.
    static_cast<Image *>(element.value())->setStretch(position == 1);
}

void PictureSettings::Command3_Click()
{
    Form1 &page = m_app.form1();
    const std::optional<int> index = indexIn(page.picc);
    const HeldObject picture(page, lookupPicture);
    if (!picture.found() || !index)
        return;
    if (!pickFile(m_panel.com, kPictureFilter))
        return;
    // Named for the picture the choice began with, which must still be the one selected.
    if (!picture.again())
        return;
    const QString chosen = m_panel.com.FileName;
    const QString target = PageContext(page, m_app).objectFileName(*index, QStringLiteral("grpic"));
    m_panel.Text12->setText(chosen);
    const Result<Picture> preview = Picture::load(chosen);
    if (!preview) {
        report(m_app, preview.error());
        return;
    }
    m_panel.Image4->setPicture(preview.value());
    if (const Status copied = copyIntoProject(m_app, chosen, target); !copied)
        report(m_app, copied.error());
}

// Only while a picture is edited: the frame of an animated picture would delete the comment of a picture
// the user cannot see.
void PictureSettings::StyleButton24_Click()
{
    Form1 &page = m_app.form1();
    const std::optional<int> index = indexIn(page.picc);
    if (pictureKind() != 0 || !objectSelected(page) || !index)
        return;
    removeQuietly(m_app, PageContext(page, m_app).objectFileName(*index, QStringLiteral("grpic")));
}

void PictureSettings::Text41_Change()
{
    Form1 &page = m_app.form1();
    const std::optional<int> index = indexIn(page.tme);
    if (!objectSelected(page) || !index)
        return;
    if (const Result<PictureBox *> timer = page.Picture3.at(*index))
        timer.value()->setToolTipText(m_panel.Text41->Text());
}

void PictureSettings::Text41_KeyPress(int &keyAscii)
{
    GeometryFields::Text43_KeyPress(keyAscii);
}

// A cancelled colour dialog changes nothing.
void PictureSettings::Combo8_Click()
{
    Form1 &page = m_app.form1();
    switch (m_panel.Combo8->ListIndex()) {
    case 0:
        page.Text6.setText(QStringLiteral("1"));
        break;
    case 1:
        page.Text6.setText(QStringLiteral("0"));
        break;
    case 2:
        if (m_panel.com.ShowColor())
            page.Text6.setText(QString::number(m_panel.com.Color));
        break;
    default:
        break;
    }
}

} // namespace plendra
