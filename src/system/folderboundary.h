// A folder that nothing is read or written past: the open project, or a folder the user chose to write
// into (the wizard's CD folder, the folder a template or a publish copy goes to, the folder a drop lands
// in) or to copy from.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct stat;

namespace plendra {

class FileBatch;

// The links on the path to the folder are followed: the user chose that path. The folder itself is
// opened once (by open(), or at its first use) and held open from then on: everything inside happens in
// the folder so opened, wherever it is moved meanwhile, and never in whatever comes to stand at its old
// path. Below it, each step goes from a folder held open to the next name, without following a link
// there; a link on the way, or at a name read, is followed only where what it leads to lies inside once
// it is open, so a link put on the way meanwhile leads nowhere outside either. One that leads out of the
// folder, to itself or nowhere is not followed, and the error says which link it is and what it does.
// No file is written through a link at its own name (linkAtName); files are written anew through a
// temporary file made and renamed in the folder held open (FileReplacement). Callers name places by
// their path below the folder, never by a descriptor.
class FolderBoundary
{
public:
    enum class Names {
        AnyCase, // a path as a page stores it ("\" or "/" between names), each existing name matched
                 // without regard to case ("DATA" finds "Data")
        Exact,   // names taken as they are ("/" between them), as a folder copy keeps them
    };
    // What stands at a place.
    enum class Kind { Missing, File, Folder, Link, Other };
    struct Entry
    {
        QString name;
        Kind kind; // as it stands: a link is a Link
    };
    // What a place holds, and where that lies once every link on its way is followed (for telling one
    // folder from another, never to read or write through).
    struct Item
    {
        Kind kind = Kind::Missing;
        QString realPath;
    };

    // `what` names the folder in messages ("the CD folder"); by default its path. An empty `folder` is
    // no folder: everything in it fails with 76.
    explicit FolderBoundary(const QString &folder, const QString &what = {}, Names names = Names::AnyCase);
    // The folder `held` holds open (opened now when it was not yet), as a boundary of its own that
    // takes names as `names` says: the same folder, named as `held` names it, given as the path where
    // it is now.
    FolderBoundary(const FolderBoundary &held, Names names);
    ~FolderBoundary();
    FolderBoundary(const FolderBoundary &) = delete;
    FolderBoundary &operator=(const FolderBoundary &) = delete;

    // The path it was given (made absolute): for showing, and for handing to other programs.
    const QString &folder() const { return m_folder; }
    // Opens the folder now and holds it. Errors: 76 it is not there (then the first use tries again),
    // 75 it cannot be opened.
    Status open() const;

    // Where the folder held open is now, for showing and for handing to another program: the path it
    // was given while that still leads to it (the user's own spelling, links on the way included),
    // else the path the system gives for it once it was moved or renamed. Errors: as open(); 76 with a
    // reason when the folder held was deleted.
    Result<QString> where() const;
    // What tells the folder held open from every other folder, wherever it is moved: its device and
    // its inode. Errors as open().
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        friend bool operator==(const Identity &, const Identity &) = default;
    };
    Result<Identity> identity() const;

    // The disk path of `relative` (the names that do not exist yet kept as given), for showing or
    // storing only: never read or write through it. Errors: 75 a link on the way, or at the name
    // itself, that leads out of the folder, to itself or nowhere; 76 a file where a folder should be;
    // 52 ".." climbing above the folder.
    Result<QString> path(const QString &relative) const;
    // What stands at `relative`, a link at its name followed where it stays inside. Errors as path.
    Result<Item> item(const QString &relative) const;
    // The entries of the folder `relative`, in no order. Errors as path, 76 when it is missing, 75 with
    // the system's reason when it cannot be read.
    Result<QList<Entry>> entries(const QString &relative = {}) const;
    // The first `limit` + 1 bytes at most of the file at `relative` (a result longer than `limit` says
    // it is larger), read only once what was opened is known to be a regular file. Errors as path; 53
    // nothing there (reason "it is a folder" for a folder); 75 no regular file (a FIFO, a device), or it
    // cannot be read.
    Result<QByteArray> readFile(const QString &relative, qint64 limit) const;

    // Whether the folder `relative` can be reached inside: every folder on the way to it, and it itself,
    // stays inside or is not there yet. Errors as path.
    Status reaches(const QString &relative) const;
    // Makes every missing folder of `relative`. Errors as path, and the system's.
    Status makeFolders(const QString &relative) const;
    // Makes the last folder of `relative` only: 75 when something stands there already, 76 when the
    // folder that should hold it is missing.
    Status makeFolder(const QString &relative) const;
    // The file at `from` (a file the user chose, read only if regular, as openUserFile reads) copied to
    // `relative` through FileReplacement: an existing file is replaced, a new one takes its name only
    // while nothing stands there (58 when something was put there meanwhile); a file copied onto itself
    // is left as it is. With `batch`, the file takes its name when the batch is placed (FileBatch).
    // Errors as path, 53 or 75 for the source, 76 a missing folder, 75 a link or a folder at the name,
    // 61 a full disk.
    Status copyFile(const QString &from, const QString &relative, FileBatch *batch = nullptr) const;
    // The same for the file at `from` inside `source` (this one too), read as readFile reads it.
    // `sourceFailed`, when given, tells whether the source was what could not be read.
    Status copyFile(const FolderBoundary &source, const QString &from, const QString &relative,
                    bool *sourceFailed = nullptr, FileBatch *batch = nullptr) const;
    // `bytes` as the whole new content of `relative`, through FileReplacement.
    Status replaceFile(const QString &relative, const QByteArray &bytes) const;
    // Deletes the file `relative` (a link standing there that stays inside, never what it leads to). 53
    // when no file is there, 75 when it cannot be deleted or a link there leads out, to itself or
    // nowhere (as path).
    Status removeFile(const QString &relative) const;
    // Takes away the temporary files of the folder `relative` that no running replacement holds:
    // those a program killed while it wrote left behind. How many were taken.
    int removeStaleTemporaries(const QString &relative = {}) const;

private:
    struct Place;
    struct Walk;
    Result<QStringList> split(const QString &relative) const;
    Result<Walk> walk(const QStringList &names, bool make) const;
    Result<Walk> walkTo(const QString &relative, bool make) const;
    Result<Place> place(const QString &relative) const;
    // The same, where the folder it lies in is there to write into (76 otherwise).
    Result<Place> placeToWrite(const QString &relative) const;
    Result<int> root() const;
    // Whether the folder or file open as `fd` lies inside the folder, where the folder is now.
    bool holds(int fd) const;
    QString matched(int folder, const QString &name) const;
    Error linkError(const QStringList &walked, int folder, const QString &name, int reached) const;
    // The file at `relative` opened for reading once it is known to be a regular file; the caller closes
    // it. `st` gets what it is.
    Result<int> openFile(const QString &relative, struct stat &st) const;
    // The open file `in` copied to the place `at` (found by placeToWrite).
    Status copyOpenFile(int in, const struct stat &source, const Place &at, FileBatch *batch) const;

    QString m_folder;
    QString m_what;
    Names m_names;
    mutable int m_root = -1;
    // The folder walked to last, kept open while it stays where it was found: a copy writes the files
    // of one folder one after another.
    mutable QString m_lastKey;
    mutable int m_last = -1;
    mutable QString m_lastPath;
    mutable QStringList m_lastWalked;
    mutable QString m_lastReal;
};

} // namespace plendra
