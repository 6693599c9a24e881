// Saving: the page file is replaced whole, found without regard to case, never written outside its
// project or over a page file that could not be read; the caller learns whether the save worked.
#include "pagefiletest.h"

#include "pagefile/pagebound.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "support/fullpage.h"
#include "system/fileops.h"
#include "toolkit/listbox.h"
#include "toolkit/statuspanel.h"
#include "toolkit/textbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>
#include <optional>

namespace plendra::test {
namespace {

using SaveTest = PageFileTest;

TEST_F(SaveTest, AnExistingPageFileIsFoundWithoutRegardToCase)
{
    QDir(projectFolder()).rename(QStringLiteral("Data"), QStringLiteral("DATA"));
    writeFile(projectFolder() + QStringLiteral("/DATA/SYS1 .ESR"), "old");
    (void)form().Command1.load(1);
    ASSERT_TRUE(form().Save().ok());
    const QStringList files = QDir(projectFolder() + QStringLiteral("/DATA")).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList{QStringLiteral("SYS1 .ESR")});
    EXPECT_TRUE(readFile(projectFolder() + QStringLiteral("/DATA/SYS1 .ESR")).startsWith("\"obj1\",1,"));
}

TEST_F(SaveTest, WithoutADataFolderNothingIsWrittenAndTheCallerIsTold)
{
    QDir(dataFolder()).removeRecursively();
    const Status saved = form().Save();
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().number, 76);
    EXPECT_FALSE(QFileInfo::exists(pagePath(1)));
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(SaveTest, WithoutAProjectFolderNothingIsWritten)
{
    form().Pat.setText(QString());
    const QString before = QDir::currentPath();
    EXPECT_FALSE(form().Save().ok());
    EXPECT_FALSE(QFileInfo::exists(before + QStringLiteral("/data/sys1 .esr")));
}

TEST_F(SaveTest, CodeThreeSavesAndReportsAFailureOnTheStatusBar)
{
    form().t.setText(QStringLiteral("3"));
    EXPECT_TRUE(form().lastSaveStatus().ok());
    EXPECT_TRUE(QFileInfo::exists(pagePath(1)));
    EXPECT_EQ(form().t.text(), "0");

    QDir(dataFolder()).removeRecursively();
    form().t.setText(QStringLiteral("3"));
    EXPECT_FALSE(form().lastSaveStatus().ok());
    EXPECT_TRUE(app().mdiForm1().st->Panels(2)->text().startsWith(QStringLiteral("Page 1 not saved")));
}

// A page larger than the most that is read of a page file would be refused at its next load, and then
// never saved over: it is not written, the old file stays, and the save (here the timed one) says why.
TEST_F(SaveTest, APageTooLargeToBeReadBackIsNotWrittenAndTheOldFileStays)
{
    StyleButton *b = form().Command1.load(1).value();
    b->setCaption(QStringLiteral("Short"));
    ASSERT_TRUE(form().Save().ok());
    const QByteArray before = readFile(pagePath(1));

    b->setCaption(QString(int(kLargestReadFile), QLatin1Char('x')));
    form().t.setText(QStringLiteral("3"));
    const Status saved = form().lastSaveStatus();
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().explained().contains(QStringLiteral("larger than 64 MB")))
        << saved.error().explained().toStdString();
    EXPECT_TRUE(app().mdiForm1().st->Panels(2)->text().startsWith(QStringLiteral("Page 1 not saved")));
    EXPECT_EQ(readFile(pagePath(1)), before);

    // Back within the bound, the page saves and reads back whole.
    const QString longest(int(kLargestReadFile) - 4096, QLatin1Char('y'));
    b->setCaption(longest);
    ASSERT_TRUE(form().Save().ok());
    form().page.setText(QStringLiteral("2"));
    form().page.setText(QStringLiteral("1"));
    ASSERT_NE(form().Command1.find(1), nullptr);
    EXPECT_EQ(form().Command1.find(1)->Caption(), longest);
}

// A page file of more objects than a page holds is not loaded: the load says why, and no save, by any
// way a page is saved, writes over it. A page in memory past the bound is not saved either.
TEST_F(SaveTest, APageOfMoreObjectsThanAPageHoldsIsRefusedAndNeverSavedOver)
{
    const QByteArray tooMany = recordsOfObjects(
        kMostPageObjects + 1, {FillKind::Label, FillKind::Button, FillKind::Shape}, kThirdOfTheBound);
    writeFile(pagePath(2), tooMany);
    fakes.prompts->shown.clear();
    form().page.setText(QStringLiteral("2"));
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    const QString told = fakes.prompts->shown[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Page 2 cannot be read from"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("It holds more than 25,000 objects, the most a page holds.")))
        << told.toStdString();
    EXPECT_EQ(form().Label1.Count(), 1);

    // Every way a page is saved: the save itself, the command box's (the menu and the page manager's),
    // the auto-save's countdown, and the page manager's move to another page.
    (void)form().Command1.load(1);
    EXPECT_FALSE(form().Save().ok());
    form().t.setText(QStringLiteral("3"));
    EXPECT_FALSE(form().lastSaveStatus().ok());
    EXPECT_TRUE(app().mdiForm1().st->Panels(2)->text().startsWith(QStringLiteral("Page 2 not saved")));
    app().mdiForm1().Text1->setText(QStringLiteral("0"));
    EXPECT_FALSE(form().lastSaveStatus().ok());
    fakes.prompts->answers = {MsgResult::No};
    (void)app().form12().l->setListIndex(0);
    EXPECT_EQ(readFile(pagePath(2)), tooMany);

    // As many objects as a page holds, and one more, made without a page file.
    form().page.setText(QStringLiteral("3"));
    const Control *last = makeObjects(form(), kMostPageObjects + 1,
                                      {FillKind::Label, FillKind::Button, FillKind::Shape}, kThirdOfTheBound);
    QApplication::processEvents();
    const Status saved = form().Save();
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().explained().contains(QStringLiteral("more than 25,000 objects")))
        << saved.error().explained().toStdString();
    EXPECT_FALSE(QFileInfo::exists(pagePath(3)));
    (void)form().Shaper1.unload(last->Index());
    EXPECT_TRUE(form().Save().ok());
}

// A project opened at a page that is held back unread, or that has no file yet, keeps the bar that
// saves and turns pages: the page is still one to edit or leave.
TEST_F(SaveTest, AProjectOpenedAtAPageHeldBackOrNewShowsItsMainBar)
{
    const QByteArray tooMany = recordsOfObjects(
        kMostPageObjects + 1, {FillKind::Label, FillKind::Button, FillKind::Shape}, kThirdOfTheBound);
    const struct
    {
        const char *name;
        std::optional<QByteArray> page1;
        int messages;
    } cases[] = {
        {"not a page", QByteArray("\x01\x02 not a page\r\n"), 1},
        {"too many objects", tooMany, 1},
        {"no page file", std::nullopt, 0},
    };
    MDIForm1 &main = app().mdiForm1();
    main.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pagePath(1));
        if (c.page1)
            writeFile(pagePath(1), *c.page1);
        main.Picture3->hide();
        fakes.prompts->shown.clear();
        form().openProject(projectFolder());
        EXPECT_EQ(int(fakes.prompts->shown.size()), c.messages);
        EXPECT_TRUE(main.Picture3->isVisible());
        if (c.page1) {
            EXPECT_EQ(readFile(pagePath(1)), *c.page1);
        }
    }
}

TEST_F(SaveTest, DoubleQuotesNeverReachAField)
{
    StyleButton *b = form().Command1.load(1).value();
    b->setCaption(QStringLiteral("Say \"hi\""));
    b->setToolTipText(QStringLiteral("tip"));
    PictureBox *movie = form().Picture2.load(1).value();
    movie->setTag(QStringLiteral("data\\a\"b.swf"));
    form().setCaption(QStringLiteral("The \"best\" disc"));
    const QByteArray saved = saveAndRead();
    EXPECT_FALSE(saved.mid(0, saved.indexOf("\"Form\"")).contains("hi\""));
    loadPage(saved);
    EXPECT_EQ(form().Command1.find(1)->Caption(), "Say ''hi''");
    EXPECT_EQ(form().Command1.find(1)->ToolTipText(), "tip");
    EXPECT_EQ(form().Picture2.find(1)->Tag(), "data\\a''b.swf");
    EXPECT_EQ(form().Caption(), "The ''best'' disc");
    EXPECT_EQ(form().Text1.text(), "0");
}

TEST_F(SaveTest, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    form().Command1.load(1).value()->setCaption(QStringLiteral("Caf\u00e9 \u4e2d"));
    const QByteArray saved = saveAndRead();
    EXPECT_TRUE(saved.startsWith("\"obj1\",1,\"Caf\xe9 ?\","));
}

TEST_F(SaveTest, APageFileThatCannotBeReadIsReportedAndNotSavedOver)
{
    const QByteArray notAPage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    writeFile(pagePath(1), notAPage);
    (void)form().Command1.load(1);
    form().LoadOpen();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("cannot be read")));
    EXPECT_EQ(form().Command1.Count(), 1);

    const Status saved = form().Save();
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(readFile(pagePath(1)), notAPage);

    // Another page is saved as usual.
    form().page.setText(QStringLiteral("2"));
    EXPECT_TRUE(form().Save().ok());

    // Once the file reads as a page, the page is saved again.
    writeFile(pagePath(1), golden(QStringLiteral("empty.esr")));
    form().page.setText(QStringLiteral("1"));
    form().LoadOpen();
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(form().Save().ok());
    EXPECT_EQ(readFile(pagePath(1)), golden(QStringLiteral("empty.esr")));
}

TEST_F(SaveTest, APageFileThatIsAFolderOrPlainTextIsReportedToo)
{
    QDir().mkpath(pagePath(1));
    form().LoadOpen();
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_FALSE(form().Save().ok());

    writeFile(pagePath(2), "just some notes\r\nwith no records, at all\r\n");
    // Set without the box's handler, which would load the page itself.
    form().page.assign(QStringLiteral("2"));
    form().LoadOpen();
    EXPECT_EQ(fakes.prompts->shown.size(), 2u);
    EXPECT_FALSE(form().Save().ok());
    EXPECT_EQ(readFile(pagePath(2)), "just some notes\r\nwith no records, at all\r\n");
}

// A link planted at the page file's name, leading to another page's file, out of the project, or to
// itself: the save (here the one code 3 runs) fails, the status bar says why, and no file changes.
TEST_F(SaveTest, APageFileIsNeverWrittenThroughALinkAtItsName)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.esr"));
    writeFile(victim, "outside, keep me");
    writeFile(pagePath(2), "\"obj1\",1,\"two\",0,0,495,1545,\"\",0,0,\"10**wa**Arial\",255,\"\",0\r\n");
    (void)form().Command1.load(1);
    // A link that stays inside is followed for reading, so the writer meets it; the others the project
    // already refuses, naming the link and what it does.
    const QString atTheName = QStringLiteral("%1 is a link, and no file is written through a link")
                                  .arg(QDir::toNativeSeparators(pagePath(1)));
    const struct
    {
        const char *where;
        QString to;
        QString why;
    } links[] = {{"to page 2's file", QStringLiteral("sys2 .esr"), atTheName},
                 {"out of the project", victim,
                  QStringLiteral("the link \"Data/sys1 .esr\" leads outside the project folder")},
                 {"to itself", QStringLiteral("sys1 .esr"),
                  QStringLiteral("the link \"Data/sys1 .esr\" leads to itself")}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.where);
        QFile::remove(pagePath(1));
        ASSERT_TRUE(QFile::link(link.to, pagePath(1)));
        const QByteArray page2 = readFile(pagePath(2));
        const QStringList files =
            QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        form().t.setText(QStringLiteral("3"));
        EXPECT_FALSE(form().lastSaveStatus().ok());
        const QString status = app().mdiForm1().st->Panels(2)->text();
        EXPECT_EQ(
            status.toStdString(),
            QStringLiteral("Page 1 not saved: Path/File access error (%1)").arg(link.why).toStdString());
        EXPECT_TRUE(QFileInfo(pagePath(1)).isSymLink());
        EXPECT_EQ(readFile(pagePath(2)), page2);
        EXPECT_EQ(readFile(victim), "outside, keep me");
        EXPECT_EQ(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), files);
    }
}

} // namespace
} // namespace plendra::test
