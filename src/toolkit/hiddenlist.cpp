#include "toolkit/hiddenlist.h"

namespace plendra {

Status HiddenList::AddItem(const QString &item, int index)
{
    if (index < -1 || index > m_rows.size())
        return errors::invalidCall();
    m_rows.insert(index < 0 ? m_rows.size() : index, item);
    return {};
}

Status HiddenList::RemoveItem(int index)
{
    if (index < 0 || index >= m_rows.size())
        return errors::invalidCall();
    m_rows.removeAt(index);
    return {};
}

} // namespace plendra
