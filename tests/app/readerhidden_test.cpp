// A reader reaches only what a pointer could: a control that is not shown takes no reader's action, value,
// text or selection, whatever window it stands in. Each case sets the program up as a user does (the
// start screen hidden by an Open from it, a project whose page has a password opened locked, the menu bar
// editor standing in the main window's place, Publish opened again on its first page) and then acts on a
// hidden control through the accessibility interfaces a screen reader calls: nothing happens, and the
// project's files stay as they were.
#include "designer/form1.h"
#include "publish/form23.h"
#include "shell/form4.h"
#include "shell/mdiform1.h"
#include "shell/passwordtransform.h"
#include "support/appfixture.h"
#include "toolkit/folderbrowse.h"
#include "toolkit/textbox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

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

// A reader's Press on the node; the press runs once the reader's call has returned.
void press(QAccessibleInterface *face)
{
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    const QString action =
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction())
            ? QAccessibleActionInterface::showMenuAction()
            : QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(action))
        << face->actionInterface()->actionNames().join(QLatin1Char(',')).toStdString();
    face->actionInterface()->doAction(action);
    QCoreApplication::sendPostedEvents();
}

// A reader's text set in a text field's node: the whole text replaced, and the caret and a selection moved.
void typeThrough(QAccessibleInterface *face, const QString &text)
{
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->editableTextInterface(), nullptr);
    ASSERT_NE(face->textInterface(), nullptr);
    face->editableTextInterface()->replaceText(0, face->textInterface()->characterCount(), text);
    face->textInterface()->setCursorPosition(1);
    face->textInterface()->setSelection(0, 0, 1);
}

// Whether a window of that name is on view.
bool shownWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return true;
    return false;
}

struct Hidden
{
    const char *what;
    // The reader's action, value or text on the hidden control.
    std::function<void()> act;
};

class ReaderHidden : public AppFixture
{
protected:
    ReaderHidden()
    {
        app().setEndObserver([this] { ended = true; });
        other.setAutoRemove(true);
        writeFile(otherPage(), "\"Form\"\r\n");
    }

    MDIForm1 &main() { return app().mdiForm1(); }
    Form1 &page() { return app().form1(); }
    QString pageFile() const { return dataFolder() + QStringLiteral("/sys1 .esr"); }
    QString otherPage() const { return other.path() + QStringLiteral("/B/Data/sys1 .esr"); }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The start screen as the splash brings it up, and its Open Project choosing `chosen`.
    void openFromStartScreen(const QString &chosen)
    {
        ASSERT_TRUE(app().showStartScreen());
        Form4 &screen = app().form4();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        fakes.dialogs->files.push_back(chosen);
        click(screen.StyleButton8);
        ASSERT_EQ(page().Pat.text(), projectFolder());
        ASSERT_FALSE(screen.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    }

    // Project A saved once, as a page of the program's own.
    void makeProjectA(const QString &storedPassword = {})
    {
        page().Pat.setText(projectFolder());
        page().pas.setText(storedPassword);
        ASSERT_TRUE(page().Save().ok());
        page().pas.setText(QString());
        page().Pat.setText(QString());
    }

    // Each case does nothing: no question, no dialog asked, no end of the program, project A still open
    // with its page file as it was, and no other project opened.
    void expectNothing(const Hidden &hidden, const QByteArray &saved)
    {
        SCOPED_TRACE(hidden.what);
        const qsizetype asked = fakes.dialogs->asked.size();
        fakes.dialogs->files.push_back(otherPage());
        hidden.act();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown.front().text.toStdString();
        EXPECT_EQ(fakes.dialogs->asked.size(), asked);
        EXPECT_FALSE(ended);
        EXPECT_EQ(page().Pat.text(), projectFolder());
        EXPECT_EQ(readFile(pageFile()), saved);
        EXPECT_FALSE(app().form4().isVisible());
        EXPECT_FALSE(shownWindow("Form8"));
        EXPECT_FALSE(shownWindow("Form23"));
        EXPECT_TRUE(fakes.shell->copied.isEmpty());
        fakes.dialogs->files.clear();
    }

    QTemporaryDir other;
    bool ended = false;
};

// The start screen hidden by the Open from it, with a label added to project A and not saved: its Exit,
// its Open Project and its text field, hidden, take nothing from a reader.
TEST_F(ReaderHidden, TheHiddenStartScreenTakesNothing)
{
    makeProjectA();
    const QByteArray saved = readFile(pageFile());
    openFromStartScreen(pageFile());
    main().item(QStringLiteral("Labell"))->trigger();
    ASSERT_NE(page().Label1.find(1), nullptr);
    Form4 &screen = app().form4();
    const QString typed = screen.Text1->Text();
    const Hidden cases[] = {
        {"Exit", [&] { press(faceOf(screen.StyleButton17)); }},
        {"the other Exit", [&] { press(faceOf(screen.StyleButton10)); }},
        {"Open Project", [&] { press(faceOf(screen.StyleButton8)); }},
        {"the name field's text",
         [&] { typeThrough(faceOf(screen.Text1->editor()), QStringLiteral("Trip")); }},
    };
    for (const Hidden &hidden : cases)
        expectNothing(hidden, saved);
    EXPECT_EQ(screen.Text1->Text(), typed);
    EXPECT_NE(page().Label1.find(1), nullptr);
}

// A project whose page has a password opens locked: the main bar and the tools bar hidden. Their buttons
// take nothing from a reader: no button added, nothing saved into the locked page, no settings window.
TEST_F(ReaderHidden, ALockedProjectsHiddenBarsTakeNothing)
{
    makeProjectA(password::stored(QStringLiteral("42")));
    const QByteArray saved = readFile(pageFile());
    openFromStartScreen(pageFile());
    ASSERT_TRUE(app().hasForm17());
    ASSERT_TRUE(main().Picture3->isHidden());
    ASSERT_TRUE(main().Picture2->isHidden());
    const Hidden cases[] = {
        {"Insert 3D Button (XP )", [&] { press(faceOf(main().button(QStringLiteral("ActiveButton8")))); }},
        {"Save Project", [&] { press(faceOf(main().button(QStringLiteral("ActiveButton19")))); }},
        {"Project Setting", [&] { press(faceOf(main().button(QStringLiteral("ActiveButton27")))); }},
        {"Open Project", [&] { press(faceOf(main().button(QStringLiteral("ActiveButton18")))); }},
    };
    for (const Hidden &hidden : cases)
        expectNothing(hidden, saved);
    EXPECT_EQ(page().Command1.UBound(), 0);
}

// In the menu bar editor's mode the editor's menus stand in the main window's place: the main menus and
// the main bar, hidden, take nothing from a reader.
TEST_F(ReaderHidden, TheMainMenuAndBarHiddenByTheMenuBarEditorTakeNothing)
{
    makeProjectA();
    const QByteArray saved = readFile(pageFile());
    openFromStartScreen(pageFile());
    QAction *creator = main().item(QStringLiteral("meunbar"));
    ASSERT_NE(creator, nullptr);
    creator->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main().filee->menuAction()->isVisible(); }));
    ASSERT_TRUE(main().Picture3->isHidden());
    const auto item = [&](const char *menu, const char *name) {
        QAccessibleInterface *opener =
            nodeUnder(faceOf(main().menuBar()), QAccessible::MenuItem, QString::fromLatin1(menu));
        EXPECT_NE(opener, nullptr) << menu;
        return opener ? nodeUnder(opener->child(0), QAccessible::MenuItem, QString::fromLatin1(name))
                      : nullptr;
    };
    const Hidden cases[] = {
        {"File > Open Project", [&] { press(item("File", "Open Project")); }},
        {"File",
         [&] { press(nodeUnder(faceOf(main().menuBar()), QAccessible::MenuItem, QStringLiteral("File"))); }},
        {"Publish your Project", [&] { press(faceOf(main().button(QStringLiteral("StyleButton19")))); }},
    };
    for (const Hidden &hidden : cases)
        expectNothing(hidden, saved);
    EXPECT_FALSE(main().filee->isVisible());
}

// Publish opened again shows its first page: the folder page's Go and folder field, hidden, take nothing
// from a reader, and nothing is copied.
TEST_F(ReaderHidden, PublishsHiddenFolderPageTakesNothing)
{
    makeProjectA();
    const QByteArray saved = readFile(pageFile());
    openFromStartScreen(pageFile());
    Form23 &publish = app().form23();
    StyleButton *opener = main().button(QStringLiteral("StyleButton19"));
    click(opener);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&publish));
    // "Hard Drive Folder", on its circle, then Go: the folder page.
    QTest::mouseClick(publish.Option1, Qt::LeftButton, {}, QPoint(6, publish.Option1->height() / 2));
    click(publish.StyleButton8);
    ASSERT_TRUE(publish.StyleButton5->isVisible());
    click(publish.StyleButton6); // Cancel
    ASSERT_TRUE(QTest::qWaitFor([&] { return !publish.isVisible(); }));
    click(opener);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&publish));
    ASSERT_FALSE(publish.StyleButton5->isVisible());
    const QString folder = publish.VarnithBrowseFolder1->editor()->text();
    const Hidden cases[] = {
        {"Go", [&] { press(faceOf(publish.StyleButton5)); }},
        {"the output folder's text",
         [&] { typeThrough(faceOf(publish.VarnithBrowseFolder1->editor()), QStringLiteral("/tmp")); }},
        {"the output folder's arrow", [&] { press(faceOf(publish.VarnithBrowseFolder1->arrow())); }},
    };
    for (const Hidden &hidden : cases) {
        // Publish is up: its window is the one a reader reaches.
        fakes.prompts->shown.clear();
        SCOPED_TRACE(hidden.what);
        const qsizetype asked = fakes.dialogs->asked.size();
        hidden.act();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(fakes.prompts->shown.empty());
        EXPECT_EQ(fakes.dialogs->asked.size(), asked);
        EXPECT_TRUE(fakes.shell->copied.isEmpty());
        EXPECT_EQ(readFile(pageFile()), saved);
        EXPECT_TRUE(publish.isVisible());
    }
    EXPECT_EQ(publish.VarnithBrowseFolder1->editor()->text(), folder);
}

} // namespace
} // namespace plendra::test
