#include "system/projectlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/types.h>

namespace plendra::test {
namespace {

using Claim = ProjectLock::Claim;

class ProjectLockTest : public ::testing::Test
{
protected:
    ProjectLockTest()
    {
        QDir(projects.path()).mkpath(QStringLiteral("Trip/Data"));
        QDir(projects.path()).mkpath(QStringLiteral("Tour/Data"));
        QDir(projects.path()).mkpath(QStringLiteral("Home/Data"));
    }
    QString project(const char *name) const
    {
        return projects.path() + QLatin1Char('/') + QLatin1String(name);
    }
    // What lies in a project folder: no lock or socket of ours may ever be among it.
    QStringList contents(const char *name) const
    {
        return QDir(project(name)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir locks;
    QTemporaryDir projects;
};

TEST_F(ProjectLockTest, OneHolderAtATimeWhateverThePathsSpelling)
{
    ProjectLock first(locks.path()), second(locks.path());
    QSignalSpy raised(&first, &ProjectLock::raiseRequested);
    first.keepOnly(project("Trip"));
    ASSERT_TRUE(first.holds(project("Trip")));

    // Asked, the holder raises its window; not asked, the claim is refused. Asking works in a process
    // told to end already too (as tests end one App after another).
    QCoreApplication::exit(0);
    EXPECT_EQ(second.claim(project("Trip"), true), Claim::HolderRaised);
    EXPECT_EQ(raised.count(), 1);
    // The request to end would end every later dialog's loop at once in this process: a run of the
    // application's loop clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    const QString sameFolder = project("Tour") + QStringLiteral("/../Trip/");
    EXPECT_EQ(second.claim(sameFolder), Claim::HeldElsewhere);
    ASSERT_TRUE(QFile::link(project("Trip"), projects.path() + QStringLiteral("/Linked")));
    EXPECT_EQ(second.claim(projects.path() + QStringLiteral("/Linked")), Claim::HeldElsewhere);
    EXPECT_EQ(raised.count(), 1);
    EXPECT_FALSE(second.holds(project("Trip")));
    EXPECT_EQ(second.claim(project("Tour")), Claim::Taken);

    // Opening another project releases the one before; the first may then take the other's.
    first.keepOnly(project("Home/../Home"));
    EXPECT_FALSE(first.holds(project("Trip")));
    EXPECT_TRUE(first.holds(project("Home")));
    EXPECT_EQ(second.claim(project("Trip")), Claim::Taken);
    EXPECT_EQ(second.claim(project("Home")), Claim::HeldElsewhere);
    EXPECT_EQ(contents("Trip"), QStringList{"Data"});
    EXPECT_EQ(contents("Tour"), QStringList{"Data"});
}

TEST_F(ProjectLockTest, AClaimThatOpensNothingIsGivenBackButTheOpenProjectStays)
{
    ProjectLock mine(locks.path()), other(locks.path());
    mine.keepOnly(project("Trip"));
    ASSERT_EQ(mine.claim(project("Tour")), Claim::Taken);
    ASSERT_EQ(mine.claim(project("Trip")), Claim::Taken);
    mine.releaseUnlessOpen(project("Tour"));
    mine.releaseUnlessOpen(project("Trip"));
    EXPECT_EQ(other.claim(project("Tour")), Claim::Taken);
    EXPECT_EQ(other.claim(project("Trip")), Claim::HeldElsewhere);
}

TEST_F(ProjectLockTest, AnEndedHolderLeavesNothingLocked)
{
    {
        ProjectLock ended(locks.path());
        ended.keepOnly(project("Trip"));
    }
    ProjectLock next(locks.path());
    EXPECT_EQ(next.claim(project("Trip"), true), Claim::Taken);
}

TEST_F(ProjectLockTest, WithoutAUsableFolderNothingIsLockedAndNothingRefused)
{
    ProjectLock none{QString()}, other{QString()};
    none.keepOnly(project("Trip"));
    EXPECT_EQ(other.claim(project("Trip"), true), Claim::Taken);
    // A lock folder that cannot be made does not keep the user from the project either.
    QFile file(locks.path() + QStringLiteral("/plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ProjectLock blocked(locks.path() + QStringLiteral("/plain/sub"));
    EXPECT_EQ(blocked.claim(project("Trip")), Claim::Taken);
    EXPECT_FALSE(blocked.holds(project("Trip")));
}

// A project folder moved or renamed while held is still held, wherever it is reached from; a folder put
// at its old path is another. A folder not made yet is held as the name in the folder it is made in,
// however that folder is reached, and stays held once made, until its maker opens it and holds it by
// its own identity.
TEST_F(ProjectLockTest, AMovedFolderAndOneBeingMadeStayHeld)
{
    ProjectLock first(locks.path()), second(locks.path());
    first.keepOnly(project("Trip"));
    ASSERT_TRUE(QDir(projects.path()).rename(QStringLiteral("Trip"), QStringLiteral("Moved")));
    QDir(projects.path()).mkpath(QStringLiteral("Trip/Data"));
    EXPECT_EQ(second.claim(project("Moved")), Claim::HeldElsewhere);
    EXPECT_EQ(second.claim(project("Trip")), Claim::Taken);
    EXPECT_TRUE(first.holds(project("Moved")));

    ASSERT_TRUE(QFile::link(projects.path(), locks.path() + QStringLiteral("/way")));
    ASSERT_EQ(first.claim(locks.path() + QStringLiteral("/way/New")), Claim::Taken);
    EXPECT_EQ(second.claim(project("New")), Claim::HeldElsewhere);
    ASSERT_TRUE(QDir(projects.path()).mkdir(QStringLiteral("New")));
    EXPECT_EQ(second.claim(project("New")), Claim::HeldElsewhere);
    first.keepOnly(project("New"));
    EXPECT_EQ(second.claim(project("New")), Claim::HeldElsewhere);
    EXPECT_EQ(second.claim(project("Moved")), Claim::Taken);

    // A claim that made a folder and opened nothing gives back what it took.
    ASSERT_EQ(second.claim(project("Other")), Claim::Taken);
    ASSERT_TRUE(QDir(projects.path()).mkdir(QStringLiteral("Other")));
    second.releaseUnlessOpen(project("Other"));
    EXPECT_EQ(first.claim(project("Other")), Claim::Taken);
    EXPECT_EQ(contents("New"), QStringList{});
}

// The holder as another process: it answers a start, stops answering when stopped, and once killed
// (as by a crash) its lock is taken over.
TEST_F(ProjectLockTest, AHungHolderIsReportedAndAKilledOneTakenOver)
{
    const QString holderProgram = qEnvironmentVariable("PLENDRA_LOCK_HOLDER");
    ASSERT_FALSE(holderProgram.isEmpty()) << "PLENDRA_LOCK_HOLDER names the lock holder program";
    QProcess holder;
    holder.start(holderProgram, {locks.path(), project("Trip")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine(), "held\n");

    ProjectLock mine(locks.path());
    EXPECT_EQ(mine.claim(project("Trip"), true), Claim::HolderRaised);
    // The claim's own event loop may have read the answer already.
    ASSERT_TRUE(holder.canReadLine() || holder.waitForReadyRead(10000));
    EXPECT_EQ(holder.readLine(), "raise\n");

    ::kill(pid_t(holder.processId()), SIGSTOP);
    EXPECT_EQ(mine.claim(project("Trip"), true), Claim::HeldElsewhere);
    EXPECT_FALSE(mine.holds(project("Trip")));

    ::kill(pid_t(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(mine.claim(project("Trip"), true), Claim::Taken);
    EXPECT_TRUE(mine.holds(project("Trip")));
    // Taken over with its socket: a further start reaches this holder.
    mine.keepOnly(project("Trip"));
    ProjectLock third(locks.path());
    QSignalSpy raised(&mine, &ProjectLock::raiseRequested);
    EXPECT_EQ(third.claim(project("Trip"), true), Claim::HolderRaised);
    EXPECT_EQ(raised.count(), 1);
    EXPECT_EQ(contents("Trip"), QStringList{"Data"});
}

} // namespace
} // namespace plendra::test
