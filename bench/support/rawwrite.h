// The least a durable save of some bytes costs: the bytes written to a file and waited for on the disk,
// the baseline the page benchmarks put their saves beside.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace plendra::bench {

inline int writeSynced(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.flush();
    return ::fdatasync(f.handle());
}

} // namespace plendra::bench
