#include "pagefile/pagecontext.h"

#include "designer/form1.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "toolkit/control.h"
#include "toolkit/objectstack.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace plendra {

QString PageContext::projectFolder() const
{
    return m_form.Pat.text();
}

QString PageContext::pageText() const
{
    return m_form.page.text();
}

const FolderBoundary &PageContext::project() const
{
    return m_form.project();
}

std::optional<QString> PageContext::projectPath(const QString &stored) const
{
    return resolveStoredPath(projectFolder(), stored, m_folders.get());
}

void PageContext::indexFolders() const
{
    m_folders = std::make_shared<FolderIndex>();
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

bool PageContext::mayReadRichText(const QString &path) const
{
    return !m_budgets || m_budgets->richTextBytes.take(QFileInfo(path).size());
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
