// What the record readers and writers share: the designer window, the app's other windows, and the
// names of the files a page keeps beside its page file.
#pragma once

#include "system/picture.h"
#include "system/readbudget.h"
#include "system/result.h"
#include "toolkit/filelistbox.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

namespace plendra {

class App;
class Control;
class FolderBoundary;
class Form1;

class PageContext
{
public:
    PageContext(Form1 &form, App &app) : m_form(form), m_app(app) {}

    Form1 &form() const { return m_form; }
    App &app() const { return m_app; }

    // Whether a project is open, and the page number as text (`Form1.page`), read afresh on every call,
    // as the readers take them at the moment of reading.
    bool hasProject() const;
    QString pageText() const;

    // The open project, through which every file of the page is read and written.
    const FolderBoundary &project() const;
    // From here on until forgetFolders, this context and its copies read each folder of the project
    // once: the names matched in it without regard to case, the files its file lists show. For a page
    // load, in which the program writes no file; lookups made elsewhere read the disk, and a list read
    // again later reads it afresh.
    void indexFolders() const;
    void forgetFolders() const;
    // The file list shows the files of the project folder `stored` (a path kept relative to the project
    // folder), read through the project, now and whenever it reads its folder again; Path() is where
    // the folder is now. Errors: those of the project's path and files (a link that leads out, a
    // missing folder); the list stays as it was.
    Status listFolder(FileListBox &list, const QString &stored) const;
    // During a load, what a file list that reads its folder by its path reads through; null otherwise.
    FileListBox::Listings *listingsByPath() const;
    // The bytes of the file `stored` names, read through the project for a rich text view: at most
    // `largest` bytes, and counted against what is left for the page's rich texts. Errors: the
    // project's; 75 for a file larger than `largest` or than what is left (the budget remembers it).
    Result<QByteArray> readRichText(const QString &stored, qint64 largest) const;

    // The names of the page's files in the project, as stored.
    // The page file "data\sys<page> .esr".
    QString pageFileName() const;
    // A file an object keeps in the data folder: "Data\<page>P<index><suffix><extension>".
    QString objectFileName(int index, const QString &suffix,
                           const QString &extension = QStringLiteral(".pic")) const;
    // An object's cursor file: "Data\<page>p<index><suffix>.ico", with a lower-case "p" (the cursor
    // dialog writes them; delete and duplicate move and copy them with their object).
    QString cursorFileName(int index, const QString &suffix) const;
    bool objectFileExists(int index, const QString &suffix,
                          const QString &extension = QStringLiteral(".pic")) const;
    // The picture in that file; 53 when it is missing, 481 when it holds no picture.
    Result<Picture> loadObjectPicture(int index, const QString &suffix,
                                      const QString &extension = QStringLiteral(".pic")) const;

    // Shows or hides a page object for its record.
    void setObjectShown(QWidget &object, bool shown) const;
    // While a page is read, its objects are made on the page hidden, which is shown again once, at the
    // end (`showHeldObjects`): Qt then shows them all in one pass. Objects shown one by one on a page
    // in view are each painted by a pass of their own over the page at its next paint, in square time
    // in their number (16,000 objects piled in one place: over a minute, against a second).
    void holdObjectShows() const;
    void showHeldObjects() const;
    // Told by the record that made `object`, once the object has all its settings. While shows are held,
    // the object lays its parts out for its size at once (`Control::layOutParts`). Otherwise each view
    // or scroll bar it moved as the page is shown would ask Qt to lay the object out again, and Qt looks
    // through every event waiting in the program before it posts such a request: a page read hidden
    // leaves a few waiting for each of its widgets, which made showing it square in its size.
    void objectRead(Control &object) const;
    // What the objects read by a context and its copies may take together: the memory of their pictures
    // (the last one read may go past it), the bytes of their rich text files, the names their file
    // lists show.
    struct FileBudgets
    {
        ReadBudget pictureBytes;
        ReadBudget richTextBytes;
        ReadBudget fileListNames;
    };
    // From here on, the objects' reads are counted against `budgets`.
    void budgetFiles(const FileBudgets &budgets) const;
    // What is left of them; null without budgets.
    FileBudgets *fileBudgets() const { return m_budgets.get(); }

private:
    // Whether the data folder may hold `name`: false only when no entry there has that name in any
    // letter case. Looking a missing name up on the disk lists the whole folder, and a page load asks
    // for several files of every object, so the folder's names are read once per context instead.
    bool mayBeInDataFolder(const QString &name) const;

    Form1 &m_form;
    App &m_app;
    mutable std::optional<QSet<QString>> m_dataNames; // in lower case
    // Shared by the copies of a context (a reader keeps its own), so a page hidden by one is shown by
    // all.
    struct HeldShows
    {
        bool pageHidden = false;
        QPointer<QWidget> focused; // in the page as it was hidden
    };
    mutable std::shared_ptr<HeldShows> m_heldShows;
    mutable std::shared_ptr<FileBudgets> m_budgets; // shared by the copies, as the shows are
    // What indexFolders keeps; shared by the copies, as the shows are.
    struct FolderReads;
    mutable std::shared_ptr<FolderReads> m_folders;
};

} // namespace plendra
