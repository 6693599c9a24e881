/*
 * Takes the wizard's icon, pictures and sound from the user and puts copies in the CD folder. Each
 * chooser gets a path from the shared dialog, shows it in its box, loads a preview unless it is a
 * sound, and hands the file to store under a fixed name. The splash and credits share
 * choosePicture and can be deleted again through remove.
 */
#include "wizard/wizardassets.h"

#include "app/app.h"
#include "system/picture.h"
#include "wizard/form9.h"

#include <QDir>

namespace plendra {

const QString WizardAssets::kIconFilter = QStringLiteral("Icon File|*.ico");
const QString WizardAssets::kSoundFilter = QStringLiteral("Mp3 Files|*.mp3");
// The second pair lets any file through, so loadInto decides whether the choice really is a
// picture.
const QString WizardAssets::kPictureFilter = QStringLiteral(
    "All Picture Files Files|*.bmp;*.gif;*.jpg;*.wmf;*.ico;*.cur;*.emf;*.dib|All Files (*.*)|*.*");

WizardAssets::WizardAssets(Form9 &form, App &app) : m_form(form), m_app(app) {}

QString WizardAssets::choose(const QString &filter)
{
    CommonDialog &com = m_form.Com;
    // Cleared first so that a cancelled dialog returns an empty string, which callers take as
    // "nothing chosen", and not the name left by an earlier chooser.
    com.FileName.clear();
    com.Filter = filter;
    com.ShowOpen();
    return com.FileName;
}

bool WizardAssets::loadInto(Image &preview, const QString &file)
{
    const Result<Picture> picture = Picture::load(file);
    if (!picture.ok()) {
        // Only error 481 is reported; after any other failure the caller just gets false and the
        // old preview stays.
        if (picture.error().number == 481)
            m_app.prompts().message(picture.error().description, MsgButtons::OK, MsgIcon::Critical,
                                    QStringLiteral("481"));
        return false;
    }
    preview.setPicture(picture.value());
    return true;
}

void WizardAssets::StyleButton3_Click()
{
    const QString file = choose(kIconFilter);
    // The icon is loaded before its path is shown, so a file that fails to load changes neither
    // Text2 nor the stored icon.
    if (file.isEmpty() || !loadInto(*m_form.Image3, file))
        return;
    m_form.Text2->setText(file);
    store(file, QStringLiteral("autorun.ico"));
}

void WizardAssets::StyleButton10_Click()
{
    const QString file = choose(kPictureFilter);
    if (file.isEmpty())
        return;
    m_form.Text5->setText(file);
    if (!loadInto(*m_form.Image6, file))
        return;
    // The stored name is fixed whatever the source is called: photo.jpg is copied as Data\11.pic.
    store(file, QStringLiteral("Data\\11.pic"));
}

void WizardAssets::StyleButton11_Click()
{
    const QString file = choose(kSoundFilter);
    if (file.isEmpty())
        return;
    m_form.Text4->setText(file);
    // A sound has no preview, so it is copied without being loaded first.
    store(file, QStringLiteral("Data\\bg.mp3"));
}

void WizardAssets::choosePicture(TextBox &pathBox, Image &preview, const QString &stored)
{
    // Cancel keeps the path, the preview and the stored picture: the project still has it.
    const QString file = choose(kPictureFilter);
    if (file.isEmpty())
        return;
    pathBox.setText(file);
    // Preview and copy both use the path read back from the box, so they work from the text the
    // user sees.
    if (!loadInto(preview, pathBox.Text()))
        return;
    store(pathBox.Text(), stored);
}

void WizardAssets::StyleButton4_Click()
{
    choosePicture(*m_form.t1, *m_form.Image5, QStringLiteral("Data\\sphe.pic"));
}

void WizardAssets::TolvekButton2_Click()
{
    choosePicture(*m_form.t2, *m_form.Image4, QStringLiteral("Data\\cr.pic"));
}

void WizardAssets::store(const QString &file, const QString &stored)
{
    // Other failures pass without a word; a link that would take the copy out of the CD folder is named.
    const std::shared_ptr<const FolderBoundary> cd = m_form.cdFolder();
    // Asked only for the reason to show; the resolved place is not used, and copyFile gets the
    // stored name itself.
    if (const Result<QString> place = cd->path(stored); !place) {
        m_app.prompts().message(QStringLiteral("%1 was not stored in the CD Folder: %2.")
                                    .arg(QDir::toNativeSeparators(stored), place.error().reason),
                                MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("CD Folder"));
        return;
    }
    (void)cd->copyFile(file, stored);
}

void WizardAssets::remove(Image &preview, const QString &stored)
{
    (void)m_form.cdFolder()->removeFile(stored);
    // The preview is emptied whether or not the removal succeeded.
    preview.setPicture(Picture());
}

void WizardAssets::TolvekButton1_Click()
{
    // Must be the same stored name StyleButton4_Click copies to, or the splash would stay on the
    // CD.
    remove(*m_form.Image5, QStringLiteral("Data\\sphe.pic"));
}

void WizardAssets::TolvekButton4_Click()
{
    remove(*m_form.Image4, QStringLiteral("Data\\cr.pic"));
}

} // namespace plendra
