// Action lists as the objects keep them in their Tag: entries joined by "***code***".
#pragma once

#include <QString>
#include <QStringList>

namespace plendra {

inline const QString kActionSeparator = QStringLiteral("***code***");

// The entries of a list in order, empty ones kept: an empty list has none, a list that ends with
// the separator has a last, empty entry. No entry is trimmed or checked.
QStringList splitActionList(const QString &actionList);

} // namespace plendra
