// A named list of rows kept as state, with no window of its own: the hidden list boxes the program's
// windows use as working copies. Its rows are plain text shared with whoever reads them whole, so a
// list of a million rows is filled, handed over and compared without a widget item for each.
#pragma once

#include "system/result.h"

#include <QString>
#include <QStringList>

namespace plendra {

class HiddenList
{
public:
    explicit HiddenList(QString name = {}) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }

    // Adds a row at the end, or before `index`; an index past the end is error 5, as for a list box.
    Status AddItem(const QString &item, int index = -1);
    Status RemoveItem(int index);
    void Clear() { m_rows.clear(); }
    // The row's text; empty for an index that names no row.
    QString List(int index) const { return m_rows.value(index); }
    int ListCount() const { return int(m_rows.size()); }

    const QStringList &rows() const { return m_rows; }
    void setRows(QStringList rows) { m_rows = std::move(rows); }

private:
    QString m_name;
    QStringList m_rows;
};

} // namespace plendra
