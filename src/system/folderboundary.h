// A folder that nothing is written past: one the user chose to write into (the wizard's CD folder, the
// folder a template or a publish copy goes to, the folder a drop lands in), or the project folder.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plendra {

// The links on the path to the folder are followed: the user chose that path. Below it, a link on the
// way is followed only where it stays inside; one that leads out of the folder, to itself or nowhere
// is not, and what lies behind it is left alone, the error saying which link it is and what it does.
// Each folder on the way is checked where it lies once it is open, and everything below it is done in
// the open folder, so a link put on the way meanwhile is not followed either. No file is written
// through a link at its own name (linkAtName).
class FolderBoundary
{
public:
    enum class Names {
        AnyCase, // each existing name matched without regard to case ("DATA" finds "Data"), as a project's
        Exact,   // names taken as they are, as a folder copy keeps them
    };
    // `what` names the folder in messages ("the CD folder"); by default its path.
    explicit FolderBoundary(const QString &folder, const QString &what = {}, Names names = Names::AnyCase);
    ~FolderBoundary();
    FolderBoundary(const FolderBoundary &) = delete;
    FolderBoundary &operator=(const FolderBoundary &) = delete;

    const QString &folder() const { return m_folder; }

    // The disk path of `relative` ("/" or "\" between names; the names that do not exist yet kept as
    // given), or why nothing may be written there: 75 a link on the way, or at the name itself, that
    // leads out of the folder, to itself or nowhere; 76 a file where a folder should be; 52 "..".
    Result<QString> path(const QString &relative) const;

    // Whether the folder `relative` can be reached inside: every folder on the way to it, and it itself,
    // stays inside or is not there yet. Errors as path.
    Status reaches(const QString &relative) const;
    // Makes every missing folder of `relative`. Errors as path, and the system's.
    Status makeFolders(const QString &relative) const;
    // Makes the last folder of `relative` only: 75 when something stands there already, 76 when the
    // folder that should hold it is missing.
    Status makeFolder(const QString &relative) const;
    // The file at `from` (read only if regular, as openUserFile reads) copied to `relative`: a new file
    // is written in place and taken away again when the copy fails, an existing one is replaced through
    // FileReplacement; a file copied onto itself is left as it is. Errors as path, 53 or 75 for the
    // source, 76 a missing folder, 75 a link or a folder at the name, 61 a full disk.
    Status copyFile(const QString &from, const QString &relative) const;
    // `bytes` as the whole new content of `relative`, through FileReplacement.
    Status replaceFile(const QString &relative, const QByteArray &bytes) const;
    // Deletes the file `relative` (a link standing there, never what it leads to). 53 when no file is
    // there, 75 when it cannot be deleted.
    Status removeFile(const QString &relative) const;

private:
    struct Place;
    struct Walk;
    QStringList split(const QString &relative) const;
    Result<Walk> walk(const QStringList &names, bool make) const;
    Result<Place> place(const QString &relative) const;
    // The same, where the folder it lies in is there to write into (76 otherwise).
    Result<Place> placeToWrite(const QString &relative) const;
    Result<int> root() const;
    QString matched(int folder, const QString &name) const;
    Error linkError(const QStringList &walked, int folder, const QString &name, int reached) const;

    QString m_folder;
    QString m_what;
    Names m_names;
    mutable int m_root = -1;
    mutable QString m_realRoot;
    // The folder walked to last, kept open: a copy writes the files of one folder one after another.
    mutable QString m_lastKey;
    mutable int m_last = -1;
    mutable QString m_lastPath;
    mutable QStringList m_lastWalked;
};

// Why resolveStoredPath gives nothing for `stored` in `projectFolder`: the link on the way (the name
// itself included) and what it does.
Error refusedStoredPath(const QString &projectFolder, const QString &stored);

} // namespace plendra
