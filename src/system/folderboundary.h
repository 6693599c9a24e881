// A folder that nothing is read or written past: the open project, or a folder the user chose to write
// into (the wizard's CD folder, the folder a template or a publish copy goes to, the folder a drop lands
// in) or to copy from.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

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
    struct NamesRead; // the names read while a KeptNames lives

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
    // What tells a folder or file from every other, wherever it is moved: its device and its inode.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        friend bool operator==(const Identity &, const Identity &) = default;
    };
    // What a place holds, and where that lies once every link on its way is followed (for telling one
    // folder from another, never to read or write through).
    struct Item
    {
        Kind kind = Kind::Missing;
        QString realPath;
        Identity identity; // of what stands there; none when missing
    };

    // While one lives, the boundary reads the names of each of its folders once to match a name without
    // regard to case: a page load names files of one folder for thousands of objects, many of them
    // missing, and each missing name would read the folder's names again. For a span in which the
    // program writes nothing there; a write through the boundary meanwhile forgets what was read. It
    // may outlive the boundary.
    class KeptNames
    {
    public:
        explicit KeptNames(const FolderBoundary &folder);
        ~KeptNames();
        KeptNames(const KeptNames &) = delete;
        KeptNames &operator=(const KeptNames &) = delete;

    private:
        std::shared_ptr<NamesRead> m_names;
    };

    // `what` names the folder in messages ("the CD folder"); by default its path. An empty `folder` is
    // no folder: everything in it fails with 76.
    explicit FolderBoundary(const QString &folder, const QString &what = {}, Names names = Names::AnyCase);
    // The folder `held` holds open (opened now when it was not yet), as a boundary of its own that
    // takes names as `names` says: the same folder with the same identity, named as `held` names it,
    // given as the path where it is now.
    FolderBoundary(const FolderBoundary &held, Names names);
    // The folder `held` holds open, as a boundary of its own in which a path's first name spelt as
    // `inside` in any letter case always leads to the folder `inside` right inside it, whatever folders
    // of that name in another case stand beside it (a project's data folder, decided once when it
    // opens). Names as `held` takes them; a boundary made from this one keeps the choice.
    FolderBoundary(const FolderBoundary &held, const QString &inside);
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
    // The identity of the folder held open. Errors as open().
    Result<Identity> identity() const;
    // Where the folder held stands now, told without its path: the identity of the folder that holds
    // it and its name there. Errors as open(); 76 when no folder holds it under a name (deleted, the
    // root).
    struct Standing
    {
        Identity parent;
        QString name;
    };
    Result<Standing> standing() const;
    // The folder `relative` inside, opened now and held by a boundary of its own named `what`: a folder
    // made inside is handed on open, never opened again by its path. Errors as path; 76 nothing there.
    Result<std::shared_ptr<FolderBoundary>> openFolder(const QString &relative, const QString &what) const;
    // Whether the folder `relative` (the deepest of its folders there, while the rest is not made yet) is
    // the folder `folder` or lies inside it: decided by what each folder above it is, wherever either was
    // moved and however a path names them. Errors as path, and as open().
    Result<bool> liesWithin(const QString &relative, const Identity &folder) const;

    // Whether the disk path `path` (absolute, as a dialog gives it) lies inside the folder held open,
    // and if so how a page stores it: the names below the folder as found there (without regard to
    // case), joined with "\"; "" for the folder itself. Decided by the folder's identity, wherever it
    // is: the deepest folder on `path` that is the one held (links on the way to it followed as the
    // system follows them), the rest walked from the folder held as every read walks it. Nothing when
    // no folder on `path` is the one held: a path through the folder's old name, or through another
    // folder put there, lies outside. Errors, for a path inside that cannot be used there: as path (a
    // link on the rest that leads out); 52 a name below holding "\", which a page would read as two
    // names (storableFileName's text); as open().
    Result<std::optional<QString>> storedPathOf(const QString &path) const;

    // The disk path of `relative` below where the folder is now (the names that do not exist yet kept
    // as given), for showing or handing to another program only: never read or write through it.
    // Errors: 75 a link on the way, or at the name itself, that leads out of the folder, to itself or
    // nowhere; 76 a file where a folder should be, or the folder held was deleted (where()'s reason);
    // 52 ".." climbing above the folder.
    Result<QString> path(const QString &relative) const;
    // The disk path of `relative` for a message that names it, also where path refuses it (a link at
    // the name that leads out): below where the folder is now, each name matched as far as the walk
    // goes, the rest as given. Never read or write through it.
    QString shown(const QString &relative) const;
    // What stands at `relative`, a link at its name followed where it stays inside. Errors as path.
    Result<Item> item(const QString &relative) const;
    // The entries of the folder `relative`, in no order. Errors as path, 76 when it is missing (with
    // where()'s reason once the folder held was deleted), 75 with the system's reason when it cannot be
    // read.
    Result<QList<Entry>> entries(const QString &relative = {}) const;
    // What a file list shows of the folder `relative`: the names of its regular files and of its links
    // to regular files inside, hidden ones (a leading dot) left out; in no order. Errors as entries.
    Result<QStringList> files(const QString &relative = {}) const;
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
    // Whether a file can be written at `relative`, as copyFile and replaceFile write it: the folder it
    // lies in is there, and neither a link (wherever it leads) nor a folder stands at the name. Errors:
    // as path; 76 the folder is missing; 75 a folder there, or a link (linkAtName's reason).
    Status writable(const QString &relative) const;
    // `bytes` as the whole new content of `relative`, through FileReplacement.
    Status replaceFile(const QString &relative, const QByteArray &bytes) const;
    // Deletes the file `relative` (a link standing there that stays inside, never what it leads to). 53
    // when no file is there, 75 when it cannot be deleted or a link there leads out, to itself or
    // nowhere (as path).
    Status removeFile(const QString &relative) const;
    // Takes away the temporary files of the folder `relative` that no running replacement holds:
    // those a program killed while it wrote left behind. How many were taken.
    int removeStaleTemporaries(const QString &relative = {}) const;
    // The same in the folder held and every folder below it, reached without following a link (a link
    // leads to a folder swept where it is, or to one that is not this folder's); so deep and so many
    // folders at most that a folder tree made to hold the sweep up cannot. Each folder is listed once;
    // `stop`, when given, is asked between folders and ends the sweep. How many were taken.
    int removeStaleTemporariesEverywhere(const std::function<bool()> &stop = {}) const;

private:
    struct Place;
    struct Walk;
    // The folder open as `fd` (taken over), where `folder` is now.
    FolderBoundary(int fd, const Identity &identity, const QString &folder, const QString &what);
    Result<QStringList> split(const QString &relative) const;
    Result<Walk> walk(const QStringList &names, bool make) const;
    Result<Walk> walkTo(const QString &relative, bool make) const;
    Result<Place> place(const QString &relative) const;
    // The same, where the folder it lies in is there to write into (76 otherwise).
    Result<Place> placeToWrite(const QString &relative) const;
    Result<int> root() const;
    // Whether the folder or file open as `fd` lies inside the folder, where the folder is now.
    bool holds(int fd) const;
    // `name` as found in the folder open as `folder` (without regard to case unless names are exact);
    // as given when none is there. `missing`, when given, tells where the names kept know it is none.
    QString matched(int folder, const QString &name, bool *missing = nullptr) const;
    // Why a folder below is not there: where()'s reason once the folder held was deleted.
    Error notThere() const;
    // What a write changes: the names kept are read again.
    void forgetNames() const;
    // `name` matched in the folder open as `folder` through the names kept, nothing when none is like
    // it; `kept` tells whether names are kept at all.
    std::optional<QString> keptMatch(int folder, const QString &name, bool &kept) const;
    Error linkError(const QStringList &walked, int folder, const QString &name, int reached) const;
    // The file at `relative` opened for reading once it is known to be a regular file; the caller closes
    // it. `st` gets what it is.
    Result<int> openFile(const QString &relative, struct stat &st) const;
    // The open file `in` copied to the place `at` (found by placeToWrite).
    Status copyOpenFile(int in, const struct stat &source, const Place &at, FileBatch *batch) const;

    QString m_folder;
    QString m_what;
    Names m_names;
    QString m_chosen; // the folder right inside that a first name of any case leads to
    mutable int m_root = -1;
    mutable Identity m_rootIdentity; // of the folder held, once open
    // The folder walked to last, kept open while it stays where it was found: a copy writes the files
    // of one folder one after another.
    mutable QString m_lastKey;
    mutable int m_last = -1;
    mutable QString m_lastPath;
    mutable QStringList m_lastWalked;
    mutable QString m_lastReal;
    mutable std::weak_ptr<NamesRead> m_kept; // while a KeptNames lives
};

} // namespace plendra
