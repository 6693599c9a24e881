// A folder list: the folders from the root down to the current one, then the current folder's
// subfolders. Indexes follow the list's own rule: -1 is the current folder, -2 its parent and so on up,
// 0 to ListCount - 1 its subfolders. A double-click (or Enter) opens the chosen folder; Change is raised
// whenever Path changes.
#pragma once

#include "toolkit/listbox.h"

namespace plendra {

class DirListBox : public ListBox
{
    Q_OBJECT
public:
    // Starts on the current folder.
    explicit DirListBox(QWidget *parent = nullptr);

    const QString &Path() const { return m_path; }
    // The folder may be written with "\" or "/" and in any letter case; a folder that does not exist is
    // error 76 and changes nothing.
    Status setPath(const QString &path);

    // The full path of the folder at `index` (see above); empty out of range.
    QString List(int index) const;
    // The number of subfolders.
    int ListCount() const;
    int ListIndex() const;
    Status setListIndex(int index);

    // Reads the current folder again.
    void Refresh();

    void copySettingsFrom(const Control &other) override;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openRow(int row);

    QString m_path;
    QStringList m_ancestors; // root first, the current folder last
    QStringList m_subfolders;
};

} // namespace plendra
