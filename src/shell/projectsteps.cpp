/*
 * Guards the page being edited when the user exits, starts or opens a project, switches page or
 * protects the menu. Where the page is to be saved, these steps go through saveBeforeLeaving and
 * stop when it returns false. The previous and next buttons only move the selection in Form12's
 * list.
 */
#include "shell/projectsteps.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form17.h"
#include "shell/form4.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"

#include <QDir>

namespace plendra {

namespace {

const QString saveChanges = QStringLiteral("Save changes");

} // namespace

bool ProjectSteps::saveBeforeLeaving()
{
    Form1 &page = m_app.form1();
    // Setting t runs the save, so it must come before lastSaveStatus is read on the next line.
    page.t.setText(QStringLiteral("3"));
    return page.mayLeavePage(page.lastSaveStatus());
}

void ProjectSteps::exitt_Click()
{
    // Before the question, and kept on Cancel.
    QDir::setCurrent(QDir::rootPath());
    const MsgResult answer = m_app.prompts().message(
        saveChanges, MsgButtons::YesNoCancel, MsgIcon::Information, QStringLiteral("Exit without Save"));
    // Cancel matches neither branch, so the program simply goes on.
    if (answer == MsgResult::Yes) {
        if (!saveBeforeLeaving())
            return;
        m_app.endProgram();
    } else if (answer == MsgResult::No) {
        m_app.endProgram();
    }
}

void ProjectSteps::newOrOpen(const QString &title, bool newButton)
{
    const MsgResult answer =
        m_app.prompts().message(saveChanges, MsgButtons::YesNoCancel, MsgIcon::Information, title);
    if (answer == MsgResult::Yes) {
        if (!saveBeforeLeaving())
            return;
        m_app.form4().show();
        if (newButton)
            m_app.form8().Check2->setEnabled(true);
    } else if (answer == MsgResult::No) {
        // No skips the save and sets chb before the start screen appears; Cancel does neither.
        m_app.form1().chb.setText(QStringLiteral("0"));
        m_app.form4().show();
    }
}

void ProjectSteps::page_Click()
{
    Form1 &page = m_app.form1();
    MDIForm1 &main = m_app.mdiForm1();
    const QString chosen = main.page->Text();
    // The list already shows the new pick, so when the user stays it is set back to the page still
    // being edited.
    if (!saveBeforeLeaving()) {
        (void)main.page->setText(page.page.text());
        return;
    }
    page.page.setText(chosen);
    // Bound to the page itself, so the Resizer does not stay on a control of the page just left.
    page.Resizer->setBoundControl(&page);
    page.Resizer->hide();
}

void ProjectSteps::ActiveButton34_Click()
{
    Form1 &page = m_app.form1();
    // Going to page 1 leaves the page shown: it is saved first, like every page switch.
    if (!saveBeforeLeaving())
        return;
    page.page.setText(QStringLiteral("1"));
    Form17 &password = m_app.form17();
    password.showProtect();
    child::minimize(page);
    child::setLeft(password, 2000);
    child::setTop(password, 2000);
    // A window minimised in the work area becomes its active one: the password window takes the keys back.
    child::activate(password);
}

void ProjectSteps::ActiveButton25_Click()
{
    ListBox &list = *m_app.form12().l;
    if (list.ListIndex() > 0)
        (void)list.setListIndex(list.ListIndex() - 1);
}

void ProjectSteps::ActiveButton24_Click()
{
    ListBox &list = *m_app.form12().l;
    // With three entries, index 2 is the last and stays, since 2 < 2 fails. An empty list at index
    // -1 stays too.
    if (list.ListIndex() < list.ListCount() - 1)
        (void)list.setListIndex(list.ListIndex() + 1);
}

} // namespace plendra
