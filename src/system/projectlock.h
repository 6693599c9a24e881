// One editor per project: the instance that has a project open holds a lock file for it, keyed by the
// project's canonical path, in a folder of the user's (never in the project, which is published as it
// is), and listens on a local socket of the same key for another start that wants the project.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace plendra {

class ProjectLock : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        Taken,         // this instance holds the project (or nothing could be locked at all)
        HolderRaised,  // another instance holds it and has raised its window
        HeldElsewhere, // another instance holds it and could not be reached
    };

    // Locks live in `folder`; an empty folder locks nothing (tools, programs that never open a project
    // for editing).
    explicit ProjectLock(const QString &folder);
    ~ProjectLock() override;

    // The user's runtime folder, or the cache folder where there is none.
    static QString defaultFolder();
    // The name a project's lock and socket have: a hash of its canonical path.
    static QString keyOf(const QString &project);
    QString folder() const { return m_folder; }

    // Takes the lock of `project` besides the ones held. A lock whose holder has ended (a crash
    // included) is taken over. Where a live instance holds it and `askHolder` is set, that instance is
    // asked to raise its window. A lock that cannot be made for another reason (an unwritable folder)
    // does not keep the user from the project: Taken, with nothing held.
    Claim claim(const QString &project, bool askHolder = false);
    // The project now open: its lock is kept (taken when not yet held), every other one is released.
    void keepOnly(const QString &project);
    // Releases the lock of `project` unless it is the one of the open project.
    void releaseUnlessOpen(const QString &project);
    bool holds(const QString &project) const;

signals:
    // Another start asked for a project this instance holds.
    void raiseRequested();

private:
    struct Held;
    QLockFile::LockError take(const QString &key);
    bool askHolderToRaise(const QString &key) const;
    QString serverName(const QString &key) const;
    void answer(QLocalSocket *socket);

    QString m_folder;
    QString m_open; // the key of the open project
    std::map<QString, std::unique_ptr<Held>> m_held;
};

} // namespace plendra
