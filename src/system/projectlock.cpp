#include "system/projectlock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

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
    QString claimedFor; // the path of the claim that took it, cleaned
};

namespace {

QString hashed(const QString &text)
{
    // Short enough that the socket's path stays within the platform's limit.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

FolderBoundary::Identity identityOf(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

QString identityText(const FolderBoundary::Identity &folder)
{
    return QStringLiteral("%1:%2").arg(folder.device).arg(folder.inode);
}

QString cleaned(const QString &project)
{
    return QDir::cleanPath(QFileInfo(project).absoluteFilePath());
}

// The key of the folder `name` is to be made as in the folder at `parent`, or nothing when that folder
// cannot be looked at.
std::optional<QString> madeAsKey(QString parent, const QString &name)
{
    QStringList names{name};
    struct stat st = {};
    // The nearest folder on the way that is there.
    while (::stat(QFile::encodeName(parent).constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return std::nullopt;
        const QFileInfo up(parent);
        if (up.isRoot() || parent.isEmpty())
            return std::nullopt;
        names.prepend(up.fileName());
        parent = up.absolutePath();
    }
    return hashed(identityText(identityOf(st)) + QLatin1Char('/') + names.join(QLatin1Char('/')));
}

} // namespace

ProjectLock::ProjectLock(const QString &folder) : m_folder(folder) {}

ProjectLock::~ProjectLock() = default;

QString ProjectLock::defaultFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/plendra-projects");
}

QString ProjectLock::keyOf(const FolderBoundary::Identity &folder)
{
    return hashed(identityText(folder));
}

QString ProjectLock::keyOf(const QString &project)
{
    // The path as given: the system follows its links and its "..".
    struct stat st = {};
    if (::stat(QFile::encodeName(project).constData(), &st) == 0)
        return keyOf(identityOf(st));
    const QFileInfo path(cleaned(project));
    // Neither there nor to be made anywhere known: its path stands for it.
    return madeAsKey(path.absolutePath(), path.fileName()).value_or(hashed(path.filePath()));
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

QString ProjectLock::lockPath(const QString &key) const
{
    return m_folder + QLatin1Char('/') + key + QStringLiteral(".lock");
}

ProjectLock::Claim ProjectLock::claim(const QString &project, bool askHolder)
{
    if (m_folder.isEmpty() || project.isEmpty())
        return Claim::Taken;
    const QString key = keyOf(project);
    const QFileInfo path(cleaned(project));
    // A folder another instance is making has the key of where it is made until that instance opens it.
    if (QFileInfo::exists(project)) {
        if (const std::optional<QString> making = madeAsKey(path.absolutePath(), path.fileName());
            making && *making != key && heldElsewhere(*making)) {
            if (askHolder && askHolderToRaise(*making))
                return Claim::HolderRaised;
            return Claim::HeldElsewhere;
        }
    }
    return claimKey(key, askHolder, path.filePath());
}

ProjectLock::Claim ProjectLock::claimKey(const QString &key, bool askHolder, const QString &claimedFor)
{
    if (m_held.count(key))
        return Claim::Taken;
    // A lock that cannot be made for another reason than a live holder cannot guard the project.
    if (take(key, claimedFor) != QLockFile::LockFailedError)
        return Claim::Taken;
    if (askHolder && askHolderToRaise(key))
        return Claim::HolderRaised;
    // The holder may have ended while it was asked.
    return take(key, claimedFor) == QLockFile::NoError ? Claim::Taken : Claim::HeldElsewhere;
}

bool ProjectLock::heldElsewhere(const QString &key) const
{
    if (m_held.count(key))
        return false;
    QLockFile probe(lockPath(key));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

QLockFile::LockError ProjectLock::take(const QString &key, const QString &claimedFor)
{
    if (!QDir().mkpath(m_folder))
        return QLockFile::PermissionError;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto held = std::make_unique<Held>();
    held->claimedFor = claimedFor;
    held->lock = std::make_unique<QLockFile>(lockPath(key));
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

void ProjectLock::keepOnly(const FolderBoundary &project)
{
    if (m_folder.isEmpty())
        return;
    const Result<FolderBoundary::Identity> identity = project.identity();
    keepOnlyKey(identity ? keyOf(identity.value()) : QString());
}

void ProjectLock::keepOnly(const QString &project)
{
    if (m_folder.isEmpty())
        return;
    keepOnlyKey(project.isEmpty() ? QString() : keyOf(project));
}

void ProjectLock::keepOnlyKey(const QString &key)
{
    for (auto it = m_held.begin(); it != m_held.end();)
        it = it->first == key ? std::next(it) : m_held.erase(it);
    if (!key.isEmpty() && !m_held.count(key))
        (void)take(key);
    m_open = key;
}

namespace {

// The key a folder has while it is being made: its parent's identity and its name there.
QString makingKey(const FolderBoundary::Identity &parent, const QString &name)
{
    return hashed(identityText(parent) + QLatin1Char('/') + name);
}

} // namespace

ProjectLock::Claim ProjectLock::claim(const FolderBoundary &folder, bool askHolder, QStringList *taken)
{
    if (m_folder.isEmpty())
        return Claim::Taken;
    const Result<FolderBoundary::Identity> identity = folder.identity();
    // A folder that cannot be opened is not opened for editing either.
    if (!identity)
        return Claim::Taken;
    // Another instance may be making it still: it holds the folder's making key until it opens it.
    std::optional<QString> making;
    if (const Result<FolderBoundary::Standing> at = folder.standing())
        making = makingKey(at.value().parent, at.value().name);
    return claimFolder(keyOf(identity.value()), making, askHolder, taken);
}

ProjectLock::Claim ProjectLock::claimToMake(const FolderBoundary &parent, const QString &name,
                                            QStringList *taken)
{
    if (m_folder.isEmpty())
        return Claim::Taken;
    const Result<FolderBoundary::Identity> above = parent.identity();
    if (!above)
        return Claim::Taken;
    const QString making = makingKey(above.value(), name);
    if (const Result<FolderBoundary::Item> there = parent.item(name);
        there && there.value().kind == FolderBoundary::Kind::Folder)
        return claimFolder(keyOf(there.value().identity), making, false, taken);
    const Claim claimed = claimKey(making, false, QString());
    if (claimed == Claim::Taken && taken && m_held.count(making))
        *taken << making;
    return claimed;
}

ProjectLock::Claim ProjectLock::claimFolder(const QString &key, const std::optional<QString> &making,
                                            bool askHolder, QStringList *taken)
{
    if (making && *making != key && heldElsewhere(*making)) {
        if (askHolder && askHolderToRaise(*making))
            return Claim::HolderRaised;
        return Claim::HeldElsewhere;
    }
    const Claim claimed = claimKey(key, askHolder, QString());
    if (claimed == Claim::Taken && taken && m_held.count(key))
        *taken << key;
    return claimed;
}

void ProjectLock::releaseUnlessOpen(const QStringList &keys)
{
    for (const QString &key : keys) {
        if (key != m_open)
            m_held.erase(key);
    }
}

void ProjectLock::releaseUnlessOpen(const QString &project)
{
    if (project.isEmpty())
        return;
    // What the claim took, though the folder may have been made since and have a key of its own now.
    const QString claimedFor = cleaned(project);
    const QString key = keyOf(project);
    for (auto it = m_held.begin(); it != m_held.end();) {
        const bool claimed = it->first == key || it->second->claimedFor == claimedFor;
        it = claimed && it->first != m_open ? m_held.erase(it) : std::next(it);
    }
}

} // namespace plendra
