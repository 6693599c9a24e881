/*
 * Follows the start screen's New Project button from a typed name and a chosen folder to a project
 * on disk and a page reset for it. newProject() queues the folder dialog's answer and then clicks;
 * the tests look at the files under `parent`, at the fields of the page and the start screen, and
 * at the prompts. The program checks the name first, then asks for the folder, and copies its
 * files before it opens the project, so a stop at any of these points leaves the start screen up.
 * A final test covers the title bar check that the settings, the page and the panel share.
 */
#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "startscreentest.h"
#include "system/prompts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>

namespace plendra::test {
namespace {

// The order matters: it is the order of copying, and the test with a missing source relies on the
// first four names coming before AUTORUN.INF, the fifth.
const char *const kProjectFiles[] = {"Data/cross.wav", "Data/enter.wav", "setup.exe",
                                     "AUTORUN.exe",    "AUTORUN.INF",    "MCIWNDX.OCX",
                                     "MSVBVM60.DLL",   "Flash.ocx",      "RICHTX32.OCX"};

class NewProjectTest : public StartScreenTest
{
protected:
    NewProjectTest() : screen(shownStartScreen()) {}

    // The New Project button pressed with `name` typed and `parent` chosen in the folder dialog.
    void newProject(const QString &name, std::optional<QString> parent)
    {
        screen.Text1->setText(name);
        // The answer must be waiting before the click, as the dialog asks for it during the click.
        // std::nullopt stands for a cancelled dialog, an empty string for one that names no
        // folder.
        fakes.dialogs->folders.push_back(std::move(parent));
        click(screen.StyleButton5);
    }
    // Counts how many of the nine expected files exist, so 9 means a complete copy; a lower number
    // does not tell which ones are missing.
    int filesThere(const QString &project) const
    {
        int n = 0;
        for (const char *f : kProjectFiles)
            n += QFileInfo::exists(project + '/' + QString::fromLatin1(f)) ? 1 : 0;
        return n;
    }

    QTemporaryDir parent;
    Form4 &screen;
};

TEST_F(NewProjectTest, BlankProjectIsMadeOpenedAndShown)
{
    Form1 &page = app().form1();
    // These four fields get leftovers of an earlier project, so that the checks further down show
    // a real reset and not just the values a new page starts with.
    page.page.setText(QStringLiteral("3")); // the page the last project was on
    page.chb.setText(QStringLiteral("1"));  // the last project was unlocked
    page.pas.setText(QStringLiteral("77"));
    page.setTag(QStringLiteral("URL***Sepa***x"));
    newProject(QStringLiteral("Trip"), parent.path());

    const QString project = parent.path() + QStringLiteral("/Trip");
    EXPECT_TRUE(QFileInfo(project + "/Data/sound").isDir());
    EXPECT_EQ(filesThere(project), 9);
    // One file from each source folder is compared by content, since filesThere() would accept an
    // empty file.
    EXPECT_EQ(readFile(project + "/AUTORUN.INF"), readFile(programFolder() + "/Exe files/AUTORUN.INF"));
    EXPECT_EQ(readFile(project + "/Data/enter.wav"), readFile(programFolder() + "/Sound/enter.wav"));
    EXPECT_FALSE(QFileInfo::exists(project + "/Data/sys1 .esr")); // the first save writes the page

    EXPECT_EQ(page.Pat.text(), project);
    EXPECT_EQ(screen.t.text(), project);
    EXPECT_EQ(screen.Text1->Text(), "Trip");
    EXPECT_EQ(page.page.text(), "1");
    EXPECT_EQ(page.chb.text(), "0");
    EXPECT_TRUE(page.pas.text().isEmpty());
    EXPECT_TRUE(page.Tag().isEmpty());
    EXPECT_EQ(page.v.text(), "0");
    EXPECT_TRUE(page.copy_id.text().isEmpty());
    EXPECT_FALSE(page.Resizer->isVisible());

    EXPECT_FLOAT_EQ(page.Width(), 6225);
    EXPECT_FLOAT_EQ(page.Height(), 4560);
    EXPECT_TRUE(page.Picture().isNull());
    EXPECT_EQ(page.Text2.text(), "1");
    EXPECT_EQ(page.Text1.text(), "0");
    EXPECT_EQ(app().form8().Check2->Value(), 1);
    EXPECT_EQ(app().form2().Check2->Value(), 1);
    EXPECT_EQ(page.BackColor(), 0x8000000Fu);
    EXPECT_EQ(page.Caption(), "Plendra");
    EXPECT_EQ(QRectF(page.gr->Left(), page.gr->Top(), page.gr->Width(), page.gr->Height()),
              QRectF(80, 600, 615, 615));
    EXPECT_FLOAT_EQ(page.Label3->Top(), 800);
    EXPECT_FLOAT_EQ(page.Label3->Left(), 2000);

    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(app().mdiForm1().isVisible());
    EXPECT_TRUE(app().mdiForm1().Picture3->isVisible());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(app().hasForm4()); // hidden, not closed
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// An empty name stops the run before the dialog appears, hence `asked` is false for that case
// alone. A cancelled dialog and an empty choice stop it silently.
TEST_F(NewProjectTest, WhatStopsItBeforeAnythingIsMade)
{
    const struct
    {
        const char *name;
        QString typed;
        std::optional<QString> chosen;
        const char *message; // nullptr: none
        bool asked;
    } cases[] = {
        {"empty name", QString(), parent.path(), "Enter Project name ", false},
        {"dialog cancelled", QStringLiteral("Trip"), std::nullopt, nullptr, true},
        {"no folder chosen", QStringLiteral("Trip"), QString(), nullptr, true},
    };
    for (const auto &c : cases) {
        fakes.prompts->shown.clear();
        fakes.dialogs->asked.clear();
        // The empty name case never opens the dialog and leaves its queued folder unused; if not
        // cleared, the next case would take that folder instead of its own.
        fakes.dialogs->folders.clear();
        // A known earlier value shows that a stopped run leaves the field alone instead of
        // emptying it.
        screen.t.setText(QStringLiteral("/earlier"));
        newProject(c.typed, c.chosen);
        if (c.message) {
            ASSERT_EQ(fakes.prompts->shown.size(), 1u) << c.name;
            EXPECT_EQ(fakes.prompts->shown[0].text, c.message);
            EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(fakes.prompts->shown[0].title, "Plendra");
        } else {
            EXPECT_TRUE(fakes.prompts->shown.empty()) << c.name;
        }
        EXPECT_EQ(!fakes.dialogs->asked.isEmpty(), c.asked) << c.name;
        EXPECT_EQ(screen.t.text(), "/earlier") << c.name;
        EXPECT_TRUE(QDir(parent.path()).isEmpty()) << c.name;
        EXPECT_TRUE(app().form1().Pat.text().isEmpty()) << c.name;
        EXPECT_TRUE(screen.isVisible()) << c.name;
    }
}

// Copying stops at the first missing source without a message and keeps what it has made. The
// leftover folder then blocks a second try under the same name, which does bring a message.
TEST_F(NewProjectTest, MissingFifthSourceLeavesFourFilesAndASecondTrySaysTheFolderExists)
{
    QFile::remove(programFolder() + "/Exe files/AUTORUN.INF");
    newProject(QStringLiteral("Trip"), parent.path());
    const QString project = parent.path() + QStringLiteral("/Trip");
    EXPECT_EQ(filesThere(project), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(QFileInfo::exists(project + '/' + QString::fromLatin1(kProjectFiles[i])))
            << kProjectFiles[i];
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(fakes.prompts->shown.empty());

    newProject(QStringLiteral("Trip"), parent.path());
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, QStringLiteral("This folder  (") + project +
                                                QStringLiteral(")  already exists Please write another one"));
    EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(fakes.prompts->shown[0].title, "Error");
    // Unlike the early stops, which keep the earlier path, the refusal over an existing folder
    // empties this field.
    EXPECT_TRUE(screen.t.text().isEmpty());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(filesThere(project), 4);
}

TEST_F(NewProjectTest, SourcesAreFoundWithoutRegardToCase)
{
    // Where the file system tells upper from lower case, the renamed folders no longer match by
    // exact name, so the full count of 9 needs a search that ignores case.
    ASSERT_TRUE(QDir(programFolder()).rename(QStringLiteral("Exe files"), QStringLiteral("EXE FILES")));
    ASSERT_TRUE(QDir(programFolder()).rename(QStringLiteral("Sound"), QStringLiteral("sound")));
    newProject(QStringLiteral("Trip"), parent.path());
    EXPECT_EQ(filesThere(parent.path() + QStringLiteral("/Trip")), 9);
    EXPECT_FALSE(screen.isVisible());
}

// One click must reach three places: the settings' own box, the page's Text2 as 0 or 1, and the
// panel's box. Clicking twice tests both directions.
TEST_F(NewProjectTest, TitleBarCheckOfTheSettingsFollowsThePage)
{
    Form8 &settings = app().form8();
    Form1 &page = app().form1();
    EXPECT_EQ(settings.Check2->Value(), 1); // ticked at design
    settings.show();
    Form2 &panel = app().form2();
    click(settings.Check2);
    EXPECT_EQ(settings.Check2->Value(), 0);
    EXPECT_EQ(page.Text2.text(), "0");
    EXPECT_EQ(panel.Check2->Value(), 0);
    click(settings.Check2);
    EXPECT_EQ(settings.Check2->Value(), 1);
    EXPECT_EQ(page.Text2.text(), "1");
    EXPECT_EQ(panel.Check2->Value(), 1);
}

} // namespace
} // namespace plendra::test
