#include "shell/form21.h"
#include "shell/mdiform1.h"
#include "shelltest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace plendra::test {
namespace {

class Form21Test : public ShellTest
{
protected:
    Form21 &window()
    {
        Form21 &w = app().form21();
        showWindow(w);
        return w;
    }
    QString soundPath(const QString &name) const { return dataPath(QStringLiteral("sound/") + name); }
    QString source(const QString &name, const QByteArray &bytes = "sound")
    {
        const QString path = m_sources.path() + QLatin1Char('/') + name;
        writeFile(path, bytes);
        return path;
    }
    QStringList listed()
    {
        QStringList names;
        const FileListBox &l = *app().form21().l;
        for (int i = 0; i < l.ListCount(); ++i)
            names << l.List(i);
        return names;
    }
    // A click on the row, as the user chooses a file.
    void choose(int row)
    {
        ListBox &l = *app().form21().l;
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(row)).center());
        ASSERT_EQ(l.ListIndex(), row);
    }
    void add(const std::optional<QString> &chosen)
    {
        fakes.dialogs->files.push_back(chosen);
        click(app().form21().Command1);
    }

    QTemporaryDir m_sources;
};

TEST_F(Form21Test, AddCopiesIntoTheSoundFolderAndListsOnlySounds)
{
    QDir(dataFolder()).mkdir(QStringLiteral("sound"));
    window();
    EXPECT_EQ(app().form21().windowTitle(), "Background Sound");
    EXPECT_TRUE(app().form21().windowFlags() & Qt::WindowStaysOnTopHint);

    add(source(QStringLiteral("theme.mp3")));
    EXPECT_EQ(readFile(soundPath(QStringLiteral("theme.mp3"))), "sound");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("theme.mp3")});
    EXPECT_EQ(fakes.dialogs->asked.last(),
              "open:|All sound Files|*.mp3;*.wma;*.wav;*.mid|All Files (*.*)|*.*");

    // A file outside the pattern, chosen through "All Files", is copied but not listed.
    add(source(QStringLiteral("notes.txt")));
    EXPECT_TRUE(QFileInfo::exists(soundPath(QStringLiteral("notes.txt"))));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("theme.mp3")});
    // The dialog opens at the file chosen last.
    EXPECT_EQ(fakes.dialogs->openedAt.last(), m_sources.path() + QStringLiteral("/theme.mp3"));

    // A file of a name already there replaces it.
    add(source(QStringLiteral("Loop.WAV"), "old"));
    QTemporaryDir other;
    writeFile(other.path() + QStringLiteral("/Loop.WAV"), "new");
    add(other.path() + QStringLiteral("/Loop.WAV"));
    EXPECT_EQ(readFile(soundPath(QStringLiteral("Loop.WAV"))), "new");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Loop.WAV"), QStringLiteral("theme.mp3")}));

    // A cancelled dialog copies nothing and refreshes the list all the same.
    writeFile(soundPath(QStringLiteral("late.mid")), "x");
    add(std::nullopt);
    EXPECT_EQ(listed().size(), 3);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Form21Test, RemoveDeletesTheSelectedFileWithoutAQuestion)
{
    writeFile(soundPath(QStringLiteral("a.mp3")), "a");
    writeFile(soundPath(QStringLiteral("b.wma")), "b");
    Form21 &w = window();
    ASSERT_EQ(listed(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.wma")}));

    // Nothing selected: nothing changes.
    click(w.Command2);
    EXPECT_TRUE(QFileInfo::exists(soundPath(QStringLiteral("a.mp3"))));
    EXPECT_EQ(listed().size(), 2);

    choose(1);
    click(w.Command2);
    EXPECT_FALSE(QFileInfo::exists(soundPath(QStringLiteral("b.wma"))));
    EXPECT_TRUE(QFileInfo::exists(soundPath(QStringLiteral("a.mp3"))));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("a.mp3")});
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Form21Test, AProjectWithoutTheSoundFolderListsNothingAndAddMakesIt)
{
    // The list starts on the working folder; a project without the folder must not show its files.
    writeFile(QDir::currentPath() + QStringLiteral("/plendra-not-a-sound.mp3"), "x");
    window();
    EXPECT_TRUE(listed().isEmpty());
    QFile::remove(QDir::currentPath() + QStringLiteral("/plendra-not-a-sound.mp3"));

    add(source(QStringLiteral("theme.mp3")));
    EXPECT_TRUE(QFileInfo(dataPath(QStringLiteral("sound"))).isDir());
    EXPECT_EQ(readFile(soundPath(QStringLiteral("theme.mp3"))), "sound");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("theme.mp3")});
}

TEST_F(Form21Test, TheListFollowsAProjectOpenedWhileTheWindowIsOpen)
{
    writeFile(soundPath(QStringLiteral("first.mp3")), "1");
    QTemporaryDir second;
    writeFile(second.path() + QStringLiteral("/DATA/Sound/second.wav"), "2");
    Form21 &w = window();
    ASSERT_EQ(listed(), QStringList{QStringLiteral("first.mp3")});

    page().Pat.setText(second.path());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("second.wav")});

    // Remove works on the folder the list shows.
    choose(0);
    click(w.Command2);
    EXPECT_FALSE(QFileInfo::exists(second.path() + QStringLiteral("/DATA/Sound/second.wav")));
    EXPECT_TRUE(QFileInfo::exists(soundPath(QStringLiteral("first.mp3"))));
}

TEST_F(Form21Test, ClosingUnloadsTheWindowAndEnablesTheMainWindow)
{
    app().mdiForm1().setEnabled(false);
    writeFile(soundPath(QStringLiteral("a.mp3")), "a");
    window().close();
    settle();
    EXPECT_FALSE(app().hasForm21());
    EXPECT_TRUE(app().mdiForm1().isEnabled());
    // The next opening makes it afresh, on the current project.
    page().Pat.setText(QString());
    writeFile(dataPath(QStringLiteral("sound/b.mp3")), "b");
    page().Pat.setText(projectFolder());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
}

// The player reads the folder's names in the pages' code page: a name with a double quote is copied
// under the name with two apostrophes, one the code page lacks is refused with the reason.
TEST_F(Form21Test, AddKeepsOnlyNamesTheCodePageHolds)
{
    QDir(dataFolder()).mkdir(QStringLiteral("sound"));
    window();
    add(source(QStringLiteral("q\"uote.wav")));
    add(source(QStringLiteral("caf\u00E9.wav")));
    EXPECT_TRUE(fakes.prompts->shown.empty());
    add(source(QStringLiteral("\u03A9mega.wav")));
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("\u03A9mega.wav")));
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("Windows-1252")));
    EXPECT_EQ(QDir(dataPath(QStringLiteral("sound"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("caf\u00E9.wav"), QStringLiteral("q''uote.wav")}));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("caf\u00E9.wav"), QStringLiteral("q''uote.wav")}));
}

// The player's system allows no control character in a file name: a sound named with a line break or
// a tab is refused with its own message naming the character, and nothing is copied.
TEST_F(Form21Test, AddRefusesNamesWithAControlCharacter)
{
    QDir(dataFolder()).mkdir(QStringLiteral("sound"));
    window();
    const struct
    {
        QString name;
        const char *code;
    } cases[] = {{QStringLiteral("new\nline.wav"), "U+000A"}, {QStringLiteral("tab\t.wav"), "U+0009"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        fakes.prompts->shown.clear();
        add(source(c.name));
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text,
                  QStringLiteral(
                      "The file name cannot be used: it holds a control character (%1), which the "
                      "menu's machine does not allow in a file name. Rename the file and choose it again.")
                      .arg(QString::fromLatin1(c.code)));
    }
    EXPECT_TRUE(QDir(dataPath(QStringLiteral("sound"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(listed().isEmpty());
}

} // namespace
} // namespace plendra::test
