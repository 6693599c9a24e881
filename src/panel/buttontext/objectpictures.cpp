/*
 * Finds, chooses and deletes the picture files that belong to a page object. File names are built
 * in one place from the index box and a suffix, so storing and deleting reach the same file. A
 * missing name is passed on as an empty optional, or as false by the deletion.
 */
#include "panel/buttontext/objectpictures.h"

#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/pagecontext.h"
#include "panel/dialogs/dialogsteps.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "toolkit/commondialog.h"
#include "toolkit/hiddenbox.h"

namespace plendra {

std::optional<QString> objectPictureFile(App &app, const HiddenBox &indexBox, const QString &suffix)
{
    const Result<qint16> index = parseInteger16(indexBox.text());
    if (!index)
        return std::nullopt;
    const PageContext page(app.form1(), app);
    if (!page.hasProject())
        return std::nullopt;
    return page.objectFileName(index.value(), suffix);
}

std::optional<QString> choosePanelPicture(CommonDialog &com)
{
    com.FileName.clear();
    com.Filter = dialogs::kPictureFilter;
    // An accepted dialog that leaves no file name counts as Cancel.
    if (!com.ShowOpen() || com.FileName.isEmpty())
        return std::nullopt;
    return com.FileName;
}

bool removeObjectPicture(App &app, const HiddenBox &indexBox, const QString &suffix)
{
    const std::optional<QString> file = objectPictureFile(app, indexBox, suffix);
    if (!file)
        return false;
    const FolderBoundary &project = app.form1().project();
    (void)project.removeFile(*file);
    // The answer rests on what is in the folder now, not on the result of the deletion: a file
    // that was never there gives true, and a failed look gives false.
    const Result<FolderBoundary::Item> left = project.item(*file);
    return left && left.value().kind == FolderBoundary::Kind::Missing;
}

} // namespace plendra
