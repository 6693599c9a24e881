/*
 * Drives the publish dialog with clicks and typed keys, then reads what came out: the page on
 * show, the stored settings, the prompts and the calls made to the shell. Most tests run the
 * fixture's app on faked services; the two about links build a second App on the desktop shell and
 * look at the files it copied. The fakes and the dialog last for a whole test, so loops clear
 * prompts and call hideAndReset before the next case. Two numberings meet here: openPage takes 1
 * for the folder page and 2 for the packer page, while shownPage answers 6 for the choice page, 4
 * for the folder page and 1 for the packer page.
 */
#include "publishtest.h"
#include "support/outsidefolder.h"

#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>

namespace plendra::test {
namespace {

TEST_F(PublishTest, TheDialogOpensOnTheChoicePageOwnedByTheMainWindow)
{
    Form23 &d = open();
    EXPECT_EQ(d.windowTitle(), "Plendra Packing Publish");
    EXPECT_EQ(d.parentWidget(), &app().mdiForm1());
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(shownPage(), 6);
    EXPECT_FALSE(d.Option1->Value());
    EXPECT_FALSE(d.Option2->Value());
    // The captions are compared exactly, so the blank at the end belongs to the expected text;
    // trimming it in the dialog fails here.
    EXPECT_EQ(d.Frame6->Caption(), "Build and publish ");
    EXPECT_EQ(d.Frame4->Caption(), "Output Folder");
    EXPECT_EQ(d.Frame1->Caption(), "Packing your project");
    EXPECT_EQ(d.Option1->Caption(), "Hard Drive Folder");
    EXPECT_EQ(d.Option2->Caption(), "Web / Email Executable");
    EXPECT_EQ(d.Label3->Caption(), "Select Output folder");
    EXPECT_EQ(d.Label13->Caption(), "Project Icon (Select Exe Icon File) ");
    EXPECT_EQ(d.Text3->Text(), "Select Exe Icon");
    EXPECT_EQ(d.Text1->PasswordChar(), "*");
    EXPECT_EQ(d.Text2->PasswordChar(), "*");
    EXPECT_TRUE(d.Label1->Caption().contains(
        "stand-alone executable file  This file required windows XP or Later  If"));
    EXPECT_TRUE(d.Label1->Caption().contains("copy it from Plendra  folder"));
    for (StyleButton *b : {d.StyleButton8, d.StyleButton5, d.StyleButton1})
        EXPECT_EQ(b->Caption(), "Go");
    for (StyleButton *b : {d.StyleButton7, d.StyleButton6, d.StyleButton2})
        EXPECT_EQ(b->Caption(), "Cancel");
    EXPECT_EQ(d.StyleButton3->Caption(), "Save This Password");
    EXPECT_EQ(d.StyleButton4->Caption(), "...");
}

// The two option buttons lie on their frame's ground: beside their captions, their pixels are the
// frame's, with no box of another grey around them.
TEST_F(PublishTest, TheOptionButtonsShowTheirFramesBackground)
{
    Form23 &d = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Every sample below comes from this one picture. mapTo gives positions in the dialog, and
    // these index the picture directly only at a device pixel ratio of 1.
    const QImage shot = d.grab().toImage();
    for (OptionButton *option : {d.Option1, d.Option2}) {
        SCOPED_TRACE(option->objectName().toStdString());
        // The samples taken outside the option count as its frame's ground only while Frame6 is
        // its direct parent.
        ASSERT_EQ(option->parentWidget(), d.Frame6);
        // Right of the caption, and the frame just right of the option and just above it.
        const int textEnd = option->fontMetrics().horizontalAdvance(option->Caption()) + 40;
        // Keeps the first sampled column clear of the second. With an option 200 wide and a
        // caption of 100, textEnd is 140, below 180, and the columns sampled are 140 and 198.
        ASSERT_LT(textEnd, option->width() - 20);
        const QColor frame =
            shot.pixelColor(option->mapTo(&d, QPoint(option->width() + 4, option->height() / 2)));
        // A second spot outside the option must match the first, so the reference colour is the
        // frame's plain ground and not a border or a neighbour that happened to lie there.
        EXPECT_EQ(shot.pixelColor(option->mapTo(&d, QPoint(option->width() / 2, -3))), frame);
        for (const int x : {textEnd, option->width() - 2})
            for (const int y : {1, option->height() / 2, option->height() - 2})
                EXPECT_EQ(shot.pixelColor(option->mapTo(&d, QPoint(x, y))), frame) << x << "," << y;
    }
}

TEST_F(PublishTest, GoOnTheChoicePageShowsThePageOfTheOptionChosen)
{
    // The row without an option comes first, while this test has clicked neither button; "Go" then
    // has nothing to follow and stays on page 6.
    const struct
    {
        int option; // 0 none
        int page;
    } cases[] = {{0, 6}, {1, 4}, {2, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        Form23 &d = open();
        if (c.option)
            click(c.option == 1 ? d.Option1 : d.Option2);
        if (c.option) {
            EXPECT_TRUE((c.option == 1 ? d.Option1 : d.Option2)->Value());
        }
        click(d.StyleButton8);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shownPage(), c.page);
        d.hideAndReset();
    }
}

TEST_F(PublishTest, EachCancelAndTheCloseBoxHideTheDialogAndTheNextOpeningShowsTheChoicePage)
{
    // Three pages, each left in both ways. The page is the number openPage takes, so 2 means the
    // packer page, which shownPage calls 1.
    const struct
    {
        int page; // 0 the choice page
        bool closeBox;
    } cases[] = {{0, false}, {1, false}, {2, false}, {0, true}, {1, true}, {2, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << c.closeBox);
        if (c.page)
            openPage(c.page);
        else
            open();
        Form23 &d = dialog();
        if (c.closeBox) {
            d.close();
        } else {
            // Each page has its own Cancel button: StyleButton7 on the choice page, StyleButton6
            // on the folder page and StyleButton2 on the packer page.
            StyleButton *cancel = c.page == 0   ? d.StyleButton7
                                  : c.page == 1 ? d.StyleButton6
                                                : d.StyleButton2;
            click(cancel);
        }
        EXPECT_FALSE(d.isVisible());
        // Opened again without choosing anything, so a page left over from before the dialog was
        // hidden would show up here.
        open();
        EXPECT_EQ(shownPage(), 6);
        d.hideAndReset();
    }
    // Checked once after the loop, as the fakes gather calls over all six rounds: no way of
    // leaving copies, starts, asks or stores anything.
    EXPECT_TRUE(fakes.shell->copied.isEmpty());
    EXPECT_TRUE(fakes.shell->started.isEmpty());
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(setting("exe"), "<none>");
    EXPECT_EQ(setting("pass"), "<none>");
}

TEST_F(PublishTest, PasswordsAreStoredOnlyWhenBothBoxesAgree)
{
    const struct
    {
        const char *first, *second;
        const char *stored; // nullptr: nothing stored, a message shown
    } cases[] = {
        {"Se,cret;\\x", "Se,cret;\\x", "Se,cret;\\x"},
        {"", "", ""},
        {"secret", "Secret", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        // Without this the value stored by one row would still be there for the next, and the
        // refused row could not show that nothing was stored.
        fakes.settings->values.remove(QStringLiteral("pass/vantor/auto"));
        fakes.prompts->shown.clear();
        openPage(2);
        Form23 &d = dialog();
        // The boxes can keep their text from one opening to the next, and typed keys would join
        // what is there, so both are emptied first.
        d.Text1->setText({});
        d.Text2->setText({});
        type(d.Text1, QString::fromLatin1(c.first));
        type(d.Text2, QString::fromLatin1(c.second));
        click(d.StyleButton3);
        if (c.stored) {
            EXPECT_EQ(setting("pass"), QString::fromLatin1(c.stored));
            EXPECT_TRUE(fakes.prompts->shown.empty());
        } else {
            EXPECT_EQ(setting("pass"), "<none>");
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_EQ(fakes.prompts->shown[0].text, "Please Check your Password Again");
            EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Critical);
            EXPECT_EQ(fakes.prompts->shown[0].title, "Plendra");
        }
        EXPECT_TRUE(d.isVisible());
        // Saving, or being refused, leaves the user on the packer page; only "Go" or Cancel leads
        // away from it.
        EXPECT_EQ(shownPage(), 1);
        d.hideAndReset();
    }
}

// The packer's password boxes show "*" for each character, as their password character says, and the
// password typed behind them is the one handed over.
TEST_F(PublishTest, ThePasswordBoxesShowAStarForEachCharacterTyped)
{
    openPage(2);
    Form23 &d = dialog();
    for (TextBox *box : {d.Text1, d.Text2}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->PasswordChar(), QStringLiteral("*"));
        type(box, QStringLiteral("pa55"));
        // The inner line edit is needed because displayText gives what is painted, while the box's
        // own text stays the password typed.
        auto *line = qobject_cast<QLineEdit *>(box->editor());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->displayText(), QStringLiteral("****"));
        // Qt takes the masking character from the widget's style, so the style's answer is checked
        // as well as the stars it leads to.
        EXPECT_EQ(line->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, line), u'*');
    }
    // Both boxes were given the same text in the loop, so the password is accepted and the plain
    // characters, not the stars, must be stored.
    click(d.StyleButton3);
    EXPECT_EQ(setting("pass"), QStringLiteral("pa55"));
}

TEST_F(PublishTest, TwoOpeningsInOneRunKeepTheBoxesAndThePasswordAndDeleteAnEarlierRunsValuesOnce)
{
    // Planted before the first opening, these stand for values left by an earlier run; the first
    // opening must delete both.
    fakes.settings->values.insert(QStringLiteral("exe/vantor/auto"), QStringLiteral("/old/project\\"));
    fakes.settings->values.insert(QStringLiteral("pass/vantor/auto"), QStringLiteral("old"));
    openPage(2);
    EXPECT_EQ(setting("exe"), "<none>");
    EXPECT_EQ(setting("pass"), "<none>");
    type(dialog().Text1, QStringLiteral("pw"));
    type(dialog().Text2, QStringLiteral("pw"));
    click(dialog().StyleButton3);
    click(dialog().StyleButton2);

    // The second opening in the same run must not delete again, or the password just saved would
    // be lost before the packer could read it.
    openPage(2);
    EXPECT_EQ(dialog().Text1->Text(), "pw");
    EXPECT_EQ(dialog().Text2->Text(), "pw");
    EXPECT_EQ(setting("pass"), "pw");
    EXPECT_TRUE(dialog().Option2->Value());
    click(dialog().StyleButton1);
    EXPECT_EQ(setting("pass"), "pw");
    // The folder is handed over with a backslash at its end, whatever separators the path itself
    // uses.
    EXPECT_EQ(setting("exe"), projectFolder() + "\\");
    EXPECT_EQ(fakes.shell->started.size(), 1);
}

TEST_F(PublishTest, PackingGoSavesThePageStoresTheFolderThenStartsThePacker)
{
    page().Command2_Click(); // an edit not saved yet
    QByteArray pageAtStart;
    QString exeAtStart;
    // Run at the moment the packer is started. Reading the page and the setting here proves the
    // order of save, store, start; reading them after the click would only show that all three
    // happened at some time.
    fakes.shell->onStart = [&](const QString &) {
        pageAtStart = readFile(pageFile());
        exeAtStart = setting("exe");
    };
    openPage(2);
    click(dialog().StyleButton1);
    ASSERT_EQ(fakes.shell->started, QStringList{dialog().packerPath()});
    EXPECT_EQ(QFileInfo(dialog().packerPath()).fileName(), "Plendra Packing.exe");
    EXPECT_EQ(QFileInfo(dialog().packerPath()).absolutePath(), QDir(programFolder()).filePath("Packing"));
    EXPECT_TRUE(pageAtStart.contains("Button(1)"));
    EXPECT_EQ(exeAtStart, projectFolder() + "\\");
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(shownPage(), 6);
}

// Once the project folder has been moved while open, with another folder put at its old path, the
// packer is told where the folder opened is now, and the page is saved there; the other folder is not
// touched.
TEST_F(PublishTest, PackingGoAfterAMoveHandsOverWhereTheFolderOpenedIsNow)
{
    page().Command2_Click(); // an edit not saved yet
    const QString moved = projectFolder() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    // Makes a new folder at the old path, with an empty Data folder in it. A dialog that went by
    // the remembered path would save the page there, and othersEmpty would turn false.
    QDir().mkpath(dataFolder());
    openPage(2);
    click(dialog().StyleButton1);
    // Put back before anything can fail, so the fixture takes away what it made.
    const bool othersEmpty =
        QDir(dataFolder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_TRUE(QDir(projectFolder()).removeRecursively());
    ASSERT_TRUE(QDir().rename(moved, projectFolder()));
    // The setting was written while the folder stood at its moved path, so that path is expected
    // even though the folder has been renamed back by now.
    EXPECT_EQ(setting("exe"), moved + "\\");
    EXPECT_EQ(fakes.shell->started, QStringList{dialog().packerPath()});
    EXPECT_TRUE(othersEmpty);
    EXPECT_TRUE(readFile(pageFile()).contains("Button(1)"));
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(PublishTest, PackingGoAfterAFailedSaveSaysWhyAndHandsNothingOver)
{
    page().Command2_Click();
    // A plain file takes the place of the data folder, so the page cannot be written below it and
    // the save fails.
    QDir(dataFolder()).removeRecursively();
    writeFile(dataFolder(), "not a folder");
    openPage(2);
    click(dialog().StyleButton1);
    EXPECT_TRUE(fakes.shell->started.isEmpty());
    EXPECT_EQ(setting("exe"), "<none>");
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.startsWith("Page 1 could not be saved"));
    // A failed save keeps the dialog on the packer page, so the user can try again; a packer that
    // fails to start closes it, as the next test shows.
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(shownPage(), 1);
}

TEST_F(PublishTest, APackerThatCannotStartIsReportedWithItsPath)
{
    // Makes the fake shell report that the start failed.
    fakes.shell->result = false;
    openPage(2);
    click(dialog().StyleButton1);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(dialog().packerPath()));
    EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(shownPage(), 6);
}

TEST_F(PublishTest, FolderGoCopiesTheProjectAsItIsOnDiskAndSaysSoOnlyOnSuccess)
{
    writeFile(pageFile(), "page one\r\n");
    writeFile(projectFolder() + "/setup.exe", "player");
    writeFile(dataFolder() + "/sound/bg.mp3", QByteArray(5000, 'x'));
    // The edit stays in memory only. The copy must still hold "page one", which shows that this
    // way, unlike the packer's, does not save first.
    page().Command2_Click(); // not saved by the folder way
    const QTemporaryDir target;
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        fakes.shell->result = success;
        fakes.prompts->shown.clear();
        // Queued for the folder chooser, which the click on the arrow opens; each round needs a
        // folder of its own in the queue.
        fakes.dialogs->folders.push_back(target.path());
        openPage(1);
        click(dialog().VarnithBrowseFolder1->arrow());
        EXPECT_EQ(dialog().VarnithBrowseFolder1->Value(), target.path());
        click(dialog().StyleButton5);
        // The copy is given the folder to put the project into, not the final path; the project's
        // own name is added below it, as the path of the copy shows.
        EXPECT_EQ(fakes.shell->copied.last(), projectFolder() + " -> " + target.path());
        if (success) {
            const QString copy = target.path() + '/' + QFileInfo(projectFolder()).fileName();
            EXPECT_EQ(treeOf(copy), treeOf(projectFolder()));
            EXPECT_EQ(readFile(copy + "/Data/sys1 .esr"), "page one\r\n");
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_EQ(fakes.prompts->shown[0].text, "Your Project Created successful");
            EXPECT_EQ(fakes.prompts->shown[0].title, "Your Project Created successful");
            EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Information);
        } else {
            // The dialog adds no message of its own to a failed copy, but it closes all the same.
            EXPECT_TRUE(fakes.prompts->shown.empty());
        }
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(shownPage(), 6);
    }
}

// Publishing to a folder on the desktop's own copy, with "Data\\notes.txt" a link to a private file
// elsewhere and a link to the data folder's sounds: the private file stays where it is and its bytes
// reach no file of the copy, the sounds arrive as files, and the user is told what was left out before
// the project is said to be made.
TEST_F(PublishTest, FolderGoOnTheDesktopsCopyLeavesOutALinkLeadingOutOfTheProject)
{
    FakeServices real{};
    Services services = makeFakeServices(real, programFolder());
    // Replaces the faked shell in the services, so it must come before they are moved into the
    // App.
    useDesktopShell(services);
    App desktop(std::move(services));
    // The second App has a project path of its own to be told; it works on the fixture's folder.
    desktop.form1().Pat.setText(projectFolder());
    writeFile(pageFile(), "page one\r\n");
    writeFile(dataFolder() + "/sound/bg.mp3", "sound");
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("private.txt"), "private bytes");
    // This link leads out of the project. The next one holds the relative path "sound", which
    // resolves beside it inside Data, so its content may be copied.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("private.txt"), dataFolder() + "/notes.txt"));
    ASSERT_TRUE(QFile::link("sound", dataFolder() + "/music"));
    const QTemporaryDir target;
    real.dialogs->folders.push_back(target.path());

    Form23 &d = desktop.form23();
    d.show();
    click(d.Option1);
    click(d.StyleButton8);
    click(d.VarnithBrowseFolder1->arrow());
    click(d.StyleButton5);

    const QString copy = target.path() + '/' + QFileInfo(projectFolder()).fileName();
    EXPECT_EQ(readFile(copy + "/Data/sys1 .esr"), "page one\r\n");
    EXPECT_EQ(readFile(copy + "/Data/music/bg.mp3"), "sound");
    // exists() follows a link and is false for a broken one, so isSymLink is asked too: neither
    // the file nor a link to it may arrive.
    EXPECT_FALSE(QFileInfo::exists(copy + "/Data/notes.txt") ||
                 QFileInfo(copy + "/Data/notes.txt").isSymLink());
    // Looks through every file of the copy, in case the private bytes arrived under another name.
    for (const QByteArray &bytes : treeOf(copy))
        EXPECT_FALSE(bytes.contains("private"));
    EXPECT_EQ(readFile(elsewhere.filePath("private.txt")), "private bytes");
    ASSERT_EQ(real.prompts->shown.size(), 2u);
    EXPECT_TRUE(real.prompts->shown[0].text.contains(QDir::toNativeSeparators("Data/notes.txt") +
                                                     ": it leads outside the folder"));
    EXPECT_EQ(real.prompts->shown[1].text, "Your Project Created successful");
}

// Publishing again into a folder whose copy of the project now holds a link leading out of the folder
// chosen (its Data folder, or the slides in it), nowhere or to itself. Yes to the replace question
// replaces what lies inside; nothing is written past the link, the files behind it are named with the
// link and what it does, and every file outside is as it was.
TEST_F(PublishTest, FolderGoWritesNothingPastALinkInTheFolderChosen)
{
    using Leads = OutsideFolder::Leads;
    FakeServices real{};
    Services services = makeFakeServices(real, programFolder());
    useDesktopShell(services);
    App desktop(std::move(services));
    desktop.form1().Pat.setText(projectFolder());
    writeFile(pageFile(), "page one\r\n");
    for (int n = 1; n <= 4; ++n)
        writeFile(dataFolder() + QStringLiteral("/slides/slide%1.bmp").arg(n), "slide");
    const QTemporaryDir target;
    const QString name = QFileInfo(projectFolder()).fileName();
    const QString copy = target.path() + '/' + name;
    // Goes the user's whole way through the dialog. The folder is queued anew each time, as each
    // publish asks for it once.
    const auto publish = [&] {
        real.dialogs->folders.push_back(target.path());
        Form23 &d = desktop.form23();
        d.show();
        click(d.Option1);
        click(d.StyleButton8);
        click(d.VarnithBrowseFolder1->arrow());
        click(d.StyleButton5);
    };
    const struct
    {
        const char *link;
        Leads leads;
        const char *does;
        const char *named; // one of the files left out
    } links[] = {
        {"Data/slides", Leads::Outside, "leads outside", "Data/slides/slide1.bmp"},
        {"Data/slides", Leads::Nowhere, "leads nowhere", "Data/slides/slide4.bmp"},
        {"Data", Leads::Outside, "leads outside", "Data/sys1 .esr"},
        {"Data", Leads::ToItself, "leads to itself", "Data/slides/slide2.bmp"},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(std::string(link.link) + " " + link.does);
        // Assigned rather than appended, so an answer one publish did not use is not left for a
        // later one.
        real.prompts->answers = {MsgResult::Yes};
        publish(); // the copy as it was before: now every file is there
        const QString at = copy + '/' + link.link;
        ASSERT_TRUE(QDir(at).removeRecursively());
        OutsideFolder outside;
        outside.plant(at, link.leads, QStringLiteral("slides"));
        // The two texts differ so that the replacing can be seen: the copy's file must end up with
        // the project's bytes, though the files behind the link are left out.
        writeFile(copy + QStringLiteral("/AUTORUN.INF"), "changed in the copy");
        writeFile(projectFolder() + QStringLiteral("/AUTORUN.INF"), "the project's");
        real.prompts->shown.clear();
        real.prompts->answers = {MsgResult::Yes};
        publish();
        // In order: the replace question, the report of what was left out, and the success
        // message.
        ASSERT_EQ(real.prompts->shown.size(), 3u);
        EXPECT_EQ(real.prompts->shown[0].title, "Confirm File Replace");
        const QString told = real.prompts->shown[1].text;
        // For a project named P the first row expects: P/Data/slides/slide1.bmp: the link
        // "P/Data/slides" leads outside. All four values go in with one arg call, so a percent
        // sign in a name is not taken for a placeholder.
        EXPECT_TRUE(told.contains(
            QStringLiteral("%1/%2: the link \"%1/%3\" %4").arg(name, link.named, link.link, link.does)))
            << told.toStdString();
        EXPECT_EQ(real.prompts->shown[2].text, "Your Project Created successful");
        EXPECT_EQ(readFile(copy + QStringLiteral("/AUTORUN.INF")), "the project's");
        // The link itself must survive: the copy may neither replace it with a real folder nor
        // write through it.
        EXPECT_TRUE(QFileInfo(at).isSymLink());
        EXPECT_TRUE(outside.unchanged());
        // Removes the link, not what it leads to, so the next round's first publish can make a
        // real folder there again.
        ASSERT_TRUE(QFile::remove(at));
        real.prompts->shown.clear();
    }
}

TEST_F(PublishTest, FolderGoWithNoFolderChosenHandsTheEmptyValueToTheCopy)
{
    fakes.shell->result = false;
    openPage(1);
    click(dialog().StyleButton5);
    // Nothing follows the arrow because the destination is empty: the dialog passes it on
    // unchecked and leaves the refusal to the copy.
    EXPECT_EQ(fakes.shell->copied, QStringList{projectFolder() + " -> "});
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

} // namespace
} // namespace plendra::test
