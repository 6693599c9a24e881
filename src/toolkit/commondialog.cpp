/*
 * Passes the held settings to the dialog service and stores the user's choice back in them.
 */
#include "toolkit/commondialog.h"

#include "system/commondialogs.h"

#include <QFileInfo>

namespace plendra {

bool CommonDialog::ShowOpen()
{
    QString start = InitDir;
    // With InitDir empty, a FileName of "/a/b.txt" starts the dialog in "/a".
    if (start.isEmpty() && !FileName.isEmpty())
        start = QFileInfo(FileName).path();
    const std::optional<QString> chosen = m_service.openFile(DialogTitle, Filter, start);
    FileName = chosen.value_or(QString());
    return !FileName.isEmpty();
}

bool CommonDialog::ShowColor()
{
    const std::optional<quint32> chosen = m_service.chooseColor(Color);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

} // namespace plendra
