#include "actions/actionlist.h"

namespace plendra {

QStringList splitActionList(const QString &actionList)
{
    if (actionList.isEmpty())
        return {};
    return actionList.split(kActionSeparator, Qt::KeepEmptyParts);
}

} // namespace plendra
