/*
 * Shows the folder chain and the subfolders of m_path as rows of a ListBox, ancestors first. The
 * public indexes count from the first subfolder, so they differ from row numbers by the size of
 * m_ancestors, and every method here that crosses over adds or subtracts it. setPath() stores the
 * folder, lets Refresh() rebuild both lists and the rows, and only then raises Change, so a
 * handler sees the new contents.
 */
#include "toolkit/dirlistbox.h"

#include "system/paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

namespace plendra {

DirListBox::DirListBox(QWidget *parent) : ListBox(parent), m_path(QDir::currentPath())
{
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openRow(row(item)); });
    Refresh();
}

Status DirListBox::setPath(const QString &path)
{
    // An empty path is not resolved at all and ends as error 76, before any member is touched.
    const std::optional<QString> resolved =
        path.isEmpty() ? std::optional<QString>() : resolveChosenPath(path);
    if (!resolved || !QFileInfo(*resolved).isDir())
        return Error{76, QStringLiteral("Path not found"), Name()};
    const QString folder = QDir::cleanPath(*resolved);
    const bool changed = folder != m_path;
    m_path = folder;
    Refresh();
    if (changed)
        emit Change();
    return {};
}

void DirListBox::Refresh()
{
    m_ancestors.clear();
    QDir up(m_path);
    // cdUp() fails at the root and ends the loop; prepending puts the root first.
    do {
        m_ancestors.prepend(up.absolutePath());
    } while (up.cdUp());
    const QStringList names = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    m_subfolders.clear();
    for (const QString &name : names)
        m_subfolders << name;
    std::sort(m_subfolders.begin(), m_subfolders.end(), [](const QString &a, const QString &b) {
        // Names that differ only in case fall back to an exact comparison, so their order does not
        // depend on how the disk lists them.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });

    Clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QString indent(2, QLatin1Char(' '));
    for (int i = 0; i < m_ancestors.size(); ++i) {
        // The root has no file name of its own, so it is shown by its full path.
        const QString name = i == 0 ? m_ancestors.at(i) : QFileInfo(m_ancestors.at(i)).fileName();
        new QListWidgetItem(open, indent.repeated(i) + name, this);
    }
    for (const QString &name : std::as_const(m_subfolders))
        new QListWidgetItem(closed, indent.repeated(int(m_ancestors.size())) + name, this);
}

QString DirListBox::List(int index) const
{
    if (index >= 0)
        return index < m_subfolders.size() ? QDir(m_path).filePath(m_subfolders.at(index)) : QString();
    // With three ancestors, -1 gives entry 2 (the current folder), -3 gives the root, and -4 falls
    // below zero and returns empty.
    const qsizetype at = m_ancestors.size() + index;
    return at >= 0 ? m_ancestors.at(at) : QString();
}

int DirListBox::ListCount() const
{
    return int(m_subfolders.size());
}

int DirListBox::ListIndex() const
{
    const int r = ListBox::ListIndex();
    return r < 0 ? -1 : r - int(m_ancestors.size());
}

Status DirListBox::setListIndex(int index)
{
    const int r = index + int(m_ancestors.size());
    if (r < 0 || index >= ListCount())
        return errors::invalidProperty(Name());
    if (index == ListIndex())
        return {};
    return ListBox::setListIndex(r);
}

void DirListBox::openRow(int row)
{
    // A folder removed since the last Refresh() makes setPath() fail; the result is dropped and
    // the list stays as it was.
    const QString folder = List(row - int(m_ancestors.size()));
    if (!folder.isEmpty())
        (void)setPath(folder);
}

void DirListBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        openRow(currentRow());
        return;
    }
    ListBox::keyPressEvent(event);
}

void DirListBox::copySettingsFrom(const Control &other)
{
    ListBox::copySettingsFrom(other);
    if (const auto *o = dynamic_cast<const DirListBox *>(&other)) {
        // The path is copied directly, so Change is not raised.
        m_path = o->m_path;
        Refresh();
    }
}

} // namespace plendra
