// A file list: the files of one folder that match a pattern, sorted without regard to case; hidden
// files are left out. Click is raised whenever ListIndex changes, as in a list box.
#pragma once

#include "system/readbudget.h"
#include "toolkit/filepattern.h"
#include "toolkit/listbox.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

namespace plendra {

class FileListBox : public ListBox
{
    Q_OBJECT
public:
    // When the folder is first read: at once, or once the list is shown unless a setting reads it
    // first (for a list whose settings follow at once, as a loaded array element's do).
    enum class Listing { Now, Later };
    // Starts on the current folder with the pattern "*.*".
    explicit FileListBox(QWidget *parent = nullptr, Listing listing = Listing::Now);

    const QString &Path() const { return m_path; }
    // Reads the folder again, also when it is the one shown. The folder may be written with "\" or "/"
    // and in any letter case; an empty path is the current folder. A folder that does not exist is
    // error 76 and leaves the list as it was.
    Status setPath(const QString &path);
    // The names of a folder's plain files, in no order, as its caller reads them (a folder of the open
    // project, read through the folder held open).
    using FolderFiles = std::function<Result<QStringList>()>;
    // The list shows the files `files` gives, read now and whenever the list reads its folder again;
    // Path gives `shown`. When `files` fails, the list stays as it was and the error is returned; a
    // later read that fails shows no files.
    Status setFolder(const QString &shown, FolderFiles files);
    const QString &Pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    // The chosen file's name, without folder; empty when none is chosen. Setting a name chooses that
    // file; a name with a folder sets Path first, and a name with wildcards sets Pattern.
    QString FileName() const { return Text(); }
    Status setFileName(const QString &name);
    // 0 flat, 1 three-dimensional.
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);

    // Reads the folder again; the choice is cleared.
    void Refresh();

    // While one lives, settings that read the folder mark it to be read instead, and it is read once
    // when the last one ends (if the list still exists): a loaded record sets a list's pattern and then
    // its folder, and the pattern alone would read the folder the list had before. Given a budget of
    // names (a page of thousands of lists of one folder of many files would take all the memory there
    // is), the list is read then even if no setting asked, so that its names count; a list whose names
    // would go past it shows none. Given listings, a folder the list reads by its path is read through
    // them meanwhile.
    class Listings;
    class ReadOnce
    {
    public:
        explicit ReadOnce(FileListBox &list, ReadBudget *names = nullptr, Listings *listings = nullptr);
        ~ReadOnce();
        ReadOnce(const ReadOnce &) = delete;
        ReadOnce &operator=(const ReadOnce &) = delete;

    private:
        QPointer<FileListBox> m_list;
        ReadBudget *m_names;
    };

    // The folders read by their path during one span in which nothing is written (a page load), each
    // once: a page's thousands of lists that keep the folder they were made with share one reading.
    class Listings
    {
    public:
        const QStringList &files(const QString &path);

    private:
        QHash<QString, QStringList> m_files;
    };

    void copySettingsFrom(const Control &other) override;

signals:
    void PathChange();
    void PatternChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the files of the folder, `given` when its caller has just read them.
    void read(ReadBudget *names, const QStringList *given = nullptr);

    bool m_listed = false;
    int m_readsHeld = 0;
    bool m_readHeld = false;
    std::optional<QStringList> m_given; // read by setFolder while reads are held
    Listings *m_listings = nullptr;     // while a ReadOnce given them lives
    QString m_path;
    FolderFiles m_files; // none: the folder at m_path is listed
    QString m_pattern = QStringLiteral("*.*");
    int m_appearance = 1;
};

} // namespace plendra
