// The process's own memory as the system counts it (/proc/self/status), for the tests and benchmarks
// that hold a load to a bound on memory.
#pragma once

#include <QByteArray>
#include <QFile>

namespace plendra::memory {

// A figure in KiB: "VmRSS" now, "VmHWM" the peak since the last restart; -1 where the system gives none.
inline qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith(key))
            continue;
        bool ok = false;
        const qint64 kib = line.mid(key.size()).trimmed().split(' ').value(0).toLongLong(&ok);
        return ok ? kib : -1;
    }
    return -1;
}

inline double statusMiB(const char *field)
{
    const qint64 kib = statusKiB(field);
    return kib < 0 ? -1 : double(kib) / 1024.0;
}

// The peak starts again from what the process holds now; false where the system does not allow it.
inline bool restartPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

} // namespace plendra::memory
