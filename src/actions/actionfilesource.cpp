#include "actions/actionfilesource.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "toolkit/controlevents.h"

#include <QFileInfo>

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
    const QString project = m_app.form1().Pat.text();
    p.com.InitDir = project;
    const std::optional<QString> chosen = m_app.dialogs().openFile({}, p.com.Filter, project);
    if (!chosen || chosen->isEmpty())
        return;
    p.com.FileName = *chosen;
    p.com.InitDir = QFileInfo(*chosen).absolutePath();
    // The player finds the file from the disc's root: a file elsewhere would give a path that leads
    // nowhere.
    const std::optional<QString> relative =
        project.isEmpty() ? std::nullopt : relativeToProject(project, *chosen);
    if (!relative || relative->isEmpty()) {
        m_app.prompts().message(QStringLiteral("This file is not in the project folder. To use it, choose "
                                               "\"Copy File From H.D To (Project Folder)\", which copies it "
                                               "into the project."),
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The parameter must name the file after a save and a reopen, as the page keeps it.
    if (const Status stored = storableAsItIs(project, *chosen); !stored) {
        m_app.prompts().message(stored.error().description, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    p.tot->setText(*relative);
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
    const FolderBoundary &project = m_app.form1().project();
    const Result<FolderBoundary::Item> existing = project.item(parameter);
    if (m_app.form1().Pat.text().isEmpty() || !project.path(QStringLiteral("data")) || !existing) {
        m_app.prompts().message(QStringLiteral("The file could not be copied: no project folder is open."),
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // A file chosen from the Data folder itself is already in place.
    const QString existingPath = project.path(parameter).valueOr(QString());
    const bool there = existing.value().kind != FolderBoundary::Kind::Missing;
    if (!(there && isSameFile(*chosen, existingPath))) {
        if (there) {
            // Page files and the menu bar file live there too: replace nothing unasked.
            const MsgResult answer = m_app.prompts().message(
                QStringLiteral("The project's Data folder already holds a file named \"%1\".\r\nReplace it?")
                    .arg(QFileInfo(existingPath).fileName()),
                MsgButtons::YesNo, MsgIcon::Question);
            if (answer != MsgResult::Yes)
                return;
        }
        // A file there under another spelling of the name is the one the parameter names: it is
        // replaced.
        if (const Status copied = project.copyFile(*chosen, parameter); !copied) {
            m_app.prompts().message(
                QStringLiteral("The file could not be copied into the project's Data folder:\r\n"
                               "%1")
                    .arg(copied.error().description),
                MsgButtons::OK, MsgIcon::Critical);
            return;
        }
    }
    p.tot->setText(parameter);
    p.Shape1->setVisible(false);
}

} // namespace plendra
