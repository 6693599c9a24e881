/*
 * Checks the desktop side of the program: file filters, message and input boxes, color and font
 * values, the INI settings store, the copying of folders, the opening of targets and the reading
 * and playing of waves. Conversions are mostly checked through tables of input and expected
 * output. The settings and copy tests work on real files in temporary folders; the copy tests set
 * the answers to questions beforehand and afterwards look at what was shown. The test of box
 * ownership needs real windows and an event loop, because a timer has to look at a box while the
 * call that raised it is still blocked.
 */
#include "support/appfixture.h"
#include "support/outsidefolder.h"
#include "system/desktopdialogs.h"
#include "system/desktopprompts.h"
#include "system/desktopshell.h"
#include "system/inisettingsstore.h"
#include "system/wavesound.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// A classic filter lists descriptions and patterns in turn, split by bars, with semicolons between
// patterns; the Qt form has one entry for each pair. Patterns already in the description are not
// repeated, *.* becomes *, double and empty patterns drop out, so *.a;*.a;;*.b gives (*.a *.b). A
// missing description is replaced by the pattern, and a description without patterns gives no
// entry.
TEST(FileDialogFilter, ClassicFiltersBecomeQtFilters)
{
    const std::pair<QString, QString> cases[] = {
        {"Wav Files|*.Wav", "Wav Files (*.Wav)"},
        {"All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*",
         "All Picture Files Files (*.bmp *.gif *.jpg *.ico *.cur);;All Files (*)"},
        {"Icon Files (*.ico)|*.ico", "Icon Files (*.ico)"},
        {"Icon File|*.ico", "Icon File (*.ico)"},
        {"Pages|*.esr|Text|*.txt; *.inf|", "Pages (*.esr);;Text (*.txt *.inf)"},
        {"Mixed|*.a;*.a;;*.b", "Mixed (*.a *.b)"},
        {"|*.mp3", "*.mp3 (*.mp3)"},
        {"No patterns|", ""},
        {"Lonely description", ""},
        {"", ""},
    };
    for (const auto &[classic, qt] : cases)
        EXPECT_EQ(toQtFileFilter(classic), qt) << classic.toStdString();
}

// The numbers are those of the Windows MessageBox function, 7 for No and 4 for Retry. A box closed
// without a button counts as Cancel where the set has one; Yes and No alone give No, and OK alone
// gives OK.
TEST(MessageBoxes, ButtonSetsAndAnswersKeepTheClassicCodes)
{
    using B = QMessageBox::StandardButton;
    EXPECT_EQ(messageButtons(MsgButtons::YesNoCancel), (QList<B>{B::Yes, B::No, B::Cancel}));
    EXPECT_EQ(messageButtons(MsgButtons::AbortRetryIgnore), (QList<B>{B::Abort, B::Retry, B::Ignore}));
    EXPECT_EQ(messageButtons(MsgButtons::RetryCancel), (QList<B>{B::Retry, B::Cancel}));
    EXPECT_EQ(int(messageResult(MsgButtons::YesNo, B::No)), 7);
    EXPECT_EQ(int(messageResult(MsgButtons::AbortRetryIgnore, B::Retry)), 4);
    // Closing a box without a button.
    EXPECT_EQ(messageResult(MsgButtons::YesNoCancel, B::NoButton), MsgResult::Cancel);
    EXPECT_EQ(messageResult(MsgButtons::YesNo, B::NoButton), MsgResult::No);
    EXPECT_EQ(messageResult(MsgButtons::OK, B::NoButton), MsgResult::OK);
    EXPECT_EQ(messageIcon(MsgIcon::Critical), QMessageBox::Critical);
    EXPECT_EQ(messageIcon(MsgIcon::Exclamation), QMessageBox::Warning);
}

// A box opens over the window that raised it and belongs to it: the active window, or the one active last
// when none is (a box raised from a timer while the focus is elsewhere).
TEST(MessageBoxes, BelongToTheWindowThatRaisedThem)
{
    DesktopPrompts prompts;
    QWidget first, second;
    for (QWidget *w : {&first, &second}) {
        w->resize(240, 120);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    const auto activate = [](QWidget *w) {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    };
    // Raises a box, notes whose it is and closes it.
    const auto ownerOfBox = [](const std::function<void()> &raise) {
        QWidget *parent = nullptr;
        QWindow *transient = nullptr;
        // Queued before raise() is called, because raise() does not return until the box is
        // closed: the timer fires in the event loop that the box itself runs.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            parent = box->parentWidget();
            // The parent widget is Qt's own ownership; the transient parent is what the window
            // system uses to keep the box over its window. Both are noted because one can be right
            // without the other.
            transient = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            box->reject();
        });
        raise();
        return std::pair(parent, transient);
    };
    const auto message = [&] {
        (void)prompts.message(QStringLiteral("Saved"), MsgButtons::OK, MsgIcon::None, {});
    };
    const auto input = [&] { (void)prompts.input(QStringLiteral("Name"), {}, {}); };

    ASSERT_TRUE(activate(&second));
    EXPECT_EQ(ownerOfBox(message), std::pair(&second, second.windowHandle()));
    ASSERT_TRUE(activate(&first));
    EXPECT_EQ(ownerOfBox(input), std::pair(&first, first.windowHandle()));
    ASSERT_TRUE(activate(&second));
    // Leaves no window active, so the box must fall back on the window active last, second, and
    // not on first, which was active before it.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(ownerOfBox(message).first, &second);
}

TEST(ColorAndFontDialogs, ValuesConvertBothWays)
{
    // Of the three color bytes blue is the highest and red the lowest: 0x00336699 is red 99, green
    // 66 and blue 33.
    EXPECT_EQ(colorFromValue(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(colorToValue(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    // With the top bit set the value is not mixed from its bytes: read that way 0x8000000F would
    // be a very dark red, not white.
    EXPECT_EQ(colorFromValue(0x8000000F), QColor(Qt::white));

    FontChoice choice{QStringLiteral("DejaVu Sans"), 9.75, true, false, true, true, 0x0000ff};
    // A QFont carries no color, so choiceFromFont() is given the first choice as well, and the
    // color comes back from there. The size of 9.75 must pass through without rounding to whole
    // points.
    const FontChoice back = choiceFromFont(fontFromChoice(choice), choice);
    EXPECT_EQ(back.size, 9.75);
    EXPECT_TRUE(back.bold);
    EXPECT_FALSE(back.italic);
    EXPECT_TRUE(back.underline);
    EXPECT_TRUE(back.strikethrough);
    EXPECT_EQ(back.color, 0x0000ffu);
}

TEST(IniSettings, ValuesRoundTripAcrossInstancesInTheirOwnFile)
{
    QTemporaryDir dir;
    // Texts that the INI format of QSettings would take for lists, comments, escapes or variants,
    // and spaces that a plain reader would trim. The empty text at the end must come back as
    // itself and not as the default given with the read.
    const QString tricky[] = {
        "plain",      "a, b, c",     "key=value; more",      "  padded  ",       "@Variant(x)",
        "\"quoted\"", "back\\slash", "C:\\Program Files\\x", "caf\u00e9 \u20ac", ""};
    {
        // The block ends this store before the next one opens, so the values below have to come
        // from the files.
        IniSettingsStore store(dir.path());
        for (int i = 0; i < int(std::size(tricky)); ++i)
            store.setValue(QStringLiteral("exe"), QStringLiteral("vantor"), QStringLiteral("k%1").arg(i),
                           tricky[i]);
        store.setValue(QStringLiteral("exe"), QStringLiteral("a/b"), QStringLiteral("c\\d"),
                       QStringLiteral("slashes"));
        store.setValue(QStringLiteral("pass"), QStringLiteral("vantor"), QStringLiteral("auto"),
                       QStringLiteral("secret"));
    }
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("plendra/exe.ini"))));
    EXPECT_EQ(store.fileFor(QStringLiteral("pass")), dir.filePath(QStringLiteral("plendra/pass.ini")));
    for (int i = 0; i < int(std::size(tricky)); ++i)
        EXPECT_EQ(store.value(QStringLiteral("exe"), QStringLiteral("vantor"), QStringLiteral("k%1").arg(i),
                              QStringLiteral("default")),
                  tricky[i])
            << i;
    EXPECT_EQ(store.value(QStringLiteral("exe"), QStringLiteral("a/b"), QStringLiteral("c\\d")),
              QStringLiteral("slashes"));
    // Joined with a plain slash, section a/b with key c\d and section a with key b/c\d would be
    // the same path, a/b/c\d. The store has to keep them apart.
    EXPECT_EQ(store.value(QStringLiteral("exe"), QStringLiteral("a"), QStringLiteral("b/c\\d"),
                          QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_EQ(store.value(QStringLiteral("pass"), QStringLiteral("vantor"), QStringLiteral("auto")),
              QStringLiteral("secret"));
    EXPECT_EQ(store.value(QStringLiteral("other"), QStringLiteral("vantor"), QStringLiteral("auto"),
                          QStringLiteral("d")),
              QStringLiteral("d"));
    // Reading from an application that has no file gives the default and must not make the file.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("plendra/other.ini"))));
}

TEST(IniSettings, RemoveTakesAKeyASectionOrAnApplication)
{
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    const auto set = [&](const char *section, const char *key) {
        store.setValue(QStringLiteral("app"), QString::fromLatin1(section), QString::fromLatin1(key),
                       QStringLiteral("v"));
    };
    const auto has = [&](const char *section, const char *key) {
        // Reads through a new store each time, so a removal counts only once it has reached the
        // file.
        return !IniSettingsStore(dir.path())
                    .value(QStringLiteral("app"), QString::fromLatin1(section), QString::fromLatin1(key))
                    .isEmpty();
    };
    set("s1", "a");
    set("s1", "b");
    set("s2", "a");
    store.remove(QStringLiteral("app"), QStringLiteral("s1"), QStringLiteral("a"));
    EXPECT_FALSE(has("s1", "a"));
    EXPECT_TRUE(has("s1", "b"));
    // An empty key stands for the whole section, and an empty section, further down, for the whole
    // application.
    store.remove(QStringLiteral("app"), QStringLiteral("s1"), QString());
    EXPECT_FALSE(has("s1", "b"));
    EXPECT_TRUE(has("s2", "a"));
    store.remove(QStringLiteral("app"), QStringLiteral("missing"), QStringLiteral("missing"));
    EXPECT_TRUE(has("s2", "a"));
    store.remove(QStringLiteral("app"), QString(), QString());
    EXPECT_FALSE(has("s2", "a"));
}

TEST(IniSettings, TheFilesAreTheUsersAlone)
{
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    // Qt reports the rights of the owner and of the current user as separate flags, so both pairs
    // belong to the exact value. The equality below then fails on a single bit for the group or
    // for others.
    const QFile::Permissions mine = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    store.setValue(QStringLiteral("pass"), QStringLiteral("vantor"), QStringLiteral("auto"),
                   QStringLiteral("s3cret"));
    const QString pass = store.fileFor(QStringLiteral("pass"));
    EXPECT_EQ(QFile::permissions(pass), mine);
    // A file left readable by others (an older version, a copy) is made private at the next write.
    const QString exe = store.fileFor(QStringLiteral("exe"));
    writeFile(exe, "[vantor]\nauto=x\n");
    QFile::setPermissions(exe, mine | QFile::ReadGroup | QFile::ReadOther);
    store.setValue(QStringLiteral("exe"), QStringLiteral("vantor"), QStringLiteral("auto"),
                   QStringLiteral("y"));
    EXPECT_EQ(QFile::permissions(exe), mine);
    EXPECT_EQ(IniSettingsStore(dir.path())
                  .value(QStringLiteral("pass"), QStringLiteral("vantor"), QStringLiteral("auto")),
              QStringLiteral("s3cret"));
    // Removing a value from a file that does not exist makes none.
    store.remove(QStringLiteral("other"), QStringLiteral("vantor"), QStringLiteral("auto"));
    EXPECT_FALSE(QFileInfo::exists(store.fileFor(QStringLiteral("other"))));
}

// Gives each test a new source folder named good, with files at three depths and an empty folder,
// and a separate empty target folder. copyFolder() is given targetFolder() and makes good below
// it, which is where target() points. Questions go to prompts: a test sets answers before the call
// and reads shown after it.
class ShellCopy : public ::testing::Test
{
protected:
    ShellCopy()
    {
        writeFile(source(QStringLiteral("Data/sys1 .esr")), "page one\r\n");
        writeFile(source(QStringLiteral("Data/sound/bg.mp3")), "sound");
        writeFile(source(QStringLiteral("setup.exe")), "player");
        QDir(m_from.path()).mkpath(QStringLiteral("good/empty"));
    }
    QString source(const QString &relative = {}) const
    {
        return relative.isEmpty() ? m_from.filePath(QStringLiteral("good"))
                                  : m_from.filePath(QStringLiteral("good/") + relative);
    }
    // An empty name gives the copy's folder with a slash at the end, which the tests use to search
    // or remove the whole copy.
    QString target(const QString &relative) const
    {
        return m_to.filePath(QStringLiteral("good/") + relative);
    }
    QString targetFolder() const { return m_to.path(); }

    FakePrompts prompts;
    FakeDialogs dialogs;
    // The order of these members is the order of construction: loops is built from prompts and
    // dialogs, and shell from loops, so moving one up would use an object not yet built.
    ModalLoops loops{prompts, dialogs};
    DesktopShell shell{loops};

private:
    QTemporaryDir m_from;
    QTemporaryDir m_to;
};

TEST_F(ShellCopy, TheFolderArrivesUnderTheTargetWithAllItHolds)
{
    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    EXPECT_EQ(readFile(target(QStringLiteral("Data/sys1 .esr"))), QByteArray("page one\r\n"));
    EXPECT_EQ(readFile(target(QStringLiteral("Data/sound/bg.mp3"))), QByteArray("sound"));
    EXPECT_EQ(readFile(target(QStringLiteral("setup.exe"))), QByteArray("player"));
    // A folder with nothing in it has to be made for its own sake, since no file would bring it
    // along.
    EXPECT_TRUE(QFileInfo(target(QStringLiteral("empty"))).isDir());
    EXPECT_TRUE(prompts.shown.empty());

    // A trailing separator names the same folder; a missing target folder is made.
    const QString deeper = targetFolder() + QStringLiteral("/new/place");
    ASSERT_TRUE(shell.copyFolder(source() + QLatin1Char('/'), deeper));
    EXPECT_EQ(readFile(deeper + QStringLiteral("/good/setup.exe")), QByteArray("player"));
}

TEST_F(ShellCopy, NewFilesKeepTheirPermissionsAndEveryByteOfALargeFile)
{
    // Larger than one pass of the plain copy's buffer, and not a multiple of it.
    QByteArray large(300 * 1024 + 7, Qt::Uninitialized);
    // The pattern repeats after 251 bytes, a prime, so it does not line up with a buffer whose
    // size is a power of two: a block lost, doubled or swapped shows in the comparison.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 31 % 251);
    writeFile(source(QStringLiteral("Data/large.bin")), large);
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(source(QStringLiteral("setup.exe")), executable));
    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    EXPECT_EQ(readFile(target(QStringLiteral("Data/large.bin"))), large);
    // The mask keeps the owner's read, write and execute bits, 0x4000, 0x2000 and 0x1000, and
    // leaves out the others, such as those for the current user.
    EXPECT_EQ(QFile::permissions(target(QStringLiteral("setup.exe"))) & 0x7000, executable & 0x7000);
}

TEST_F(ShellCopy, ExistingFilesAreReplacedOnlyWhenTheUserSaysYes)
{
    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    writeFile(target(QStringLiteral("setup.exe")), "edited");
    writeFile(target(QStringLiteral("Data/sys1 .esr")), "edited page");
    // Two files are now changed and one is missing: the question must count 2, and the missing one
    // shows what a No does to new files.
    QFile::remove(target(QStringLiteral("Data/sound/bg.mp3")));

    prompts.answers = {MsgResult::No};
    // No means skip, not stop: the files that exist are kept, and the copy goes on and succeeds.
    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("2 files already exist")));
    EXPECT_EQ(readFile(target(QStringLiteral("setup.exe"))), QByteArray("edited"));
    EXPECT_EQ(readFile(target(QStringLiteral("Data/sys1 .esr"))), QByteArray("edited page"));
    EXPECT_EQ(readFile(target(QStringLiteral("Data/sound/bg.mp3"))),
              QByteArray("sound")); // new files still come

    writeFile(target(QStringLiteral("Data/sound/bg.mp3")), "edited sound");
    prompts.answers = {MsgResult::Cancel};
    // Cancel differs from No in the result: the whole copy is called off and copyFolder() gives
    // false.
    EXPECT_FALSE(shell.copyFolder(source(), targetFolder()));
    EXPECT_EQ(readFile(target(QStringLiteral("Data/sound/bg.mp3"))), QByteArray("edited sound"));

    // One Yes holds for all the existing files: a single answer is set, and both the player and
    // the sound are replaced.
    prompts.answers = {MsgResult::Yes};
    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    EXPECT_EQ(readFile(target(QStringLiteral("setup.exe"))), QByteArray("player"));
    EXPECT_EQ(readFile(target(QStringLiteral("Data/sound/bg.mp3"))), QByteArray("sound"));
}

// With the other two files gone just one is in the way, and the question gives its name in quotes,
// without the folder it is in.
TEST_F(ShellCopy, OneExistingFileIsNamedInTheQuestion)
{
    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    QFile::remove(target(QStringLiteral("setup.exe")));
    QFile::remove(target(QStringLiteral("Data/sound/bg.mp3")));
    prompts.answers = {MsgResult::No};
    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("\"sys1 .esr\"")));
}

TEST_F(ShellCopy, ACopyIntoItselfOrFromNowhereIsRefusedWithAMessage)
{
    // The target lies inside the folder copied, where the copy could go on finding its own output.
    // It has to be refused before a folder good is made there.
    EXPECT_FALSE(shell.copyFolder(source(), source(QStringLiteral("Data"))));
    EXPECT_FALSE(QFileInfo::exists(source(QStringLiteral("Data/good"))));
    EXPECT_FALSE(shell.copyFolder(source(QStringLiteral("missing")), targetFolder()));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompts.shown[1].icon, MsgIcon::Critical);
}

// copyFolder() takes a single file too and puts it straight into the target, with no folder good
// around it.
TEST_F(ShellCopy, AFileIsCopiedIntoTheTargetFolder)
{
    ASSERT_TRUE(shell.copyFolder(source(QStringLiteral("setup.exe")), targetFolder()));
    EXPECT_EQ(readFile(targetFolder() + QStringLiteral("/setup.exe")), QByteArray("player"));
    // Again over the copy: asked, and replaced on Yes.
    writeFile(targetFolder() + QStringLiteral("/setup.exe"), "old player");
    prompts.answers = {MsgResult::Yes};
    ASSERT_TRUE(shell.copyFolder(source(QStringLiteral("setup.exe")), targetFolder()));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(readFile(targetFolder() + QStringLiteral("/setup.exe")), QByteArray("player"));
}

// A project from someone else with links planted in it: one to a private file elsewhere, one to a
// folder elsewhere, one to nothing, links back up the tree and two folders linking to each other,
// beside links to a file and to a folder inside it.
TEST_F(ShellCopy, LinksAreFollowedOnlyInsideTheFolderCopiedAndTheOthersAreNamedAtTheEnd)
{
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath(QStringLiteral("private.txt")), "private bytes");
    writeFile(elsewhere.filePath(QStringLiteral("folder/secret.txt")), "secret bytes");
    // The target is stored as given, so a relative one counts from the folder that holds the link.
    // A failed ASSERT here leaves the lambda, not the test.
    const auto link = [&](const QString &to, const QString &at) {
        ASSERT_TRUE(QFile::link(to, source(at))) << at.toStdString();
    };
    link(elsewhere.filePath(QStringLiteral("private.txt")), QStringLiteral("Data/notes.txt"));
    link(elsewhere.filePath(QStringLiteral("folder")), QStringLiteral("Data/outside"));
    link(elsewhere.filePath(QStringLiteral("gone")), QStringLiteral("gone"));
    link(QStringLiteral("loop"), QStringLiteral("loop")); // its canonical path is its own
    link(source(QStringLiteral("Data/sys1 .esr")), QStringLiteral("Data/alias.esr"));
    link(QStringLiteral("sound"), QStringLiteral("Data/music")); // relative, as archives keep them
    // Data holds sound, so this link closes a circle. The copy meets it twice: as Data/sound/up
    // and, through the link music, as Data/music/up.
    link(source(QStringLiteral("Data")), QStringLiteral("Data/sound/up"));
    link(source(), QStringLiteral("self"));
    QDir(source()).mkpath(QStringLiteral("A"));
    QDir(source()).mkpath(QStringLiteral("B"));
    // Copying A follows toB into B, where toA leads back to A, the folder the copy is still in; so
    // A/toB becomes a folder without toA. Starting from B it is the same the other way round.
    link(source(QStringLiteral("B")), QStringLiteral("A/toB"));
    link(source(QStringLiteral("A")), QStringLiteral("B/toA"));

    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    // Inside: the file and the folder's content, as plain files and folders.
    EXPECT_EQ(readFile(target(QStringLiteral("Data/alias.esr"))), QByteArray("page one\r\n"));
    EXPECT_FALSE(QFileInfo(target(QStringLiteral("Data/alias.esr"))).isSymLink());
    EXPECT_EQ(readFile(target(QStringLiteral("Data/music/bg.mp3"))), QByteArray("sound"));
    EXPECT_FALSE(QFileInfo(target(QStringLiteral("Data/music"))).isSymLink());
    EXPECT_TRUE(QFileInfo(target(QStringLiteral("A/toB"))).isDir());
    // Out, nowhere, back up: left out.
    for (const char *name : {"Data/notes.txt", "Data/outside", "gone", "loop", "Data/sound/up",
                             "Data/music/up", "self", "A/toB/toA", "B/toA/toB"})
        EXPECT_FALSE(QFileInfo::exists(target(QString::fromLatin1(name))) ||
                     QFileInfo(target(QString::fromLatin1(name))).isSymLink())
            << name;
    // Looks through the files that arrived, whatever their names, so bytes from elsewhere are
    // found even in a place the list above does not name. The Hidden and System flags keep unusual
    // entries from being passed over.
    QDirIterator all(target(QString()), QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QByteArray bytes = readFile(all.next());
        EXPECT_FALSE(bytes.contains("private") || bytes.contains("secret")) << all.filePath().toStdString();
    }
    EXPECT_EQ(readFile(elsewhere.filePath(QStringLiteral("private.txt"))), QByteArray("private bytes"));

    // One word at the end naming each link left out and why.
    ASSERT_EQ(prompts.shown.size(), 1u);
    const PromptRecord &told = prompts.shown[0];
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_EQ(told.buttons, MsgButtons::OK);
    for (const char *line :
         {"notes.txt: it leads outside the folder", "outside: it leads outside the folder",
          "gone: it leads nowhere", "loop: it leads nowhere", "up: it leads back into a folder that holds it",
          "self: it leads back into a folder that holds it",
          "toA: it leads back into a folder that holds it"})
        EXPECT_TRUE(told.text.contains(QString::fromLatin1(line))) << line << "\n" << told.text.toStdString();
    EXPECT_FALSE(told.text.contains(QStringLiteral("alias")));
}

// Links that lead to the same folder again and again, each level to the next twice over, would copy the
// deepest folder once for every path through them: 2 to the power of the depth. Each folder's content is
// copied once where it is and once more through a link; the links beyond are left out and named.
TEST_F(ShellCopy, LinksLeadingToOneFolderManyTimesOverCopyItAtMostOnceMore)
{
    constexpr int kDepth = 30;
    const auto level = [&](int i) { return QStringLiteral("F%1").arg(i); };
    QString path;
    for (int i = 0; i <= kDepth; ++i) {
        path += (i ? QStringLiteral("/") : QString()) + level(i);
        writeFile(source(path + QStringLiteral("/file.txt")), QByteArray::number(i));
    }
    path.clear();
    for (int i = 0; i < kDepth; ++i) {
        path += (i ? QStringLiteral("/") : QString()) + level(i);
        // Both links of a level point at the real folder of the next one: F0/a and F0/b lead to
        // F0/F1.
        const QString next = source(path + QLatin1Char('/') + level(i + 1));
        for (const char *name : {"/a", "/b"})
            ASSERT_TRUE(QFile::link(next, source(path + QLatin1String(name))));
    }

    ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
    qsizetype copies = 0;
    QDirIterator all(target(QStringLiteral("F0")), QStringList{QStringLiteral("file.txt")}, QDir::Files,
                     QDirIterator::Subdirectories);
    for (; all.hasNext(); all.next())
        ++copies;
    // The levels F0 to F30 hold 31 files, which must all arrive; with at most one further copy of
    // each through a link the limit is 62.
    EXPECT_GE(copies, kDepth + 1);
    EXPECT_LE(copies, 2 * (kDepth + 1));
    EXPECT_EQ(readFile(target(QStringLiteral("F0/F1/F2/file.txt"))), QByteArray("2"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("it leads to a folder copied already")))
        << prompts.shown[0].text.toStdString();
}

// The folder copied into holds links put there before: the copy's Data folder, or a folder in it,
// leading out of the folder chosen, nowhere or to itself. Nothing is written past them; the files and
// folders that would go there are named at the end, with the link and what it does, and the rest is
// copied. The copy's own folder as such a link is refused outright.
TEST_F(ShellCopy, NothingIsWrittenPastALinkInTheFolderCopiedInto)
{
    using Leads = OutsideFolder::Leads;
    // Each row plants one link in the target and lists what would have been written through it:
    // for Data that is the folder, its subfolder and both files, four entries, each named by
    // itself in the message.
    const struct
    {
        const char *link;
        Leads leads;
        const char *does;
        QStringList named; // left out, below the copy's folder
    } links[] = {
        {"Data",
         Leads::Outside,
         "leads outside",
         {"Data", "Data/sound", "Data/sound/bg.mp3", "Data/sys1 .esr"}},
        {"Data",
         Leads::Nowhere,
         "leads nowhere",
         {"Data", "Data/sound", "Data/sound/bg.mp3", "Data/sys1 .esr"}},
        {"Data",
         Leads::ToItself,
         "leads to itself",
         {"Data", "Data/sound", "Data/sound/bg.mp3", "Data/sys1 .esr"}},
        {"Data/sound", Leads::Outside, "leads outside", {"Data/sound", "Data/sound/bg.mp3"}},
        {"Data/sound", Leads::Nowhere, "leads nowhere", {"Data/sound", "Data/sound/bg.mp3"}},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(std::string(link.link) + " " + link.does);
        OutsideFolder outside;
        // Clears what the previous row left. On the first row there is no such folder yet, which
        // also counts as success.
        ASSERT_TRUE(QDir(target(QString())).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(target(QStringLiteral("Data"))));
        // The link needs its place free: for Data the folder just made is taken away again and
        // good stays, while for Data/sound the parent Data has to stay.
        if (!QString::fromLatin1(link.link).contains('/')) {
            ASSERT_TRUE(QDir(target(QStringLiteral("Data"))).removeRecursively());
        }
        outside.plant(target(QString::fromLatin1(link.link)), link.leads, QStringLiteral("slides"));
        // The fixture is shared by the rows, so the message of the last copy must go before
        // messages are counted again.
        prompts.shown.clear();
        ASSERT_TRUE(shell.copyFolder(source(), targetFolder()));
        EXPECT_TRUE(outside.unchanged());
        EXPECT_TRUE(QFileInfo(target(QString::fromLatin1(link.link))).isSymLink());
        EXPECT_EQ(readFile(target(QStringLiteral("setup.exe"))), QByteArray("player"));
        ASSERT_EQ(prompts.shown.size(), 1u);
        const QString told = prompts.shown[0].text;
        EXPECT_EQ(prompts.shown[0].icon, MsgIcon::Exclamation);
        // In the first row, with slashes as separators, an entry reads: good/Data/sys1 .esr: the
        // link "good/Data" leads outside.
        const QString reason =
            QStringLiteral("the link \"%1\" %2")
                .arg(QDir::toNativeSeparators(QStringLiteral("good/") + link.link), link.does);
        for (const QString &name : link.named)
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators("good/" + name) + ": " + reason))
                << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("setup.exe"))) << told.toStdString();
    }

    OutsideFolder outside;
    ASSERT_TRUE(QDir(target(QString())).removeRecursively());
    // Here the link takes the place of good itself, so no part of the copy has anywhere to go: the
    // call fails with one message instead of a list.
    outside.plant(targetFolder() + QStringLiteral("/good"), Leads::Outside);
    prompts.shown.clear();
    EXPECT_FALSE(shell.copyFolder(source(), targetFolder()));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Cannot copy \"good\": the link \"good\" leads outside the folder"));
    EXPECT_TRUE(outside.unchanged());
}

TEST(ShellOpen, TargetsBecomeLocalFilesOrAddresses)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("setup.exe")), "x");
    const auto url = [&](const QString &target) {
        // Relative names are looked up in the folder given here, where setup.exe exists;
        // missing.exe does not, and it must not be taken for an address instead.
        const std::optional<QUrl> u = urlForTarget(target, dir.path());
        return u ? u->toString() : QStringLiteral("<none>");
    };
    EXPECT_EQ(url(QStringLiteral("setup.exe")),
              QUrl::fromLocalFile(dir.filePath(QStringLiteral("setup.exe"))).toString());
    EXPECT_EQ(url(dir.path()), QUrl::fromLocalFile(dir.path()).toString());
    EXPECT_EQ(url(QStringLiteral("www.example.com")), QStringLiteral("http://www.example.com"));
    EXPECT_EQ(url(QStringLiteral("WWW.example.com/a b")), QStringLiteral("<none>"));
    EXPECT_EQ(url(QStringLiteral("https://example.com/x?y=1")), QStringLiteral("https://example.com/x?y=1"));
    EXPECT_EQ(url(QStringLiteral("mailto:someone@example.com")),
              QStringLiteral("mailto:someone@example.com"));
    EXPECT_EQ(url(QStringLiteral("missing.exe")), QStringLiteral("<none>"));
    // The drive letter looks like the scheme of a URL, so this path must not come out as an
    // address with the scheme c.
    EXPECT_EQ(url(QStringLiteral("C:\\Disc\\setup.exe")), QStringLiteral("<none>"));
    EXPECT_EQ(url(QString()), QStringLiteral("<none>"));
}

TEST(WaveSoundPlayer, OnlyTheBytesOfWaveFilesArePlayed)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("text.wav")), "not a wave file at all");
    WaveSound sound;
    // False means that the bytes are no wave: none at all, plain text from a file named .wav, or
    // the bare RIFF mark without what must follow it.
    EXPECT_FALSE(sound.play(QByteArray()));
    EXPECT_FALSE(sound.play(readFile(dir.filePath(QStringLiteral("text.wav")))));
    EXPECT_FALSE(sound.play(QByteArray("RIFF")));

    // The stock sounds play, or are silently not heard where there is no audio device.
    const QString stock = qEnvironmentVariable("PLENDRA_PROGRAM_DIR") + QStringLiteral("/Sound/enter.wav");
    // The checks above need no program folder and have run by now; a skip leaves out just the
    // stock sounds.
    if (!QFileInfo::exists(stock))
        GTEST_SKIP() << "no program folder";
    EXPECT_TRUE(sound.play(readFile(stock)));
    EXPECT_TRUE(sound.play(readFile(stock)));
    EXPECT_TRUE(sound.play(
        readFile(qEnvironmentVariable("PLENDRA_PROGRAM_DIR") + QStringLiteral("/Sound/cross.wav"))));
}

// A RIFF wave with one fmt chunk of the given format tag and bits, and `dataBytes` claimed in its data
// chunk while `present` bytes follow.
static QByteArray makeWave(quint16 formatTag, quint16 bits, quint32 dataBytes, int present)
{
    // The length is given because the text holds zero bytes: 4 + 4 + 4 + 4 = 16. The RIFF size
    // stays 0, so the cases that must be playable also require that the reader does not go by it.
    QByteArray w("RIFF\0\0\0\0WAVEfmt ", 16);
    // Appends the low n bytes of v, lowest first, as RIFF stores numbers: 8000 is 0x1F40, so four
    // bytes give 40 1F 00 00.
    auto le = [&](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            w.append(char((v >> (8 * i)) & 0xFF));
    };
    // The size of the fmt chunk: the fields below take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    le(16, 4);
    le(formatTag, 2);
    le(1, 2);
    le(8000, 4);
    le(8000 * bits / 8, 4);
    le(bits / 8, 2);
    le(bits, 2);
    w.append("data");
    // Written as claimed and not as present, which lets a case look cut off: 4000 bytes announced
    // and 10 there.
    le(dataBytes, 4);
    w.append(QByteArray(present, '\x10'));
    return w;
}

TEST(WaveSoundPlayer, ReadsPcmWavesAsFarAsTheyAreWhole)
{
    QTemporaryDir dir;
    // The refused waves are one with format tag 2, where PCM is 1, one with 24 bits, and one whose
    // data comes without a fmt chunk.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool playable;
        // Counted in bytes, not in sample values: the whole 16-bit case has four values in 8 bytes
        // and expects 8. The cut one expects the 10 bytes that are there.
        int samples;
    } cases[] = {
        {"pcm16.wav", makeWave(1, 16, 8, 8), true, 8},
        {"pcm8.wav", makeWave(1, 8, 4, 4), true, 4},
        {"cut.wav", makeWave(1, 16, 4000, 10), true, 10},
        {"adpcm.wav", makeWave(2, 4, 8, 8), false, 0},
        {"bits24.wav", makeWave(1, 24, 6, 6), false, 0},
        {"nofmt.wav", QByteArray("RIFF\0\0\0\0WAVEdata\4\0\0\0abcd", 24), false, 0},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, c.bytes);
        const auto wave = readWaveFile(path);
        ASSERT_EQ(wave.has_value(), c.playable) << c.name;
        if (wave) {
            EXPECT_EQ(wave->samples.size(), c.samples) << c.name;
        }
    }
}

// The chooser shows a bold "Times New Roman" at 8.25 pt as plain "DejaVu Sans" at 8 pt: each value the
// user left as shown comes back as the page had it, each value changed as chosen.
TEST(FontChooser, OnlyTheValuesTheUserChangedComeBack)
{
    FontChoice preset;
    preset.name = QStringLiteral("Times New Roman");
    preset.size = 8.25;
    preset.bold = true;
    preset.color = 0x123456;
    FontChoice shown = preset;
    shown.name = QStringLiteral("DejaVu Sans");
    shown.size = 8;
    shown.bold = false;
    const struct
    {
        const char *what;
        // The user's edit, made on the values shown. The function after it is applied to the
        // preset instead, so an empty one there means that the page keeps what it had.
        std::function<void(FontChoice &)> change;
        std::function<void(FontChoice &)> expected;
    } rows[] = {
        {"nothing changed", [](FontChoice &) {}, [](FontChoice &) {}},
        {"size", [](FontChoice &c) { c.size = 12; }, [](FontChoice &c) { c.size = 12; }},
        {"family", [](FontChoice &c) { c.name = QStringLiteral("Liberation Serif"); },
         [](FontChoice &c) { c.name = QStringLiteral("Liberation Serif"); }},
        {"bold ticked again", [](FontChoice &c) { c.bold = true; }, [](FontChoice &) {}},
        {"italic", [](FontChoice &c) { c.italic = true; }, [](FontChoice &c) { c.italic = true; }},
        {"underline and strikeout",
         [](FontChoice &c) {
             c.underline = true;
             c.strikethrough = true;
         },
         [](FontChoice &c) {
             c.underline = true;
             c.strikethrough = true;
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        FontChoice chosen = shown;
        row.change(chosen);
        FontChoice expected = preset;
        // Bold ticked again differs from what was shown, true against false, but true is also what
        // the preset has, so that row expects the preset unchanged.
        row.expected(expected);
        // Each value goes by itself: if equal to the one shown it takes the preset's, otherwise
        // the chosen one. With the size set to 12 against 8 shown, 12 comes back and the name is
        // Times New Roman again.
        const FontChoice kept = keepUnchangedFontValues(chosen, shown, preset);
        EXPECT_EQ(kept.name, expected.name);
        EXPECT_DOUBLE_EQ(kept.size, expected.size);
        EXPECT_EQ(kept.bold, expected.bold);
        EXPECT_EQ(kept.italic, expected.italic);
        EXPECT_EQ(kept.underline, expected.underline);
        EXPECT_EQ(kept.strikethrough, expected.strikethrough);
        EXPECT_EQ(kept.color, preset.color);
    }
    // A bold preset shown plain and left plain stays bold; one the user un-bolds in a chooser that showed
    // it bold becomes plain.
    FontChoice shownBold = preset;
    FontChoice unbolded = preset;
    // This chooser showed bold, so false differs from what was shown and counts as the user's
    // choice.
    unbolded.bold = false;
    EXPECT_FALSE(keepUnchangedFontValues(unbolded, shownBold, preset).bold);
}

} // namespace
} // namespace plendra::test
