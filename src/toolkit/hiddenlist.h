// A named list of rows kept as state, with no window of its own: the hidden list boxes the program's
// windows use as working copies. Filled from a joined text, its rows stay parts of that text until a row
// is added, so a list of a million rows costs the text and a place for each row, copies in no time,
// and joins back to the very text it came from while no row changed.
#pragma once

#include "system/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace plendra {

class HiddenList
{
public:
    explicit HiddenList(QString name = {}) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }

    // Adds a row at the end, or before `index`; an index past the end is error 5, as for a list box.
    Status AddItem(const QString &item, int index = -1);
    Status RemoveItem(int index);
    void Clear();
    // The row's text; empty for an index that names no row.
    QString List(int index) const
    {
        return index >= 0 && index < ListCount() ? row(index).toString() : QString();
    }
    int ListCount() const { return int(m_own ? m_rows.size() : m_parts.size()); }

    // The pieces of `text` between the `separator`s found from its start, empty pieces kept; an empty
    // text gives no rows.
    void setJoined(const QString &text, const QString &separator);
    // The rows joined by `separator`: the text the list was filled from while no row changed.
    QString joined(const QString &separator) const;

    // The same rows in the same order.
    bool sameRows(const HiddenList &other) const;

private:
    struct Part
    {
        qsizetype from = 0, length = 0;
        bool operator==(const Part &) const = default;
    };
    QStringView row(int index) const;

    QString m_name;
    // Until a row is added the rows are parts of m_text; after, rows of their own.
    QString m_text;
    QList<Part> m_parts;
    QStringList m_rows;
    bool m_own = false;
    // m_text joined by this, with no row changed since: the text is its own join.
    QString m_separator;
    bool m_whole = false;
};

} // namespace plendra
