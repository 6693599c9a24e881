#include "shell/startscreentemplates.h"

#include "app/app.h"
#include "designer/form1.h"
#include "shell/form4.h"
#include "shell/projectclaim.h"
#include "shell/startscreenprojects.h"
#include "system/filebatch.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "system/result.h"
#include "toolkit/twips.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace plendra {

namespace {

// Place of a template in the start screen: pane 1 or 2, row and column from 1.
struct TemplateButton
{
    StyleButton *Form4::*member;
    const char *name;
    int pane, row, column;
    const char *label;
    const char *folder;
};

constexpr TemplateButton kButtons[] = {
    {&Form4::StyleButton32, "StyleButton32", 1, 1, 2, "V6.0 TUTORIAL", "trm v6"},
    {&Form4::StyleButton11, "StyleButton11", 1, 1, 3, "Good Template", "good"},
    {&Form4::StyleButton12, "StyleButton12", 1, 1, 4, "3D Player", "3D"},
    {&Form4::StyleButton19, "StyleButton19", 1, 2, 1, "Install Menu 1", "setup1"},
    {&Form4::StyleButton26, "StyleButton26", 1, 2, 2, "Win2k style Menu", "2k"},
    {&Form4::StyleButton20, "StyleButton20", 1, 2, 3, "Install drive Menu", "setup2"},
    {&Form4::StyleButton23, "StyleButton23", 1, 2, 4, "Install Menu3", "setup5"},
    {&Form4::StyleButton25, "StyleButton25", 1, 3, 1, "XP Style Menu", "xpmenu"},
    {&Form4::StyleButton16, "StyleButton16", 1, 3, 2, "Newsletter", "Newsletter"},
    {&Form4::StyleButton30, "StyleButton30", 1, 3, 3, "Slide Show", "sl"},
    {&Form4::StyleButton2, "StyleButton2", 1, 3, 4, "Software CD", "softcd"},
    {&Form4::StyleButton22, "StyleButton22", 2, 1, 1, "Millionaire Game", "mlio"},
    {&Form4::StyleButton29, "StyleButton29", 2, 1, 2, "Multi Pages Menu", "mlti"},
    {&Form4::StyleButton1, "StyleButton1", 2, 1, 3, " V  5.0 Controls", "controls"},
    {&Form4::StyleButton24, "StyleButton24", 2, 1, 4, "No title bar Menu", "setup6"},
    {&Form4::StyleButton4, "StyleButton4", 2, 2, 1, "Slide show CD", "slideshowcd"},
    {&Form4::StyleButton31, "StyleButton31", 2, 2, 2, "Video2", "video1"},
    {&Form4::StyleButton14, "StyleButton14", 2, 2, 3, "Install 4", "install2"},
    {&Form4::StyleButton15, "StyleButton15", 2, 2, 4, "Install 5", "install3"},
    {&Form4::StyleButton27, "StyleButton27", 2, 3, 1, "language", "Multilan"},
    {&Form4::StyleButton21, "StyleButton21", 2, 3, 2, "Xp style in Win98", "xp298"},
    {&Form4::StyleButton3, "StyleButton3", 2, 3, 3, "Mp3 Album", "mp3Album"},
    {&Form4::StyleButton28, "StyleButton28", 2, 3, 4, "Video 1", "video2"},
};

constexpr int kLefts[] = {120, 2280, 4320, 6480};
constexpr int kTops[] = {360, 2280, 4200};
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 1215;
constexpr int kLabelGap = 60;
constexpr int kLabelHeight = 255;
constexpr int kLabelWidth = 2040;
constexpr OleColor kLabelColour = 0x0070470Cu;

// The player files and the stock sounds, refreshed in every copied template: source under the program
// folder (any letter case), destination under the new project folder.
struct ProgramFile
{
    const char *source;
    const char *target;
};
constexpr ProgramFile kProgramFiles[] = {
    {"Sound\\cross.wav", "Data/cross.wav"},
    {"Sound\\enter.wav", "Data/enter.wav"},
    {"Exe files\\AUTORUN.exe", "AUTORUN.exe"},
    {"Exe files\\setup.exe", "setup.exe"},
    {"Exe files\\AUTORUN.INF", "AUTORUN.INF"},
    {"Exe files\\MCIWNDX.OCX", "MCIWNDX.OCX"},
    {"Exe files\\RICHTX32.OCX", "RICHTX32.OCX"},
    {"Flash.ocx", "Flash.ocx"},
    {"MSVBVM60.DLL", "MSVBVM60.DLL"},
};

} // namespace

StartScreenTemplates::StartScreenTemplates(App &app, Form4 &form) : m_app(app), m_form(form) {}

void StartScreenTemplates::build()
{
    const FolderBoundary program(m_app.programFolder());
    for (const TemplateButton &t : kButtons) {
        Frame *pane = t.pane == 1 ? m_form.Frame1 : m_form.Frame2;
        const QString folder = QString::fromLatin1(t.folder);
        auto *button = new StyleButton(pane);
        button->setObjectName(QString::fromLatin1(t.name));
        const int left = kLefts[t.column - 1], top = kTops[t.row - 1];
        (void)button->Move(left, top, kButtonWidth, kButtonHeight);
        button->setButtonType(3);
        button->setCaption(QString());
        button->setToolTipText(QString::fromLatin1(t.label).trimmed());
        // The preview lies beside the template folder, so a copied template never carries it.
        if (const Result<Picture> picture =
                Picture::load(program, QStringLiteral("smp\\") + folder + QStringLiteral(".png"));
            picture.ok())
            button->setPictureNormal(picture.value());
        m_form.*t.member = button;

        // Centred under its button, as wide as the pane leaves room for.
        const int centre = left + kButtonWidth / 2;
        const int width = std::min({kLabelWidth, 2 * centre, 2 * (int(pane->Width()) - centre)});
        auto *label = new Label(pane);
        (void)label->Move(centre - width / 2, top + kButtonHeight + kLabelGap, width, kLabelHeight);
        label->setCaption(QString::fromLatin1(t.label));
        label->setBackStyle(0);
        label->setAlignment(2);
        label->setFontName(QStringLiteral("Tahoma"));
        label->setFontSize(folder == QLatin1String("controls") ? 8.25 : 9.75);
        label->setForeColor(kLabelColour);
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // a label only names its button

        QObject::connect(button, &StyleButton::Click, &m_form, [this, folder] { copyTemplate(folder); });
        m_entries.push_back({button, label, folder});
    }
}

void StartScreenTemplates::copyTemplate(const QString &folder)
{
    const std::optional<QString> chosen = m_app.dialogs().chooseFolder(QString());
    if (!chosen || chosen->isEmpty()) {
        m_form.t.setText(QString());
        return;
    }
    m_form.t.setText(*chosen);
    const QString project = joinPath(*chosen, folder);
    // The folder chosen, held open from here on: the template's project is claimed, filled and opened
    // in it, and handed to the designer open.
    const FolderBoundary into(*chosen, QStringLiteral("the folder chosen"));
    // Copied over a project another window edits, the template would overwrite its pages.
    const ProjectClaim claim(m_app, into, folder);
    if (!claim)
        return;
    const QString source = FolderBoundary(m_app.programFolder())
                               .path(QStringLiteral("smp\\") + folder)
                               .valueOr(joinPath(m_app.programFolder(), QStringLiteral("smp/") + folder));
    // The shell reports its own failures; a cancelled or failed copy leaves nothing to open.
    if (!m_app.shell().copyFolder(source, *chosen))
        return;
    copyProgramFiles(into, folder);

    // The designer shows the project only once it is open: a refused open leaves the window as it was.
    const Result<std::shared_ptr<FolderBoundary>> made =
        into.openFolder(folder, QStringLiteral("the project folder"));
    Form1 &page = m_app.form1();
    const Status opened = made ? page.openProject(made.value(), project) : Status(made.error());
    if (!StartScreenProjects::reportFailedOpen(m_app, project, opened))
        return;
    page.showDesigner();
    m_app.unloadForm4();
}

void StartScreenTemplates::copyProgramFiles(const FolderBoundary &into, const QString &project)
{
    // Into the folder the user chose, and never past a link in it that leads out of it.
    const FolderBoundary program(m_app.programFolder());
    // On the disk together, as the template's own files are.
    FileBatch batch;
    QStringList failed;
    for (const ProgramFile &file : kProgramFiles) {
        const QString name = QString::fromLatin1(file.source);
        const Status copied = into.copyFile(
            program, name, joinPath(project, QString::fromLatin1(file.target)), nullptr, &batch);
        if (!copied)
            failed << QStringLiteral("%1 (%2)").arg(name, copied.error().why());
    }
    QString unplaced;
    if (const Status placed = batch.finish(&unplaced); !placed)
        failed << QStringLiteral("%1 (%2)").arg(QFileInfo(unplaced).fileName(), placed.error().why());
    if (failed.isEmpty())
        return;
    // The project still opens: only its test run needs these files, and they can be copied in later.
    m_app.prompts().message(QStringLiteral("These files of the program folder could not be copied into "
                                           "the project:\n") +
                                failed.join(QLatin1Char('\n')),
                            MsgButtons::OK, MsgIcon::Exclamation);
}

} // namespace plendra
