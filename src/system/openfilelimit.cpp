#include "system/openfilelimit.h"

#include <atomic>

namespace plendra {

namespace {

// The soft limit found at start, kept once it was raised; nothing raised, nothing kept. A fact of the
// process, like the limit itself.
std::atomic<rlim_t> &startedWith()
{
    static std::atomic<rlim_t> limit = RLIM_INFINITY;
    return limit;
}

bool raised()
{
    return startedWith().load() != RLIM_INFINITY;
}

} // namespace

void raiseOpenFileLimit()
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    const rlim_t before = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) == 0)
        startedWith() = before;
}

rlim_t startedOpenFileLimit()
{
    if (raised())
        return startedWith().load();
    struct rlimit limit = {};
    return ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

bool startingAProgram(const std::function<bool()> &start)
{
    struct rlimit now = {};
    if (!raised() || ::getrlimit(RLIMIT_NOFILE, &now) != 0)
        return start();
    struct rlimit given = now;
    given.rlim_cur = startedWith().load();
    (void)::setrlimit(RLIMIT_NOFILE, &given);
    const bool started = start();
    (void)::setrlimit(RLIMIT_NOFILE, &now);
    return started;
}

} // namespace plendra
