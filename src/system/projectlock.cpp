#include "system/projectlock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

namespace plendra {

namespace {

// What a start that wants the project says, and what the holder answers once it has raised its window.
constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaised[] = "raised\n";
// A holder that has not answered by then is taken for hung: its user is told instead.
constexpr int kAnswerWaitMs = 3000;

} // namespace

struct ProjectLock::Held
{
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
};

ProjectLock::ProjectLock(const QString &folder) : m_folder(folder) {}

ProjectLock::~ProjectLock() = default;

QString ProjectLock::defaultFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/plendra-projects");
}

QString ProjectLock::keyOf(const QString &project)
{
    const QFileInfo info(project);
    QString path = info.canonicalFilePath();
    if (path.isEmpty()) // not made yet: the path it will have
        path = QDir::cleanPath(info.absoluteFilePath());
    // Short enough that the socket's path stays within the platform's limit.
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString ProjectLock::serverName(const QString &key) const
{
#ifdef Q_OS_WIN
    return QStringLiteral("plendra-") + keyOf(m_folder) + QLatin1Char('-') + key;
#else
    // A path: the socket lies beside the lock, in the user's own folder.
    return m_folder + QLatin1Char('/') + key + QStringLiteral(".socket");
#endif
}

bool ProjectLock::holds(const QString &project) const
{
    return m_held.count(keyOf(project)) != 0;
}

ProjectLock::Claim ProjectLock::claim(const QString &project, bool askHolder)
{
    if (m_folder.isEmpty() || project.isEmpty())
        return Claim::Taken;
    const QString key = keyOf(project);
    if (m_held.count(key))
        return Claim::Taken;
    // A lock that cannot be made for another reason than a live holder cannot guard the project.
    if (take(key) != QLockFile::LockFailedError)
        return Claim::Taken;
    if (askHolder && askHolderToRaise(key))
        return Claim::HolderRaised;
    // The holder may have ended while it was asked.
    return take(key) == QLockFile::NoError ? Claim::Taken : Claim::HeldElsewhere;
}

QLockFile::LockError ProjectLock::take(const QString &key)
{
    if (!QDir().mkpath(m_folder))
        return QLockFile::PermissionError;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto held = std::make_unique<Held>();
    held->lock = std::make_unique<QLockFile>(m_folder + QLatin1Char('/') + key + QStringLiteral(".lock"));
    // Only an ended holder makes a lock stale, never its age: an editor stays open for days.
    held->lock->setStaleLockTime(0);
    if (!held->lock->tryLock(0))
        return held->lock->error();
    held->server = std::make_unique<QLocalServer>();
    held->server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(key);
    // A socket left by an ended holder; the lock says nobody listens on it any more.
    QLocalServer::removeServer(name);
    QLocalServer *server = held->server.get();
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *socket = server->nextPendingConnection())
            answer(socket);
    });
    // Without its socket the project is still guarded; only a second start cannot raise this window.
    (void)server->listen(name);
    m_held[key] = std::move(held);
    return QLockFile::NoError;
}

void ProjectLock::answer(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto read = [this, socket] {
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == kRaiseRequest) {
            emit raiseRequested();
            socket->write(kRaised);
            socket->flush();
        }
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, socket, read);
    read();
}

bool ProjectLock::askHolderToRaise(const QString &key) const
{
    // Events are served while waiting, rather than blocking: the holder may live in this very thread
    // (two editors in one process, as tests run them). No QEventLoop: once the program has been told to
    // end, a new event loop returns at once.
    // The flags outlive the socket: its destructor still reports the disconnection to the handlers.
    bool done = false;
    bool raised = false;
    QByteArray answer;
    QLocalSocket socket;
    connect(&socket, &QLocalSocket::connected, &socket, [&] { socket.write(kRaiseRequest); });
    connect(&socket, &QLocalSocket::readyRead, &socket, [&] {
        answer += socket.readAll();
        if (answer.contains('\n')) {
            raised = answer == kRaised;
            done = true;
        }
    });
    connect(&socket, &QLocalSocket::errorOccurred, &socket, [&] { done = true; });
    connect(&socket, &QLocalSocket::disconnected, &socket, [&] { done = true; });
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &socket, [&] { done = true; });
    timeout.start(kAnswerWaitMs);
    socket.connectToServer(serverName(key));
    while (!done && socket.state() != QLocalSocket::UnconnectedState)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return raised;
}

void ProjectLock::keepOnly(const QString &project)
{
    if (m_folder.isEmpty())
        return;
    const QString key = project.isEmpty() ? QString() : keyOf(project);
    for (auto it = m_held.begin(); it != m_held.end();)
        it = it->first == key ? std::next(it) : m_held.erase(it);
    if (!key.isEmpty() && !m_held.count(key))
        (void)take(key);
    m_open = key;
}

void ProjectLock::releaseUnlessOpen(const QString &project)
{
    if (project.isEmpty())
        return;
    const QString key = keyOf(project);
    if (key != m_open)
        m_held.erase(key);
}

} // namespace plendra
