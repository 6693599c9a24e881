// A step of a test run in a forked child under conditions a test cannot set for itself: a full disk
// without root (RLIMIT_FSIZE lowered, SIGXFSZ ignored, so a write past the limit fails with EFBIG), or
// a user for whom a read-only folder is read-only (root drops to "nobody"). The child's memory is the
// parent's at the fork, so the step acts on the test's own windows; what it returns comes back as
// text, and what it did to files stays on disk for the parent to look at.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace plendra::test {

// Runs `step` in a child whose files cannot grow past `limit` bytes and returns what it returned;
// nothing when the child died or could not be made.
std::optional<QByteArray> runWithFileSizeLimit(qint64 limit, const std::function<QByteArray()> &step);

// Runs `step` in a child that sees a file system of `bytes` bytes, empty, at `folder` (a tmpfs mounted in
// a mount namespace of the child's own, so nothing of it outlives the child): a disk that is really full,
// where writes fail with ENOSPC. Nothing when the system allows no such namespace or mount.
std::optional<QByteArray> runOnSmallDisk(const QString &folder, qint64 bytes,
                                         const std::function<QByteArray()> &step);

// Runs `step` in a child without root's rights (as "nobody" when the test runs as root).
std::optional<QByteArray> runUnprivileged(const std::function<QByteArray()> &step);

// Runs `step` in a child and kills it outright (as a crash or a power button would end the program)
// as soon as `midway` holds, looked at again and again while the child runs. Whether it was killed so:
// false when the step ended first, or the child could not be made.
bool killMidway(const std::function<void()> &step, const std::function<bool()> &midway);

} // namespace plendra::test
