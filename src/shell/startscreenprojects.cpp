#include "shell/startscreenprojects.h"

#include "app/app.h"
#include "designer/form1.h"
#include "shell/form4.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "shell/projectclaim.h"
#include "system/folderboundary.h"
#include "system/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QToolBar>
#include <memory>

namespace plendra {

namespace {

bool isDataFolderName(const QString &name)
{
    return name.compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0;
}

// The player files and the two stock sounds, in the order they are copied: source under the program
// folder (any letter case), destination under the new project folder.
struct BlankProjectFile
{
    const char *source;
    const char *target;
};
constexpr BlankProjectFile kBlankProjectFiles[] = {
    {"Sound\\cross.wav", "Data/cross.wav"},
    {"Sound\\enter.wav", "Data/enter.wav"},
    {"Exe files\\setup.exe", "setup.exe"},
    {"Exe files\\AUTORUN.exe", "AUTORUN.exe"},
    {"Exe files\\AUTORUN.INF", "AUTORUN.INF"},
    {"Exe files\\MCIWNDX.OCX", "MCIWNDX.OCX"},
    {"MSVBVM60.DLL", "MSVBVM60.DLL"},
    {"Flash.ocx", "Flash.ocx"},
    {"Exe files\\RICHTX32.OCX", "RICHTX32.OCX"},
};

} // namespace

StartScreenProjects::StartScreenProjects(App &app, Form4 &form) : m_app(app), m_form(form) {}

void StartScreenProjects::StyleButton5_Click()
{
    if (m_form.Text1->Text().isEmpty()) {
        m_app.prompts().message(QStringLiteral("Enter Project name "), MsgButtons::OK, MsgIcon::Exclamation,
                                QStringLiteral("Plendra"));
        m_form.Text1->setFocus();
        return;
    }
    const std::optional<QString> parent = m_app.dialogs().chooseFolder(QString());
    if (!parent || parent->isEmpty())
        return;
    m_form.t.setText(joinPath(*parent, m_form.Text1->Text()));
    makeProject(*parent, m_form.Text1->Text());
}

void StartScreenProjects::Command1_Click()
{
    const QFileInfo target(m_form.t.text());
    makeProject(target.absolutePath(), target.fileName());
}

void StartScreenProjects::makeProject(const QString &parent, const QString &name)
{
    const QString target = m_form.t.text();
    // Made in the folder chosen, held open from here on: the project is made there and handed to the
    // designer open, never looked up again by its path.
    const FolderBoundary chosen(parent, QStringLiteral("the folder chosen"));
    const ProjectClaim claim(m_app, chosen, name);
    if (!claim)
        return;
    const Status made = makeBlankProject(chosen, name, target);
    if (made || made.error().number != 75)
        return; // any other failure ends the worker without a word
    m_app.prompts().message(QStringLiteral("This folder  (") + target +
                                QStringLiteral(")  already exists Please write another one"),
                            MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
    m_form.t.setText(QString());
}

Status StartScreenProjects::makeBlankProject(const FolderBoundary &chosen, const QString &name,
                                             const QString &target)
{
    if (Status s = chosen.makeFolder(name); !s)
        return s;
    // Below the folder made, everything is made in it, never past a link put there meanwhile.
    const Result<std::shared_ptr<FolderBoundary>> made =
        chosen.openFolder(name, QStringLiteral("the project folder"));
    if (!made)
        return made.error();
    for (const QString &folder : {QStringLiteral("Data"), QStringLiteral("Data/sound")}) {
        if (Status s = made.value()->makeFolder(folder); !s)
            return s;
    }
    Form1 &page = m_app.form1();
    (void)page.openProject(made.value(), target);
    if (!reportFailedOpen(m_app, target))
        return {};
    const FolderBoundary program(m_app.programFolder());
    for (const BlankProjectFile &file : kBlankProjectFiles) {
        if (Status s = page.project().copyFile(program, QString::fromLatin1(file.source),
                                               QString::fromLatin1(file.target));
            !s)
            return s;
    }
    page.showDesigner();
    (void)page.setWidth(6225);
    (void)page.setHeight(4560);
    page.setPicture(Picture());
    page.Text2.setText(QStringLiteral("0"));
    page.Text1.setText(QStringLiteral("0"));
    (void)m_app.form8().Check2->setValue(1); // its click gives the blank page a title bar
    page.setBackColor(0x8000000Fu);
    page.setCaption(QStringLiteral("Plendra"));
    (void)page.gr->Move(80, 600, 615, 615);
    page.Label3->setTop(800);
    page.Label3->setLeft(2000);
    MDIForm1 &main = m_app.mdiForm1();
    main.show();
    m_form.hide();
    main.Picture3->setVisible(true);
    return {};
}

std::optional<QString> StartScreenProjects::projectOfPageFile(const QString &pageFile)
{
    const QFileInfo file(pageFile);
    const QFileInfo data(file.absolutePath());
    if (!isDataFolderName(data.fileName()))
        return std::nullopt;
    return QDir::cleanPath(data.absolutePath());
}

bool StartScreenProjects::reportFailedOpen(App &app, const QString &folder)
{
    return reportFailedOpen(app, folder, app.form1().lastOpenStatus());
}

bool StartScreenProjects::reportFailedOpen(App &app, const QString &folder, const Status &opened)
{
    if (opened)
        return true;
    app.prompts().message(QStringLiteral("This project cannot be opened:\n") + folder + QStringLiteral("\n") +
                              opened.error().explained(),
                          MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Plendra"));
    return false;
}

void StartScreenProjects::StyleButton8_Click()
{
    const std::optional<QString> chosen =
        m_app.dialogs().openFile(QString(), QStringLiteral("Plendra|*.esr"));
    if (!chosen || chosen->isEmpty())
        return;
    const std::optional<QString> project = projectOfPageFile(*chosen);
    if (!project) {
        m_app.prompts().message(QStringLiteral("This page file is not in the Data folder of a project:\n") +
                                    *chosen,
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    if (openChosenProject(*project, QFileInfo(*chosen).absolutePath()))
        m_form.hide();
}

bool StartScreenProjects::openChosenProject(const QString &folder, const QString &dataFolder)
{
    // Held open from the claim on: the lock, the pages read and the project edited are one folder.
    const auto held = std::make_shared<const FolderBoundary>(folder, QStringLiteral("the project folder"));
    const ProjectClaim claim(m_app, *held);
    if (!claim)
        return false;
    Form1 &page = m_app.form1();
    // Its data folder is the one it was reached through, known by what it is, not by its name.
    const Result<FolderBoundary::Identity> through = FolderBoundary(dataFolder).identity();
    (void)page.openProject(held, folder, through ? std::optional(through.value()) : std::nullopt);
    // Without its data folder nothing of the project was read: the start screen stays.
    if (!reportFailedOpen(m_app, folder))
        return false;
    m_form.t.setText(folder);
    page.showDesigner();
    return true;
}

std::optional<QString> StartScreenProjects::projectOfStartFolder()
{
    const QDir here(QDir::currentPath());
    if (!isDataFolderName(here.dirName()))
        return std::nullopt;
    const QStringList firstPage = here.entryList(
        {QStringLiteral("sys1 .esr")}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::NoSort);
    if (firstPage.isEmpty())
        return std::nullopt;
    QDir project = here;
    if (!project.cdUp())
        return std::nullopt;
    return QDir::cleanPath(project.absolutePath());
}

void StartScreenProjects::openAtStart()
{
    if (const std::optional<QString> project = projectOfStartFolder();
        project && openChosenProject(*project, QDir::currentPath()))
        m_app.unloadForm4();
}

} // namespace plendra
