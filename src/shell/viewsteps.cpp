/*
 * Carries out button and menu steps of the main window, each reaching the other windows, the
 * settings and the shell through the one `App` reference. The steps keep no state of their own: a
 * toggle reads the widget's current state on each click. `projectFolder` and `virtualDrive` both
 * take the project's path from `projectNow`, which may be empty.
 */
#include "shell/viewsteps.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form6.h"
#include "system/folderboundary.h"

#include <QPushButton>

namespace plendra {

const QString ViewSteps::webAddress = QStringLiteral("https://www.plendra.org/");
const QString ViewSteps::mailAddress = QStringLiteral("mailto:support@plendra.org");

void ViewSteps::StyleButton18_Click()
{
    Form1 &page = m_app.form1();
    page.Resizer->hide();
    // Bound to the page itself, so no control on it stays the resizer's target.
    page.Resizer->setBoundControl(&page);
    Form2 &panel = m_app.form2();
    for (QWidget *w : {static_cast<QWidget *>(panel.Command1), static_cast<QWidget *>(panel.Command7),
                       static_cast<QWidget *>(panel.Command9)})
        w->hide();
    for (QWidget *w : {panel.Frame2, panel.Frame4, panel.Frame5, panel.Frame6})
        w->hide();
    child::show(panel);
    (void)panel.Appearance0->setTab(0);
}

void ViewSteps::ActiveButton1_Click()
{
    Form1 &page = m_app.form1();
    // `isHidden` reads the widget's own flag. `isVisible` is also false while a parent is hidden,
    // so a toggle based on it could not switch the widget off then.
    page.mb->setVisible(page.mb->isHidden());
}

namespace {

// Callers pass one object twice, once for each of its two interfaces. Only showing it raises it;
// hiding leaves the stacking order alone.
void toggleToFront(Control &ctl, QWidget &widget)
{
    if (!widget.isHidden()) {
        widget.hide();
        return;
    }
    widget.show();
    ctl.ZOrder(0);
}

} // namespace

void ViewSteps::ActiveButton2_Click()
{
    Form1 &page = m_app.form1();
    toggleToFront(*page.Label3, *page.Label3);
}

void ViewSteps::ActiveButton3_Click()
{
    Form1 &page = m_app.form1();
    toggleToFront(*page.gr, *page.gr);
}

void ViewSteps::ActiveButton30_Click()
{
    Form1 &page = m_app.form1();
    page.f->setVisible(page.f->isHidden());
    page.f->ZOrder(1);
}

// The project folder handed to another program is where the folder opened is now: the text of `Pat`
// while it still leads there, never whatever came to stand at it once the folder moved or went.
QString ViewSteps::projectNow() const
{
    const Form1 &page = m_app.form1();
    if (!page.hasProject())
        return {};
    // A failed lookup also gives an empty string, so callers needing to tell it from "no project"
    // must ask `hasProject` themselves.
    return page.project().where().valueOr(QString());
}

void ViewSteps::projectFolder()
{
    // Skipped only when a project is open but its folder can't be found; otherwise the bare "/"
    // would be opened in its place.
    if (const QString folder = projectNow(); !folder.isEmpty() || !m_app.form1().hasProject())
        (void)m_app.shell().open(folder + QLatin1Char('/'));
    child::show(m_app.form13());
}

void ViewSteps::virtualDrive(bool handOver)
{
    // Stored before the start, and kept even if that fails. An empty path overwrites the earlier
    // one.
    if (handOver)
        m_app.settings().setValue(QStringLiteral("pack"), QStringLiteral("vantor"), QStringLiteral("auto"),
                                  projectNow());
    const QString tool = m_app.programFolder() + QStringLiteral("/Hollimer.exe");
    if (!m_app.shell().start(tool))
        m_app.prompts().message(QStringLiteral("The virtual-drive tool could not be started:\n") + tool,
                                MsgButtons::OK, MsgIcon::Exclamation);
}

void ViewSteps::openInProgramFolder(const QString &name)
{
    (void)m_app.shell().open(m_app.programFolder() + QLatin1Char('/') + name);
}

void ViewSteps::openAddress(const QString &address)
{
    (void)m_app.shell().open(address);
}

void ViewSteps::tip_Click()
{
    m_app.settings().setValue(QStringLiteral("Vantor"), QStringLiteral("auto"), QStringLiteral("show"),
                              QStringLiteral("1"));
    m_app.form6().show();
}

void ViewSteps::minmi_Click()
{
    child::minimize(m_app.form12());
    child::minimize(m_app.form2());
    child::minimize(m_app.form13());
    child::minimize(m_app.form16());
}

void ViewSteps::showPageManager()
{
    child::show(m_app.form12());
}

} // namespace plendra
