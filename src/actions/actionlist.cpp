#include "actions/actionlist.h"

#include <QStringMatcher>

namespace plendra {

QString composeEntry(const QString &code, const QString &parameter)
{
    return code + kEntrySeparator + parameter;
}

QStringList splitActionList(const QString &actionList)
{
    if (actionList.isEmpty())
        return {};
    // One matcher for every search (a fresh search of a long list builds its skip table each time),
    // and room for as many entries as the list could hold, taken once: growing a long list step by
    // step moved it and faulted in fresh pages again and again. Only the slots used are touched.
    static constexpr QStringView kSeparatorText = u"***code***";
    static const QStringMatcher separator(kSeparatorText, Qt::CaseSensitive);
    const qsizetype step = kSeparatorText.size();
    QStringList entries;
    entries.reserve(actionList.size() / step + 1);
    qsizetype start = 0;
    for (qsizetype at = separator.indexIn(actionList); at >= 0; at = separator.indexIn(actionList, start)) {
        entries.append(actionList.sliced(start, at - start));
        start = at + step;
    }
    entries.append(actionList.sliced(start));
    return entries;
}

QString firstActionEntry(const QString &actionList)
{
    const qsizetype end = actionList.indexOf(kActionSeparator, 0, Qt::CaseSensitive);
    return end < 0 ? actionList : actionList.left(end);
}

ActionEntryParts splitActionEntry(const QString &entry)
{
    const qsizetype first = entry.indexOf(kEntrySeparator, 0, Qt::CaseSensitive);
    if (first < 0)
        return {entry, QString(), false};
    const qsizetype start = first + kEntrySeparator.size();
    const qsizetype second = entry.indexOf(kEntrySeparator, start, Qt::CaseSensitive);
    return {entry.left(first), second < 0 ? entry.mid(start) : entry.mid(start, second - start), true};
}

QString joinActionList(const QStringList &entries)
{
    return entries.join(kActionSeparator);
}

namespace {

// The list with `entry` appended, as the format lays it down.
QString appended(const QString &actionList, const QString &entry)
{
    return actionList.isEmpty() ? entry : actionList + kActionSeparator + entry;
}

} // namespace

bool entryReadsBack(const QString &actionList, const QString &entry)
{
    // Read the new list as it will be read once another entry follows: the old entries, the new one
    // and an empty piece, and the new entry back into its code and parameter as they were.
    QStringList expected = splitActionList(actionList);
    expected << entry << QString();
    if (splitActionList(appended(actionList, entry) + kActionSeparator) != expected)
        return false;
    const ActionEntryParts parts = splitActionEntry(entry);
    return parts.hasSeparator && composeEntry(parts.code, parts.parameter) == entry;
}

std::optional<QString> appendActionEntry(const QString &actionList, const QString &entry)
{
    if (!entryReadsBack(actionList, entry))
        return std::nullopt;
    return appended(actionList, entry);
}

} // namespace plendra
