/*
 * Drives the project settings window and checks that a change there reaches three places: the
 * page's own fields, the matching controls of the panel, and files in the project folder. open()
 * sends the command code to the page, which makes the window fill itself from the page, so page
 * state that a test wants shown has to be set before it. File tests queue a path in
 * fakes.dialogs->files, click a browse button and compare the copy byte for byte with its source.
 * Closing only hides this window, so the same object and its control values serve again.
 */
#include "app/app.h"
#include "panel/form2.h"
#include "shell/form8.h"
#include "shelltest.h"
#include "toolkit/controlevents.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

class Form8Test : public ShellTest
{
protected:
    // Opens the window as the main window's project-settings command does.
    Form8 &open()
    {
        // Code 20 in t is the command that opens the window. isVisible() is checked before
        // showWindow(), so it is the command that must have shown it.
        page().t.setText(QStringLiteral("20"));
        Form8 &w = app().form8();
        EXPECT_TRUE(w.isVisible());
        showWindow(w);
        return w;
    }
    QString source(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_sources.path() + QLatin1Char('/') + name;
        writeFile(path, bytes);
        return path;
    }
    // Makes a picture that really decodes, unlike source(), which writes the given bytes as they
    // are. The name's ending picks the format, ICO for .ico and BMP for the rest.
    QString bitmap(const QString &name)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_sources.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(path, name.endsWith(QLatin1String(".ico")) ? "ICO" : "BMP"));
        return path;
    }
    // Replaces a box's text as the user does: select all, type.
    static void typeInto(TextBox &box, const QString &text)
    {
        box.editor()->setFocus();
        QTest::keyClick(box.editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box.editor(), text);
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void clickTab(Form8 &w, int tab) { ASSERT_TRUE(w.TabStrip1->setTab(tab).ok()); }

    QTemporaryDir m_sources;
};

TEST_F(Form8Test, TheWindowHasItsTabsFramesAndButtons)
{
    Form8 &w = open();
    EXPECT_EQ(w.windowTitle(), "Project Setting..");
    ASSERT_EQ(w.TabStrip1->Tabs(), 3);
    EXPECT_EQ(w.TabStrip1->TabCaption(0), "Disply Setting");
    EXPECT_EQ(w.TabStrip1->TabCaption(1), "Intro Video");
    EXPECT_EQ(w.TabStrip1->TabCaption(2), " Sound");
    EXPECT_EQ(w.TabStrip1->Tab(), 0);
    EXPECT_EQ(w.Frame1->Caption(), "Splash Screen (Display at Startup)");
    EXPECT_EQ(w.Frame2->Caption(), "Credits Screen (Display at Shutdown)");
    EXPECT_EQ(w.Frame3->Caption(), "Current Page Size");
    EXPECT_EQ(w.Frame4->Caption(), "Current Page Style");
    EXPECT_EQ(w.Frame5->Caption(), "Current Page Title");
    EXPECT_EQ(w.Frame6->Caption(), "Project Icon");
    EXPECT_EQ(w.Frame7->Caption(), "Video In Start Up Screen");
    EXPECT_EQ(w.Frame8->Caption(), "Mouse click sound");
    EXPECT_EQ(w.Frame9->Caption(), "Mouse over sound");
    for (StyleButton *b : {w.Command1, w.Command3, w.Command5, w.Command6, w.Command8, w.Command10}) {
        EXPECT_EQ(b->ToolTipText(), "Browse") << b->objectName().toStdString();
        EXPECT_FALSE(b->PictureNormal().isNull());
    }
    for (StyleButton *b : {w.Command2, w.Command4, w.Command7, w.Command9, w.Command11})
        EXPECT_FALSE(b->PictureNormal().isNull()) << b->objectName().toStdString();
    for (TextBox *t : {w.t1, w.t2, w.Text5, w.tvideo, w.Text1, w.Text10})
        EXPECT_TRUE(t->Locked()) << t->objectName().toStdString();
    EXPECT_EQ(w.UpDown1->Max(), 2000);
    EXPECT_EQ(w.UpDown2->Max(), 2000);
    EXPECT_EQ(w.Command12->Caption(), "OK");
    click(w.Command12);
    EXPECT_FALSE(w.isVisible());
    showWindow(w);
    w.close(); // the title bar's close hides it too
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&app().form8(), &w);
}

TEST_F(Form8Test, OpeningShowsThePageSizeInPixelsAndTypingResizesThePage)
{
    // The page measures in units of 15 to the pixel: 9600 / 15 = 640 and 7200 / 15 = 480. Both are
    // set before open(), which reads them.
    ASSERT_TRUE(page().setWidth(9600).ok());
    ASSERT_TRUE(page().setHeight(7200).ok());
    Form8 &w = open();
    EXPECT_EQ(w.Text2->Text(), "640");
    EXPECT_EQ(w.Text3->Text(), "480");
    EXPECT_EQ(w.UpDown1->Value(), 640);
    EXPECT_EQ(w.UpDown2->Value(), 480);

    // 800 * 15 = 12000. Text that is no number, typed next, leaves that width alone.
    typeInto(*w.Text2, QStringLiteral("800"));
    EXPECT_EQ(page().Width(), 12000);
    typeInto(*w.Text2, QStringLiteral("abc"));
    EXPECT_EQ(page().Width(), 12000);
    typeInto(*w.Text3, QStringLiteral("500"));
    EXPECT_EQ(page().Height(), 7500);

    // The step starts from the UpDown's own value, the 640 of the opening plus 5, and not from the
    // 800 typed meanwhile. The result goes to the box and, times 15, to the page as 9675.
    w.UpDown1->stepUp();
    EXPECT_EQ(w.Text2->Text(), "645");
    EXPECT_EQ(page().Width(), 645 * 15);
    // A value above Max is held at 2000, and the box shows the held value.
    w.UpDown2->setValue(5000);
    EXPECT_EQ(w.Text3->Text(), "2000");
}

TEST_F(Form8Test, OpeningFillsFullScreenAndTitleBarFromThePage)
{
    struct Case
    {
        const char *mode, *titleBar;
        int fullBefore, full, title;
    };
    // Mode 0 clears Full Screen and 2 sets it, while 5 and 6 leave it as it was, which is why
    // fullBefore is part of a case: it is 1 for mode 5 and 0 for mode 6. For the title bar 0 means
    // off, and both 1 and 3 mean on.
    const Case cases[] = {{"0", "1", 1, 0, 1}, {"2", "0", 0, 1, 0}, {"5", "3", 1, 1, 1}, {"6", "1", 0, 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.titleBar);
        // Fetched without open(), so that Check1 gets its earlier value before the opening looks
        // at the page.
        Form8 &w = app().form8();
        (void)w.Check1->setValue(c.fullBefore);
        page().Text1.assign(QString::fromLatin1(c.mode));
        page().Text2.assign(QString::fromLatin1(c.titleBar));
        open();
        EXPECT_EQ(w.Check1->Value(), c.full);
        EXPECT_EQ(w.Check2->Value(), c.title);
    }
}

TEST_F(Form8Test, FullScreenAndCoverDesktopSettleTheWindowModeFromThePanelInOnePass)
{
    struct Case
    {
        int panelFull, panelCover, check1; // start states
        bool onCover;                      // the click goes to "Cover Desktop" (else "Full Screen")
        const char *mode;
        int panelFullAfter;
    };
    // The mode sums up both settings after the click: 0 for neither, 2 for full screen alone, 5
    // for cover alone, 6 for both. The setting not clicked is read from the panel: in the second
    // case this window's Check6 is 0, but the panel's is 1, and the result is 6.
    const Case cases[] = {
        {0, 0, 0, false, "2", 1}, {1, 1, 0, false, "6", 1}, {0, 1, 0, false, "6", 1},
        {1, 0, 1, false, "0", 0}, {0, 0, 0, true, "5", 0},  {1, 0, 0, true, "6", 1},
    };
    Form8 &w = open();
    Form2 &panel = app().form2();
    int settingsRuns = 0, panelRuns = 0;
    QObject::connect(w.Check1->events(), &ControlEvents::Click, [&] { ++settingsRuns; });
    QObject::connect(w.Check6->events(), &ControlEvents::Click, [&] { ++settingsRuns; });
    QObject::connect(panel.Check4->events(), &ControlEvents::Click, [&] { ++panelRuns; });
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.panelFull << c.panelCover << c.check1 << " cover " << c.onCover);
        // The start states set without running this window's handlers.
        for (CheckBox *check : {w.Check1, w.Check6})
            check->events()->setRaising(false);
        (void)w.Check1->setValue(c.check1);
        (void)w.Check6->setValue(0);
        for (CheckBox *check : {w.Check1, w.Check6})
            check->events()->setRaising(true);
        (void)panel.Check4->setValue(c.panelFull);
        (void)panel.Check6->setValue(c.panelCover);
        // The panel's boxes were set with their events on, so those runs may have been counted;
        // from here on only the click counts.
        settingsRuns = panelRuns = 0;
        const int panelBefore = panel.Check4->Value();
        click(c.onCover ? static_cast<QWidget *>(w.Check6) : w.Check1);
        EXPECT_EQ(page().Text1.text(), c.mode);
        EXPECT_EQ(panel.Check4->Value(), c.panelFullAfter);
        EXPECT_EQ(settingsRuns, 1);
        // The panel's handler runs only for a real change: once when Check4 goes from 0 to 1, not
        // at all when it was 1 already.
        EXPECT_EQ(panelRuns, panelBefore == c.panelFullAfter ? 0 : 1);
    }
}

TEST_F(Form8Test, TitleBarAndTransparencyReachThePanelAndTheDesignerOnce)
{
    Form8 &w = open();
    Form2 &panel = app().form2();
    int runs = 0;
    QObject::connect(w.Check2->events(), &ControlEvents::Click, [&] { ++runs; });
    ASSERT_EQ(w.Check2->Value(), 1);
    click(w.Check2);
    EXPECT_EQ(page().Text2.text(), "0");
    EXPECT_EQ(panel.Check2->Value(), 0);
    click(w.Check2);
    EXPECT_EQ(page().Text2.text(), "1");
    EXPECT_EQ(panel.Check2->Value(), 1);
    // Two clicks give two runs, so the panel's change is not sent back to this box as another
    // click.
    EXPECT_EQ(runs, 2);

    click(w.Check3);
    EXPECT_EQ(panel.Check3->Value(), 1);
    click(w.Check3);
    EXPECT_EQ(panel.Check3->Value(), 0);
}

TEST_F(Form8Test, TheProjectNameDoublesQuotesAndGoesToThePanel)
{
    Form8 &w = open();
    typeInto(*w.Text4, QStringLiteral("My \"menu\""));
    // The two quotes become two apostrophes each, so the nine typed characters end as eleven, and
    // the panel gets the changed text, not the typed one.
    EXPECT_EQ(w.Text4->Text(), "My ''menu''");
    EXPECT_EQ(app().form2().Text7->Text(), "My ''menu''");
}

TEST_F(Form8Test, PictureButtonsCopyTheChosenFileOrClearIt)
{
    struct Case
    {
        StyleButton *Form8::*browse;
        StyleButton *Form8::*clear;
        TextBox *Form8::*box;
        const char *target;
    };
    // Pointers to members let one loop serve both sets of controls. The copy keeps a fixed name,
    // sphe.pic or cr.pic, whatever the chosen file is called.
    const Case cases[] = {{&Form8::Command1, &Form8::Command2, &Form8::t1, "sphe.pic"},
                          {&Form8::Command3, &Form8::Command4, &Form8::t2, "cr.pic"}};
    Form8 &w = open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        const QString target = dataPath(QString::fromLatin1(c.target));
        const QString picture = bitmap(QStringLiteral("pic.bmp"));
        fakes.dialogs->files.push_back(picture);
        click(w.*c.browse);
        EXPECT_EQ(fakes.dialogs->asked.last(),
                  "open:|All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");
        // The parentheses are needed because -> binds tighter than .*; w.*c.browse needs none, as
        // the dot in c.browse binds tighter too.
        EXPECT_EQ((w.*c.box)->Text(), picture);
        EXPECT_EQ(readFile(target), readFile(picture));
        // The file already in place: choosing it again leaves it whole.
        fakes.dialogs->files.push_back(target);
        // Source and target are one file here, so a copy that first emptied its target would lose
        // the picture.
        click(w.*c.browse);
        EXPECT_EQ(readFile(target), readFile(picture));
        // A cancel empties the box and copies nothing.
        fakes.dialogs->files.push_back(std::nullopt);
        click(w.*c.browse);
        EXPECT_EQ((w.*c.box)->Text(), "");
        EXPECT_EQ(readFile(target), readFile(picture));
        click(w.*c.clear);
        EXPECT_FALSE(QFile::exists(target));
        click(w.*c.clear); // nothing left to delete: no error
        EXPECT_TRUE(fakes.prompts->shown.empty());
    }
}

TEST_F(Form8Test, TheIconIsCopiedOnlyWhenItIsAPicture)
{
    Form8 &w = open();
    const QString autorun = projectFolder() + QStringLiteral("/autorun.ico");
    // These bytes are a marker, not an icon: as long as they are still there, nothing was copied.
    writeFile(autorun, "old icon");
    fakes.dialogs->files.push_back(std::nullopt);
    click(w.Command5);
    EXPECT_EQ(fakes.dialogs->asked.last(), "open:|Icon File|*.ico");
    EXPECT_EQ(readFile(autorun), "old icon");
    EXPECT_EQ(w.Text5->Text(), "");

    const QString junk = source(QStringLiteral("junk.ico"), "not a picture at all");
    fakes.dialogs->files.push_back(junk);
    click(w.Command5);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, "Invalid picture");
    EXPECT_EQ(fakes.prompts->shown[0].title, "481");
    EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Critical);
    // The box shows the chosen path even when the file is refused; only the copy is held back.
    EXPECT_EQ(w.Text5->Text(), junk);
    EXPECT_EQ(readFile(autorun), "old icon");

    const QString icon = bitmap(QStringLiteral("good.ico"));
    fakes.dialogs->files.push_back(icon);
    click(w.Command5);
    EXPECT_EQ(readFile(autorun), readFile(icon));
    EXPECT_FALSE(page().windowIcon().isNull());
    fakes.dialogs->files.push_back(m_sources.path() + QStringLiteral("/missing.ico"));
    click(w.Command5);
    // Still the one message from the junk file: a path that does not exist is passed over in
    // silence.
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(readFile(autorun), readFile(icon));
}

TEST_F(Form8Test, TheIntroVideoIsCopiedUnderItsNameAndTheCrossClearsIt)
{
    Form8 &w = open();
    clickTab(w, 1);
    const QString clip = source(QStringLiteral("clip.avi"), "RIFF movie");
    fakes.dialogs->files.push_back(std::nullopt);
    click(w.Command6);
    EXPECT_EQ(page().v.text(), "0");
    fakes.dialogs->files.push_back(clip);
    click(w.Command6);
    EXPECT_EQ(fakes.dialogs->asked.last(),
              "open:|All Movie Files|*.avi;*.wmv;*.asf;*.mpg|All Files (*.*)|*.*");
    EXPECT_EQ(page().v.text(), "clip.avi");
    EXPECT_EQ(w.tvideo->Text(), clip);
    EXPECT_EQ(readFile(dataPath(QStringLiteral("clip.avi"))), "RIFF movie");
    click(w.Command7);
    EXPECT_EQ(page().v.text(), "0");
    EXPECT_EQ(w.tvideo->Text(), "");
    // The cross clears the page's entry and the box but keeps the copy, unlike the clear buttons
    // of the pictures, which delete the file.
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("clip.avi"))));
}

// A video whose name the page could not keep as the copy is named: a letter outside the code page, a
// backslash, a character the disc cannot hold. It is refused with a message saying why; the page's
// video, the path box and the Data folder stay as they were. A double quote is kept as two apostrophes,
// by the page and the copy alike.
TEST_F(Form8Test, AVideoNameThePageCannotKeepIsRefusedSayingWhy)
{
    Form8 &w = open();
    clickTab(w, 1);
    const QString kept = source(QStringLiteral("clip.avi"), "RIFF movie");
    fakes.dialogs->files.push_back(kept);
    click(w.Command6);
    ASSERT_EQ(page().v.text(), "clip.avi");
    const QStringList before = QDir(dataPath(QString())).entryList(QDir::Files);
    const struct
    {
        const char *name;
        const char *said;
    } names[] = {
        {"\u03A9mega.avi", "a page keeps file names in the Windows-1252 code page, which has no \"\u03A9\""},
        {"intro\\clip.avi", "a page keeps \"\\\" between the names of folders"},
        {"intro:1.avi", "it holds \":\", which the menu's machine and the disc's file system do not allow"},
        {"what?.avi", "it holds \"?\""},
        {"a|b.avi", "it holds \"|\""},
    };
    for (const auto &n : names) {
        const QString name = QString::fromUtf8(n.name);
        SCOPED_TRACE(n.name);
        // The file is really created under this name, which works where the file system allows
        // such characters; the backslash is then part of one name and not a folder separator.
        const QString chosen = source(name, "RIFF other");
        fakes.prompts->shown.clear();
        fakes.dialogs->files.push_back(chosen);
        click(w.Command6);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_TRUE(fakes.prompts->shown[0].text.startsWith(
            QStringLiteral("The file name \"%1\" cannot be used: ").arg(name)))
            << fakes.prompts->shown[0].text.toStdString();
        EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QString::fromUtf8(n.said)))
            << fakes.prompts->shown[0].text.toStdString();
        EXPECT_EQ(page().v.text(), "clip.avi");
        EXPECT_EQ(w.tvideo->Text(), kept);
        EXPECT_EQ(QDir(dataPath(QString())).entryList(QDir::Files), before);
    }
    fakes.prompts->shown.clear();
    fakes.dialogs->files.push_back(source(QStringLiteral("say \"hi\".avi"), "RIFF quoted"));
    click(w.Command6);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    // The page's entry and the copy must have the same name, or the page could not lead to its
    // file.
    EXPECT_EQ(page().v.text(), "say ''hi''.avi");
    EXPECT_EQ(readFile(dataPath(QStringLiteral("say ''hi''.avi"))), "RIFF quoted");
}

TEST_F(Form8Test, SoundsAreCopiedOrResetFromTheProgramFolder)
{
    struct Case
    {
        StyleButton *Form8::*browse;
        StyleButton *Form8::*reset;
        TextBox *Form8::*box;
        const char *target, *stock;
    };
    // The last column names the file in the program's Sound folder that a reset copies over the
    // target.
    const Case cases[] = {{&Form8::Command8, &Form8::Command9, &Form8::Text1, "enter.wav", "e.wav"},
                          {&Form8::Command10, &Form8::Command11, &Form8::Text10, "cross.wav", "c.wav"}};
    Form8 &w = open();
    clickTab(w, 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        // The data folder spelled otherwise: files land in the one that exists.
        const QString target = dataPath(QString::fromLatin1(c.target));
        const QString wave = source(QStringLiteral("mine.wav"), "RIFF mine");
        fakes.dialogs->files.push_back(std::nullopt);
        click(w.*c.browse);
        EXPECT_FALSE(QFile::exists(target));
        fakes.dialogs->files.push_back(wave);
        click(w.*c.browse);
        EXPECT_EQ(fakes.dialogs->asked.last(), "open:|Wav Files|*.Wav");
        EXPECT_EQ((w.*c.box)->Text(), wave);
        EXPECT_EQ(readFile(target), "RIFF mine");
        click(w.*c.reset);
        EXPECT_EQ(readFile(target), readFile(programFolder() + QStringLiteral("/Sound/") + c.stock));
        // A reset replaces the file but leaves the box with the path chosen earlier.
        EXPECT_EQ((w.*c.box)->Text(), wave);
    }
}

TEST_F(Form8Test, FilesGoIntoTheDataFolderWhateverItsLetterCase)
{
    const QString lower = projectFolder() + QStringLiteral("/data");
    // Renamed before the window opens. The last check needs a file system that tells Data and data
    // apart: no second folder may appear beside the existing one.
    ASSERT_TRUE(QDir(projectFolder()).rename(QStringLiteral("Data"), QStringLiteral("data")));
    Form8 &w = open();
    fakes.dialogs->files.push_back(bitmap(QStringLiteral("s.bmp")));
    click(w.Command1);
    EXPECT_TRUE(QFile::exists(lower + QStringLiteral("/sphe.pic")));
    EXPECT_FALSE(QDir(projectFolder() + QStringLiteral("/Data")).exists());
}

} // namespace
} // namespace plendra::test
