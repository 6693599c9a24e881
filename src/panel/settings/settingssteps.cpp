#include "panel/settings/settingssteps.h"

#include "app/app.h"
#include "designer/form1.h"
#include "system/folderboundary.h"
#include "system/picture.h"
#include "toolkit/commondialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace plendra::settings {

bool pickFile(CommonDialog &com, const QString &filter)
{
    com.FileName.clear();
    com.Filter = filter;
    if (!com.ShowOpen())
        return false;
    // The next picker opens where this one ended.
    com.InitDir = QFileInfo(com.FileName).path();
    return true;
}

void setPageIcon(App &app, const Picture &icon)
{
    // Without a project icon the page window shows the program's, as every window does: an empty icon
    // of its own would hide that one behind the toolkit's logo.
    app.form1().setWindowIcon(icon.isNull() ? QApplication::windowIcon()
                                            : QIcon(QPixmap::fromImage(icon.image())));
}

Status copyIntoProject(App &app, const QString &source, const QString &stored)
{
    return app.form1().project().copyFile(source, stored);
}

void report(App &app, const Error &error)
{
    (void)app.prompts().message(error.description, MsgButtons::OK);
}

void removeQuietly(App &app, const QString &stored)
{
    (void)app.form1().project().removeFile(stored);
}

} // namespace plendra::settings
