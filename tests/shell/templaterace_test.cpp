// A template copied through the desktop's own folder copy while a file of the template trades places with
// a link to a private file elsewhere, again and again: the private bytes reach no copy, and a link that
// stays inside the template is still copied.
#include "designer/form1.h"
#include "startscreentest.h"
#include "support/exchangeloop.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace plendra::test {
namespace {

// Puts the sample templates into the test's program folder before the test body runs, so the test
// can add files and links to one of them.
class TemplateRaceTest : public StartScreenTest
{
protected:
    TemplateRaceTest() { copyTemplates(); }
};

TEST_F(TemplateRaceTest, APrivateFileSwappedInWhileATemplateIsCopiedIsNeverCopied)
{
    // Builds a second App beside the fixture's, because the desktop's folder copy has to be put
    // into the services before the App takes them over.
    FakeServices desk{};
    Services services = makeFakeServices(desk, programFolder());
    useDesktopShell(services);
    App app(std::move(services));
    desk.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
    const QString data = programFolder() + QStringLiteral("/smp/good/Data");
    writeFile(data + "/photo.txt", "photo bytes");
    writeFile(data + "/kept.txt", "kept bytes");
    // A relative link whose target stays within the template's Data folder; the copy must hold it
    // as a plain file with the target's bytes.
    ASSERT_TRUE(QFile::link("kept.txt", data + "/inside.txt"));
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("private.txt"), "private bytes");
    // The trading partner of photo.txt: a link to the file outside the template.
    const QString swap = data + "/photo.swap";
    ASSERT_TRUE(QFile::link(elsewhere.filePath("private.txt"), swap));
    // Without an atomic exchange of two names the race cannot be staged, so the test is skipped
    // rather than passed.
    if (!ExchangeLoop::available(data + "/photo.txt", swap))
        GTEST_SKIP() << "the system exchanges no names (renameat2 with RENAME_EXCHANGE)";

    constexpr int kRounds = 60;
    int escaped = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const QTemporaryDir chosen;
        // Emptied in every round, or the path check at the end could be met by an earlier round's
        // project.
        app.form1().Pat.assign(QString());
        desk.prompts->shown.clear();
        ASSERT_TRUE(app.showStartScreen());
        desk.dialogs->folders.push_back(chosen.path());
        {
            // The exchange runs during the click, which makes the copy, and is stopped before the
            // result is read.
            ExchangeLoop loop(data + "/photo.txt", swap);
            click(app.form4().StyleButton11);
            loop.stop();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString copy = chosen.path() + QStringLiteral("/good/Data");
        QStringList leaked;
        // Hidden and system entries are listed too, so a partly written or oddly named leftover is
        // searched as well.
        QDirIterator it(chosen.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (readFile(path).contains("private"))
                leaked << path;
        }
        EXPECT_TRUE(leaked.isEmpty()) << leaked.join(", ").toStdString();
        // Counts rounds, not files: two leaked files in one round add 1.
        escaped += leaked.isEmpty() ? 0 : 1;
        EXPECT_EQ(readFile(copy + "/inside.txt"), "kept bytes");
        EXPECT_FALSE(QFileInfo(copy + "/inside.txt").isSymLink());
        QStringList told;
        for (const PromptRecord &prompt : desk.prompts->shown)
            told << prompt.text;
        EXPECT_EQ(app.form1().Pat.text(), chosen.path() + QStringLiteral("/good"))
            << told.join('\n').toStdString();
    }
    std::printf("template copy: %d of %d copies held the private file\n", escaped, kRounds);
    RecordProperty("template copy", QStringLiteral("%1 of %2").arg(escaped).arg(kRounds).toStdString());
    EXPECT_EQ(readFile(elsewhere.filePath("private.txt")), "private bytes");
}

} // namespace
} // namespace plendra::test
