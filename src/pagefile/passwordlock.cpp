/*
 * Disables the page, its companion windows and the main window's commands, then shows the unlock
 * window.
 */
#include "pagefile/passwordlock.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/mdiform1.h"

#include <QMdiSubWindow>
#include <QToolBar>

namespace plendra {

void PasswordLock::lock(App &app)
{
    Form1 &page = app.form1();
    child::setEnabled(page, false);
    // A page inside a sub-window is minimized through that parent; otherwise the flag is added and
    // the other state bits stay.
    if (auto *window = qobject_cast<QMdiSubWindow *>(page.parentWidget()))
        window->showMinimized();
    else
        page.setWindowState(page.windowState() | Qt::WindowMinimized);
    child::setEnabled(app.form2(), false);
    MDIForm1 &main = app.mdiForm1();
    main.Picture1->setEnabled(false);
    child::setEnabled(app.form12(), false);
    child::setEnabled(app.form16(), false);
    main.Picture2->hide();
    main.Picture3->hide();
    main.setProjectCommandsEnabled(false);
    app.form17().showUnlock();
    // `readForm` locks only while this text parses as 0, so a later "Form" record does not lock
    // again.
    page.chb.setText(QStringLiteral("1"));
}

} // namespace plendra
