/*
 * Follows a sample template from its button on the start screen to an open project in the
 * designer. A click takes a folder from the dialog, has the shell copy the template there, adds
 * the program files and then opens the result. Most tests use the fixture's fake shell, which
 * notes each copy; the last ones build an App with the desktop's own folder copy, to check its
 * question about replacing files and its handling of links. One table pairs the buttons with
 * panes, labels and folders, and the tests that walk over all templates read it.
 */
#include "designer/form1.h"
#include "shell/startscreentemplates.h"
#include "startscreentest.h"
#include "support/clicks.h"
#include "support/outsidefolder.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

// Ties a button to its place, its label and the template folder behind it. The label and the
// folder name often differ, as with "Video2" and video1, so neither can be worked out from the
// other.
struct TemplateCase
{
    // A pointer to a member rather than to a button, so one row works for each new start screen:
    // screen.*c.button finds the button in the window at hand.
    StyleButton *Form4::*button;
    const char *name;
    // All three count from 1. Pane 1 is Frame1 and pane 2 is Frame2.
    int pane, row, column;
    const char *label;
    const char *folder;
};

// Has to list every entry of the start screen, as the first test compares the two counts before it
// looks at the rows.
const TemplateCase kTemplates[] = {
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

// The nine files every copied template gets from the program folder.
const QPair<const char *, const char *> kProgramFiles[] = {
    {"Sound/cross.wav", "Data/cross.wav"},      {"Sound/enter.wav", "Data/enter.wav"},
    {"Exe files/AUTORUN.exe", "AUTORUN.exe"},   {"Exe files/setup.exe", "setup.exe"},
    {"Exe files/AUTORUN.INF", "AUTORUN.INF"},   {"Exe files/MCIWNDX.OCX", "MCIWNDX.OCX"},
    {"Exe files/RICHTX32.OCX", "RICHTX32.OCX"}, {"Flash.ocx", "Flash.ocx"},
    {"MSVBVM60.DLL", "MSVBVM60.DLL"},
};

// Gives sorted paths relative to the folder, so the same list can be looked up below another root.
// Folders are not listed, and an empty one leaves no trace.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

// Unloaded windows wait for their deferred deletion, which processEvents() by itself may leave
// pending when no event loop is running. They are therefore sent by type first, then the remaining
// events run.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class TemplatesTest : public StartScreenTest
{
protected:
    TemplatesTest() { copyTemplates(); }

    QString templateFolder(const QString &folder) const { return programFolder() + "/smp/" + folder; }

    // The start screen with the pane of the template shown, as the user brings it up.
    Form4 &screenFor(const TemplateCase &c)
    {
        Form4 &screen = shownStartScreen();
        // A button on a hidden pane is out of the user's reach, so the pane is brought up first:
        // StyleButton6 shows Frame1 and StyleButton7 shows Frame2.
        click(c.pane == 1 ? screen.StyleButton6 : screen.StyleButton7);
        return screen;
    }

    // Opens the template from its button, typing a project name and choosing `folder`, as the user does.
    void openFromStartScreen(const TemplateCase &c, const QString &name, const QString &folder)
    {
        Form4 &screen = screenFor(c);
        QTest::keyClicks(screen.Text1->editor(), name);
        // The answer has to be waiting before the click, because the dialog is asked for while the
        // click is handled.
        fakes.dialogs->folders.push_back(folder);
        click(screen.*c.button);
        settle();
    }

    void expectProgramFiles(const QString &project)
    {
        for (const auto &[source, target] : kProgramFiles) {
            // An empty source would prove little, since an empty or unread target could equal it.
            // The ASSERT leaves just this helper, and the calling test goes on.
            const QByteArray expected = readFile(programFolder() + '/' + source);
            ASSERT_FALSE(expected.isEmpty()) << source;
            EXPECT_EQ(readFile(project + '/' + target), expected) << target;
        }
    }

    QTemporaryDir root;
};

TEST_F(TemplatesTest, ButtonsShowTheirPreviewsAboveTheirLabels)
{
    Form4 &screen = shownStartScreen();
    ASSERT_EQ(screen.templates().entries().size(), std::size(kTemplates));
    for (const TemplateCase &c : kTemplates) {
        SCOPED_TRACE(c.name);
        StyleButton *button = screen.*c.button;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), c.name);
        EXPECT_EQ(button->parentWidget(), c.pane == 1 ? screen.Frame1 : screen.Frame2);
        EXPECT_EQ(button->ButtonType(), 3);
        EXPECT_TRUE(button->Caption().isEmpty());
        EXPECT_FALSE(button->PictureNormal().isNull());
        // The buttons stand on a grid in twips: row 2, column 3 is expected near left 4320 and top
        // 2280, with 120 of play either way.
        const int lefts[] = {120, 2280, 4320, 6480}, tops[] = {360, 2280, 4200};
        EXPECT_NEAR(button->Left(), lefts[c.column - 1], 120);
        EXPECT_NEAR(button->Top(), tops[c.row - 1], 120);
        EXPECT_GE(button->Width(), 1245);
        EXPECT_LE(button->Width(), 1725);
        EXPECT_GE(button->Height(), 1095);
        EXPECT_LE(button->Height(), 1365);

        const auto &entries = screen.templates().entries();
        // Looked up by button, so the order of the screen's entries does not matter.
        const auto entry =
            std::find_if(entries.begin(), entries.end(),
                         [&](const StartScreenTemplates::Entry &e) { return e.button == button; });
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ(entry->folder, c.folder);
        const Label *label = entry->label;
        EXPECT_EQ(label->parentWidget(), button->parentWidget());
        EXPECT_EQ(label->Caption(), c.label);
        EXPECT_EQ(label->FontName(), "Tahoma");
        EXPECT_DOUBLE_EQ(label->FontSize(), QLatin1String(c.folder) == "controls" ? 8.25 : 9.75);
        EXPECT_EQ(label->ForeColor(), 0x0070470Cu);
        EXPECT_EQ(label->BackStyle(), 0);
        EXPECT_EQ(label->Alignment(), 2);
        // The label begins at or below the lower edge of the picture.
        EXPECT_GE(label->Top(), button->Top() + button->Height());
        // Compares the two centres, so a label may be wider or narrower than its button as long as
        // it stands in the middle, within 30 twips.
        EXPECT_NEAR(label->Left() + label->Width() / 2, button->Left() + button->Width() / 2, 30);
    }
}

TEST_F(TemplatesTest, EveryButtonCopiesItsTemplateIntoTheChosenFolderAndOpensIt)
{
    int n = 0;
    for (const TemplateCase &c : kTemplates) {
        SCOPED_TRACE(c.name);
        // The project name box is not the template's: the folder keeps the template's name.
        const QString chosen = root.filePath(QString::number(++n));
        openFromStartScreen(c, QStringLiteral("Other name"), chosen);

        const QString project = chosen + '/' + c.folder;
        // The fake shell notes a copy as "source -> chosen folder"; the project folder itself
        // arises from the copy.
        EXPECT_EQ(fakes.shell->copied.last(), templateFolder(c.folder) + " -> " + chosen);
        // One entry, named after the template: the project name typed on the screen has no part in
        // it.
        EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{c.folder});
        const QStringList templateFiles = filesUnder(templateFolder(c.folder));
        ASSERT_FALSE(templateFiles.isEmpty());
        for (const QString &file : templateFiles)
            EXPECT_EQ(readFile(project + '/' + file), readFile(templateFolder(c.folder) + '/' + file))
                << file.toStdString();
        expectProgramFiles(project);
        Form1 &page = app().form1();
        EXPECT_EQ(page.Pat.text(), project);
        EXPECT_EQ(page.page.text(), "1");
        EXPECT_TRUE(page.isVisible());
        // Opening the project closes the start screen, so the next pass begins with a new one.
        EXPECT_FALSE(app().hasForm4());
    }
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// The picture buttons' artwork stands on magenta, which their shape leaves out: no template opened
// shows any of it on its first page.
TEST_F(TemplatesTest, NoTemplateShowsTheMagentaItsArtworkStandsOn)
{
    int n = 0;
    for (const TemplateCase &c : kTemplates) {
        SCOPED_TRACE(c.name);
        openFromStartScreen(c, QStringLiteral("Shown"), root.filePath(QStringLiteral("shown%1").arg(++n)));
        Form1 &page = app().form1();
        ASSERT_TRUE(page.isVisible());
        page.repaint();
        // This format has 32 bits for each pixel, which the cast of the scan lines to QRgb relies
        // on.
        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int magenta = 0;
        for (int y = 0; y < shown.height(); ++y) {
            // The upper byte of a pixel is masked off before the comparison, so 0xffff00ff counts
            // as magenta just as 0x00ff00ff would.
            const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                magenta += (line[x] & 0xffffff) == 0xff00ff;
        }
        EXPECT_EQ(magenta, 0);
    }
}

TEST_F(TemplatesTest, TheProjectFolderJoinsTheChosenFolderWithOneSeparator)
{
    // The copy is noted but not made, which lets the test choose "/" without writing into the root
    // folder.
    fakes.shell->copyForReal = false;
    const struct
    {
        QString chosen, project;
    } cases[] = {
        {QStringLiteral("/"), QStringLiteral("/good")},
        {QStringLiteral("/x"), QStringLiteral("/x/good")},
        {root.path() + '/', root.path() + QStringLiteral("/good")},
    };
    for (const auto &c : cases) {
        Form4 &screen = shownStartScreen();
        fakes.dialogs->folders.push_back(c.chosen);
        click(screen.StyleButton11);
        settle();
        // The shell gets the chosen folder exactly as the dialog gave it, a trailing slash
        // included. The joining concerns the project path alone: "/" becomes "/good", not
        // "//good".
        EXPECT_EQ(fakes.shell->copied.last(), templateFolder(QStringLiteral("good")) + " -> " + c.chosen);
        // Nothing was copied there, so the open is refused, naming the project folder as joined.
        ASSERT_FALSE(fakes.prompts->shown.empty());
        // Only the beginning is compared; the reason for the refusal follows after the line break.
        EXPECT_TRUE(fakes.prompts->shown.back().text.startsWith(
            QStringLiteral("This project cannot be opened:\n") + c.project + '\n'))
            << fakes.prompts->shown.back().text.toStdString();
        EXPECT_TRUE(app().form1().Pat.text().isEmpty());
    }
}

TEST_F(TemplatesTest, CancelledFolderDialogCopiesNothingAndEmptiesTheFolderBox)
{
    Form4 &screen = shownStartScreen();
    // The dialog can come back without an answer or with an empty path, and both count as
    // cancelled.
    for (const std::optional<QString> &answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        // Filled beforehand, so an empty box afterwards shows that cancelling cleared it.
        screen.t.setText(QStringLiteral("earlier"));
        fakes.dialogs->folders.push_back(answer);
        click(screen.StyleButton11);
        settle();
        EXPECT_TRUE(screen.t.text().isEmpty());
        EXPECT_TRUE(fakes.shell->copied.isEmpty());
        EXPECT_TRUE(app().hasForm4());
        EXPECT_TRUE(screen.isVisible());
        EXPECT_TRUE(app().form1().Pat.text().isEmpty());
    }
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(TemplatesTest, FailedOrCancelledShellCopyStopsBeforeAnythingIsOpened)
{
    Form4 &screen = shownStartScreen();
    // Makes the fake shell report failure. The attempt is still noted, so one entry in `copied`
    // together with no project folder shows that the copy was asked for and that nothing followed
    // it.
    fakes.shell->result = false;
    fakes.dialogs->folders.push_back(root.path());
    click(screen.StyleButton12);
    settle();
    EXPECT_EQ(fakes.shell->copied.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("3D"))));
    EXPECT_TRUE(app().form1().Pat.text().isEmpty());
    ASSERT_TRUE(app().hasForm4());
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(TemplatesTest, MissingProgramFileIsNamedAndTheCopyStillOpens)
{
    ASSERT_TRUE(QFile::remove(programFolder() + QStringLiteral("/Exe files/setup.exe")));
    Form4 &screen = shownStartScreen();
    fakes.dialogs->folders.push_back(root.path());
    click(screen.StyleButton11);
    settle();
    const QString project = root.filePath(QStringLiteral("good"));
    // One message serves for the whole copy. It names setup.exe, which is missing, and not
    // AUTORUN.exe, which was there to be copied.
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("setup.exe")));
    EXPECT_FALSE(fakes.prompts->shown[0].text.contains(QStringLiteral("AUTORUN.exe")));
    EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral("/setup.exe")));
    EXPECT_EQ(readFile(project + QStringLiteral("/AUTORUN.exe")),
              readFile(programFolder() + QStringLiteral("/Exe files/AUTORUN.exe")));
    // A missing program file does not hold up the project: the remaining ones are copied and the
    // designer opens it.
    EXPECT_EQ(app().form1().Pat.text(), project);
    EXPECT_FALSE(app().hasForm4());
}

TEST_F(TemplatesTest, LabelsTakeNoClicks)
{
    Form4 &screen = shownStartScreen();
    const StartScreenTemplates::Entry &entry = screen.templates().entries().front();
    QPoint local;
    // The label's centre is turned into window coordinates, because both the lookup and the click
    // start from the window and find the widget under the point.
    const QPoint point = entry.label->mapTo(&screen, entry.label->rect().center());
    EXPECT_NE(widgetAt(screen, point, local), entry.label);
    clickAt(screen, point);
    settle();
    // No folder was asked for, so the click did not reach the template's button either.
    EXPECT_TRUE(fakes.dialogs->asked.isEmpty());
    EXPECT_TRUE(app().hasForm4());
}

// A second copy into the same folder, through the desktop's own folder copy: its one question
// decides whether the template's files replace the project's; the program files are replaced
// whenever the copy goes on.
TEST_F(TemplatesTest, SecondCopyIntoTheSameFolderAsksOnceBeforeReplacing)
{
    // An App of its own is needed, as the fixture's has the fake shell; the services are changed
    // before the App takes them over.
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App app(std::move(services));
    desk.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));

    const QString project = root.filePath(QStringLiteral("good"));
    const QString page = project + QStringLiteral("/Data/sys1 .esr");
    const QString player = project + QStringLiteral("/setup.exe");
    const QByteArray templatePage =
        readFile(templateFolder(QStringLiteral("good")) + QStringLiteral("/Data/sys1 .esr"));
    const QByteArray programPlayer = readFile(programFolder() + QStringLiteral("/Exe files/setup.exe"));
    // An ASSERT in here ends just the lambda, so the checks after each call have to notice when
    // nothing was copied.
    const auto copyOnce = [&] {
        ASSERT_TRUE(app.showStartScreen());
        desk.dialogs->folders.push_back(root.path());
        click(app.form4().StyleButton11);
        settle();
    };
    // The first copy meets no existing project and so asks nothing; the rows below all start from
    // the folder it leaves.
    copyOnce();
    ASSERT_EQ(readFile(page), templatePage);
    EXPECT_TRUE(desk.prompts->shown.empty());

    const struct
    {
        MsgResult answer;
        bool pageReplaced, playerReplaced, opened;
    } cases[] = {
        {MsgResult::Yes, true, true, true},
        {MsgResult::No, false, true, true},
        {MsgResult::Cancel, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Marks one file from the template and one from the program folder, which tells the two
        // copying steps apart: after No the page keeps the mark while the player is replaced.
        writeFile(page, "changed");
        writeFile(player, "changed");
        // Emptied so that a path found afterwards comes from this copy and not from the one
        // before.
        app.form1().Pat.assign(QString());
        desk.prompts->shown.clear();
        desk.prompts->answers.push_back(c.answer);
        copyOnce();
        // A kept page that is no page file is reported when the project opens.
        ASSERT_EQ(desk.prompts->shown.size(), c.opened && !c.pageReplaced ? 2u : 1u);
        EXPECT_EQ(desk.prompts->shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(desk.prompts->shown[0].title, "Confirm File Replace");
        EXPECT_EQ(readFile(page), c.pageReplaced ? templatePage : QByteArray("changed"));
        EXPECT_EQ(readFile(player), c.playerReplaced ? programPlayer : QByteArray("changed"));
        EXPECT_EQ(app.form1().Pat.text(), c.opened ? project : QString());
        // After Cancel the start screen stays up for another choice.
        EXPECT_EQ(app.hasForm4(), !c.opened);
    }
}

// A template copied into a folder whose project holds a link at a name the copy writes: a template's
// page (the desktop's folder copy) or a program file. The link leads to another file of the project,
// out of it, or to itself. The copy writes nothing through it and says so; the link, what it leads to
// and the project's other files stay as they were.
TEST_F(TemplatesTest, NoCopyWritesThroughALinkAtANameItWrites)
{
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App app(std::move(services));
    desk.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    writeFile(victim, "outside, keep me");
    const QString project = root.filePath(QStringLiteral("good"));
    const QString notes = project + QStringLiteral("/notes.txt");
    const struct
    {
        const char *name;   // where the link stands in the project
        // Relative to the folder the link stands in, so both rows reach the project's notes.txt:
        // one climbs out of Data, the other stays beside it.
        const char *inside; // the link inside, as written in it
        const char *said;   // a part of what the user is told
        bool opened;
    } places[] = {
        {"Data/sys1 .esr", "../notes.txt", "is a link, and no file is written through a link", false},
        {"setup.exe", "notes.txt", "setup.exe is a link, and no file is written through a link)", true},
    };
    for (const auto &place : places) {
        // Three targets for each place: the project's notes, a file outside by its full path, and
        // the link's own file name, which makes it lead to itself.
        for (const QString &to :
             {QString::fromLatin1(place.inside), victim, QFileInfo(place.name).fileName()}) {
            SCOPED_TRACE(std::string(place.name) + " -> " + to.toStdString());
            app.form1().Pat.assign(QString());
            // Starts every pass without the links of the last one. Removing a folder that does not
            // exist counts as success, so the first pass gets through as well.
            ASSERT_TRUE(QDir(project).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(project + QStringLiteral("/Data")));
            writeFile(notes, "project notes");
            const QString link = project + '/' + place.name;
            ASSERT_TRUE(QFile::link(to, link));
            desk.prompts->shown.clear();
            ASSERT_TRUE(app.showStartScreen());
            desk.dialogs->folders.push_back(root.path());
            click(app.form4().StyleButton11);
            settle();

            QStringList told;
            for (const PromptRecord &prompt : desk.prompts->shown)
                told << prompt.text;
            EXPECT_TRUE(told.join('\n').contains(QString::fromLatin1(place.said)))
                << told.join('\n').toStdString();
            // symLinkTarget() answers with a full path, so the expected target is resolved from
            // the link's own folder and cleaned: ../notes.txt seen from Data becomes notes.txt in
            // the project. A full path passes through unchanged.
            EXPECT_EQ(QFile::symLinkTarget(link),
                      QDir::cleanPath(QFileInfo(link).dir().absoluteFilePath(to)));
            EXPECT_EQ(readFile(notes), "project notes");
            EXPECT_EQ(readFile(victim), "outside, keep me");
            // A link in place of the page keeps the project from being opened, while one in place
            // of setup.exe is reported and the project opens without that file being written.
            EXPECT_EQ(app.form1().Pat.text(), place.opened ? project : QString());
        }
    }
}

// A template copied into a chosen folder whose project folder already holds a link leading out of the
// chosen folder, nowhere or to itself: its Data folder, or a folder in Data. Nothing is written past it;
// the desktop's copy names what it left out, the program files behind it are named with the link, and a
// project without its Data says why it cannot be opened. Every file outside is as it was.
TEST_F(TemplatesTest, NothingIsWrittenPastALinkInTheChosenFolder)
{
    using Leads = OutsideFolder::Leads;
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App app(std::move(services));
    desk.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
    const QString project = root.filePath(QStringLiteral("good"));
    const struct
    {
        const char *link;
        Leads leads;
        const char *does;
        // For a link at Data this is something behind it, a file or the sound folder; for a link
        // at Data/sound it is the link's own path.
        const char *leftOut; // one of the names the copy leaves out
        bool opened;
    } links[] = {
        {"Data", Leads::Outside, "leads outside", "good/Data/sys1 .esr", false},
        {"Data", Leads::Nowhere, "leads nowhere", "good/Data/1P1.pic", false},
        {"Data", Leads::ToItself, "leads to itself", "good/Data/sound", false},
        {"Data/sound", Leads::Outside, "leads outside", "good/Data/sound", true},
        {"Data/sound", Leads::Nowhere, "leads nowhere", "good/Data/sound", true},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(std::string(link.link) + " " + link.does);
        OutsideFolder outside;
        app.form1().Pat.assign(QString());
        // A Data link left by the pass before is taken away as a link, before the project around
        // it is cleared.
        if (QFileInfo(project + QStringLiteral("/Data")).isSymLink()) {
            ASSERT_TRUE(QFile::remove(project + QStringLiteral("/Data")));
        }
        ASSERT_TRUE(QDir(project).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(project + QStringLiteral("/Data")));
        // A link named Data needs that name free, so the folder just made goes again. For
        // Data/sound the folder has to stay, as the link is planted inside it.
        if (!QString::fromLatin1(link.link).contains('/')) {
            ASSERT_TRUE(QDir(project + QStringLiteral("/Data")).removeRecursively());
        }
        outside.plant(project + '/' + link.link, link.leads);
        desk.prompts->shown.clear();
        ASSERT_TRUE(app.showStartScreen());
        desk.dialogs->folders.push_back(root.path());
        click(app.form4().StyleButton11);
        settle();

        // The copy names the link from the chosen folder, as in: the link "good/Data" leads
        // nowhere.
        const QString reason = QStringLiteral("the link \"good/%1\" %2").arg(link.link, link.does);
        QStringList told;
        for (const PromptRecord &prompt : desk.prompts->shown)
            told << prompt.text;
        ASSERT_FALSE(told.isEmpty());
        EXPECT_TRUE(told[0].contains(QStringLiteral("%1: %2").arg(link.leftOut, reason)))
            << told[0].toStdString();
        if (!link.opened) {
            // Three messages in order: what the desktop's copy left out, the program files that
            // could not go behind the link, and the refusal to open.
            ASSERT_EQ(told.size(), 3) << told.join('\n').toStdString();
            EXPECT_TRUE(told[1].contains(QStringLiteral("Sound\\cross.wav (%1").arg(reason)))
                << told[1].toStdString();
            // Opening judges the link from the project instead of the chosen folder, so here it is
            // called "Data" without "good/", and a link leading out is said to leave the project
            // folder.
            EXPECT_EQ(told[2],
                      QStringLiteral("This project cannot be opened:\n%1\nPath/File access error (the "
                                     "link \"Data\" %2)")
                          .arg(project, link.leads == Leads::Outside ? "leads outside the project folder"
                                                                     : link.does));
        } else {
            // With just Data/sound cut off, Data is a real folder: the program's sounds reach it,
            // and the left-out folder is the single thing reported.
            EXPECT_EQ(told.size(), 1) << told.join('\n').toStdString();
            EXPECT_EQ(readFile(project + QStringLiteral("/Data/cross.wav")),
                      readFile(programFolder() + QStringLiteral("/Sound/cross.wav")));
        }
        EXPECT_EQ(app.form1().lastOpenStatus().ok(), link.opened);
        // The link must still be a link; a copy that put a real folder in its place would leave
        // the outside unchanged and yet alter the project.
        EXPECT_TRUE(QFileInfo(project + '/' + link.link).isSymLink());
        EXPECT_TRUE(outside.unchanged());
    }
}

} // namespace
} // namespace plendra::test
