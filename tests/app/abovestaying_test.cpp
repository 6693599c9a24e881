// Modal windows and the text editor, which keeps itself on top of every window: a modal window blocks
// the editor, so it must stand above it, or the editor would cover it and take the keys it cannot use.
#include "designer/form1.h"
#include "gallery/form28.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/childwindow.h"
#include "shell/form10.h"
#include "shell/form13.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "support/progressatonce.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <optional>

namespace plendra::test {
namespace {

using AboveStaying = AppFixture;

// Publish, the button gallery ("Custom Button") and About, each opened from the main window as the user
// opens it: over the text editor it stays on top as the editor does; with no such window up it is an
// ordinary window, and so is one put above the editor once it is closed. Each time the same.
TEST_F(AboveStaying, PublishTheGalleryAndAboutOpenAboveTheTextEditor)
{
    MDIForm1 &main = app().mdiForm1();
    main.show();
    main.Picture3->show();
    main.Picture1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Form1 &page = app().form1();
    page.Pat.setText(projectFolder());
    page.t.setText(QStringLiteral("7")); // a label on the page
    page.selectObject(QStringLiteral("3"), 1);
    const auto click = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
    const auto onTop = [](QWidget &w) { return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    const struct
    {
        const char *name;
        std::function<void()> open;
        std::function<QWidget &()> window;
        std::function<void(QWidget &)> close;
    } windows[] = {
        {"Publish", [&] { click(main.button(QStringLiteral("StyleButton19"))); },
         [&]() -> QWidget & { return app().form23(); },
         [&](QWidget &w) { click(static_cast<Form23 &>(w).StyleButton7); }}, // "Cancel"
        {"Custom Button", [&] { click(main.button(QStringLiteral("StyleButton23"))); },
         [&]() -> QWidget & { return app().form28(); }, [](QWidget &w) { w.close(); }},
        {"About", [&] { main.item(QStringLiteral("abou"))->trigger(); },
         [&]() -> QWidget & { return app().form10(); },
         [&](QWidget &w) { click(static_cast<Form10 &>(w).Command1); }}, // "&OK"
    };
    for (const bool editorUp : {true, false}) {
        if (editorUp) {
            click(app().form2().TolvekButton2); // the caption row's editor button
            ASSERT_TRUE(app().hasForm7() && app().form7().isVisible());
            ASSERT_TRUE(onTop(app().form7()));
        } else {
            app().form7().close();
            ASSERT_FALSE(app().hasForm7() && app().form7().isVisible());
        }
        for (int round = 0; round < 2; ++round) {
            for (const auto &w : windows) {
                SCOPED_TRACE(std::string(w.name) + (editorUp ? ", editor up" : ", editor closed") +
                             ", round " + std::to_string(round));
                w.open();
                QWidget &window = w.window();
                ASSERT_TRUE(window.isVisible());
                EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
                EXPECT_EQ(QApplication::activeModalWidget(), &window);
                EXPECT_EQ(onTop(window), editorUp);
                w.close(window);
                ASSERT_FALSE(window.isVisible());
                EXPECT_TRUE(QTest::qWaitFor([&] { return !onTop(window); })) << "still on top once closed";
            }
        }
    }
}

// The desktop's folder copy, from a drop on the drop window: its progress window, shown while the text
// editor is up, stands above the editor too; with the editor closed it is an ordinary window.
TEST_F(AboveStaying, TheCopysProgressWindowOpensAboveTheTextEditor)
{
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App desktop(std::move(services));
    desk.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
    MDIForm1 &main = desktop.mdiForm1();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Form1 &page = desktop.form1();
    page.openProject(projectFolder());
    page.t.setText(QStringLiteral("7")); // a label on the page
    page.selectObject(QStringLiteral("3"), 1);
    Form13 &drop = desktop.form13();
    child::show(drop);
    const QTemporaryDir outside;
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp"})
        writeFile(outside.filePath(QStringLiteral("pics/") + QLatin1String(name)), "picture");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(outside.filePath(QStringLiteral("pics")))});
    for (const bool editorUp : {true, false}) {
        SCOPED_TRACE(editorUp ? "editor up" : "editor closed");
        if (editorUp) {
            QTest::mouseClick(desktop.form2().TolvekButton2, Qt::LeftButton); // the caption's editor
            ASSERT_TRUE(desktop.hasForm7() && desktop.form7().isVisible());
        } else {
            desktop.form7().close();
        }
        std::optional<bool> onTop;
        const ProgressAtOnce atOnce([&](QProgressDialog &progress) {
            EXPECT_EQ(progress.windowModality(), Qt::ApplicationModal);
            onTop = progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        QWidget *target = drop.l->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        ASSERT_TRUE(onTop.has_value()) << "no progress window showed";
        EXPECT_EQ(*onTop, editorUp);
        EXPECT_EQ(readFile(projectFolder() + QStringLiteral("/pics/c.bmp")), "picture");
    }
}

} // namespace
} // namespace plendra::test
