/*
 * Swaps two names by system call on a background thread that counts its successes; stopping joins
 * the thread and uses that count to restore the names.
 */
#include "support/exchangeloop.h"

#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace plendra::test {

namespace {

bool exchange(const QByteArray &a, const QByteArray &b)
{
    return ::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0;
}

} // namespace

bool ExchangeLoop::available(const QString &a, const QString &b)
{
    const QByteArray first = QFile::encodeName(a), second = QFile::encodeName(b);
    // The second swap undoes the first.
    return exchange(first, second) && exchange(first, second);
}

ExchangeLoop::ExchangeLoop(const QString &a, const QString &b, std::chrono::milliseconds most)
    : m_a(QFile::encodeName(a)), m_b(QFile::encodeName(b))
{
    // Started in the body because m_thread is declared before m_a and m_b, which the thread reads.
    m_thread = std::thread([this, most] {
        const auto end = std::chrono::steady_clock::now() + most;
        while (!m_stop.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < end) {
            if (exchange(m_a, m_b))
                m_exchanges.fetch_add(1, std::memory_order_relaxed);
        }
    });
}

long ExchangeLoop::stop()
{
    if (!m_stopped) {
        m_stopped = true;
        m_stop = true;
        m_thread.join();
        // The count is final only after the join. An odd one, say 7, means the names are swapped.
        if (m_exchanges % 2 != 0)
            (void)exchange(m_a, m_b);
    }
    return m_exchanges;
}

ExchangeLoop::~ExchangeLoop()
{
    stop();
}

} // namespace plendra::test
