#include "pagefile/pagecontext.h"

#include "designer/form1.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "toolkit/control.h"
#include "toolkit/filelistbox.h"
#include "toolkit/objectstack.h"

#include <QApplication>
#include <algorithm>
#include <map>

namespace plendra {

bool PageContext::hasProject() const
{
    return m_form.hasProject();
}

QString PageContext::pageText() const
{
    return m_form.page.text();
}

const FolderBoundary &PageContext::project() const
{
    return m_form.project();
}

struct PageContext::FolderReads
{
    explicit FolderReads(const FolderBoundary &project) : names(std::in_place, project) {}
    std::optional<FolderBoundary::KeptNames> names;
    // By the stored path as a record names it.
    std::map<QString, Result<QStringList>> files;
    // The folders lists keep by their path (a new element's, the designer's working folder).
    FileListBox::Listings byPath;
    bool ended = false;
};

void PageContext::indexFolders() const
{
    m_folders = std::make_shared<FolderReads>(project());
}

void PageContext::forgetFolders() const
{
    if (!m_folders)
        return;
    // A list that reads its folder again later reads the disk, even through a copy of this context.
    m_folders->ended = true;
    m_folders->names.reset();
    m_folders->files.clear();
    m_folders.reset();
}

FileListBox::Listings *PageContext::listingsByPath() const
{
    return m_folders ? &m_folders->byPath : nullptr;
}

Status PageContext::listFolder(FileListBox &list, const QString &stored) const
{
    Form1 &form = m_form;
    const std::weak_ptr<FolderReads> load = m_folders;
    // The project of the moment: a list read again once another project opened reads that one.
    const FileListBox::FolderFiles files = [&form, stored, load]() -> Result<QStringList> {
        const std::shared_ptr<FolderReads> reads = load.lock();
        if (!reads || reads->ended)
            return form.project().files(stored);
        // Thousands of lists of one folder share one reading of it, and so one list of its names.
        auto known = reads->files.find(stored);
        if (known == reads->files.end())
            known = reads->files.emplace(stored, form.project().files(stored)).first;
        return known->second;
    };
    // Named where the folder is now, once it is known to be there: during a load the files are read
    // once, and the second asking is the load's.
    if (const Result<QStringList> there = files(); !there)
        return there.error();
    return list.setFolder(project().shown(stored), files);
}

Result<QByteArray> PageContext::readRichText(const QString &stored, qint64 largest) const
{
    // Never more than what is left is read: the file is too large for the page once it holds more.
    const qint64 left = m_budgets ? std::max<qint64>(m_budgets->richTextBytes.left, 0) : largest;
    const Result<QByteArray> bytes = project().readFile(stored, std::min(largest, left));
    if (!bytes)
        return bytes.error();
    if (bytes.value().size() > largest)
        return tooLargeToRead(largest);
    if (m_budgets && !m_budgets->richTextBytes.take(bytes.value().size()))
        return tooLargeToRead(left);
    return bytes;
}

QString PageContext::pageFileName() const
{
    return QStringLiteral("data\\sys") + pageText() + QStringLiteral(" .esr");
}

QString PageContext::objectFileName(int index, const QString &suffix, const QString &extension) const
{
    return QStringLiteral("Data\\") + pageText() + QLatin1Char('P') + QString::number(index) + suffix +
           extension;
}

QString PageContext::cursorFileName(int index, const QString &suffix) const
{
    return QStringLiteral("Data\\") + pageText() + QLatin1Char('p') + QString::number(index) + suffix +
           QStringLiteral(".ico");
}

bool PageContext::mayBeInDataFolder(const QString &name) const
{
    if (!m_dataNames) {
        m_dataNames.emplace();
        if (const auto entries = project().entries(QStringLiteral("Data"))) {
            m_dataNames->reserve(entries.value().size());
            for (const FolderBoundary::Entry &entry : entries.value())
                m_dataNames->insert(entry.name.toLower());
        }
    }
    return m_dataNames->contains(name.toLower());
}

bool PageContext::objectFileExists(int index, const QString &suffix, const QString &extension) const
{
    const QString name = pageText() + QLatin1Char('P') + QString::number(index) + suffix + extension;
    if (!mayBeInDataFolder(name))
        return false;
    const Result<FolderBoundary::Item> item = project().item(objectFileName(index, suffix, extension));
    return item && item.value().kind == FolderBoundary::Kind::File;
}

Result<Picture> PageContext::loadObjectPicture(int index, const QString &suffix,
                                               const QString &extension) const
{
    if (!mayBeInDataFolder(pageText() + QLatin1Char('P') + QString::number(index) + suffix + extension))
        return errors::fileNotFound();
    const QString name = objectFileName(index, suffix, extension);
    if (!m_budgets)
        return Picture::load(project(), name);
    // A picture's size in memory is known only once it is read: the last one read may go past the
    // budget, by no more than the largest picture the image reader makes.
    ReadBudget &pictures = m_budgets->pictureBytes;
    if (!pictures.take(0)) {
        Error spent{7, QStringLiteral("Out of memory"), {}};
        spent.reason = QStringLiteral("the page's other pictures take what is given to pictures");
        return spent;
    }
    Result<Picture> picture = Picture::load(project(), name);
    if (picture)
        pictures.left -= picture.value().image().sizeInBytes();
    return picture;
}

void PageContext::budgetFiles(const FileBudgets &budgets) const
{
    m_budgets = std::make_shared<FileBudgets>(budgets);
}

void PageContext::setObjectShown(QWidget &object, bool shown) const
{
    object.setVisible(shown);
}

void PageContext::objectRead(Control &object) const
{
    if (m_heldShows)
        object.layOutParts();
}

void PageContext::holdObjectShows() const
{
    m_heldShows = std::make_shared<HeldShows>();
    m_form.objectStack().holdMasks();
    if (m_form.isVisible()) {
        m_heldShows->pageHidden = true;
        QWidget *focused = QApplication::focusWidget();
        if (focused && (focused == &m_form || m_form.isAncestorOf(focused)))
            m_heldShows->focused = focused;
        m_form.hide();
    }
}

void PageContext::showHeldObjects() const
{
    if (!m_heldShows)
        return;
    const HeldShows held = *m_heldShows;
    m_heldShows.reset();
    // Presses find the page's objects from its first show on.
    m_form.objectStack().releaseMasks();
    if (held.pageHidden) {
        m_form.show();
        // The focus the hide took away, where it was.
        if (held.focused && held.focused->isVisible())
            held.focused->setFocus();
    }
}

} // namespace plendra
