#include "toolkit/hiddenlist.h"

#include <QStringMatcher>

namespace plendra {

QStringView HiddenList::row(int index) const
{
    if (m_own)
        return m_rows.at(index);
    const Part &p = m_parts.at(index);
    return QStringView(m_text).sliced(p.from, p.length);
}

Status HiddenList::AddItem(const QString &item, int index)
{
    if (index < -1 || index > ListCount())
        return errors::invalidCall();
    if (!m_own) {
        // A row of its own has no place in the text: every row becomes its own, once.
        QStringList rows;
        rows.reserve(m_parts.size() + 1);
        for (int i = 0; i < ListCount(); ++i)
            rows.append(row(i).toString());
        m_rows = std::move(rows);
        m_text.clear();
        m_parts.clear();
        m_own = true;
    }
    m_rows.insert(index < 0 ? m_rows.size() : index, item);
    m_whole = false;
    return {};
}

Status HiddenList::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        return errors::invalidCall();
    if (m_own)
        m_rows.removeAt(index);
    else
        m_parts.removeAt(index);
    m_whole = false;
    return {};
}

void HiddenList::Clear()
{
    m_text.clear();
    m_parts.clear();
    m_rows.clear();
    m_own = false;
    m_whole = false;
}

void HiddenList::setJoined(const QString &text, const QString &separator)
{
    Clear();
    if (text.isEmpty())
        return;
    m_text = text;
    m_separator = separator;
    m_whole = !separator.isEmpty();
    if (separator.isEmpty()) {
        m_parts.append({0, text.size()});
        return;
    }
    const QStringMatcher matcher(separator, Qt::CaseSensitive);
    // Room for as many rows as the text could hold, taken once: growing step by step moved the parts
    // again and again. Only the places used are touched.
    m_parts.reserve(text.size() / separator.size() + 1);
    qsizetype start = 0;
    for (qsizetype at = matcher.indexIn(text); at >= 0; at = matcher.indexIn(text, start)) {
        m_parts.append({start, at - start});
        start = at + separator.size();
    }
    m_parts.append({start, text.size() - start});
}

QString HiddenList::joined(const QString &separator) const
{
    if (m_whole && separator == m_separator)
        return m_text;
    const int count = ListCount();
    qsizetype size = count > 0 ? (count - 1) * separator.size() : 0;
    for (int i = 0; i < count; ++i)
        size += row(i).size();
    QString text;
    text.reserve(size);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        text += row(i);
    }
    return text;
}

bool HiddenList::sameRows(const HiddenList &other) const
{
    const int count = ListCount();
    if (count != other.ListCount())
        return false;
    // A copy not changed since shares its text and parts.
    if (!m_own && !other.m_own && m_text.constData() == other.m_text.constData() && m_parts == other.m_parts)
        return true;
    for (int i = 0; i < count; ++i) {
        if (row(i) != other.row(i))
            return false;
    }
    return true;
}

} // namespace plendra
