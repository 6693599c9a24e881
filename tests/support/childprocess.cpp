/*
 * Forks the running test, lets the child carry out one step under a changed limit, mount or user,
 * and reports what came of it. Three entry points share runInChild: each passes a prepare function
 * whose effects stay in the child, and the step's bytes come back through a pipe. killMidway forks
 * by itself, as its result is only whether the kill struck in time.
 */
#include "support/childprocess.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plendra::test {

namespace {

// Forks; the child runs `prepare` and, when it holds, `step`, and hands back what the step returned.
std::optional<QByteArray> runInChild(const std::function<bool()> &prepare,
                                     const std::function<QByteArray()> &step)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        if (!prepare())
            ::_exit(2);
        const QByteArray said = step();
        // A pipe may take only part of a large answer at a time, so the rest is offered again.
        for (qsizetype done = 0; done < said.size();) {
            const ssize_t n = ::write(channel[1], said.constData() + done, size_t(said.size() - done));
            if (n <= 0)
                ::_exit(3);
            done += n;
        }
        // No exit handlers: they belong to the parent (the test framework, Qt's objects).
        ::_exit(0);
    }
    ::close(channel[1]);
    // Reading to the end comes before waitpid: a child whose answer overfills the pipe would block
    // in write while the parent waited for it to exit.
    QByteArray said;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n > 0) {
            said.append(buffer, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit code 2 (prepare failed), 3 (write failed) or death by a signal gives nothing, even if
    // some bytes arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return said;
}

} // namespace

bool killMidway(const std::function<void()> &step, const std::function<bool()> &midway)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        step();
        ::_exit(0);
    }
    int status = 0;
    bool killed = false;
    while (!killed) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR))
            return false;
        if (midway()) {
            ::kill(child, SIGKILL);
            killed = true;
        } else {
            ::sched_yield();
        }
    }
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The child may finish between midway() holding and the kill; its status then shows a normal
    // exit and the result is false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::optional<QByteArray> runWithFileSizeLimit(qint64 limit, const std::function<QByteArray()> &step)
{
    return runInChild(
        [limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit lowered = {};
            ::getrlimit(RLIMIT_FSIZE, &lowered);
            // Only the soft limit is lowered, which needs no privilege; a value above the hard
            // limit makes setrlimit fail.
            lowered.rlim_cur = rlim_t(limit);
            return ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        },
        step);
}

namespace {

bool writeWhole(const char *path, const QByteArray &bytes)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A single write, because the kernel takes an id map whole and only once.
    const bool done = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return done;
}

// A mount namespace of the child's own: root makes one outright, another user inside a user namespace
// of its own, where it is root of the namespace.
bool ownMountNamespace()
{
    if (::unshare(CLONE_NEWNS) == 0)
        return true;
    // Read before the unshare: in a new user namespace without a map they would come back as the
    // overflow id. For uid 1000 the map reads "0 1000 1".
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // setgroups has to be denied first, or an unprivileged process may not write gid_map.
    return writeWhole("/proc/self/setgroups", "deny") &&
           writeWhole("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") &&
           writeWhole("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1");
}

} // namespace

std::optional<QByteArray> runOnSmallDisk(const QString &folder, qint64 bytes,
                                         const std::function<QByteArray()> &step)
{
    const QByteArray where = QFile::encodeName(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    return runInChild(
        [&] {
            // The mounts are made private first, so that the tmpfs does not spread to the parent's
            // namespace.
            return ownMountNamespace() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) == 0;
        },
        step);
}

std::optional<QByteArray> runUnprivileged(const std::function<QByteArray()> &step)
{
    return runInChild(
        [] {
            if (::geteuid() != 0)
                return true;
            constexpr uid_t kNobody = 65534;
            // The uid goes last: once it is given up, setgroups and setgid are refused.
            return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        },
        step);
}

} // namespace plendra::test
