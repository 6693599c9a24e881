// The menu bar editor and another project opened while it is in its mode: whatever way the other project
// opens, the editor then holds that project's menus, and "Save &  Ok" never writes the menus of the
// project before into its file.
#include "designer/form1.h"
#include "gallery/form29.h"
#include "shell/form4.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "toolkit/listbox.h"

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

enum class Way { OpenProject, FolderGiven };

struct FollowCase
{
    const char *what;
    Way way;
    bool menusOfItsOwn; // the other project has a menu bar file of its own
};

const FollowCase kCases[] = {
    {"Open Project of a project with menus", Way::OpenProject, true},
    {"Open Project of a project without menus", Way::OpenProject, false},
    {"a folder given, with menus", Way::FolderGiven, true},
    {"a folder given, without menus", Way::FolderGiven, false},
};

class MenuEditorOpenTest : public AppFixture, public ::testing::WithParamInterface<FollowCase>
{
protected:
    MenuEditorOpenTest() : main(app().mdiForm1()), page(app().form1())
    {
        main.resize(1200, 900);
        main.show();
    }

    Form29 &editor() { return app().form29(); }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void trigger(const char *item) { main.item(QString::fromLatin1(item))->trigger(); }
    void enterMenuBarMode()
    {
        trigger("meunbar");
        ASSERT_TRUE(editor().isVisible());
    }
    void addItem(const QString &caption)
    {
        fakes.prompts->inputs.push_back(caption);
        click(editor().Command1);
    }
    QStringList entries()
    {
        QStringList r;
        for (int p = 0; p < editor().List1->ListCount(); ++p)
            r << editor().List1->List(p);
        return r;
    }
    QString other() const { return otherRoot.path() + QStringLiteral("/B"); }
    QByteArray menusOfOther() const { return readFile(other() + QStringLiteral("/Data/Menu.mnu")); }

    MDIForm1 &main;
    Form1 &page;
    QTemporaryDir otherRoot;
};

TEST_P(MenuEditorOpenTest, TheEditorFollowsTheOpenAndSavesNoOtherProjectsMenus)
{
    const FollowCase &c = GetParam();
    writeFile(other() + QStringLiteral("/Data/sys1 .esr"), "\"Form\"\r\n");
    if (c.menusOfItsOwn) {
        // B's own menu, saved by the editor as the user saves it.
        page.Pat.setText(other());
        enterMenuBarMode();
        addItem(QStringLiteral("B item"));
        click(editor().Command6);
        ASSERT_TRUE(menusOfOther().contains("B item"));
    }

    // Project A in menu-bar mode, an item added and not saved yet.
    page.Pat.setText(projectFolder());
    ASSERT_EQ(page.Pat.text(), projectFolder());
    enterMenuBarMode();
    addItem(QStringLiteral("A item"));
    ASSERT_EQ(entries(), QStringList{QStringLiteral("A item")});

    // B opened while the editor is in its mode.
    switch (c.way) {
    case Way::OpenProject:
        fakes.prompts->answers = {MsgResult::No};
        trigger("Openn");
        fakes.dialogs->files.push_back(other() + QStringLiteral("/Data/sys1 .esr"));
        click(app().form4().StyleButton8);
        break;
    case Way::FolderGiven:
        page.Pat.setText(other());
        break;
    }
    ASSERT_EQ(page.Pat.text(), other());
    EXPECT_EQ(entries().join('|').toStdString(), c.menusOfItsOwn ? "B item" : "");

    click(editor().Command6);
    EXPECT_FALSE(menusOfOther().contains("A item")) << menusOfOther().toStdString();
    EXPECT_EQ(menusOfOther().contains("B item"), c.menusOfItsOwn);
    // A's file is A's own: its unsaved item was never written anywhere.
    EXPECT_FALSE(readFile(dataFolder() + QStringLiteral("/Menu.mnu")).contains("A item"));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, MenuEditorOpenTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FollowCase> &info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
                             return name.toStdString();
                         });

} // namespace
} // namespace plendra::test
