/*
 * Presses the style buttons at step 4 and compares the page file in the CD folder's Data folder
 * byte for byte. The expected bytes come from a golden file or, where no box was changed, from
 * composeWizardPage() with the start values. A press that works writes the page, starts the player
 * and enables Next; one that fails shows a single prompt, starts nothing and leaves Next disabled.
 * Step 2 makes the Data folder, so the tests that press a button go through atButtons() first.
 */
#include "wizard/menustyle.h"
#include "wizard/wizardpage.h"
#include "wizardtest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

class StylePress : public WizardTest
{
protected:
    Form9 &atButtons()
    {
        Form9 &w = wizard();
        walkTo(4, cd());
        return w;
    }
    QString cd() const { return folder(QStringLiteral("CD")); }
    QString pageFile() const { return cd() + QStringLiteral("/Data/sys1 .esr"); }
};

TEST_F(StylePress, WritesTheWorkedExampleStartsThePlayerOnceAndEnablesNext)
{
    Form9 &w = atButtons();
    // Next has to be disabled here, or the check after the press would prove nothing.
    ASSERT_FALSE(w.StyleButton1->Enabled());
    w.Text3->editor()->setFocus();
    // Select all and type over: the first key replaces the old caption, so the box is never empty.
    // Emptying row 1's caption would raise a prompt and bring the default back.
    QTest::keyClick(w.Text3->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.Text3->editor(), QStringLiteral("Install"));
    EXPECT_EQ(w.Text3->Text(), "Install");
    // The action comes before its parameter, because the parameter box is hidden until an action
    // is chosen. Entry 0 gives the code "EXE", so the row's action becomes EXE***Sepa***setup.exe.
    choose(w.Combo1, 0);
    type(w.d1, QStringLiteral("setup.exe"));
    w.o1->setTag(QStringLiteral("Setup"));
    w.Text8->setText(QStringLiteral("Help"));
    choose(w.Combo3, 0);
    w.d3->setText(QStringLiteral("Help.chm"));
    // Used up in click order: 65535 goes to the first swatch clicked below, 16777215 to the
    // second.
    fakes.dialogs->colors = {65535u, 16777215u};
    click(w.c3);
    click(w.bj);
    w.Text7->setText(QStringLiteral("Demo"));

    fakes.shell->result = false; // ignored
    click(w.Command1);           // "style2"
    const QByteArray expected = readFile(qEnvironmentVariable("PLENDRA_SOURCE_DIR") +
                                         QStringLiteral("/tests/pagefile/golden/wizard.esr"));
    // Latin-1 turns each byte into one character, so the comparison is still exact and a failure
    // prints as readable text.
    EXPECT_EQ(QString::fromLatin1(readFile(pageFile())), QString::fromLatin1(expected));
    EXPECT_EQ(fakes.shell->opened, QStringList{cd() + QStringLiteral("/AUTORUN.exe")});
    // Next depends on the page being written, not on the player: the start was set to fail above.
    EXPECT_TRUE(w.StyleButton1->Enabled());
    EXPECT_EQ(w.a1.text(), "EXE***Sepa***setup.exe");
    EXPECT_EQ(w.a2.text(), "");
    // The box holds the page without its last line end, which is added for the comparison.
    EXPECT_EQ(w.fil.text().toLatin1() + "\r\n", expected);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// The CD folder renamed while the wizard is up, and another folder made at its old path: the page goes
// into the folder step 2 took, where it is now, and the player started is that folder's; the folder at
// the old path is left as it was.
TEST_F(StylePress, ACdFolderRenamedWhileTheWizardIsUpIsWrittenWhereItIsNow)
{
    Form9 &w = atButtons();
    const QString moved = cd() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(cd(), moved));
    // From here on pageFile() names the page in the new folder at the old path, and only `moved`
    // leads to the folder the wizard took.
    ASSERT_TRUE(QDir().mkpath(cd() + QStringLiteral("/Data")));
    writeFile(pageFile(), "another folder's page");

    click(w.Command1); // style2
    EXPECT_EQ(readFile(pageFile()), "another folder's page");
    // Nothing was typed or chosen, so the page must equal one composed from the start values.
    EXPECT_EQ(readFile(moved + QStringLiteral("/Data/sys1 .esr")),
              wizardPageBytes(
                  composeWizardPage(*menuStyle(QStringLiteral("style2")), WizardPageValues::startState())));
    EXPECT_EQ(fakes.shell->opened, QStringList{moved + QStringLiteral("/AUTORUN.exe")});
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(StylePress, LastStyleWinsAndTheSameStyleTwiceWritesTheSameBytes)
{
    Form9 &w = atButtons();
    click(w.Command2); // style1
    const QByteArray style1 = readFile(pageFile());
    click(w.Command1); // style2
    const QByteArray style2 = readFile(pageFile());
    click(w.Command1);
    EXPECT_EQ(readFile(pageFile()), style2);
    // Without this difference, the equal bytes above could come from a press that wrote nothing.
    EXPECT_NE(style1, style2);
    EXPECT_EQ(style2, wizardPageBytes(composeWizardPage(*menuStyle(QStringLiteral("style2")),
                                                        WizardPageValues::startState())));
    // The player starts at each press, even when the page comes out the same.
    EXPECT_EQ(fakes.shell->opened.size(), 3);
    // Every press replaces the one page instead of adding another.
    EXPECT_EQ(QDir(cd() + QStringLiteral("/Data")).entryList({QStringLiteral("*.esr")}, QDir::Files).size(),
              1);
}

TEST_F(StylePress, EveryStyleButtonWritesItsStyle)
{
    Form9 &w = atButtons();
    // One wizard serves all the styles. Each page is expected with the start values, so a press
    // must not alter anything that the next one reads.
    for (const MenuStyle &style : menuStyles()) {
        SCOPED_TRACE(style.caption);
        StyleButton *button = w.styleButton(QLatin1String(style.caption));
        ASSERT_NE(button, nullptr);
        // Button numbers do not follow style numbers: "style2" is on Command1 and "style1" on
        // Command2. The table's button name ties them together.
        EXPECT_EQ(button->objectName(), style.button);
        click(button);
        EXPECT_EQ(readFile(pageFile()),
                  wizardPageBytes(composeWizardPage(style, WizardPageValues::startState())));
    }
    // One start for each style in the table; a new style changes this number.
    EXPECT_EQ(fakes.shell->opened.size(), 8);
}

TEST_F(StylePress, AFailedWriteIsNamedAndStartsNothing)
{
    Form9 &w = atButtons();
    // The page's place is taken by a folder: nothing can be written there.
    QFile::remove(pageFile());
    // The inner folder keeps the one at the page's name from being empty, so it cannot simply be
    // removed or replaced by a rename.
    QDir().mkpath(pageFile() + QStringLiteral("/inside"));
    click(w.Command3);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QDir::toNativeSeparators(pageFile())));
    EXPECT_TRUE(fakes.shell->opened.isEmpty());
    EXPECT_FALSE(w.StyleButton1->Enabled());
    EXPECT_TRUE(QFileInfo(pageFile()).isDir());

    // No Data folder at all.
    ASSERT_TRUE(QDir(cd() + QStringLiteral("/Data")).removeRecursively());
    fakes.prompts->shown.clear();
    click(w.Command3);
    // A press does not make a missing Data folder again; it fails like any other write.
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.shell->opened.isEmpty());
    EXPECT_FALSE(w.StyleButton1->Enabled());
}

// A link planted at the page's name in the CD folder, leading to another file of it, out of it, or to
// itself: the page is not written through it, the failure is named as any other, nothing starts, and no
// file changes.
TEST_F(StylePress, ThePageIsNeverWrittenThroughALinkAtItsName)
{
    Form9 &w = atButtons();
    const QString notes = cd() + QStringLiteral("/notes.txt");
    writeFile(notes, "cd notes");
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.esr"));
    writeFile(victim, "outside, keep me");
    // The relative targets are resolved from the link's own folder, Data: "../notes.txt" is the
    // file in the CD folder, and "sys1 .esr" is the link itself, which makes a loop.
    for (const QString &to : {QStringLiteral("../notes.txt"), victim, QStringLiteral("sys1 .esr")}) {
        SCOPED_TRACE(to.toStdString());
        // Removes the last round's link, not its target; QFile::link() does not replace an
        // existing name.
        QFile::remove(pageFile());
        ASSERT_TRUE(QFile::link(to, pageFile()));
        // Hidden and System are listed too, so a temporary file left by the refused write would
        // show, as would the broken link.
        const QStringList files =
            QDir(cd() + QStringLiteral("/Data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        fakes.prompts->shown.clear();
        click(w.Command3);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        // Both %1 are filled by the one arg(), so the path appears twice.
        EXPECT_EQ(fakes.prompts->shown[0].text,
                  QStringLiteral("The menu page %1 cannot be written: Path/File access error (%1 is a link, "
                                 "and no file is written through a link).")
                      .arg(QDir::toNativeSeparators(pageFile())));
        EXPECT_TRUE(fakes.shell->opened.isEmpty());
        EXPECT_FALSE(w.StyleButton1->Enabled());
        // symLinkTarget() gives an absolute path, so `to` is resolved from Data and cleaned before
        // comparing. A match shows that the link was neither replaced nor redirected.
        EXPECT_EQ(QFile::symLinkTarget(pageFile()),
                  QDir::cleanPath(QFileInfo(pageFile()).dir().absoluteFilePath(to)));
        EXPECT_EQ(readFile(notes), "cd notes");
        EXPECT_EQ(readFile(victim), "outside, keep me");
        EXPECT_EQ(
            QDir(cd() + QStringLiteral("/Data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System),
            files);
    }
}

TEST_F(StylePress, TemplateBoxesHoldTheirDesignTexts)
{
    // Read before any step or style press, so these are the texts the form starts with.
    Form9 &w = wizard();
    EXPECT_EQ(w.t8.text(), "\"obj2\",2,\"");
    EXPECT_EQ(w.v.text().size(), 41);
    EXPECT_EQ(w.Text19.text(),
              "\"text\",615,615,3125,590,3525,2730,2295,15782047,4980,3105,615,16744448,8.25\r\n");
    EXPECT_TRUE(w.p3.text().startsWith("\"Image\",1,\"D:\\"));
    EXPECT_TRUE(w.p6.text().endsWith(".jpg\",105,720,3510,7710,#TRUE#,,,,#TRUE#,\"\",0"));
}

} // namespace
} // namespace plendra::test
