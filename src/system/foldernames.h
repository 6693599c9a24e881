// The one way the system layer reads a folder's names, matches a name in them without regard to case,
// and finds where something lies once every link on its way is followed.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace plendra {

// The names in the folder open as `fd` (neither "." nor ".."), in the order the system gives them;
// nothing when it cannot be read (errno says why).
std::optional<QStringList> folderNames(int fd);
// The same for the folder at `path`, links on the way followed.
std::optional<QStringList> folderNames(const QString &path);
// The regular files of the folder at `path` (links followed to them), hidden ones (a leading dot) left
// out: what a file list shows.
QStringList folderFiles(const QString &path);

// Of `names`, the one that is `name` without regard to case: `name` itself when it is there, otherwise
// the first in order of those that differ from it only in case, so the choice is the same every time.
std::optional<QString> matchAnyCase(const QStringList &names, const QString &name);

// The same for many names looked up in one folder: its names read once, each lookup one hash away.
class CaseMatch
{
public:
    CaseMatch() = default;
    explicit CaseMatch(const QStringList &names);
    std::optional<QString> find(const QString &name) const;
    bool contains(const QString &name) const { return m_exact.contains(name); }

private:
    QSet<QString> m_exact;
    QHash<QString, QString> m_folded; // by the case-folded name, the first in order
};

// Where the open file or folder `fd` lies, every link on its way followed: the system's own word for it,
// not what the names that led there said. Empty when the system cannot say.
QString realPathOf(int fd);
// Where `path` (absolute, without "." or "..") leads: the real path of its deepest entry that exists,
// links followed, with the rest appended as given. Nothing when that entry is a link leading nowhere
// (writing there would make the link's target, wherever that is) or to itself.
std::optional<QString> realPathOf(const QString &path);

} // namespace plendra
