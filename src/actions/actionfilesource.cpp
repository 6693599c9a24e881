#include "actions/actionfilesource.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "toolkit/controlevents.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace plendra {

ActionFileSource::ActionFileSource(Form2 &panel, App &app) : m_panel(panel), m_app(app)
{
    connect(panel.Combo3->events(), &ControlEvents::Click, this, &ActionFileSource::Combo3_Click);
}

void ActionFileSource::Combo3_Click()
{
    const int index = m_panel.Combo3->ListIndex();
    if (index == 0)
        fileInProject();
    else if (index == 1)
        copyIntoProject();
}

void ActionFileSource::fileInProject()
{
    Form2 &p = m_panel;
    // The project is the folder opened, wherever it is now: the dialog opens there, and a file chosen
    // in it is inside whatever path led there.
    const bool open = m_app.form1().hasProject();
    const FolderBoundary &project = m_app.form1().project();
    const QString folder = open ? project.where().valueOr(m_app.form1().Pat.text()) : QString();
    p.com.InitDir = folder;
    const std::optional<QString> chosen = m_app.dialogs().openFile({}, p.com.Filter, folder);
    if (!chosen || chosen->isEmpty())
        return;
    p.com.FileName = *chosen;
    p.com.InitDir = QFileInfo(*chosen).absolutePath();
    // The player finds the file from the disc's root: a file elsewhere would give a path that leads
    // nowhere. A name a page cannot keep is said as such.
    const Result<std::optional<QString>> relative =
        open ? project.storedPathOf(*chosen) : Result<std::optional<QString>>(std::optional<QString>());
    if (!relative && relative.error().number == errors::badFileName().number) {
        m_app.prompts().message(relative.error().description, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    if (!relative || !relative.value() || relative.value()->isEmpty()) {
        m_app.prompts().message(QStringLiteral("This file is not in the project folder. To use it, choose "
                                               "\"Copy File From H.D To (Project Folder)\", which copies it "
                                               "into the project."),
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The parameter must name the file after a save and a reopen, as the page keeps it.
    if (const Status stored = storableAsItIs(*relative.value()); !stored) {
        m_app.prompts().message(stored.error().description, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    p.tot->setText(*relative.value());
    p.Shape1->setVisible(true);
}

void ActionFileSource::copyIntoProject()
{
    Form2 &p = m_panel;
    p.com.FileName.clear();
    const std::optional<QString> chosen = m_app.dialogs().openFile({}, p.com.Filter, p.com.InitDir);
    if (!chosen || chosen->isEmpty()) {
        p.Shape1->setVisible(false);
        return;
    }
    p.com.FileName = *chosen;
    p.com.InitDir = QFileInfo(*chosen).absolutePath();
    // The copy takes the name the parameter keeps, so the action finds it after a reopen.
    const Result<QString> storable = storableFileName(QFileInfo(*chosen).fileName());
    if (!storable) {
        m_app.prompts().message(storable.error().description, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    const QString name = storable.value();
    const QString parameter = QStringLiteral("data\\") + name;
    if (!m_app.form1().hasProject()) {
        m_app.prompts().message(QStringLiteral("The file could not be copied: no project folder is open."),
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    const FolderBoundary &project = m_app.form1().project();
    const auto failed = [this](const Error &error) {
        m_app.prompts().message(
            QStringLiteral("The file could not be copied into the project's Data folder:\r\n"
                           "%1")
                .arg(error.explained()),
            MsgButtons::OK, MsgIcon::Critical);
    };
    // What the project refuses at that name (a link that leads out on the way) is said as it is.
    const Result<FolderBoundary::Item> existing = project.item(parameter);
    if (!existing) {
        failed(existing.error());
        return;
    }
    const bool there = existing.value().kind != FolderBoundary::Kind::Missing;
    // A file chosen from the Data folder itself is already in place.
    struct stat chosenFile = {};
    const bool inPlace = there && ::stat(QFile::encodeName(*chosen).constData(), &chosenFile) == 0 &&
                         FolderBoundary::Identity{quint64(chosenFile.st_dev), quint64(chosenFile.st_ino)} ==
                             existing.value().identity;
    if (!inPlace) {
        if (there) {
            // Nothing is asked that cannot be done: a link or a folder at the name is never written over.
            if (const Status writable = project.writable(parameter); !writable) {
                failed(writable.error());
                return;
            }
            // Page files and the menu bar file live there too: replace nothing unasked.
            const MsgResult answer = m_app.prompts().message(
                QStringLiteral("The project's Data folder already holds a file named \"%1\".\r\nReplace it?")
                    .arg(QFileInfo(existing.value().realPath).fileName()),
                MsgButtons::YesNo, MsgIcon::Question);
            if (answer != MsgResult::Yes)
                return;
        }
        // A file there under another spelling of the name is the one the parameter names: it is
        // replaced.
        if (const Status copied = project.copyFile(*chosen, parameter); !copied) {
            failed(copied.error());
            return;
        }
    }
    p.tot->setText(parameter);
    p.Shape1->setVisible(false);
}

} // namespace plendra
