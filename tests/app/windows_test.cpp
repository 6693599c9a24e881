// The program's windows as a desktop shows them: the icon in each title bar and the window each belongs to.
#include "actions/form24.h"
#include "designer/form1.h"
#include "gallery/form28.h"
#include "gallery/form29.h"
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form15.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form20.h"
#include "shell/form21.h"
#include "shell/form22.h"
#include "shell/form4.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "support/clicks.h"
#include "support/everywindow.h"
#include "support/processmemory.h"
#include "wizard/form9.h"

#include <QApplication>
#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <functional>

namespace plendra::test {
namespace {

using WindowIcons = AppFixture;

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(WindowIcons, EveryTitleBarShowsTheProgramsIconNotTheToolkitsLogo)
{
    QImageReader reader(programFolder() + QStringLiteral("/ico.ico"));
    const QImage shipped = reader.read();
    ASSERT_FALSE(shipped.isNull()) << "the install folder's icon";
    openEveryWindow(app());
    const QImage program = iconImage(QApplication::windowIcon());
    ASSERT_FALSE(program.isNull());
    const QImage logo = iconImage(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    EXPECT_NE(program, logo);

    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow() && !w->inherits("QMenu") && !w->inherits("QComboBoxPrivateContainer"))
            windows << w;
    for (QMdiSubWindow *frame : app().mdiForm1().mdiArea()->subWindowList())
        windows << frame;
    ASSERT_GE(windows.size(), 20);
    QStringList named;
    for (QWidget *w : windows) {
        const QString name = w->objectName().isEmpty() && qobject_cast<QMdiSubWindow *>(w)
                                 ? static_cast<QMdiSubWindow *>(w)->widget()->objectName()
                                 : w->objectName();
        named << name;
        SCOPED_TRACE(name.toStdString());
        const QImage shown = iconImage(w->windowIcon());
        EXPECT_FALSE(shown.isNull());
        EXPECT_NE(shown, logo);
        EXPECT_EQ(shown, program);
    }
    for (const char *title : {"Form1", "Form2", "Form12", "Form13", "Form16", "Form17", "Form29", "Form6",
                              "Form7", "Form8", "Form9", "Form10", "Form27", "Form28", "Form30", "MDIForm1"})
        EXPECT_TRUE(named.contains(QLatin1String(title))) << title;
}

// The page window names an icon of its own, the project's; the gradient-label dialog shows the same. Without
// one the page window shows the program's like every other.
TEST_F(WindowIcons, ThePageWindowShowsTheProjectIconUntilItIsDeleted)
{
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(projectFolder() + QStringLiteral("/autorun.ico"), "ICO"));
    const QImage program = iconImage(QApplication::windowIcon());
    Form1 &page = app().form1();
    page.Pat.setText(projectFolder());
    auto *frame = qobject_cast<QMdiSubWindow *>(page.parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(iconImage(frame->windowIcon()), red);
    EXPECT_EQ(iconImage(app().form30().windowIcon()), red);
    app().unloadForm30();

    Form2 &panel = app().form2();
    QTest::mouseClick(panel.StyleButton2, Qt::LeftButton, {}, panel.StyleButton2->rect().center());
    EXPECT_FALSE(QFileInfo::exists(projectFolder() + QStringLiteral("/autorun.ico")));
    EXPECT_EQ(iconImage(frame->windowIcon()), program);
    EXPECT_EQ(iconImage(app().form30().windowIcon()), program);
}

// A project icon whose picture claims far more than its file holds (a PNG inside an icon, its text
// chunk claiming 2 GB in 70 bytes) is refused at every open before any room is made for it: the page
// window keeps the program's icon, and nothing is said.
TEST_F(WindowIcons, AProjectIconClaimingMoreThanItHoldsIsSkippedAtOpen)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += QByteArray("\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89", 25);
    png += QByteArray("\x7f\xff\xff\xf0tEXtComment", 15);
    QByteArray icon("\0\0\x01\0\x01\0\x01\x01\0\0\x01\0\x20\0", 14);
    icon += char(png.size());
    icon += QByteArray("\0\0\0\x16\0\0\0", 7);
    icon += png;
    ASSERT_EQ(icon.size(), 70);
    writeFile(projectFolder() + QStringLiteral("/autorun.ico"), icon);
    Form1 &page = app().form1();
    auto *frame = qobject_cast<QMdiSubWindow *>(page.parentWidget());
    ASSERT_NE(frame, nullptr);
    const QImage program = iconImage(QApplication::windowIcon());
    const bool peakRestarted = memory::restartPeak();
    const qint64 before = memory::statusKiB("VmRSS");
    page.Pat.setText(projectFolder());
    EXPECT_EQ(page.Pat.text(), projectFolder());
    if (peakRestarted && before > 0) {
        EXPECT_LT(memory::statusKiB("VmHWM") - before, 50 * 1024);
    }
    EXPECT_EQ(iconImage(frame->windowIcon()), program);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// The dialogs and tool windows stay above the main window (the window manager keeps a window above its
// transient parent), so a click on the page does not bury them: the picture-button dialog, opened modeless
// from the panel, among them. They stay windows of their own: the program disables the main window while
// some of them are up, and they must stay usable then. Shown again, they still belong to it.
TEST_F(WindowIcons, DialogsStayAboveTheMainWindowAndUsableWhileItIsDisabled)
{
    MDIForm1 &main = app().mdiForm1();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // ("All Actions" stays on top by itself; the information screen is owned only as the About item opens
    // it.)
    const QList<QWidget *> dialogs = {&app().form6(),  &app().form7(),  &app().form8(),  &app().form15(),
                                      &app().form21(), &app().form22(), &app().form25(), &app().form26(),
                                      &app().form27(), &app().form30()};
    for (QWidget *w : dialogs) {
        SCOPED_TRACE(w->metaObject()->className());
        for (int round = 0; round < 2; ++round) {
            w->show();
            ASSERT_NE(w->windowHandle(), nullptr);
            EXPECT_TRUE(w->isWindow());
            EXPECT_EQ(w->windowHandle()->transientParent(), main.windowHandle());
            main.setEnabled(false);
            EXPECT_TRUE(w->isEnabled());
            main.setEnabled(true);
            w->hide();
        }
    }
}

// The project settings and the folder chooser, shown as the program shows them while the main window is
// up, are dialog-type windows owned by it (Qt's X11 backend names an owner only for those) and open over
// it; they stay modeless. Shown again (the settings hidden and shown, the chooser made afresh), the same.
TEST_F(WindowIcons, ProjectSettingsAndFolderChooserAreModelessDialogsOwnedByTheMainWindow)
{
    MDIForm1 &main = app().mdiForm1();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Form1 &page = app().form1();
    Form2 &panel = app().form2();
    const auto check = [&](QWidget &w) {
        SCOPED_TRACE(w.objectName().toStdString());
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowType(), Qt::Dialog);
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), main.windowHandle());
        EXPECT_EQ(w.windowModality(), Qt::NonModal);
        EXPECT_FALSE(QApplication::activeModalWidget());
        // Over the main window: its middle lies in the main window, and all of it on the screen.
        EXPECT_TRUE(main.frameGeometry().contains(w.geometry().center()));
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.geometry()));
    };
    for (int round = 0; round < 2; ++round) {
        page.t.setText(QStringLiteral("20")); // "Project Setting"
        check(app().form8());
        app().form8().close();
        EXPECT_FALSE(app().form8().isVisible());

        QTest::mouseClick(panel.StyleButton7, Qt::LeftButton, {}, panel.StyleButton7->rect().center());
        ASSERT_TRUE(app().hasForm15());
        check(app().form15());
        app().form15().close(); // unloaded: the next one is made afresh
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(app().hasForm15());
    }
    // The cursor window stays on top of every window by itself, and opens wholly on the screen.
    app().form22().show();
    EXPECT_TRUE(app().form22().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(app().form22().screen()->availableGeometry().contains(app().form22().geometry()));
}

// The tip of the day, the text editor, the background sound library and the cursor window, opened as the
// program opens them while the main window is shown, are dialog-type windows owned by the main window
// (Qt's X11 backend names an owner only for those) that open over it; they stay modeless and keep
// themselves on top. Opened again after a close (each is made afresh), the same.
TEST_F(WindowIcons, TheSmallWindowsOfTheMainWindowAreOwnedByItAndOpenOverIt)
{
    MDIForm1 &main = app().mdiForm1();
    main.show();
    main.Picture3->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Form1 &page = app().form1();
    page.Pat.setText(projectFolder());
    page.t.setText(QStringLiteral("7")); // a label on the page
    ASSERT_EQ(page.Label1.Count(), 2);
    page.selectObject(QStringLiteral("3"), 1);
    Form2 &panel = app().form2();
    const auto clickOn = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
    const struct
    {
        const char *name;
        std::function<void()> open;
        std::function<QWidget *()> window;
    } windows[] = {
        {"Form6", [&] { main.item(QStringLiteral("tip"))->trigger(); }, [&] { return &app().form6(); }},
        {"Form7", [&] { clickOn(panel.TolvekButton2); }, [&] { return &app().form7(); }},
        {"Form21",
         [&] {
             clickAt(page, QPoint(page.width() - 5, page.height() - 5)); // the bare page
             clickOn(panel.StyleButton11);
         },
         [&] { return &app().form21(); }},
        {"Form22", [&] { clickOn(main.button(QStringLiteral("ActiveButton7"))); },
         [&] { return &app().form22(); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        for (int round = 0; round < 2; ++round) {
            page.selectObject(QStringLiteral("3"), 1);
            w.open();
            QWidget *window = w.window();
            ASSERT_TRUE(window->isVisible());
            EXPECT_EQ(window->objectName(), QLatin1String(w.name));
            EXPECT_EQ(window->windowType(), Qt::Dialog);
            ASSERT_NE(window->windowHandle(), nullptr);
            EXPECT_EQ(window->windowHandle()->transientParent(), main.windowHandle());
            EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(window->windowModality(), Qt::NonModal);
            EXPECT_TRUE(main.frameGeometry().contains(window->geometry().center()));
            EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()));
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The information screen from the About item is a modal window owned by the main window; from F12 on the
// page and from the start screen it is an ordinary window of its own. "All Actions" stays a free tool
// window that no window owns.
TEST_F(WindowIcons, AboutIsOwnedAndModalOnlyFromTheHelpMenu)
{
    MDIForm1 &main = app().mdiForm1();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Form10 &info = app().form10();
    const auto owned = [&] {
        return info.windowHandle() && info.windowHandle()->transientParent() == main.windowHandle();
    };
    for (int round = 0; round < 2; ++round) {
        main.item(QStringLiteral("abou"))->trigger();
        ASSERT_TRUE(info.isVisible());
        EXPECT_EQ(info.windowType(), Qt::Dialog);
        EXPECT_TRUE(owned());
        EXPECT_EQ(info.windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(main.frameGeometry().contains(info.geometry().center()));
        QTest::mouseClick(info.Command1, Qt::LeftButton, {}, info.Command1->rect().center()); // "&OK"
        ASSERT_FALSE(info.isVisible());

        QTest::keyClick(&app().form1(), Qt::Key_F12);
        ASSERT_TRUE(info.isVisible());
        EXPECT_EQ(info.windowType(), Qt::Window);
        EXPECT_FALSE(owned());
        EXPECT_EQ(info.windowModality(), Qt::NonModal);
        info.hide();
    }
    main.hide();
    QTest::mouseClick(app().form4().StyleButton13, Qt::LeftButton, {},
                      app().form4().StyleButton13->rect().center());
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.windowType(), Qt::Window);
    EXPECT_FALSE(owned());
    EXPECT_EQ(info.windowModality(), Qt::NonModal);
    info.hide();

    main.show();
    Form24 &actions = app().form24();
    actions.show();
    EXPECT_EQ(actions.windowType(), Qt::Tool);
    ASSERT_NE(actions.windowHandle(), nullptr);
    EXPECT_EQ(actions.windowHandle()->transientParent(), nullptr);
}

// Before the main window shows, a window it would own has no owner: an ordinary window of its own.
TEST_F(WindowIcons, BeforeTheMainWindowShowsTheFolderChooserHasNoOwner)
{
    Form15 &chooser = app().form15();
    ASSERT_FALSE(app().mdiForm1().isVisible());
    chooser.show();
    EXPECT_EQ(chooser.windowType(), Qt::Window);
    ASSERT_NE(chooser.windowHandle(), nullptr);
    EXPECT_EQ(chooser.windowHandle()->transientParent(), nullptr);
}

} // namespace
} // namespace plendra::test
