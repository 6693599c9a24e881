/*
 * Wires the file buttons of the settings window to steps that put a chosen file into the open
 * project, or take it out again. A browse step asks the app's dialogs for a file, shows its path
 * in a text box and passes it to copyIn, which hands it to the project held by Form1. Pictures,
 * sounds and the icon go in under fixed names, so a new choice takes the place of the last one.
 * The video keeps a name of its own, which is also written to the page's v field.
 */
#include "shell/projectsettingsfiles.h"

#include "app/app.h"
#include "designer/form1.h"
#include "shell/form8.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "system/picture.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace plendra {

namespace {
const QString kSettingsPictureFilter =
    QStringLiteral("All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");
const QString kSettingsIconFilter = QStringLiteral("Icon File|*.ico");
const QString kSettingsMovieFilter =
    QStringLiteral("All Movie Files|*.avi;*.wmv;*.asf;*.mpg|All Files (*.*)|*.*");
const QString kWaveFilter = QStringLiteral("Wav Files|*.Wav");

// Folds a cancelled dialog and an empty file name into one case, so callers need a single test
// before they copy.
std::optional<QString> chosen(const std::optional<QString> &answer)
{
    if (!answer || answer->isEmpty())
        return std::nullopt;
    return answer;
}
} // namespace

ProjectSettingsFiles::ProjectSettingsFiles(App &app, Form8 &window) : m_app(app), m_window(window)
{
    // The button pointers are read here, so the window must have created its buttons before this
    // object is built. Passing this as the receiver ends the connections when the object is
    // destroyed.
    const std::pair<StyleButton *, void (ProjectSettingsFiles::*)()> buttons[] = {
        {window.Command1, &ProjectSettingsFiles::splashBrowse},
        {window.Command2, &ProjectSettingsFiles::splashClear},
        {window.Command3, &ProjectSettingsFiles::creditsBrowse},
        {window.Command4, &ProjectSettingsFiles::creditsClear},
        {window.Command5, &ProjectSettingsFiles::iconBrowse},
        {window.Command6, &ProjectSettingsFiles::videoBrowse},
        {window.Command7, &ProjectSettingsFiles::videoClear},
        {window.Command8, &ProjectSettingsFiles::clickBrowse},
        {window.Command9, &ProjectSettingsFiles::clickReset},
        {window.Command10, &ProjectSettingsFiles::overBrowse},
        {window.Command11, &ProjectSettingsFiles::overReset},
    };
    for (const auto &[button, step] : buttons)
        connect(button, &StyleButton::Click, this, step);
}

// A file chosen, or one of the program's, copied into the open project under its stored name; a failure
// is skipped without a word.
void ProjectSettingsFiles::copyIn(const QString &file, const QString &stored) const
{
    (void)m_app.form1().project().copyFile(file, stored);
}

QString ProjectSettingsFiles::dataFile(const QString &name)
{
    // The backslash is part of the stored name: cr.pic becomes Data\cr.pic.
    return QStringLiteral("Data\\") + name;
}

void ProjectSettingsFiles::pictureBrowse(TextBox &box, const QString &target)
{
    const std::optional<QString> answer = m_app.dialogs().openFile({}, kSettingsPictureFilter);
    // Written before the answer is tested, so a cancelled dialog empties the box, while the
    // picture already in the project stays because copyIn is skipped.
    box.setText(answer.value_or(QString()));
    if (const auto file = chosen(answer))
        copyIn(*file, dataFile(target));
}

void ProjectSettingsFiles::splashBrowse()
{
    // splashClear removes the file by this same name, so the two must change together.
    pictureBrowse(*m_window.t1, QStringLiteral("sphe.pic"));
}

void ProjectSettingsFiles::creditsBrowse()
{
    pictureBrowse(*m_window.t2, QStringLiteral("cr.pic"));
}

void ProjectSettingsFiles::splashClear()
{
    (void)m_app.form1().project().removeFile(dataFile(QStringLiteral("sphe.pic")));
}

void ProjectSettingsFiles::creditsClear()
{
    (void)m_app.form1().project().removeFile(dataFile(QStringLiteral("cr.pic")));
}

void ProjectSettingsFiles::iconBrowse()
{
    const auto file = chosen(m_app.dialogs().openFile({}, kSettingsIconFilter));
    if (!file)
        return;
    m_window.Text5->setText(*file);
    // Loaded before anything is copied: a file that cannot be read as a picture changes neither
    // the window icon nor the project, though Text5 already shows its path.
    const Result<Picture> icon = Picture::load(*file);
    if (!icon) {
        // Only a file that is no picture is worth a word; a missing one ends here quietly.
        if (icon.error().number == errors::invalidPicture().number)
            m_app.prompts().message(icon.error().description, MsgButtons::OK, MsgIcon::Critical,
                                    QString::number(icon.error().number));
        return;
    }
    m_app.form1().setWindowIcon(QIcon(QPixmap::fromImage(icon.value().image())));
    // Stored without the Data prefix that the pictures, sounds and video get from dataFile.
    copyIn(*file, QStringLiteral("autorun.ico"));
}

void ProjectSettingsFiles::videoBrowse()
{
    const auto file = chosen(m_app.dialogs().openFile({}, kSettingsMovieFilter));
    if (!file)
        return;
    // The page keeps the name the copy takes, so the player finds the video by it.
    const Result<QString> title = storableFileName(QFileInfo(*file).fileName());
    // Checked before the first write, so a refused name leaves the box, the page and the project
    // as they were.
    if (!title) {
        m_app.prompts().message(title.error().description, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The box shows the full path of the source, while v and the copy use only the storable file
    // name.
    m_window.tvideo->setText(*file);
    m_app.form1().v.setText(title.value());
    copyIn(*file, dataFile(title.value()));
}

void ProjectSettingsFiles::videoClear()
{
    // The copied file stays: another page may still show it.
    m_app.form1().v.setText(QStringLiteral("0"));
    m_window.tvideo->setText(QString());
}

// Unlike pictureBrowse, a cancelled dialog leaves the box as it was.
void ProjectSettingsFiles::soundBrowse(TextBox &box, const QString &target)
{
    const auto file = chosen(m_app.dialogs().openFile({}, kWaveFilter));
    if (!file)
        return;
    box.setText(*file);
    copyIn(*file, dataFile(target));
}

void ProjectSettingsFiles::clickBrowse()
{
    soundBrowse(*m_window.Text1, QStringLiteral("enter.wav"));
}

void ProjectSettingsFiles::overBrowse()
{
    soundBrowse(*m_window.Text10, QStringLiteral("cross.wav"));
}

void ProjectSettingsFiles::soundReset(const QString &stock, const QString &target)
{
    // When the stock sound cannot be resolved in the program folder, nothing is copied and the
    // project keeps the sound it has.
    if (const auto from =
            resolveChosenPath(joinPath(m_app.programFolder(), QStringLiteral("Sound/") + stock)))
        copyIn(*from, dataFile(target));
}

void ProjectSettingsFiles::clickReset()
{
    // Copies Sound/e.wav over Data\enter.wav, the name clickBrowse also writes.
    soundReset(QStringLiteral("e.wav"), QStringLiteral("enter.wav"));
}

void ProjectSettingsFiles::overReset()
{
    soundReset(QStringLiteral("c.wav"), QStringLiteral("cross.wav"));
}

} // namespace plendra
