/*
 * Small steps for colours, picture files and number boxes, where an empty result means that the
 * caller should change nothing.
 */
#include "panel/dialogs/dialogsteps.h"

#include "app/app.h"
#include "designer/form1.h"
#include "system/folderboundary.h"

namespace plendra::dialogs {

std::optional<OleColor> chooseColor(CommonDialog &dialog)
{
    if (!dialog.ShowColor())
        return std::nullopt;
    // Color stays in the dialog object, which is how the next opening starts from it.
    return dialog.Color;
}

void forgetChoices(CommonDialog &dialog)
{
    dialog.FileName.clear();
    dialog.Filter.clear();
    dialog.InitDir.clear();
    dialog.DialogTitle.clear();
    dialog.Color = 0;
}

std::optional<QString> choosePictureFile(CommonDialog &dialog)
{
    // The last file name is cleared, but the start folder and title are left as they were.
    dialog.FileName.clear();
    dialog.Filter = kPictureFilter;
    if (!dialog.ShowOpen())
        return std::nullopt;
    return dialog.FileName;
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
    if (const Status copied = app.form1().project().copyFile(chosen, *target); !copied) {
        app.prompts().message(copied.error().description);
        return std::nullopt;
    }
    return picture.value();
}

void digitsOnly(int &keyAscii)
{
    // The key is changed in place, and 0 cancels it: '5' (53) passes, '-' (45) becomes 0.
    if (keyAscii != 8 && (keyAscii < '0' || keyAscii > '9'))
        keyAscii = 0;
}

std::optional<int> wholeNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Signs, points, spaces and digits of other scripts all give nothing. Up to nine digits, at
    // most 999999999, fit an int; longer text gives 1000000000 without being converted, so it
    // can't overflow.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // More digits than a whole number holds: far above every limit the boxes check.
    return text.size() > 9 ? 1000000000 : text.toInt();
}

} // namespace plendra::dialogs
