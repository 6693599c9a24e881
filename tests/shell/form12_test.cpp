#include "app/app.h"
#include "panel/form2.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "shelltest.h"
#include "toolkit/controlevents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

// A project of three pages, each with one button; page 2's button has its pictures, a cursor, a
// background and a cover picture. Files of page 11 lie beside them.
class Form12Test : public ShellTest
{
protected:
    Form12Test()
    {
        page().t.setText(QStringLiteral("6"));
        for (const char *number : {"1", "2", "3"}) {
            page().page.assign(QString::fromLatin1(number));
            page().t.setText(QStringLiteral("3"));
        }
        page().page.assign(QStringLiteral("1"));
        for (const char *name :
             {"2P1but.pic", "2P1ovr.pic", "bg2.bmp", "desk_c2.bmp", "11P1but.pic", "bg1.bmp"})
            picture(QString::fromLatin1(name), name[0] == '2' || name[0] == 'b' ? Qt::blue : Qt::green);
        writeFile(dataPath(QStringLiteral("2p1butcur.ico")), "cursor");
        fillLists(3);
        showWindow(app().mdiForm1());
    }

    Form12 &pages() { return app().form12(); }
    void picture(const QString &name, Qt::GlobalColor colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dataPath(name), "BMP"));
    }
    // The page lists as the designer fills them when the project opens.
    void fillLists(int count)
    {
        // Opening the project listed the pages it had then; the files written since are listed here.
        app().mdiForm1().page->Clear();
        app().form2().page->Clear();
        pages().l->Clear();
        for (int k = 1; k <= count; ++k) {
            (void)app().mdiForm1().page->AddItem(QString::number(k));
            (void)app().form2().page->AddItem(QStringLiteral("Page%1").arg(k));
            (void)pages().l->AddItem(QStringLiteral("Page%1").arg(k));
        }
    }
    // A click on a row of the list, as the user chooses a page.
    void choose(int row)
    {
        ListBox &l = *pages().l;
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(row)).center());
        ASSERT_EQ(l.ListIndex(), row);
    }
    // The three lists, each as one text.
    QStringList lists()
    {
        QStringList main, action, manager;
        for (int i = 0; i < app().mdiForm1().page->ListCount(); ++i)
            main << app().mdiForm1().page->List(i);
        for (int i = 0; i < app().form2().page->ListCount(); ++i)
            action << app().form2().page->List(i);
        for (int i = 0; i < pages().l->ListCount(); ++i)
            manager << pages().l->List(i);
        return {main.join(','), action.join(','), manager.join(',')};
    }
    QStringList dataFiles() const { return QDir(dataFolder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(Form12Test, TheWindowHasItsFrameListArrowsAndCloneButton)
{
    Form12 &w = pages();
    EXPECT_EQ(w.windowTitle(), "Page manager");
    EXPECT_EQ(w.Frame1->Caption(), "Page No.");
    EXPECT_EQ(w.StyleButton4->Caption(), "Clone");
    EXPECT_EQ(w.StyleButton4->ToolTipText(), "Duplicate Page");
    EXPECT_FALSE(w.ActiveButton14->PictureNormal().isNull());
    EXPECT_FALSE(w.ActiveButton13->PictureNormal().isNull());
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&app().form12(), &w);
    EXPECT_EQ(w.l->ListCount(), 3);
}

TEST_F(Form12Test, CloneCopiesTheWholePageUnderTheNextNumberAndRefillsTheLists)
{
    writeFile(dataPath(QStringLiteral("4P7but.pic")), "leftover of a deleted page");
    choose(1);
    click(pages().StyleButton4);
    for (const char *name :
         {"sys4 .esr", "bg4.bmp", "desk_c4.bmp", "4P1but.pic", "4P1ovr.pic", "4p1butcur.ico"})
        EXPECT_TRUE(QFile::exists(dataPath(QString::fromLatin1(name)))) << name;
    EXPECT_EQ(readFile(dataPath(QStringLiteral("sys4 .esr"))),
              readFile(dataPath(QStringLiteral("sys2 .esr"))));
    EXPECT_EQ(readFile(dataPath(QStringLiteral("4P1but.pic"))),
              readFile(dataPath(QStringLiteral("2P1but.pic"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("4P7but.pic"))));
    EXPECT_EQ(page().page.text(), "2"); // the page chosen in the list, shown by the choice
    EXPECT_EQ(page().maxp.text(), "4");
    EXPECT_EQ(lists(), QStringList({"1,2,3,4", "Page1,Page2,Page3,Page4", "Page1,Page2,Page3,Page4"}));
    EXPECT_EQ(pages().l->ListIndex(), 1); // the page shown

    // The clone loads with its pictures.
    page().page.assign(QStringLiteral("4"));
    page().LoadOpen();
    ASSERT_NE(page().Command1.find(1), nullptr);
    EXPECT_FALSE(page().Command1.find(1)->PictureNormal().isNull());
    EXPECT_FALSE(page().Command1.find(1)->PictureOver().isNull());
}

TEST_F(Form12Test, CloningPageOneTakesNoneOfPageElevensFiles)
{
    choose(0);
    click(pages().StyleButton4);
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("sys4 .esr"))));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("bg4.bmp"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("41P1but.pic"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("4P1but.pic"))));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("11P1but.pic"))));
}

TEST_F(Form12Test, TheNewNumberIsOnePastTheHighestPageFileSoNoneIsOverwritten)
{
    writeFile(dataPath(QStringLiteral("SYS7 .ESR")), "page seven");
    choose(1);
    click(pages().StyleButton4);
    EXPECT_EQ(readFile(dataPath(QStringLiteral("SYS7 .ESR"))), "page seven");
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("sys8 .esr"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("sys5 .esr"))));
}

TEST_F(Form12Test, RightAfterTheProjectOpensCloneCopiesThePageShown)
{
    page().openProject(projectFolder());
    ASSERT_EQ(page().page.text(), "1");
    EXPECT_EQ(pages().l->ListIndex(), 0);
    click(pages().StyleButton4);
    ASSERT_TRUE(QFile::exists(dataPath(QStringLiteral("sys4 .esr"))));
    EXPECT_EQ(readFile(dataPath(QStringLiteral("sys4 .esr"))),
              readFile(dataPath(QStringLiteral("sys1 .esr"))));
}

TEST_F(Form12Test, WithNoPageChosenNothingIsCopiedAndTheListsStay)
{
    pages().l->events()->setRaising(false);
    ASSERT_TRUE(pages().l->setListIndex(-1).ok());
    pages().l->events()->setRaising(true);
    const QStringList before = dataFiles();
    click(pages().StyleButton4);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(lists(), QStringList({"1,2,3", "Page1,Page2,Page3", "Page1,Page2,Page3"}));
}

TEST_F(Form12Test, AFailedSaveAsksAndNeitherAnswerClonesAPageWithoutItsFile)
{
    choose(1); // page 2 shown; page 1 saved at the choice
    // A folder where page 2's file should go: its save cannot replace it.
    QFile::remove(dataPath(QStringLiteral("sys2 .esr")));
    ASSERT_TRUE(QDir(dataFolder()).mkdir(QStringLiteral("sys2 .esr")));
    const QStringList before = dataFiles();
    fakes.prompts->answers.push_back(MsgResult::No);
    click(pages().StyleButton4);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(lists(), QStringList({"1,2,3", "Page1,Page2,Page3", "Page1,Page2,Page3"}));

    // Yes clones what the disk holds: a page without its page file is not cloned, not even its pictures.
    fakes.prompts->answers.push_back(MsgResult::Yes);
    click(pages().StyleButton4);
    EXPECT_EQ(fakes.prompts->shown.size(), 2u);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_TRUE(QFileInfo(dataPath(QStringLiteral("sys2 .esr"))).isDir());
}

// Links planted where the clone reads and writes: a file of the new page's name (in another letter
// case) and a picture of the page cloned, both leading out of the project.
TEST_F(Form12Test, CloneNeitherWritesNorReadsThroughALinkLeadingOutOfTheProject)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.pic"));
    const QString secret = elsewhere.filePath(QStringLiteral("secret.pic"));
    writeFile(victim, "outside, keep me");
    writeFile(secret, "outside, private");
    ASSERT_TRUE(QFile::link(victim, dataPath(QStringLiteral("4p1BUT.PIC"))));
    ASSERT_TRUE(QFile::link(secret, dataPath(QStringLiteral("2P1dis.pic"))));
    choose(1);
    click(pages().StyleButton4);

    EXPECT_EQ(readFile(victim), "outside, keep me");
    EXPECT_EQ(readFile(secret), "outside, private");
    EXPECT_TRUE(QFileInfo(dataPath(QStringLiteral("4p1BUT.PIC"))).isSymLink());
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("4P1but.pic"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("4P1dis.pic"))));
    // The rest of the page is cloned, and no file of the project holds the outside bytes.
    EXPECT_EQ(readFile(dataPath(QStringLiteral("sys4 .esr"))),
              readFile(dataPath(QStringLiteral("sys2 .esr"))));
    EXPECT_EQ(readFile(dataPath(QStringLiteral("4P1ovr.pic"))),
              readFile(dataPath(QStringLiteral("2P1ovr.pic"))));
    for (const QString &name : dataFiles()) {
        if (!QFileInfo(dataPath(name)).isSymLink()) {
            EXPECT_FALSE(readFile(dataPath(name)).startsWith("outside")) << name.toStdString();
        }
    }
    EXPECT_EQ(page().maxp.text(), "4");
}

// Pages 1 to 4, a picture of page 1's second button, and a link planted at the name its copy takes
// for page 5, leading to page 3's file, out of the project, or to itself. The clone skips that picture
// as it skips a missing one and copies the rest; no file but the new page's changes, and page 3 still
// loads as it was.
TEST_F(Form12Test, CloneWritesThroughNoLinkAtANameItWrites)
{
    page().page.assign(QStringLiteral("4"));
    page().t.setText(QStringLiteral("3"));
    page().page.assign(QStringLiteral("1"));
    fillLists(4);
    picture(QStringLiteral("1P2.pic"), Qt::red);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.esr"));
    writeFile(victim, "outside, keep me");
    const struct
    {
        const char *where;
        QString to;
    } links[] = {{"to page 3's file", QStringLiteral("sys3 .esr")},
                 {"out of the project", victim},
                 {"to itself", QStringLiteral("5P2.pic")}};
    const QByteArray page3 = readFile(dataPath(QStringLiteral("sys3 .esr")));
    ASSERT_FALSE(page3.isEmpty());
    for (const auto &link : links) {
        SCOPED_TRACE(link.where);
        for (const QString &name : QDir(dataFolder())
                                       .entryList({QStringLiteral("5*"), QStringLiteral("sys5*"),
                                                   QStringLiteral("bg5*"), QStringLiteral("desk_c5*")},
                                                  QDir::Files | QDir::System))
            QFile::remove(dataPath(name));
        QFile::remove(dataPath(QStringLiteral("5P2.pic")));
        ASSERT_TRUE(QFile::link(link.to, dataPath(QStringLiteral("5P2.pic"))));
        QMap<QString, QByteArray> before;
        for (const QString &name : dataFiles())
            before.insert(name, readFile(dataPath(name)));
        fakes.prompts->shown.clear();
        choose(0);
        click(pages().StyleButton4);

        EXPECT_TRUE(fakes.prompts->shown.empty());
        EXPECT_EQ(QFile::symLinkTarget(dataPath(QStringLiteral("5P2.pic"))),
                  QFileInfo(dataPath(QStringLiteral("5P2.pic"))).dir().absoluteFilePath(link.to));
        EXPECT_EQ(readFile(victim), "outside, keep me");
        EXPECT_EQ(readFile(dataPath(QStringLiteral("sys5 .esr"))),
                  readFile(dataPath(QStringLiteral("sys1 .esr"))));
        EXPECT_EQ(readFile(dataPath(QStringLiteral("bg5.bmp"))),
                  readFile(dataPath(QStringLiteral("bg1.bmp"))));
        for (const QString &name : dataFiles()) {
            if (QFileInfo(dataPath(name)).isSymLink() || name.startsWith(QLatin1String("sys5")) ||
                name.startsWith(QLatin1String("bg5")))
                continue;
            EXPECT_EQ(readFile(dataPath(name)), before.value(name, "<new>")) << name.toStdString();
        }
        EXPECT_EQ(readFile(dataPath(QStringLiteral("sys3 .esr"))), page3);
        page().page.assign(QStringLiteral("3"));
        page().LoadOpen();
        EXPECT_TRUE(fakes.prompts->shown.empty()) << "page 3 reads as a page";
        ASSERT_NE(page().Command1.find(1), nullptr);
        page().page.assign(QStringLiteral("1"));
        page().LoadOpen();
    }
}

TEST_F(Form12Test, TheArrowsStepBetweenTheEndsAndRunTheListsClick)
{
    ListBox &l = *pages().l;
    int clicks = 0;
    QObject::connect(l.events(), &ControlEvents::Click, [&] { ++clicks; });
    struct Case
    {
        int start;
        bool next;
        int after;
    };
    const Case cases[] = {{-1, false, -1}, {-1, true, 0}, {0, false, 0}, {0, true, 1},
                          {2, true, 2},    {2, false, 1}, {1, false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << (c.next ? " next" : " previous"));
        l.events()->setRaising(false);
        ASSERT_TRUE(l.setListIndex(c.start).ok());
        l.events()->setRaising(true);
        clicks = 0;
        click(c.next ? pages().ActiveButton13 : pages().ActiveButton14);
        EXPECT_EQ(l.ListIndex(), c.after);
        EXPECT_EQ(clicks, c.after == c.start ? 0 : 1);
    }
}

TEST_F(Form12Test, TheListFollowsThePageShownWithoutRunningItsClick)
{
    ListBox &l = *pages().l;
    int clicks = 0;
    QObject::connect(l.events(), &ControlEvents::Click, [&] { ++clicks; });
    page().page.setText(QStringLiteral("3"));
    EXPECT_EQ(l.ListIndex(), 2);
    page().page.setText(QStringLiteral("2"));
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(clicks, 0);
    click(pages().ActiveButton13); // steps from the page on screen
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(clicks, 1);
}

// The page shown is the page chosen in the list: a click on it saves the page and loads nothing again,
// so the objects on view stay the same widgets.
TEST_F(Form12Test, AClickOnThePageShownSavesItAndReloadsNothing)
{
    ListBox &l = *pages().l;
    choose(1);
    ASSERT_EQ(page().page.text(), QStringLiteral("2"));
    int clicks = 0;
    QObject::connect(l.events(), &ControlEvents::Click, [&] { ++clicks; });
    page().t.setText(QStringLiteral("7")); // a label added since the page was saved
    const QPointer<QWidget> button = page().Command1.find(1);
    const QPointer<QWidget> label = page().Label1.find(page().Label1.UBound());
    ASSERT_TRUE(button && label && label != page().Label1.find(0));
    const QString file = dataPath(QStringLiteral("sys2 .esr"));
    ASSERT_TRUE(QFile::remove(file));

    choose(1);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(QFile::exists(file)) << "the page is saved";
    const QByteArray written = readFile(file);
    EXPECT_EQ(page().page.text(), QStringLiteral("2"));
    EXPECT_EQ(page().Command1.find(1), button.data());
    EXPECT_EQ(page().Label1.find(page().Label1.UBound()), label.data());
    page().t.setText(QStringLiteral("3"));
    EXPECT_EQ(readFile(file), written) << "the label is in the file";
}

// A click below the last page, where no page is listed, or a Ctrl+click on the page chosen, leaves the
// page shown and the list's choice as they were.
TEST_F(Form12Test, AClickBelowTheLastPageChoosesNone)
{
    ListBox &l = *pages().l;
    choose(1);
    ASSERT_EQ(page().page.text(), QStringLiteral("2"));
    int clicks = 0;
    QObject::connect(l.events(), &ControlEvents::Click, [&] { ++clicks; });
    const QRect last = l.visualItemRect(l.item(l.count() - 1));
    ASSERT_LT(last.bottom() + 10, l.viewport()->height()) << "room below the last page";
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 10));
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(page().page.text(), QStringLiteral("2"));
    // Nor does a Ctrl+click on the page already chosen.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      l.visualItemRect(l.item(1)).center());
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(page().page.text(), QStringLiteral("2"));
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace plendra::test
