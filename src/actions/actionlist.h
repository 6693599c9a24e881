// Action lists as the owners keep them in their Tag: entries joined by "***code***", each entry a code,
// "***Sepa***" and a parameter. The player reads the same text, so nothing is ever escaped or trimmed.
#pragma once

#include "system/fieldseparators.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace plendra {

inline const QString kActionSeparator = separator::kAction;
inline const QString kEntrySeparator = separator::kEntry;

// One entry cut at its first "***Sepa***": the parameter runs up to a second one, if any. An entry
// without "***Sepa***" is all code and its parameter counts as empty.
struct ActionEntryParts
{
    QString code;
    QString parameter;
    bool hasSeparator = false;
};

// The code, "***Sepa***", the parameter.
QString composeEntry(const QString &code, const QString &parameter);

// The entries of a list in order, empty ones kept: an empty list has none, a list that ends with
// the separator has a last, empty entry. No entry is trimmed or checked.
QStringList splitActionList(const QString &actionList);

// The text before the first "***code***", the whole list when it holds none.
QString firstActionEntry(const QString &actionList);

ActionEntryParts splitActionEntry(const QString &entry);

// The entries joined by "***code***"; the inverse of splitActionList.
QString joinActionList(const QStringList &entries);

// Whether `entry` appended to `actionList` reads back as itself, also once a further entry follows
// it: a code, "***Sepa***" and a parameter that holds neither separator nor lets the next one be
// found too early, and a list whose own entries stay as they are.
bool entryReadsBack(const QString &actionList, const QString &entry);

// The list with `entry` appended (an empty list becomes the entry alone); nothing when the entry
// would not read back as itself, and the caller keeps its list unchanged.
std::optional<QString> appendActionEntry(const QString &actionList, const QString &entry);

} // namespace plendra
