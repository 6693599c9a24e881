// One editor per project: the instance that has a project open holds a lock file for it, keyed by the
// project folder's identity (its device and inode, so a move or a rename changes nothing), in a folder
// of the user's (never in the project, which is published as it is), and listens on a local socket of
// the same key for another start that wants the project.
#pragma once

#include "system/folderboundary.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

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
    // The name a project's lock and socket have: a hash of the identity of the folder the path reaches
    // now, wherever from. A folder not made yet has the identity of the folder it is to be made in and
    // its name (of the nearest one that exists, and the names below it).
    static QString keyOf(const QString &project);
    static QString keyOf(const FolderBoundary::Identity &folder);
    QString folder() const { return m_folder; }

    // Takes the lock of `project` besides the ones held. A lock whose holder has ended (a crash
    // included) is taken over. Where a live instance holds it and `askHolder` is set, that instance is
    // asked to raise its window. A folder that exists is held elsewhere too while another instance
    // holds it as a folder it is making. A lock that cannot be made for another reason (an unwritable
    // folder) does not keep the user from the project: Taken, with nothing held.
    Claim claim(const QString &project, bool askHolder = false);
    // The same for the project folder held open as `folder`, by its identity. `taken`, when given, gets
    // the keys claimed, for releaseUnlessOpen.
    Claim claim(const FolderBoundary &folder, bool askHolder = false, QStringList *taken = nullptr);
    // The same for a project to be made at `name` in the folder `parent` holds open: by the identity
    // of the folder standing there already, else by the parent's identity and the name.
    Claim claimToMake(const FolderBoundary &parent, const QString &name, QStringList *taken = nullptr);
    // The project now open: its lock is kept (taken when not yet held), every other one is released.
    // The lock of the folder held open, keyed again now that it is made.
    void keepOnly(const FolderBoundary &project);
    void keepOnly(const QString &project);
    // Releases the lock claimed for `project` unless it is the one of the open project.
    void releaseUnlessOpen(const QString &project);
    // Releases the locks of `keys` (as a claim gave them) but the open project's.
    void releaseUnlessOpen(const QStringList &keys);
    bool holds(const QString &project) const;

signals:
    // Another start asked for a project this instance holds.
    void raiseRequested();

private:
    struct Held;
    void keepOnlyKey(const QString &key);
    // The claim of one key; `claimedFor` is the path it is released by.
    Claim claimKey(const QString &key, bool askHolder, const QString &claimedFor);
    // Whether a live instance holds `key`, not this one.
    bool heldElsewhere(const QString &key) const;
    QString lockPath(const QString &key) const;
    QLockFile::LockError take(const QString &key, const QString &claimedFor = {});
    bool askHolderToRaise(const QString &key) const;
    QString serverName(const QString &key) const;
    // The claim of the folder of `identity`, unless another instance is making it as `making`.
    Claim claimFolder(const QString &key, const std::optional<QString> &making, bool askHolder,
                      QStringList *taken);
    void answer(QLocalSocket *socket);

    QString m_folder;
    QString m_open; // the key of the open project
    std::map<QString, std::unique_ptr<Held>> m_held;
};

} // namespace plendra
