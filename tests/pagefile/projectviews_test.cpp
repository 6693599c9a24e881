// A page's rich text view and file list show the project's own files: read through the folder held
// open, so a name swapped for a link to a private file or folder again and again never shows what lies
// outside, and after the project is renamed, with another folder put at its old path, the page shows
// the project's files, not that folder's.
#include "pagefiletest.h"
#include "support/exchangeloop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace plendra::test {
namespace {

class ProjectViewsTest : public PageFileTest
{
protected:
    ProjectViewsTest()
    {
        writeFile(dataPath(QStringLiteral("note.rtf")), "the project's own words");
        writeFile(dataPath(QStringLiteral("list/own.txt")), "own");
        RichTextBox *view = form().rt.load(1).value();
        (void)view->Move(300, 300, 3000, 1500);
        view->setTag(QStringLiteral("data\\note.rtf"));
        view->show();
        FileListBox *list = form().File.load(1).value();
        (void)list->Move(3600, 300, 3000, 1500);
        list->setToolTipText(QStringLiteral("data\\list"));
        list->show();
        EXPECT_TRUE(form().Save().ok());
    }
    ~ProjectViewsTest() override
    {
        if (!m_moved.isEmpty())
            QDir(m_moved).removeRecursively();
    }

    // Page 2 and back to page 1, as the page box switches them: page 1 is read again.
    void switchAwayAndBack()
    {
        form().page.setText(QStringLiteral("2"));
        form().page.setText(QStringLiteral("1"));
    }
    QString shownText() const
    {
        const RichTextBox *view = const_cast<ProjectViewsTest *>(this)->form().rt.find(1);
        return view ? view->toPlainText() : QStringLiteral("<no view>");
    }
    QStringList listed() const
    {
        const FileListBox *list = const_cast<ProjectViewsTest *>(this)->form().File.find(1);
        QStringList names;
        for (int i = 0; list && i < list->ListCount(); ++i)
            names << list->List(i);
        return names;
    }
    QString renameProject()
    {
        m_moved = projectFolder() + QStringLiteral(" renamed");
        EXPECT_TRUE(QDir().rename(projectFolder(), m_moved));
        return m_moved;
    }

private:
    QString m_moved;
};

// data\note.rtf traded again and again with a link to a private file, and data\list with a link to a
// private folder, while the page is read 2,000 times: no read shows the private words or names.
TEST_F(ProjectViewsTest, NamesSwappedForLinksLeadingOutNeverShowWhatLiesOutside)
{
    QTemporaryDir privateFolder;
    writeFile(privateFolder.filePath(QStringLiteral("private.rtf")), "private words");
    writeFile(privateFolder.filePath(QStringLiteral("folder/secret.txt")), "secret");
    ASSERT_TRUE(QFile::link(privateFolder.filePath(QStringLiteral("private.rtf")),
                            dataPath(QStringLiteral("note.swap"))));
    ASSERT_TRUE(
        QFile::link(privateFolder.filePath(QStringLiteral("folder")), dataPath(QStringLiteral("list.swap"))));
    if (!ExchangeLoop::available(dataPath(QStringLiteral("note.rtf")), dataPath(QStringLiteral("note.swap"))))
        GTEST_SKIP() << "the system exchanges no names (renameat2 with RENAME_EXCHANGE)";
    constexpr int kLoads = 2000;
    int textsOutside = 0, listsOutside = 0, textsOwn = 0, listsOwn = 0;
    long exchanges = 0;
    {
        ExchangeLoop notes(dataPath(QStringLiteral("note.rtf")), dataPath(QStringLiteral("note.swap")));
        ExchangeLoop lists(dataPath(QStringLiteral("list")), dataPath(QStringLiteral("list.swap")));
        for (int load = 0; load < kLoads; ++load) {
            switchAwayAndBack();
            const QString text = shownText();
            textsOutside += text.contains(QStringLiteral("private")) ? 1 : 0;
            textsOwn += text == QStringLiteral("the project's own words") ? 1 : 0;
            const QStringList names = listed();
            listsOutside += names.contains(QStringLiteral("secret.txt")) ? 1 : 0;
            listsOwn += names == QStringList{QStringLiteral("own.txt")} ? 1 : 0;
        }
        exchanges = notes.stop() + lists.stop();
    }
    std::printf("of %d loads (%ld exchanges): the rich text showed the private file %d times and its own "
                "%d times; the list named the private folder's file %d times and its own %d times\n",
                kLoads, exchanges, textsOutside, textsOwn, listsOutside, listsOwn);
    RecordProperty("rich text outside",
                   QStringLiteral("%1 of %2").arg(textsOutside).arg(kLoads).toStdString());
    RecordProperty("file list outside",
                   QStringLiteral("%1 of %2").arg(listsOutside).arg(kLoads).toStdString());
    EXPECT_EQ(textsOutside, 0);
    EXPECT_EQ(listsOutside, 0);
    // With the names back in place, the page shows the project's own again.
    switchAwayAndBack();
    EXPECT_EQ(shownText(), QStringLiteral("the project's own words"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("own.txt")});
}

// Renamed while open, another folder put at the old path with a note and a list folder of its own: the
// page read again shows the project's note and lists the project's folder, where it is now.
TEST_F(ProjectViewsTest, AfterARenameThePageShowsTheProjectsOwnFiles)
{
    const QString moved = renameProject();
    writeFile(dataPath(QStringLiteral("note.rtf")), "another folder's words");
    writeFile(dataPath(QStringLiteral("list/other.txt")), "other");
    switchAwayAndBack();
    EXPECT_EQ(shownText(), QStringLiteral("the project's own words"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("own.txt")});
    EXPECT_EQ(form().File.find(1)->Path(), moved + QStringLiteral("/Data/list"));
    // Read again later (a pattern set in the panel), the list still reads the project's folder.
    writeFile(moved + QStringLiteral("/Data/list/later.txt"), "later");
    form().File.find(1)->Refresh();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("later.txt"), QStringLiteral("own.txt")}));
}

} // namespace
} // namespace plendra::test
