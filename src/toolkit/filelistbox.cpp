#include "toolkit/filelistbox.h"

#include "system/foldernames.h"
#include "system/paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <utility>

namespace plendra {

FileListBox::FileListBox(QWidget *parent, Listing listing) : ListBox(parent), m_path(QDir::currentPath())
{
    setSortingEnabled(false);
    if (listing == Listing::Now)
        Refresh();
}

void FileListBox::showEvent(QShowEvent *event)
{
    if (!m_listed)
        Refresh();
    ListBox::showEvent(event);
}

Status FileListBox::setPath(const QString &path)
{
    QString folder;
    if (path.isEmpty()) {
        folder = QDir::currentPath();
    } else {
        const std::optional<QString> resolved = resolveChosenPath(path);
        if (!resolved || !QFileInfo(*resolved).isDir())
            return Error{76, QStringLiteral("Path not found"), Name()};
        folder = QDir::cleanPath(*resolved);
    }
    const bool changed = folder != m_path;
    m_path = folder;
    m_files = nullptr;
    m_given.reset();
    Refresh();
    if (changed)
        emit PathChange();
    return {};
}

Status FileListBox::setFolder(const QString &shown, FolderFiles files)
{
    const Result<QStringList> names = files ? files() : Result<QStringList>(errors::pathNotFound());
    if (!names)
        return names.error();
    const bool changed = shown != m_path;
    m_path = shown;
    m_files = std::move(files);
    m_given.reset();
    read(nullptr, &names.value());
    if (changed)
        emit PathChange();
    return {};
}

void FileListBox::setPattern(const QString &pattern)
{
    const bool changed = pattern != m_pattern;
    m_pattern = pattern;
    Refresh();
    if (changed)
        emit PatternChange();
}

Status FileListBox::setFileName(const QString &name)
{
    const QString disk = toDiskSeparators(name);
    const qsizetype slash = disk.lastIndexOf(QLatin1Char('/'));
    QString file = disk;
    if (slash >= 0) {
        const Status moved = setPath(slash == 0 ? QStringLiteral("/") : disk.left(slash));
        if (!moved.ok())
            return moved;
        file = disk.mid(slash + 1);
    }
    if (file.contains(QLatin1Char('*')) || file.contains(QLatin1Char('?'))) {
        setPattern(file);
        return {};
    }
    for (int i = 0; i < ListCount(); ++i)
        if (List(i).compare(file, Qt::CaseInsensitive) == 0)
            return setListIndex(i);
    return {};
}

void FileListBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    setFrameStyle(appearance == 1 ? QFrame::WinPanel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
}

FileListBox::ReadOnce::ReadOnce(FileListBox &list, ReadBudget *names, Listings *listings)
    : m_list(&list), m_names(names)
{
    if (list.m_readsHeld++ == 0)
        list.m_listings = listings;
}

FileListBox::ReadOnce::~ReadOnce()
{
    if (!m_list || --m_list->m_readsHeld > 0)
        return;
    if (m_list->m_readHeld || (!m_list->m_listed && m_names)) {
        m_list->m_readHeld = false;
        const std::optional<QStringList> given = std::exchange(m_list->m_given, std::nullopt);
        m_list->read(m_names, given ? &*given : nullptr);
    }
    m_list->m_listings = nullptr;
}

const QStringList &FileListBox::Listings::files(const QString &path)
{
    auto known = m_files.constFind(path);
    if (known == m_files.constEnd())
        known = m_files.insert(path, folderFiles(path));
    return *known;
}

namespace {

// The patterns compiled last: a page's lists mostly share one, and each compiled it anew at every read.
const FilePattern &compiledPattern(const QString &text)
{
    struct Compiled
    {
        QString text;
        FilePattern pattern;
    };
    static std::array<Compiled, 4> recent;
    static std::size_t next = 0;
    for (const Compiled &c : recent)
        if (c.text == text && !c.text.isNull())
            return c.pattern;
    Compiled &slot = recent[next++ % recent.size()];
    slot = {text, FilePattern(text)};
    return slot.pattern;
}

} // namespace

void FileListBox::Refresh()
{
    read(nullptr);
}

void FileListBox::read(ReadBudget *names, const QStringList *given)
{
    if (m_readsHeld > 0) {
        m_readHeld = true;
        // What the caller read stays what the held read shows: a pattern set after it reads nothing.
        if (given)
            m_given = *given;
        return;
    }
    m_listed = true;
    const auto before = [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    };
    // Hidden and special files stay out: only plain files (or links to them) are listed.
    const QStringList entries = given        ? *given
                                : m_files    ? m_files().valueOr(QStringList())
                                : m_listings ? m_listings->files(m_path)
                                             : folderFiles(m_path);
    // While a page is read its lists share one listing of each folder: the names the last list chose
    // from that very listing with the same pattern are this list's too.
    struct Chosen
    {
        QStringList entries;
        QString pattern;
        QStringList names;
    };
    thread_local Chosen last;
    if (entries.isEmpty() || !entries.isSharedWith(last.entries) || last.pattern != m_pattern) {
        const FilePattern &pattern = compiledPattern(m_pattern);
        QStringList names;
        for (const QString &name : entries)
            if (pattern.matches(name))
                names << name;
        std::sort(names.begin(), names.end(), before);
        last = {entries, m_pattern, std::move(names)};
    }
    if (names && !names->take(last.names.size())) {
        replaceItems({}, before);
        return;
    }
    replaceItems(last.names, before);
}

void FileListBox::copySettingsFrom(const Control &other)
{
    const auto *o = dynamic_cast<const FileListBox *>(&other);
    if (!o) {
        ListBox::copySettingsFrom(other);
        return;
    }
    // The other list's items are not copied: they are its folder's, which this list reads itself. A
    // list not read yet (a new array element) reads it at its first setting or once shown, so a page
    // of thousands of file lists does not read the template's folder once for each.
    Control::copySettingsFrom(other);
    copyLookFrom(*o);
    m_path = o->m_path;
    m_files = o->m_files;
    m_pattern = o->m_pattern;
    setAppearance(o->m_appearance);
    if (m_listed)
        Refresh();
}

} // namespace plendra
