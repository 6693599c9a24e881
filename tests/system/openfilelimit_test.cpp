// The limit on open files: raised at start for the program's own copies; a program the designer starts
// gets the soft limit the designer was started with.
#include "support/fakeservices.h"
#include "system/desktopshell.h"
#include "system/modalloops.h"
#include "system/openfilelimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace plendra::test {
namespace {

// The soft limit set for a span, as a desktop would have started the program with it, and put back.
class StartedWith
{
public:
    explicit StartedWith(rlim_t soft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_before);
        struct rlimit lowered = m_before;
        lowered.rlim_cur = std::min(soft, m_before.rlim_max);
        m_set = m_before.rlim_max > soft && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~StartedWith() { ::setrlimit(RLIMIT_NOFILE, &m_before); }
    bool set() const { return m_set; }

private:
    struct rlimit m_before = {};
    bool m_set = false;
};

rlim_t softLimit()
{
    struct rlimit limit = {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

TEST(OpenFileLimit, AProgramTheDesignerStartsGetsTheSoftLimitItWasStartedWith)
{
    const StartedWith started(300);
    ASSERT_TRUE(started.set());
    raiseOpenFileLimit();
    // The program's own copies have the most the system allows.
    struct rlimit raised = {};
    ::getrlimit(RLIMIT_NOFILE, &raised);
    EXPECT_EQ(raised.rlim_cur, raised.rlim_max);
    EXPECT_EQ(startedOpenFileLimit(), rlim_t(300));

    FakePrompts prompts;
    FakeDialogs dialogs;
    ModalLoops loops{prompts, dialogs};
    DesktopShell shell{loops};
    const QTemporaryDir folder;
    const QString seen = folder.path() + "/seen";
    ASSERT_TRUE(shell.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("ulimit -n > seen.part && mv seen.part seen")}, folder.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(seen); }, 20000));
    QFile file(seen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), QByteArray("300"));
    // And the designer keeps its own.
    EXPECT_EQ(softLimit(), raised.rlim_cur);
}

} // namespace
} // namespace plendra::test
