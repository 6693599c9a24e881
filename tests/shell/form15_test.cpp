#include "panel/form2.h"
#include "shell/form15.h"
#include "shelltest.h"
#include "support/looks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

const QString kSelect = QStringLiteral("Select Your folder (should locate in Project folder)");

// Folders beside each other under one root: the project "CD1" and a sibling "CD10" whose path begins
// with the project's, and the user's own link "Way" to the project.
class Form15Test : public ShellTest
{
protected:
    Form15Test()
    {
        for (const char *folder : {"CD1/Data/sound", "CD1/Pictures", "CD10/x"})
            QDir(m_root.path()).mkpath(QString::fromLatin1(folder));
        QFile::link(project(), m_root.path() + QStringLiteral("/Way"));
        page().Pat.setText(project());
    }
    QString project() const { return m_root.path() + QStringLiteral("/CD1"); }
    QString root() const { return m_root.path(); }

    Form15 &window()
    {
        Form15 &w = app().form15();
        showWindow(w);
        return w;
    }
    // Opens a subfolder of the list's current folder as the user does: choose its row, press Enter.
    static void openSubfolder(DirListBox &list, const QString &name)
    {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (QFileInfo(list.List(i)).fileName() != name)
                continue;
            list.setCurrentRow(list.count() - list.ListCount() + i);
            QTest::keyClick(&list, Qt::Key_Return);
            return;
        }
        ADD_FAILURE() << "no subfolder " << name.toStdString() << " in " << list.Path().toStdString();
    }
    // Opens the parent folder: the row above the current folder's.
    static void openParent(DirListBox &list)
    {
        list.setCurrentRow(list.count() - list.ListCount() - 2);
        QTest::keyClick(&list, Qt::Key_Return);
    }

    // The panel's box of this name.
    TextBox *panelBox(const QString &name)
    {
        auto *box = app().form2().findChild<TextBox *>(name);
        EXPECT_NE(box, nullptr) << name.toStdString();
        return box;
    }

    QTemporaryDir m_root;
};

TEST_F(Form15Test, OpeningPutsTheListOnTheProjectQuietly)
{
    Form15 &w = window();
    EXPECT_EQ(w.windowTitle(), "Select Folder");
    EXPECT_EQ(QDir(w.Dir1->Path()), QDir(project()));
    EXPECT_TRUE(w.Text1->Text().isEmpty());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Form15Test, ChosenFoldersGiveTheBoxTextOrOneMessage)
{
    struct Move
    {
        const char *name;
        QStringList path; // folders opened from the project, ".." for the parent
        QString patCase;  // the project as written into Pat, when not as on disk
        QString box;
        int messages;
    };
    const Move moves[] = {
        {"one level in", {"Data"}, {}, "Data", 0},
        {"two levels in", {"Data", "sound"}, {}, "Data\\sound", 0},
        // The project's own path is the system's: another spelling names no folder on this one, so its
        // open is refused and the project opened before stays.
        {"project in another letter case", {"Data", "sound"}, "/cd1", "Data\\sound", 0},
        {"project through the user's own link", {"Data", "sound"}, "/Way", "Data\\sound", 0},
        {"the project itself", {"Data", ".."}, {}, "", 1},
        {"its parent", {".."}, {}, "", 1},
        {"a sibling whose path begins with the project's", {"..", "CD10", "x"}, {}, "", 1},
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(m.name);
        fakes.prompts->shown.clear();
        page().Pat.setText(m.patCase.isEmpty() ? project() : root() + m.patCase);
        EXPECT_EQ(page().lastOpenStatus().ok(), m.patCase != QStringLiteral("/cd1"));
        EXPECT_EQ(page().Pat.text(), m.patCase == QStringLiteral("/cd1") ? project() : page().Pat.text());
        Form15 &w = window();
        for (const QString &step : m.path) {
            if (step == QStringLiteral(".."))
                openParent(*w.Dir1);
            else
                openSubfolder(*w.Dir1, step);
            if (!fakes.prompts->shown.empty())
                break; // refused: the list is back on the project
        }
        EXPECT_EQ(w.Text1->Text(), m.box);
        EXPECT_EQ(messages(), QStringList(m.messages, kSelect));
        if (m.messages) {
            EXPECT_EQ(QDir(w.Dir1->Path()), QDir(project()));
            EXPECT_EQ(fakes.prompts->shown.front().title, "Plendra");
        }
        w.close();
        settle();
    }
}

TEST_F(Form15Test, OkWritesTheFolderToTheTargetAndUnloads)
{
    TextBox *tot = panelBox(QStringLiteral("tot"));
    TextBox *text30 = panelBox(QStringLiteral("Text30"));
    PictureBox *web = page().web.load(1).value();
    page().webt.setText(QStringLiteral("1"));

    const struct
    {
        const char *code;
        std::function<QString()> target;
    } cases[] = {{"0", [&] { return tot->Text(); }},
                 {"1", [&] { return text30->Text(); }},
                 {"7", [&] { return web->Tag(); }}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        Form15 &w = window();
        w.t.setText(QString::fromLatin1(c.code));
        openSubfolder(*w.Dir1, QStringLiteral("Pictures"));
        click(w.StyleButton1);
        EXPECT_EQ(c.target(), "Pictures");
        settle();
        EXPECT_FALSE(app().hasForm15());
    }
}

TEST_F(Form15Test, AnUnknownCodeKeepsTheWindowOpenAndAMissingWebViewIsSkipped)
{
    Form15 &w = window();
    openSubfolder(*w.Dir1, QStringLiteral("Data"));
    w.t.setText(QStringLiteral("3"));
    click(w.StyleButton1);
    settle();
    EXPECT_TRUE(app().hasForm15());
    EXPECT_TRUE(w.isVisible());

    page().webt.setText(QStringLiteral("4"));
    w.t.setText(QStringLiteral("7"));
    click(w.StyleButton1);
    settle();
    EXPECT_FALSE(app().hasForm15());
}

TEST_F(Form15Test, EscapeAndTheCloseBoxLeaveWithoutWriting)
{
    PictureBox *web = page().web.load(1).value();
    web->setTag(QStringLiteral("old"));
    page().webt.setText(QStringLiteral("1"));
    Form15 &w = window();
    w.t.setText(QStringLiteral("7"));
    openSubfolder(*w.Dir1, QStringLiteral("Data"));
    QTest::keyClick(w.Dir1, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(app().hasForm15());
    EXPECT_EQ(web->Tag(), "old");

    window().close();
    settle();
    EXPECT_FALSE(app().hasForm15());
    EXPECT_EQ(web->Tag(), "old");
}

// The window's message lies on the window's own colour, with no grey box behind it.
TEST_F(Form15Test, TheMessageLiesOnTheWindow)
{
    Form15 &chooser = window();
    EXPECT_EQ(textsOnBoxes(chooser, {chooser.Label1}), QStringList());
}

} // namespace
} // namespace plendra::test
