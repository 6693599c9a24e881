// Two entries of one folder traded places again and again on a thread of their own, as someone racing
// the program does: a folder and a link that leads out of it, a file and a link to a private file.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

namespace plendra::test {

// From its making until its end (or until `most` has passed, so a test that hangs stops racing), `a`
// and `b` are exchanged (renameat2 with RENAME_EXCHANGE: neither name is ever missing) as fast as the
// system does it. Its end leaves each name as it was at the start.
class ExchangeLoop
{
public:
    ExchangeLoop(const QString &a, const QString &b,
                 std::chrono::milliseconds most = std::chrono::milliseconds(60000));
    ~ExchangeLoop();
    ExchangeLoop(const ExchangeLoop &) = delete;
    ExchangeLoop &operator=(const ExchangeLoop &) = delete;

    // Whether the system exchanges names at all (false where renameat2 is missing): the race tests are
    // meaningless without.
    static bool available(const QString &a, const QString &b);
    // Stops the exchanges and puts both names back; how many were made.
    long stop();

private:
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_exchanges{0};
    std::thread m_thread;
    QByteArray m_a, m_b;
    bool m_stopped = false;
};

} // namespace plendra::test
