#include "panel/dialogs/dialogsteps.h"

#include "app/app.h"
#include "system/fileops.h"

namespace plendra::dialogs {

std::optional<OleColor> chooseColor(CommonDialogs &dialogs, PanelDialog &holder)
{
    const std::optional<quint32> chosen = dialogs.chooseColor(holder.Color);
    if (chosen)
        holder.Color = *chosen;
    return chosen;
}

std::optional<QString> choosePictureFile(App &app, PanelDialog &holder)
{
    holder.FileName.clear();
    holder.Filter = kPictureFilter;
    const std::optional<QString> chosen = app.dialogs().openFile(QString(), holder.Filter, holder.InitDir);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    holder.FileName = *chosen;
    return chosen;
}

std::optional<Picture> storePicture(App &app, const QString &chosen, const std::optional<QString> &target)
{
    const Result<Picture> picture = Picture::load(chosen);
    if (!picture) {
        app.prompts().message(picture.error().description);
        return std::nullopt;
    }
    if (!target) {
        app.prompts().message(errors::pathNotFound().description);
        return std::nullopt;
    }
    if (const Status copied = copyFile(chosen, *target); !copied) {
        app.prompts().message(copied.error().description);
        return std::nullopt;
    }
    return picture.value();
}

void digitsOnly(int &keyAscii)
{
    if (keyAscii != 8 && (keyAscii < '0' || keyAscii > '9'))
        keyAscii = 0;
}

std::optional<int> wholeNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // More digits than a whole number holds: far above every limit the boxes check.
    return text.size() > 9 ? 1000000000 : text.toInt();
}

} // namespace plendra::dialogs
