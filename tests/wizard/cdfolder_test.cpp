/*
 * Tests what Next does at step 2, where the user names the CD folder and the wizard turns it into
 * a project by copying the installed files there. A folder that cannot be used, or an old project
 * the user does not give up, leaves the wizard at step 2 with Pat still reading "Text2". Success
 * moves Text1 to "3" and puts the typed folder in Pat. The tests compare the copies byte for byte
 * with the install folder and read the messages from the fake prompts.
 */
#include "wizard/wizardsteps.h"
#include "wizardtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plendra::test {
namespace {

// Fixture whose nextAtStep2 does the whole attempt: reach step 2, enter the folder, press Next.
// The messages left in the fake afterwards are those of that Next alone.
class CdFolder : public WizardTest
{
protected:
    // Step 2 on screen with `typed` in the folder box; then Next.
    void nextAtStep2(const QString &typed)
    {
        Form9 &w = wizard();
        // Walks only when the form is not at step 2 yet, so a test can try again on the same form
        // after a refusal.
        if (w.Text1.text() != QLatin1String("2"))
            walkTo(2, QString());
        w.t->setValue(typed);
        fakes.prompts->shown.clear();
        click(w.StyleButton1);
    }
    QString source(const QString &name) const { return programFolder() + QLatin1Char('/') + name; }
};

// Source in the install folder and target in the CD folder for each file step 2 copies. Three
// targets lie in Data and six beside it, which gives the 7 entries (six files and Data itself) and
// the 3 files counted below. A file added here changes those counts too.
const struct
{
    const char *source; // as installed (setup.exe is lower case)
    const char *target;
} kInstalled[] = {
    {"Sound/cross.wav", "Data/cross.wav"},      {"Sound/enter.wav", "Data/enter.wav"},
    {"Exe files/wizerd.dll", "Data/sys1 .esr"}, {"Exe files/AUTORUN1.exe", "AUTORUN.exe"},
    {"Exe files/AUTORUN.INF", "AUTORUN.INF"},   {"Exe files/setup.exe", "SETUP.exe"},
    {"Exe files/Flash.ocx", "Flash.ocx"},       {"Exe files/MCIWNDX.OCX", "MCIWNDX.OCX"},
    {"MSVBVM60.DLL", "MSVBVM60.DLL"},
};

TEST_F(CdFolder, EmptyFolderIsRefusedAndNothingIsMade)
{
    const QString before = QDir::currentPath();
    // With an empty folder name, a path such as "/Data" or "Data" could end up relative to the
    // current folder. An empty one is made current so that anything written there would be seen at
    // the end of the test.
    QDir::setCurrent(folder(QStringLiteral("cwd")));
    nextAtStep2(QString());
    // Put back before the first assertion, since a failing ASSERT leaves the test at once and
    // later tests would run in the wrong folder.
    QDir::setCurrent(before);
    Form9 &w = wizard();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(
        fakes.prompts->shown[0].text,
        "You Must Select CD Folder To Can Make Autorun \r\n If you havn't CD Folder you can creating it");
    EXPECT_EQ(fakes.prompts->shown[0].title, "CD Folder Not Selected");
    EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w.Text1.text(), "2");
    EXPECT_EQ(w.Pat.text(), "Text2");
    EXPECT_TRUE(QDir(folder(QStringLiteral("cwd"))).isEmpty());
}

TEST_F(CdFolder, MissingFolderIsNamedAndTheStepStays)
{
    // The false asks for the path alone, without making the folder; the last check confirms that
    // the wizard does not make it either.
    const QString missing = folder(QStringLiteral("nowhere"), false);
    nextAtStep2(missing);
    Form9 &w = wizard();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(missing));
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("does not exist")));
    EXPECT_EQ(w.Text1.text(), "2");
    EXPECT_EQ(w.Pat.text(), "Text2");
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(CdFolder, DataThatCannotBeMadeIsNamedAndTheStepStays)
{
    // A file called "Data" stands where the folder should go.
    const QString cd = folder(QStringLiteral("CD"));
    writeFile(cd + QStringLiteral("/Data"), "not a folder");
    nextAtStep2(cd);
    Form9 &w = wizard();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(
        fakes.prompts->shown[0].text.contains(QDir::toNativeSeparators(cd + QStringLiteral("/Data"))));
    EXPECT_EQ(w.Text1.text(), "2");
    EXPECT_EQ(w.Pat.text(), "Text2");
    // The player is absent too, so the refusal leaves no half-made project.
    EXPECT_FALSE(QFileInfo::exists(cd + QStringLiteral("/AUTORUN.exe")));
}

TEST_F(CdFolder, FreshFolderGetsDataAndTheFilesUnderTheirNames)
{
    const QString cd = folder(QStringLiteral("My CD"));
    nextAtStep2(cd + QLatin1Char('/')); // a closing separator typed is kept in `Pat`, never doubled
    Form9 &w = wizard();
    EXPECT_TRUE(fakes.prompts->shown.empty()) << messages().join('|').toStdString();
    EXPECT_EQ(w.Text1.text(), "3");
    EXPECT_EQ(w.Pat.text(), cd + QLatin1Char('/'));
    for (const auto &f : kInstalled) {
        const QString target = cd + QLatin1Char('/') + QLatin1String(f.target);
        ASSERT_TRUE(QFileInfo::exists(target)) << f.target;
        EXPECT_EQ(readFile(target), readFile(source(QLatin1String(f.source)))) << f.target;
    }
    // Nothing else: no rich-text control, no sound folder.
    EXPECT_EQ(QDir(cd).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 7);
    EXPECT_EQ(QDir(cd + QStringLiteral("/Data")).entryList(QDir::Files).size(), 3);
    // The name is asked for with a backslash and a lower-case "data", and comes back as it is
    // spelled on disk, with one separator although Pat ends in one.
    EXPECT_EQ(w.cdPath(QStringLiteral("data\\sys1 .esr")), cd + QStringLiteral("/Data/sys1 .esr"));
}

TEST_F(CdFolder, LowerCaseDataFolderIsUsed)
{
    const QString cd = folder(QStringLiteral("CD"));
    QDir().mkpath(cd + QStringLiteral("/data"));
    nextAtStep2(cd);
    EXPECT_EQ(wizard().Text1.text(), "3");
    // Exactly one folder: on a file system that tells case apart, a new "Data" beside the "data"
    // already there would split the project in two.
    EXPECT_EQ(QDir(cd).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"data"});
    EXPECT_TRUE(QFileInfo::exists(cd + QStringLiteral("/data/sys1 .esr")));
}

TEST_F(CdFolder, ExistingProjectIsReplacedOnlyAfterYes)
{
    const QString cd = folder(QStringLiteral("Old"));
    const QByteArray oldPage("\"Form\",\"old project\"\r\n");
    // Upper case throughout, unlike the names the wizard writes, so the old project is found only
    // by a search that ignores case.
    writeFile(cd + QStringLiteral("/DATA/SYS1 .ESR"), oldPage);
    writeFile(cd + QStringLiteral("/AUTORUN.exe"), "old player");

    fakes.prompts->answers = {MsgResult::No};
    nextAtStep2(cd);
    Form9 &w = wizard();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(cd));
    EXPECT_EQ(w.Text1.text(), "2");
    EXPECT_EQ(w.Pat.text(), "Text2");
    // After No, both old files must be byte for byte as before, not just still present.
    EXPECT_EQ(readFile(cd + QStringLiteral("/DATA/SYS1 .ESR")), oldPage);
    EXPECT_EQ(readFile(cd + QStringLiteral("/AUTORUN.exe")), "old player");

    fakes.prompts->answers = {MsgResult::Yes};
    nextAtStep2(cd);
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(w.Text1.text(), "3");
    EXPECT_EQ(w.Pat.text(), cd);
    // The page found under any case is the one replaced: still one page 1.
    EXPECT_EQ(readFile(cd + QStringLiteral("/DATA/SYS1 .ESR")), readFile(source("Exe files/wizerd.dll")));
    EXPECT_EQ(QDir(cd + QStringLiteral("/DATA"))
                  .entryList({QStringLiteral("*.esr"), QStringLiteral("*.ESR")}, QDir::Files)
                  .size(),
              1);
    EXPECT_EQ(readFile(cd + QStringLiteral("/AUTORUN.exe")), readFile(source("Exe files/AUTORUN1.exe")));

    // Back over step 2 and Next again: the page is the wizard's own now, so nobody is asked.
    click(w.StyleButton2);
    // Cleared between Back and Next, so the check below speaks of the second Next only.
    fakes.prompts->shown.clear();
    click(w.StyleButton1);
    EXPECT_TRUE(fakes.prompts->shown.empty()) << messages().join('|').toStdString();
    EXPECT_EQ(w.Text1.text(), "3");
}

// A program file missing from the install folder is named by its place there, not by the copy in the CD
// folder it was for (the player "AUTORUN1.exe" becomes "AUTORUN.exe").
TEST_F(CdFolder, MissingSourcesAreNamedInOneMessageAndTheStepGoesOn)
{
    // One from each source folder. The player also changes its name when copied, which shows
    // whether the message uses the source or the target name.
    const char *missing[] = {"Sound/enter.wav", "MSVBVM60.DLL", "Exe files/AUTORUN1.exe"};
    for (const char *name : missing)
        ASSERT_TRUE(QFile::remove(source(QString::fromLatin1(name)))) << name;
    const QString cd = folder(QStringLiteral("CD"));
    nextAtStep2(cd);
    Form9 &w = wizard();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    const QString text = fakes.prompts->shown[0].text;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // One line for each of the three missing files and one more for the rest of the message.
    ASSERT_EQ(lines.size(), 4) << text.toStdString();
    for (const char *name : missing) {
        const QString shown = QDir::toNativeSeparators(source(QString::fromLatin1(name)));
        EXPECT_TRUE(text.contains(shown + QStringLiteral(" (File not found)"))) << text.toStdString();
    }
    // No path inside the CD folder may appear, or the user would look for the missing file in the
    // wrong place.
    EXPECT_FALSE(text.contains(cd)) << text.toStdString();
    EXPECT_EQ(w.Text1.text(), "3");
    EXPECT_EQ(w.Pat.text(), cd);
    // Every other file is there, as the install folder holds it; the missing ones are not.
    for (const auto &file : kInstalled) {
        const QString target = cd + QLatin1Char('/') + QString::fromLatin1(file.target);
        // The install folder itself decides what to expect, so the loop needs no second list of
        // the removed files.
        if (!QFileInfo::exists(source(QString::fromLatin1(file.source))))
            EXPECT_FALSE(QFileInfo::exists(target)) << file.target;
        else
            EXPECT_EQ(readFile(target), readFile(source(QString::fromLatin1(file.source)))) << file.target;
    }
}

} // namespace
} // namespace plendra::test
