#include "system/foldernames.h"
#include "system/paths.h"
#include "toolkit/controlevents.h"
#include "toolkit/dirlistbox.h"
#include "toolkit/filelistbox.h"
#include "toolkit/filepattern.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace plendra::test {
namespace {

struct PatternCase
{
    const char *pattern;
    const char *name;
    bool matches;
};

class FilePatternTable : public ::testing::TestWithParam<PatternCase>
{
};

TEST_P(FilePatternTable, Matches)
{
    const PatternCase &c = GetParam();
    EXPECT_EQ(FilePattern(QString::fromLatin1(c.pattern)).matches(QString::fromLatin1(c.name)), c.matches)
        << c.pattern << " / " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FilePatternTable,
    ::testing::Values(
        PatternCase{"*.*", "README", true}, PatternCase{"*.*", "a.b.c", true},
        PatternCase{"*.*", ".hidden", true}, PatternCase{"*.JPG;*.gif", "photo.jpg", true},
        PatternCase{"*.JPG;*.gif", "ANIM.GIF", true}, PatternCase{"*.JPG;*.gif", "photo.jpeg", false},
        PatternCase{"*.JPG;*.gif", "gif", false}, PatternCase{"*.mp3 ; *.wav", "theme.WAV", true},
        PatternCase{"*.mp3 ; *.wav", "theme.mp3", true}, PatternCase{" *.esr", "sys1 .esr", true},
        PatternCase{"*.esr", "sys1 .esr.bak", false}, PatternCase{"*gif", "animgif", true},
        PatternCase{"sys?.esr", "sys1.esr", true}, PatternCase{"sys?.esr", "sys12.esr", false},
        PatternCase{"a+b[1].txt", "A+B[1].TXT", true}, PatternCase{"a+b[1].txt", "ab1.txt", false},
        PatternCase{"notes.*", "notes", true}, PatternCase{"notes.*", "notes.txt", true},
        PatternCase{"notes.*", "notesx", false}, PatternCase{"", "x", true}, PatternCase{";;", "x", true}));

// Patterns of megabytes match as their parts would alone, at the cost of the names they can match.
TEST(FilePatternLong, PartsLongerThanAnyNameMatchNothingAndRunsOfStarsMatchAsOne)
{
    const QString longest(255, QLatin1Char('x'));
    const QString tooLong(256, QLatin1Char('x'));
    const struct
    {
        QString pattern, name;
        bool matches;
    } cases[] = {
        {longest, longest.toUpper(), true},
        {longest + QStringLiteral(".*"), longest, true},
        {tooLong, QStringLiteral("x"), false},
        {tooLong + QStringLiteral(";*.wav"), QStringLiteral("a.wav"), true},
        {QString(5 << 20, QLatin1Char('y')) + QStringLiteral(";*.wav"), QStringLiteral("a.WAV"), true},
        {QString(5 << 20, QLatin1Char('y')) + QStringLiteral(";*.wav"), QStringLiteral("a.txt"), false},
        {QString(1 << 20, QLatin1Char('*')) + QStringLiteral(".wav"), QStringLiteral("a.wav"), true},
        {QString(1 << 20, QLatin1Char('*')) + QStringLiteral(".wav"), QStringLiteral("a.mid"), false},
        {QStringLiteral("*.wav;").repeated(100000), QStringLiteral("b.wav"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilePattern(c.pattern).matches(c.name), c.matches)
            << c.pattern.left(20).toStdString() << " (" << c.pattern.size() << ") / "
            << c.name.left(20).toStdString();
}

class FileListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *name : {"b.wav", "A.wav", "c.TXT", "readme", ".hidden.wav", "a.mid"})
            touch(QString::fromLatin1(name));
        QDir(dir.path()).mkdir(QStringLiteral("Sounds"));
        touch(QStringLiteral("Sounds/x.wav"));
    }
    void touch(const QString &name)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList listed(const FileListBox &list) const
    {
        QStringList names;
        for (int i = 0; i < list.ListCount(); ++i)
            names << list.List(i);
        return names;
    }

    QTemporaryDir dir;
};

TEST_F(FileListFixture, ListsMatchingPlainFilesSortedWithoutRegardToCase)
{
    FileListBox list;
    ASSERT_TRUE(list.setPath(dir.path()).ok());
    // Hidden files and folders stay out.
    EXPECT_EQ(listed(list), (QStringList{"a.mid", "A.wav", "b.wav", "c.TXT", "readme"}));
    list.setPattern(QStringLiteral("*.WAV;*.mid"));
    EXPECT_EQ(listed(list), (QStringList{"a.mid", "A.wav", "b.wav"}));
    EXPECT_EQ(list.List(3), QString());
    EXPECT_EQ(list.List(-1), QString());
}

// Lists read with patterns in turn, more of them than are kept compiled, and back again: each lists
// what its own pattern matches. Then again with each folder's files given by the caller, read once and
// shared by the lists of that folder as a page being read gives them, with a list of another folder
// read after each with the same pattern.
TEST_F(FileListFixture, ListsReadWithManyPatternsInTurnEachListTheirOwnMatches)
{
    const struct
    {
        const char *pattern;
        QStringList names;
        QStringList inSounds;
    } cases[] = {
        {"*.wav", {"A.wav", "b.wav"}, {"x.wav"}},
        {"*.mid", {"a.mid"}, {}},
        {"*.txt", {"c.TXT"}, {}},
        {"read?", {}, {}},
        {"read*", {"readme"}, {}},
        {"a.*", {"a.mid", "A.wav"}, {}},
        {"*.*", {"a.mid", "A.wav", "b.wav", "c.TXT", "readme"}, {"x.wav"}},
    };
    FileListBox first, second, sounds;
    ASSERT_TRUE(first.setPath(dir.path()).ok());
    ASSERT_TRUE(second.setPath(dir.path()).ok());
    ASSERT_TRUE(sounds.setPath(dir.filePath(QStringLiteral("Sounds"))).ok());
    for (const bool keptListings : {false, true}) {
        if (keptListings) {
            const QStringList inDir = folderFiles(dir.path());
            const QStringList inSounds = folderFiles(dir.filePath(QStringLiteral("Sounds")));
            const auto given = [](const QStringList &files) {
                return [files] { return Result<QStringList>(files); };
            };
            ASSERT_TRUE(first.setFolder(dir.path(), given(inDir)).ok());
            ASSERT_TRUE(second.setFolder(dir.path(), given(inDir)).ok());
            ASSERT_TRUE(sounds.setFolder(dir.filePath(QStringLiteral("Sounds")), given(inSounds)).ok());
        }
        // As a page's record sets it: read once the setting is done.
        const auto setPattern = [&](FileListBox &list, const char *pattern) {
            std::optional<FileListBox::ReadOnce> once;
            if (keptListings)
                once.emplace(list);
            list.setPattern(QString::fromLatin1(pattern));
        };
        // One list of the folder reads a pattern, the other the next pattern, and the list of the other
        // folder that same next pattern.
        const int count = int(std::size(cases));
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < count; ++i) {
                const auto &c = cases[i];
                const auto &next = cases[(i + 1) % count];
                SCOPED_TRACE(testing::Message()
                             << c.pattern << " round " << round << " kept " << keptListings);
                setPattern(first, c.pattern);
                EXPECT_EQ(listed(first), c.names);
                setPattern(second, next.pattern);
                EXPECT_EQ(listed(second), next.names);
                setPattern(sounds, next.pattern);
                EXPECT_EQ(listed(sounds), next.inSounds);
            }
    }
}

TEST_F(FileListFixture, PathTakesStoredSeparatorsAndAnyCaseAndRefusesMissingFolders)
{
    FileListBox list;
    QSignalSpy pathChanges(&list, &FileListBox::PathChange);
    ASSERT_TRUE(list.setPath(dir.path() + QStringLiteral("\\SOUNDS")).ok());
    EXPECT_EQ(list.Path(), QDir::cleanPath(dir.filePath(QStringLiteral("Sounds"))));
    EXPECT_EQ(listed(list), QStringList{"x.wav"});
    EXPECT_EQ(pathChanges.count(), 1);

    const Status missing = list.setPath(dir.filePath(QStringLiteral("nothere")));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, 76);
    EXPECT_EQ(listed(list), QStringList{"x.wav"});
    EXPECT_EQ(pathChanges.count(), 1);
}

// A list whose caller reads the folder (a folder of the open project) asks the caller at every read:
// set, refreshed, given another pattern, copied into a new list. A caller that cannot read it leaves the
// list as it was and says why; once it fails later, the list shows no files.
TEST_F(FileListFixture, AListGivenItsFilesByItsCallerAsksForThemAtEveryRead)
{
    QStringList files{QStringLiteral("b.wav"), QStringLiteral("A.wav"), QStringLiteral("c.TXT")};
    int asked = 0;
    bool fails = false;
    const auto reader = [&]() -> Result<QStringList> {
        ++asked;
        if (fails)
            return Error{75, QStringLiteral("Path/File access error"), {}, QStringLiteral("it leads out")};
        return files;
    };
    FileListBox list;
    QSignalSpy pathChanges(&list, &FileListBox::PathChange);
    ASSERT_TRUE(list.setFolder(QStringLiteral("/where/it/is"), reader).ok());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(list.Path(), QStringLiteral("/where/it/is"));
    EXPECT_EQ(pathChanges.count(), 1);
    EXPECT_EQ(listed(list), (QStringList{"A.wav", "b.wav", "c.TXT"}));
    files << QStringLiteral("0.wav");
    list.setPattern(QStringLiteral("*.wav"));
    EXPECT_EQ(listed(list), (QStringList{"0.wav", "A.wav", "b.wav"}));
    FileListBox copy(nullptr, FileListBox::Listing::Later);
    copy.copySettingsFrom(list);
    copy.show();
    EXPECT_EQ(listed(copy), (QStringList{"0.wav", "A.wav", "b.wav"}));
    EXPECT_EQ(asked, 3);

    fails = true;
    const Status refused = list.setFolder(QStringLiteral("/elsewhere"), reader);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().reason, QStringLiteral("it leads out"));
    EXPECT_EQ(list.Path(), QStringLiteral("/where/it/is"));
    EXPECT_EQ(listed(list), (QStringList{"0.wav", "A.wav", "b.wav"}));
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 0);
    // A folder set by its path is read by the list itself again.
    ASSERT_TRUE(list.setPath(dir.path()).ok());
    const int before = asked;
    list.Refresh();
    EXPECT_EQ(asked, before);
    EXPECT_EQ(listed(list), (QStringList{"A.wav", "b.wav"}));
}

TEST_F(FileListFixture, SettingTheSamePathReadsTheFolderAgain)
{
    FileListBox list;
    list.setPattern(QStringLiteral("*.esr"));
    ASSERT_TRUE(list.setPath(dir.path()).ok());
    EXPECT_EQ(list.ListCount(), 0);
    touch(QStringLiteral("sys1 .esr"));
    ASSERT_TRUE(list.setPath(dir.path()).ok());
    EXPECT_EQ(list.ListCount(), 1);
    touch(QStringLiteral("sys2 .esr"));
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 2);
}

// A list that reads its folder later (an array element, whose settings follow at once) shows the
// current folder's files once it is shown, as one that read at once does; a setting before that reads
// the folder it names.
TEST_F(FileListFixture, AListThatReadsLaterShowsItsFolderWhenShownOrSet)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    FileListBox now;
    FileListBox later(nullptr, FileListBox::Listing::Later);
    later.show();
    EXPECT_EQ(listed(later), listed(now));
    EXPECT_EQ(listed(later), (QStringList{"a.mid", "A.wav", "b.wav", "c.TXT", "readme"}));
    ASSERT_TRUE(QDir::setCurrent(before));

    FileListBox set(nullptr, FileListBox::Listing::Later);
    ASSERT_TRUE(set.setPath(dir.filePath(QStringLiteral("Sounds"))).ok());
    EXPECT_EQ(listed(set), QStringList{"x.wav"});
    set.show();
    EXPECT_EQ(listed(set), QStringList{"x.wav"});
}

// A list given another's settings before it has read its folder (a new array element) takes its
// folder and pattern, not its rows, and reads that folder itself once shown.
TEST_F(FileListFixture, ANewListGivenAnothersSettingsReadsTheirFolderWhenShown)
{
    FileListBox source;
    ASSERT_TRUE(source.setPath(dir.path()).ok());
    source.setPattern(QStringLiteral("*.wav"));
    FileListBox copy(nullptr, FileListBox::Listing::Later);
    copy.copySettingsFrom(source);
    EXPECT_EQ(copy.Path(), source.Path());
    EXPECT_EQ(copy.Pattern(), source.Pattern());
    touch(QStringLiteral("0.wav"));
    copy.show();
    EXPECT_EQ(listed(copy), (QStringList{"0.wav", "A.wav", "b.wav"}));
    // One that has read its folder reads the new one at once.
    ASSERT_TRUE(source.setPath(dir.filePath(QStringLiteral("Sounds"))).ok());
    copy.copySettingsFrom(source);
    EXPECT_EQ(listed(copy), QStringList{"x.wav"});
}

// Settings made while reads are held show nothing new until the hold ends, and then the folder and
// pattern they left; a list deleted under a hold is let be.
TEST_F(FileListFixture, SettingsUnderOneReadShowTheirEndOnce)
{
    FileListBox list;
    ASSERT_TRUE(list.setPath(dir.path()).ok());
    const QStringList before = listed(list);
    {
        const FileListBox::ReadOnce once(list);
        list.setPattern(QStringLiteral("*.wav"));
        EXPECT_EQ(listed(list), before);
        ASSERT_TRUE(list.setPath(dir.filePath(QStringLiteral("Sounds"))).ok());
        EXPECT_EQ(listed(list), before);
    }
    EXPECT_EQ(listed(list), QStringList{"x.wav"});

    auto *gone = new FileListBox(nullptr, FileListBox::Listing::Later);
    {
        const FileListBox::ReadOnce once(*gone);
        gone->setPattern(QStringLiteral("*.wav"));
        delete gone;
    }
}

// A refresh keeps the rows that stay (the same row objects), wherever the folder gained or lost files,
// and leaves nothing chosen, without a Click.
TEST_F(FileListFixture, ARefreshKeepsTheRowsThatStayAndChoosesNothing)
{
    FileListBox list;
    ASSERT_TRUE(list.setPath(dir.path()).ok());
    ASSERT_TRUE(list.setListIndex(2).ok());
    const QListWidgetItem *kept = list.item(1); // "A.wav"
    int clicks = 0;
    QObject::connect(list.events(), &ControlEvents::Click, [&] { ++clicks; });
    touch(QStringLiteral("0.wav"));
    touch(QStringLiteral("B.mid"));
    touch(QStringLiteral("z"));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("c.TXT"))));
    list.Refresh();
    EXPECT_EQ(listed(list), (QStringList{"0.wav", "a.mid", "A.wav", "B.mid", "b.wav", "readme", "z"}));
    EXPECT_EQ(list.item(2), kept);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    // And when every name goes, and then the list is read afresh.
    list.setPattern(QStringLiteral("*.none"));
    EXPECT_EQ(list.ListCount(), 0);
    list.setPattern(QStringLiteral("*.*"));
    EXPECT_EQ(listed(list), (QStringList{"0.wav", "a.mid", "A.wav", "B.mid", "b.wav", "readme", "z"}));
}

TEST_F(FileListFixture, FileNameIsTheChosenFileAndChoosesByName)
{
    FileListBox list;
    ASSERT_TRUE(list.setPath(dir.path()).ok());
    EXPECT_EQ(list.FileName(), QString());
    QSignalSpy clicks(list.events(), &ControlEvents::Click);
    ASSERT_TRUE(list.setFileName(QStringLiteral("B.WAV")).ok());
    EXPECT_EQ(list.FileName(), QStringLiteral("b.wav"));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    // A name with a folder moves the list; one with wildcards sets the pattern.
    ASSERT_TRUE(list.setFileName(dir.path() + QStringLiteral("/sounds/*.wav")).ok());
    EXPECT_EQ(list.Pattern(), QStringLiteral("*.wav"));
    EXPECT_EQ(listed(list), QStringList{"x.wav"});
}

TEST_F(FileListFixture, FolderListShowsSubfoldersAndOpensThem)
{
    QDir(dir.path()).mkdir(QStringLiteral("alpha"));
    DirListBox folders;
    QSignalSpy changes(&folders, &DirListBox::Change);
    ASSERT_TRUE(folders.setPath(dir.path()).ok());
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(folders.ListCount(), 2);
    EXPECT_EQ(folders.List(0), QDir(dir.path()).filePath(QStringLiteral("alpha")));
    EXPECT_EQ(folders.List(1), QDir(dir.path()).filePath(QStringLiteral("Sounds")));
    EXPECT_EQ(folders.List(-1), QDir::cleanPath(dir.path()));
    EXPECT_EQ(folders.ListIndex(), -1);
    EXPECT_FALSE(folders.setPath(dir.filePath(QStringLiteral("missing"))).ok());

    folders.show();
    ASSERT_TRUE(folders.setListIndex(1).ok());
    QTest::keyClick(&folders, Qt::Key_Return);
    EXPECT_EQ(folders.Path(), QDir(dir.path()).filePath(QStringLiteral("Sounds")));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(folders.ListCount(), 0);
    EXPECT_EQ(folders.List(-2), QDir::cleanPath(dir.path()));
}

} // namespace
} // namespace plendra::test
