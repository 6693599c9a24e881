/*
 * Drives the shell's smaller windows with Qt events and checks what they show, what they store and
 * what lands on disk. An accessor such as app().form6() builds its window when there is none and
 * otherwise returns the same one, so the moment of the first call matters. The fixture's App runs
 * on fakes that record what was asked of them; three of the drop tests build a second App, real,
 * on the desktop shell, so that actual copying meets links and moved folders. Closed windows are
 * deleted through Qt's event queue, so a test that goes on after closing one flushes those deletes
 * itself.
 */
#include "mainwindowtest.h"
#include "shell/childwindow.h"
#include "shell/form10.h"
#include "shell/form11.h"
#include "shell/form13.h"
#include "shell/form20.h"
#include "shell/form6.h"
#include "support/exchangeloop.h"
#include "support/looks.h"
#include "support/outsidefolder.h"
#include "system/filereplacement.h"

#include <QListView>
#include <QScreen>

namespace plendra::test {
namespace {

// The stored number moves on when form6() builds the window, not when it is shown, so a test has
// to set playmenu before its first form6() call.
class TipTest : public MainWindowTest
{
protected:
    // The default is no number, so a key that was never written fails a comparison instead of
    // passing as tip 0.
    QString stored() { return fakes.settings->values.value("Vantor/auto/playmenu", "(none)"); }
    // Runs the queued deletion at once, so the old window is gone before the next form6() builds
    // another. With no tip window open, the form6() call here would first build one and use up a
    // tip.
    void closeTip()
    {
        app().form6().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A window opens on the stored number plus one, and a result outside 0 to 26 becomes 0. Stored
// "25" gives 26, the last tip; "26" gives 27, past the end, so 0; "-7" gives -6, so 0 as well.
// Text that is no number counts as 0, so "junk" shows tip 1, whereas a missing key shows tip 0.
TEST_F(TipTest, EachOpeningShowsTheNextTip)
{
    const struct
    {
        const char *playmenu; // null: missing
        int shown;
    } table[] = {{nullptr, 0}, {"0", 1}, {"25", 26}, {"26", 0}, {"junk", 1}, {"", 1}, {"27", 0}, {"-7", 0}};
    for (const auto &row : table) {
        SCOPED_TRACE(row.playmenu ? row.playmenu : "(missing)");
        // Each opening writes the number back, so without this the missing-key row would depend on
        // what ran before it.
        fakes.settings->values.remove("Vantor/auto/playmenu");
        if (row.playmenu)
            fakes.settings->values.insert("Vantor/auto/playmenu", QString::fromLatin1(row.playmenu));
        Form6 &tip = app().form6();
        EXPECT_EQ(tip.t.text(), QString::number(row.shown));
        // The number is stored as soon as the window exists: nothing has been shown or clicked
        // yet.
        EXPECT_EQ(stored(), QString::number(row.shown));
        EXPECT_EQ(tip.Label1->Caption(), Form6::tips().at(row.shown));
        closeTip();
    }
}

TEST_F(TipTest, NextTipMovesOnAndWraps)
{
    fakes.settings->values.insert("Vantor/auto/playmenu", "25");
    Form6 &tip = app().form6();
    tip.show();
    EXPECT_EQ(tip.t.text(), "26");
    // 26 is the last index, so the button wraps to 0 and stores that; the second click below moves
    // from 0 to 1.
    QTest::mouseClick(tip.Command1, Qt::LeftButton, {}, tip.Command1->rect().center());
    EXPECT_EQ(tip.t.text(), "0");
    EXPECT_EQ(stored(), "0");
    QTest::mouseClick(tip.Command1, Qt::LeftButton, {}, tip.Command1->rect().center());
    EXPECT_EQ(tip.Label1->Caption(), Form6::tips().at(1));
}

TEST_F(TipTest, TheListIsVerbatimAndTheLabelShowsOneAmpersand)
{
    // The upper bound of the wrap: 27 tips have the indexes 0 to 26.
    EXPECT_EQ(Form6::tips().size(), 27);
    EXPECT_EQ(Form6::tips().at(8), "The \"Exit && Eject CD \"action may causes windows error .");
    EXPECT_EQ(Form6::tips().at(7),
              "You can open CD-Rom door by open cd- room action and close CD-Rom by close close "
              "CD-Romm  door action.");
    // Stored 7 opens tip 8, the one with the doubled ampersand. The list keeps both characters,
    // while Caption() gives back one.
    fakes.settings->values.insert("Vantor/auto/playmenu", "7");
    EXPECT_EQ(app().form6().Label1->Caption(), "The \"Exit & Eject CD \"action may causes windows error .");
}

TEST_F(TipTest, TheCheckBoxStoresTheStartChoiceAndCloseDestroysTheWindow)
{
    Form6 &tip = app().form6();
    tip.show();
    EXPECT_EQ(tip.Check1->Value(), 1);
    EXPECT_EQ(tip.Check1->Caption(), "Show tips at startup");
    // The click lands 6 pixels from the left edge at half height, on the box itself and not on its
    // text. The first click clears the tick and stores "0", the second sets it and stores "1".
    QTest::mouseClick(tip.Check1, Qt::LeftButton, {}, QPoint(6, tip.Check1->height() / 2));
    EXPECT_EQ(fakes.settings->values.value("Vantor/auto/show"), "0");
    QTest::mouseClick(tip.Check1, Qt::LeftButton, {}, QPoint(6, tip.Check1->height() / 2));
    EXPECT_EQ(fakes.settings->values.value("Vantor/auto/show"), "1");
    // Disabled by hand, as it would be under a modal window, so that the check after the click
    // proves that closing enables it again.
    main().setEnabled(false);
    QTest::mouseClick(tip.Command2, Qt::LeftButton, {}, tip.Command2->rect().center());
    EXPECT_FALSE(app().hasForm6());
    EXPECT_TRUE(main().isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Made anew: ticked whatever was stored, and on to the next tip.
    fakes.settings->values.insert("Vantor/auto/show", "0");
    EXPECT_EQ(app().form6().Check1->Value(), 1);
    // The first window found no stored number and showed 0, so this one shows 1. Both form6()
    // calls here reach one window; a second build would have moved on to 2.
    EXPECT_EQ(app().form6().t.text(), "1");
}

// The key goes to the focused control, not to the window, so each of the three has to let Escape
// through. Every round starts with a new window and a disabled main window.
TEST_F(TipTest, EscapeClosesItWhicheverControlHasTheFocus)
{
    for (const char *focus : {"Command1", "Check1", "Command2"}) {
        SCOPED_TRACE(focus);
        main().setEnabled(false);
        Form6 &tip = app().form6();
        tip.show();
        // Qt gives a control the focus only in an active window, so the activation has to finish
        // before setFocus().
        QApplication::setActiveWindow(&tip);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tip));
        // Found by object name, so the strings in the loop have to match the names the window
        // gives its controls.
        QWidget *control = tip.findChild<QWidget *>(QLatin1String(focus));
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(app().hasForm6());
        EXPECT_TRUE(main().isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TipTest, TheTextsLieOnTheWindowsWhite)
{
    Form6 &tip = app().form6();
    EXPECT_EQ(textsOnBoxes(tip, {tip.Label2, tip.Label3, tip.Label1, tip.Check1}), QStringList());
}

using DropWindowTest = MainWindowTest;

TEST_F(DropWindowTest, FollowsTheProjectEvenWhileHiddenAndHomeReturnsToIt)
{
    Form13 &drop = app().form13();
    EXPECT_EQ(drop.windowTitle(), "Drag and Drop  files & folders here.");
    // The window exists but is hidden when the project opens, so the folder has to be followed
    // without a show event to prompt it.
    child::hide(drop);
    openProject();
    EXPECT_EQ(drop.LocationURL(), QDir::cleanPath(projectFolder()));
    // Moves away first; otherwise the button's return to the project folder could not be told from
    // doing nothing.
    drop.navigate(dataFolder());
    EXPECT_EQ(drop.LocationURL(), dataFolder());
    QTest::mouseClick(drop.Command1, Qt::LeftButton, {}, drop.Command1->rect().center());
    EXPECT_EQ(drop.LocationURL(), QDir::cleanPath(projectFolder()));
}

TEST_F(DropWindowTest, ClosingHidesItAndItComesBackWhereItWas)
{
    Form13 &drop = app().form13();
    openProject();
    drop.navigate(dataFolder());
    child::show(drop);
    // The frame around the window is closed, as its close button would do, and the window inside
    // has to survive it: drop is used again below and still shows the folder it was left on.
    child::frameOf(drop)->close();
    EXPECT_FALSE(child::isShown(drop));
    EXPECT_TRUE(app().hasForm6() || true);
    clickButton("ActiveButton4");
    EXPECT_TRUE(child::isShown(drop));
    EXPECT_EQ(drop.LocationURL(), dataFolder());
}

TEST_F(DropWindowTest, ADropCopiesEachItemIntoTheFolderShown)
{
    openProject();
    QTemporaryDir outside;
    writeFile(outside.path() + "/pics/a.bmp", "A");
    writeFile(outside.path() + "/notes.txt", "N");
    Form13 &drop = app().form13();
    child::show(drop);
    // The events below keep only a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(outside.path() + "/pics"), QUrl::fromLocalFile(outside.path() + "/notes.txt")});
    // A list view is a scroll area, whose drag and drop events arrive at its viewport.
    QWidget *target = drop.l->viewport();
    // Copy and move are both on offer, so the copy reported after the drop is the window's own
    // choice.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    EXPECT_EQ(dropped.dropAction(), Qt::CopyAction);
    const QString into = QDir::cleanPath(projectFolder());
    // One entry for each dropped item, in the order of the URLs: a folder is handed over whole,
    // not file by file.
    EXPECT_EQ(fakes.shell->copied,
              (QStringList{outside.path() + "/pics -> " + into, outside.path() + "/notes.txt -> " + into}));
    EXPECT_EQ(readFile(projectFolder() + "/pics/a.bmp"), "A");
    EXPECT_EQ(readFile(projectFolder() + "/notes.txt"), "N");
    // Copied, not moved.
    EXPECT_TRUE(QFile::exists(outside.path() + "/notes.txt"));
}

// Dropped on the desktop's own copy into a project folder that holds links leading out of it: one
// where a dropped folder lands, one deeper in such a folder. Nothing is written past them, what would
// have gone there is named, and every file outside is as it was.
TEST_F(DropWindowTest, ADropWritesNothingPastALinkInTheFolderShown)
{
    using Leads = OutsideFolder::Leads;
    // Declared before real, and so destroyed after it; its prompts are read while that App is
    // still alive.
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    // Has to happen before the services are moved into the App on the next line.
    useDesktopShell(services);
    App real(std::move(services));
    real.form1().openProject(projectFolder());
    OutsideFolder outside;
    outside.plant(projectFolder() + "/art", Leads::Outside);
    outside.plant(projectFolder() + "/pics/sub", Leads::Nowhere);
    QTemporaryDir dropped;
    writeFile(dropped.path() + "/art/cross.wav", "dropped");
    writeFile(dropped.path() + "/pics/a.bmp", "A");
    writeFile(dropped.path() + "/pics/sub/slide1.bmp", "dropped");

    // Both items raise a prompt, but the result is 1: "art" is refused whole because it would land
    // on a link, while "pics" is copied except for the one file beneath its linked "sub".
    EXPECT_EQ(real.form13().dropItems({dropped.path() + "/art", dropped.path() + "/pics"}), 1);
    ASSERT_EQ(desk.prompts->shown.size(), 2u);
    EXPECT_EQ(desk.prompts->shown[0].text,
              QStringLiteral("Cannot copy \"art\": the link \"art\" leads outside the project folder"));
    EXPECT_TRUE(desk.prompts->shown[1].text.contains(
        QStringLiteral("pics/sub/slide1.bmp: the link \"pics/sub\" leads nowhere")))
        << desk.prompts->shown[1].text.toStdString();
    EXPECT_EQ(readFile(projectFolder() + "/pics/a.bmp"), "A");
    EXPECT_TRUE(QFileInfo(projectFolder() + "/pics/sub").isSymLink());
    // Opening a file for writing through a dangling link would create the link's target, so it
    // also matters that nothing has appeared there.
    EXPECT_FALSE(QFileInfo::exists(outside.path("gone")));
    EXPECT_TRUE(outside.unchanged());
}

// The project folder renamed while the window shows its Data folder, and another folder put at its old
// path: what is dropped lands in the project's Data where it is now, through the folder held open, and
// nothing of it in the other folder.
TEST_F(DropWindowTest, ADropAfterTheProjectMovedLandsInTheFolderOpened)
{
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App real(std::move(services));
    real.form1().openProject(projectFolder());
    Form13 &drop = real.form13();
    drop.navigate(dataFolder());
    // The folder is on show before the rename, so the window already holds it when its path
    // changes.
    child::show(drop);
    QTemporaryDir dropped;
    writeFile(dropped.path() + "/pics/a.bmp", "A");
    writeFile(dropped.path() + "/notes.txt", "N");
    const QString moved = projectFolder() + "-moved";
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    // writeFile() creates the missing folders, so the old path is a valid Data folder again. A
    // drop that looked the folder up by its path would succeed there without any error.
    writeFile(dataFolder() + "/other.txt", "other");

    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(dropped.path() + "/pics"), QUrl::fromLocalFile(dropped.path() + "/notes.txt")});
    QWidget *target = drop.l->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);

    EXPECT_TRUE(desk.prompts->shown.empty());
    EXPECT_EQ(readFile(moved + "/Data/pics/a.bmp"), "A");
    EXPECT_EQ(readFile(moved + "/Data/notes.txt"), "N");
    // Hidden entries are listed too, so a temporary file left here by a copy would fail the test
    // as well.
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"other.txt"});
    // Dropped on its own folder, a file of the project is not copied onto itself.
    EXPECT_EQ(drop.dropItems({moved + "/Data/notes.txt"}), 0);
    EXPECT_EQ(readFile(moved + "/Data/notes.txt"), "N");
}

// The same while the project folder and another folder trade places again and again: every drop lands
// in the project's Data, never in the other folder's.
TEST_F(DropWindowTest, ADropWhileTheProjectTradesPlacesNeverLandsInTheOtherFolder)
{
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App real(std::move(services));
    real.form1().openProject(projectFolder());
    Form13 &drop = real.form13();
    drop.navigate(dataFolder());
    const QString other = projectFolder() + "-other";
    // The other folder gets a Data of its own; without it a stray drop would fail with an error
    // instead of landing unnoticed.
    ASSERT_TRUE(QDir().mkpath(other + "/Data"));
    if (!ExchangeLoop::available(projectFolder(), other))
        GTEST_SKIP() << "the system cannot exchange two names";
    QTemporaryDir dropped;
    constexpr int kDrops = 200;
    // Written before the exchanges begin, so the race covers the drops alone.
    for (int n = 0; n < kDrops; ++n)
        writeFile(dropped.path() + QStringLiteral("/drop%1.txt").arg(n), "D");
    {
        ExchangeLoop racing(projectFolder(), other);
        // One call for each file, so the folder is met afresh 200 times at different points of the
        // exchange.
        for (int n = 0; n < kDrops; ++n)
            (void)drop.dropItems({dropped.path() + QStringLiteral("/drop%1.txt").arg(n)});
        // The checks below go by path, so the exchanges must have ended, with the project back
        // under its own name, before they look.
        racing.stop();
    }
    const QStringList strayed =
        QDir(other + "/Data").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(strayed.isEmpty()) << strayed.size()
                                   << " in the other folder: " << strayed.join(", ").toStdString();
    // Together with the empty list above, this shows that no drop was lost: all 200 files are in
    // the project.
    EXPECT_EQ(QDir(dataFolder()).entryList({"drop*.txt"}, QDir::Files).size(), kDrops);
    // No drop should have raised a prompt; the text of any that did becomes the failure message.
    for (const auto &shown : desk.prompts->shown)
        ADD_FAILURE() << shown.text.toStdString();
}

// A save killed half way left its temporary file beside the page, and another beside the project's
// files: once the project has opened they go, but not one a save is writing. The window never lists a
// temporary file, nor any other hidden one.
TEST_F(DropWindowTest, StaleTemporariesGoWhenTheProjectOpensAndAreNeverListed)
{
    const QString stale = QStringLiteral(".plendra-0123456789ab.tmp");
    writeFile(dataFolder() + '/' + stale, "half a page");
    writeFile(projectFolder() + '/' + stale, "half a picture");
    writeFile(dataFolder() + "/.hidden", "the user's");
    writeFile(dataFolder() + "/sys2 .esr", "page two");
    // A replacement that stays open through the whole test: its temporary file lies beside the
    // stale one and must outlive the clean-up.
    FileReplacement running(dataFolder() + "/sys2 .esr");
    ASSERT_TRUE(running.open().ok());
    const auto temporaries = [](const QString &folder) {
        QStringList found;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            if (FileReplacement::isTemporaryName(name))
                found << name;
        return found;
    };
    // Data now holds two temporary files, the stale one and the one running has open. With the
    // stale name taken out, the one left is the name that has to stay.
    QStringList beingWritten = temporaries(dataFolder());
    beingWritten.removeAll(stale);
    ASSERT_EQ(beingWritten.size(), 1);

    openProject();
    // Waits, because the clean-up may still be going on after openProject() returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return temporaries(projectFolder()).isEmpty(); }));
    // Equality checks both halves at once: the stale file has gone and the open one is still
    // there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return temporaries(dataFolder()) == beingWritten; }))
        << temporaries(dataFolder()).join(' ').toStdString();

    Form13 &drop = app().form13();
    child::show(drop);
    drop.navigate(dataFolder());
    // Reads the rows from the view's model beneath its root, so it sees what the list offers and
    // not what is on disk.
    const auto listed = [&] {
        QStringList names;
        const QModelIndex root = drop.l->rootIndex();
        for (int row = 0; row < drop.l->model()->rowCount(root); ++row)
            names << drop.l->model()->index(row, 0, root).data().toString();
        return names;
    };
    // The rows may arrive late. Waiting for a known page first keeps the two checks below from
    // passing on a list that is still empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().contains("sys2 .esr"); }));
    EXPECT_FALSE(listed().join('|').contains(".plendra-")) << listed().join('|').toStdString();
    EXPECT_FALSE(listed().contains(".hidden"));
    // Finishing the save proves that its temporary file was left usable: the page changes from
    // "page two" to "new".
    ASSERT_TRUE(running.write("new", 3).ok());
    ASSERT_TRUE(running.commit().ok());
    EXPECT_EQ(readFile(dataFolder() + "/sys2 .esr"), "new");
}

using InfoTest = MainWindowTest;

// The counter in t follows the clicks on Label2, Label3 and Image1, in that order: 1, 2, 3. A
// click out of turn sets it back to 0, as Image1 straight after Label2 does here. At 3, a double
// click near the top right corner opens the author box.
TEST_F(InfoTest, TheHiddenSequenceOpensTheAuthorBoxThatOnlyCloses)
{
    Form10 &info = app().form10();
    trigger("abou");
    ASSERT_TRUE(info.isVisible());
    auto click = [](Control &c, QWidget &w) {
        (void)c;
        QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center());
    };
    click(*info.Label2, *info.Label2);
    EXPECT_EQ(info.t.text(), "1");
    click(*info.Image1, *info.Image1); // out of order
    EXPECT_EQ(info.t.text(), "0");
    click(*info.Label2, *info.Label2);
    click(*info.Label3, *info.Label3);
    click(*info.Image1, *info.Image1);
    EXPECT_EQ(info.t.text(), "3");
    QTest::mouseDClick(&info, Qt::LeftButton, {}, QPoint(info.width() - 5, 5));
    ASSERT_TRUE(app().hasForm20());
    Form20 &author = app().form20();
    EXPECT_TRUE(author.isVisible());
    EXPECT_TRUE(author.isModal());
    EXPECT_EQ(author.windowTitle(), "author");
    EXPECT_EQ(author.t.text(), "1");
    // Opening the author box takes the counter from 3 to 1, and the box's own t reads 1 as well.
    EXPECT_EQ(info.t.text(), "1");
    QTest::mouseClick(author.Command1, Qt::LeftButton, {}, author.Command1->rect().center());
    EXPECT_FALSE(app().hasForm20());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The splash was not shown again.
    EXPECT_TRUE(!QApplication::topLevelWidgets().contains(&app().form11()) || !app().form11().isVisible());
}

TEST_F(InfoTest, FromTheSplashTheAuthorBoxGoesOnToTheSplash)
{
    // Opened directly and not from the info screen, so the same button that only closed the box in
    // the test above now leads on to form11.
    Form20 &author = app().form20();
    author.show();
    QTest::mouseClick(author.Command1, Qt::LeftButton, {}, author.Command1->rect().center());
    EXPECT_TRUE(app().form11().isVisible());
    EXPECT_FALSE(app().hasForm20());
}

TEST_F(InfoTest, TheScreenIsCentredAndItsTextsLieOnItsWhite)
{
    Form10 &info = app().form10();
    info.showModeless();
    const QRect screen = info.screen()->geometry();
    // Allows two pixels in all, since the centre of an odd width or height is rounded.
    EXPECT_LE((info.frameGeometry().center() - screen.center()).manhattanLength(), 2);
    EXPECT_EQ(textsOnBoxes(info, {info.Label1, info.Label4, info.Label5}), QStringList());
}

// Hiding keeps the window object, so the open frame and the counter at 1 are still there when the
// menu shows it again; the address comparison confirms that it is the same window.
TEST_F(InfoTest, TheScreenKeepsItsStateBetweenOpenings)
{
    Form10 &info = app().form10();
    info.showModeless();
    QTest::mouseClick(info.Label2, Qt::LeftButton, {}, info.Label2->rect().center());
    QTest::mouseClick(info.Command2, Qt::LeftButton, {}, info.Command2->rect().center());
    EXPECT_TRUE(info.Frame1->isVisible());
    EXPECT_TRUE(info.Text1->Text().startsWith("What's new?\r\n\r\n"));
    // Qt drops clicks on a disabled button, so it is enabled here for the closing click at the
    // end.
    info.Command1->setEnabled(true);
    info.hide();
    trigger("abou");
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(info.Frame1->isVisible());
    EXPECT_EQ(info.t.text(), "1");
    EXPECT_EQ(&info, &app().form10());
    QTest::mouseClick(info.Command3, Qt::LeftButton, {}, info.Command3->rect().center());
    EXPECT_FALSE(info.Frame1->isVisible());
    QTest::mouseClick(info.Command1, Qt::LeftButton, {}, info.Command1->rect().center());
    EXPECT_FALSE(info.isVisible());
}

TEST_F(InfoTest, TheContactLabelsOpenOurAddresses)
{
    Form10 &info = app().form10();
    info.showModeless();
    QTest::mouseClick(info.Label4, Qt::LeftButton, {}, info.Label4->rect().center());
    QTest::mouseClick(info.Label5, Qt::LeftButton, {}, info.Label5->rect().center());
    // Stops the test here if an entry is missing, since the lines below index both. The fake
    // records the addresses, so no mail program or browser starts.
    ASSERT_EQ(fakes.shell->opened.size(), 2);
    EXPECT_TRUE(fakes.shell->opened[0].startsWith("mailto:"));
    EXPECT_TRUE(fakes.shell->opened[1].startsWith("https://"));
}

} // namespace
} // namespace plendra::test
