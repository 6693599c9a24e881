// A reader's action on a window a modal window blocks does nothing, as a click does: the program's own
// controls and Qt's own (buttons, a check box, tabs, a tool button, menu items, a spinner's value and
// arrows, a text box's text and caret, a combo box's list), acted on through the accessibility interfaces
// a screen reader calls, while a modal window of the program is up. A press asked while blocked does
// nothing when it runs after the window closed, and a press asked freely does nothing when a modal
// window opened before it ran; once the modal window has closed, the same action works.
#include "actions/form24.h"
#include "designer/form1.h"
#include "gallery/form28.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/folderbrowse.h"
#include "toolkit/listbox.h"
#include "toolkit/listview.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"
#include "toolkit/updown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace plendra::test {
namespace {

QAccessibleInterface *faceOf(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face;
}

// A node under `root` as a reader finds it walking the tree: by role and name.
QAccessibleInterface *nodeUnder(QAccessibleInterface *root, QAccessible::Role role, const QString &name,
                                int depth = 0)
{
    if (!root || depth > 30)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *found = nodeUnder(root->child(i), role, name, depth + 1))
            return found;
    return nullptr;
}

void act(QAccessibleInterface *face, const QString &action)
{
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(action))
        << face->actionInterface()->actionNames().join(QLatin1Char(',')).toStdString();
    face->actionInterface()->doAction(action);
}

struct Kind
{
    const char *what;
    // Shows the window the target stands in, as the program does.
    std::function<void()> open;
    // The reader's action, value or text through the accessibility interfaces.
    std::function<void()> act;
    // The action's effect is there.
    std::function<bool()> done;
    // Puts back what the action did.
    std::function<void()> undo;
    // The action runs once the reader's call has returned.
    bool queued;
    // A press asked has run its course, whatever it did (Qt's own button shows itself down, then clicks).
    std::function<bool()> settled = [] { return true; };
};

class ReaderBlocked : public AppFixture
{
protected:
    ReaderBlocked() : main(app().mdiForm1()), panel(app().form2()), page(app().form1())
    {
        page.Pat.setText(projectFolder());
        page.commandObserver = [this](const QString &name) { commands << name; };
        main.show();
        for (QWidget *bar : {static_cast<QWidget *>(main.Picture1), static_cast<QWidget *>(main.Picture2),
                             static_cast<QWidget *>(main.Picture3)})
            bar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // The information screen, a modal window of the program, shown as the Help menu shows it.
    void modalUp()
    {
        Form10 &about = app().form10();
        about.showModal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        ASSERT_EQ(QApplication::activeModalWidget(), &about);
    }
    // Closed with its OK, as the user does.
    void modalDown()
    {
        Form10 &about = app().form10();
        QTest::mouseClick(about.Command1, Qt::LeftButton, {}, about.Command1->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !about.isVisible(); }));
    }
    // One kind: asked while a modal window is up, it does nothing, then or once the window has closed; a
    // queued one asked freely does nothing when a modal window opened before it ran; then it works.
    void check(const Kind &kind)
    {
        SCOPED_TRACE(kind.what);
        kind.open();
        ASSERT_FALSE(kind.done()) << "before";

        // Asked while blocked: nothing, neither now nor once the window has closed.
        modalUp();
        kind.act();
        runQueued();
        EXPECT_FALSE(kind.done()) << "while the modal window is up";
        modalDown();
        runQueued();
        ASSERT_TRUE(QTest::qWaitFor(kind.settled));
        EXPECT_FALSE(kind.done()) << "asked while blocked, run once the modal window had closed";

        if (kind.queued) {
            // Asked freely, run while blocked: nothing.
            kind.act();
            modalUp();
            runQueued();
            ASSERT_TRUE(QTest::qWaitFor(kind.settled));
            EXPECT_FALSE(kind.done()) << "asked freely, run while the modal window is up";
            modalDown();
            runQueued();
            EXPECT_FALSE(kind.done()) << "asked freely, blocked when it ran";
        }

        // Nothing blocks it any longer: it works.
        kind.act();
        EXPECT_TRUE(QTest::qWaitFor(kind.done)) << "once the modal window has closed";
        kind.undo();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kind.done(); }));
    }
    // What the event loop runs next: a press queued by a reader's call.
    static void runQueued() { QCoreApplication::sendPostedEvents(); }

    MDIForm1 &main;
    Form2 &panel;
    Form1 &page;
    QStringList commands;
};

TEST_F(ReaderBlocked, AReadersActionOnABlockedWindowDoesNothingAndWorksOnceTheModalWindowCloses)
{
    QTabBar *tabs = panel.Appearance0->findChild<QTabBar *>();
    ASSERT_NE(tabs, nullptr);
    Form23 &publish = app().form23();
    const auto menuItem = [&](const char *menu, const char *item) {
        QAccessibleInterface *opener =
            nodeUnder(faceOf(main.menuBar()), QAccessible::MenuItem, QString::fromLatin1(menu));
        EXPECT_NE(opener, nullptr) << menu;
        return opener ? nodeUnder(opener->child(0), QAccessible::MenuItem, QString::fromLatin1(item))
                      : nullptr;
    };
    QMenu *objectMenu = main.Objectt;
    fakes.dialogs->folders = {projectFolder(), projectFolder()};
    const Kind kinds[] = {
        {"the program's own button: Custom Button", [] {},
         [&] {
             act(faceOf(main.button(QStringLiteral("StyleButton23"))),
                 QAccessibleActionInterface::pressAction());
         },
         [&] { return app().form28().isVisible(); }, [&] { app().form28().hide(); }, true},
        {"a push button: Show all Actions", [&] { (void)panel.Appearance0->setTab(1); },
         [&] { act(faceOf(panel.all), QAccessibleActionInterface::pressAction()); },
         [&] { return app().form24().isVisible(); },
         [&] {
             app().form24().hide();
             (void)panel.Appearance0->setTab(0);
         },
         true, [&] { return !panel.all->isDown(); }},
        {"a check box: Full Screen", [] {},
         [&] { act(faceOf(panel.Check4), QAccessibleActionInterface::toggleAction()); },
         [&] { return panel.Check4->isChecked(); }, [&] { panel.Check4->setChecked(false); }, true},
        {"a tab: Action", [] {},
         [&] {
             act(nodeUnder(faceOf(tabs), QAccessible::PageTab, QStringLiteral("Action")),
                 QAccessibleActionInterface::pressAction());
         },
         [&] { return panel.Appearance0->Tab() == 1; }, [&] { (void)panel.Appearance0->setTab(0); }, true},
        {"a tool button: the output folder's arrow",
         [&] {
             QTest::mouseClick(main.button(QStringLiteral("StyleButton19")), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&publish));
             // On the folder page, where the arrow shows.
             QTest::mouseClick(publish.Option1, Qt::LeftButton, {}, QPoint(6, publish.Option1->height() / 2));
             QTest::mouseClick(publish.StyleButton8, Qt::LeftButton);
             ASSERT_TRUE(publish.VarnithBrowseFolder1->arrow()->isVisible());
         },
         [&] {
             act(faceOf(publish.VarnithBrowseFolder1->arrow()), QAccessibleActionInterface::pressAction());
         },
         [&] { return fakes.dialogs->asked.size() == 1; },
         [&] {
             fakes.dialogs->asked.clear();
             publish.hideAndReset();
         },
         true},
        {"a menu item: Object > Add Button", [] {},
         [&] { act(menuItem("Object", "Add Button"), QAccessibleActionInterface::pressAction()); },
         [&] { return !commands.isEmpty(); }, [&] { commands.clear(); }, true},
        {"a menu bar item's menu: Object", [] {},
         [&] {
             act(nodeUnder(faceOf(main.menuBar()), QAccessible::MenuItem, QStringLiteral("Object")),
                 QAccessibleActionInterface::showMenuAction());
         },
         [&] { return objectMenu->isVisible(); }, [&] { objectMenu->hide(); }, false},
        {"a spinner's value: Page Width", [] {},
         [&] {
             QAccessibleInterface *face = faceOf(panel.UpDown1);
             ASSERT_NE(face->valueInterface(), nullptr);
             face->valueInterface()->setCurrentValue(700);
         },
         [&] { return panel.UpDown1->Value() == 700; }, [&] { panel.UpDown1->setValue(640); }, false},
        {"a spinner's arrow: Page Width", [] {},
         [&] { act(faceOf(panel.UpDown1), QAccessibleActionInterface::increaseAction()); },
         [&] { return panel.UpDown1->Value() > 640; }, [&] { panel.UpDown1->setValue(640); }, false},
        {"a text box's text: Project Name", [] {},
         [&] {
             QAccessibleInterface *face = faceOf(panel.Text7->editor());
             ASSERT_NE(face->editableTextInterface(), nullptr);
             face->editableTextInterface()->replaceText(0, face->textInterface()->characterCount(),
                                                        QStringLiteral("Tour"));
         },
         [&] { return panel.Text7->Text() == QStringLiteral("Tour"); },
         [&] { panel.Text7->setText(QStringLiteral("Project name")); }, false},
        {"a text box's caret: Project Name", [] {},
         [&] { faceOf(panel.Text7->editor())->textInterface()->setCursorPosition(3); },
         [&] { return panel.Text7->SelStart() == 3; }, [&] { (void)panel.Text7->setSelStart(0); }, false},
        {"a combo box's list: Page No", [] {},
         [&] { act(faceOf(main.page), QAccessibleActionInterface::showMenuAction()); },
         [&] { return main.page->view()->isVisible(); }, [&] { main.page->hidePopup(); }, false},
    };
    (void)panel.Text7->setSelStart(0);
    for (const Kind &kind : kinds)
        check(kind);
}

// Qt's own faces as the program shows them, behind the same one rule: a row of the page manager's list
// and of the objects list selected (a reader's Table.addRowSelection), the objects list's scroll bar
// moved, a window of the MDI area given the focus. Nothing changes while a modal window is up; each works
// once it has closed.
TEST_F(ReaderBlocked, QtsOwnFacesChangeNothingInABlockedWindowAndWorkOnceTheModalWindowCloses)
{
    Form12 &pages = app().form12();
    Form16 &objects = app().form16();
    for (QWidget *child : {static_cast<QWidget *>(&pages), static_cast<QWidget *>(&objects)}) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(child->parentWidget()))
            frame->show();
        child->show();
    }
    (void)pages.l->AddItem(QStringLiteral("Page1"));
    (void)pages.l->AddItem(QStringLiteral("Page2"));
    for (int i = 1; i <= 60; ++i)
        (void)objects.l->AddItem(QStringLiteral("c%1").arg(i), QStringLiteral("Button(%1)").arg(i));
    QScrollBar *scroll = objects.l->verticalScrollBar();
    objects.l->setFixedHeight(120);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scroll->maximum() > 0; }));
    const auto frameOf = [](QWidget &child) { return qobject_cast<QMdiSubWindow *>(child.parentWidget()); };
    ASSERT_NE(frameOf(pages), nullptr);
    ASSERT_NE(frameOf(objects), nullptr);
    const auto table = [&](QWidget *list) {
        QAccessibleInterface *face = faceOf(list);
        EXPECT_NE(face->tableInterface(), nullptr);
        return face->tableInterface();
    };
    const Kind kinds[] = {
        {"the objects list's row Button(2) selected", [] {}, [&] { (void)table(objects.l)->selectRow(1); },
         [&] { return objects.l->item(1)->isSelected(); }, [&] { objects.l->clearSelection(); }, false},
        {"the objects list's scroll bar moved", [] {},
         [&] {
             QAccessibleInterface *face = faceOf(scroll);
             ASSERT_NE(face->valueInterface(), nullptr);
             face->valueInterface()->setCurrentValue(scroll->maximum());
         },
         [&] { return scroll->value() > 0; }, [&] { scroll->setValue(0); }, false},
        // The MDI area's windows offer one action, the focus, which makes the window the active one.
        {"the MDI area's window Page manager given the focus",
         [&] {
             main.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
             main.mdiArea()->setActiveSubWindow(frameOf(objects));
         },
         [&] { act(faceOf(frameOf(pages)), QAccessibleActionInterface::setFocusAction()); },
         [&] { return main.mdiArea()->activeSubWindow() == frameOf(pages); },
         [&] { main.mdiArea()->setActiveSubWindow(frameOf(objects)); }, false},
        // Last: the page it goes to refills the objects list.
        {"the page manager's row Page2 selected", [] {}, [&] { (void)table(pages.l)->selectRow(1); },
         [&] { return pages.l->ListIndex() == 1; },
         [&] {
             (void)pages.l->setListIndex(0);
             page.page.setText(QStringLiteral("1"));
         },
         false},
    };
    for (const Kind &kind : kinds)
        check(kind);
}

// With Publish up, the main window's Custom Button and New Project pressed through the reader open
// nothing: no button gallery, no question. Once Publish is closed, Custom Button opens the gallery.
TEST_F(ReaderBlocked, WithPublishUpTheMainWindowsButtonsPressedByAReaderOpenNothing)
{
    Form23 &publish = app().form23();
    QTest::mouseClick(main.button(QStringLiteral("StyleButton19")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&publish));
    ASSERT_EQ(QApplication::activeModalWidget(), &publish);

    act(faceOf(main.button(QStringLiteral("StyleButton23"))), QAccessibleActionInterface::pressAction());
    act(faceOf(main.button(QStringLiteral("ActiveButton20"))), QAccessibleActionInterface::pressAction());
    runQueued();
    EXPECT_FALSE(app().form28().isVisible()) << "the button gallery opened";
    EXPECT_TRUE(fakes.prompts->shown.empty()) << "a question was asked";
    EXPECT_EQ(QApplication::activeModalWidget(), &publish);

    QTest::mouseClick(publish.StyleButton7, Qt::LeftButton); // Cancel
    ASSERT_TRUE(QTest::qWaitFor([&] { return !publish.isVisible(); }));
    act(faceOf(main.button(QStringLiteral("StyleButton23"))), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return app().form28().isVisible(); }));
}

} // namespace
} // namespace plendra::test
