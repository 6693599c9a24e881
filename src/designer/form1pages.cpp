// The page's life: the window's load, opening a project, switching, adding and leaving pages, the
// test run, the project settings, menu-bar mode and the close prompt.
#include "designer/form1.h"

#include "app/app.h"
#include "designer/datafolder.h"
#include "designer/openproject.h"
#include "designer/usercontrol1.h"
#include "gallery/form29.h"
#include "pagefile/pagefile.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "toolkit/tabstrip.h"
#include "toolkit/twips.h"
#include "toolkit/updown.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QToolBar>
#include <cmath>

namespace plendra {

namespace {

std::optional<double> numberOf(const HiddenBox &box)
{
    const auto r = parseDouble(box.text());
    return r.ok() ? std::optional(r.value()) : std::nullopt;
}

// A page number written back as the number's text.
QString pageNumberText(double n)
{
    return formatDouble(n);
}

} // namespace

Status Form1::listPages()
{
    return listPagesOf(sharedProject());
}

Status Form1::listPagesOf(const std::shared_ptr<const FolderBoundary> &folder)
{
    const Result<QString> data = folder->path(QStringLiteral("data"));
    if (!data)
        return data.error();
    return File1->setFolder(data.value(), [folder] { return folder->files(QStringLiteral("data")); });
}

bool Form1::mayLeavePage(const Status &saved)
{
    // With no project open there is nothing to save, so nothing to lose.
    if (saved || !hasProject())
        return true;
    if (!m_heldBackDigest.isEmpty() && pageFile().holdsBackPage() && pageDigest() == m_heldBackDigest)
        return true;
    const MsgResult answer = m_app.prompts().message(
        QStringLiteral("Page %1 could not be saved: %2\n\nLeave the page anyway? Its changes will be lost.")
            .arg(page.text(), saved.error().explained()),
        MsgButtons::YesNo, MsgIcon::Exclamation);
    return answer == MsgResult::Yes;
}

void Form1::parkResizer()
{
    Resizer->setBoundControl(this);
    Resizer->setVisible(false);
}

void Form1::Form_Load()
{
    child::setLeft(*this, 3000);
    child::setTop(*this, 70);

    // Every step below stands alone: one that fails is skipped. With no project yet the paths start at
    // the root, as a path without a folder in front would.
    const FolderBoundary root(QDir::rootPath());
    const FolderBoundary &folder = hasProject() ? project() : root;
    if (auto picture =
            plendra::Picture::load(folder, QStringLiteral("data\\bg") + page.text() + QStringLiteral(".bmp"));
        picture.ok())
        setPicture(picture.value());
    showProjectIcon();

    // With no project yet the list usually keeps the working folder: started in a project's data
    // folder, that is the project's pages.
    if (hasProject())
        (void)listPages();
    else if (const Result<QString> data = root.path(QStringLiteral("data")))
        (void)File1->setPath(data.value());
    const int pages = File1->ListCount();
    maxp.setText(QString::number(pages));
    Form12 &manager = m_app.form12();
    if (pages >= 1)
        manager.l->Clear();
    MDIForm1 &main = m_app.mdiForm1();
    Form2 &panel = m_app.form2();
    for (int n = 1; n <= pages; ++n) {
        (void)main.page->AddItem(QString::number(n));
        (void)panel.page->AddItem(QStringLiteral("Page") + QString::number(n));
        (void)manager.l->AddItem(QStringLiteral("Page") + QString::number(n));
    }
    // The manager's click saves first; with no project open the save refuses, so nothing is written.
    if (manager.l->ListCount() > 0)
        (void)manager.l->setListIndex(0);

    QString dots;
    dots.reserve(1 + 42 * 2000);
    dots = f->Caption();
    for (int i = 0; i < 2000; ++i)
        dots += QStringLiteral("  .  .  .  .  .  .  .  .  .  .  .  .  .  .");
    f->setCaption(dots);
    f->ZOrder(1);

    connect(main.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (window && window->widget() == this)
            Form_Activate();
    });
}

// The project's icon goes through the picture checks like any picture the program reads; one they
// refuse is skipped without a word.
void Form1::showProjectIcon()
{
    if (!hasProject())
        return;
    if (const QIcon shown = plendra::Picture::windowIcon(project(), QStringLiteral("autorun.ico"));
        !shown.isNull())
        setWindowIcon(shown);
}

void Form1::Form_Activate()
{
    setFocus();
}

void Form1::Form_Resize()
{
    (void)f->Move(0, 0);
    Form2 &panel = m_app.form2();
    panel.Text14->setText(formatSingle(Width() / 15.f));
    panel.Text15->setText(formatSingle(Height() / 15.f));
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The user sized the page's shown frame: the page's own size follows, in whole pixels.
    const QSize now = event->size();
    if (!m_syncingSize && isVisible() &&
        now != QSize(twipsToPixelSize(Width()), twipsToPixelSize(Height()))) {
        m_syncingSize = true;
        (void)setWidth(pixelsToTwips(now.width()));
        (void)setHeight(pixelsToTwips(now.height()));
        m_syncingSize = false;
    }
    Form_Resize();
}

void Form1::Pat_Change()
{
    // An open writes `Pat` to show its project: that is all there is to it.
    if (m_showingProject)
        return;
    // Written from outside, the text names the folder to open; with none, no project is open. A
    // refused open leaves `Pat` showing the project still open.
    if (Pat.text().isEmpty()) {
        m_project->close();
        m_projectShown.clear();
        return;
    }
    const QString named = Pat.text(); // an open writes `Pat` anew
    openProject(named);
}

Status Form1::openProject(std::shared_ptr<const FolderBoundary> folder, QString shown,
                          const std::optional<FolderBoundary::Identity> &through)
{
    // The new folder opened, its data folder decided and its pages listed first: until all are,
    // nothing of the project open changes.
    m_lastOpen = folder->open();
    if (m_lastOpen) {
        folder = withDataFolder(std::move(folder), through);
        m_lastOpen = listPagesOf(folder);
    }
    if (!m_lastOpen) {
        // Without its data folder the project is not opened: lists and page stay as they were.
        Pat.assign(m_projectShown);
        return m_lastOpen;
    }
    // The new project's page 1 is read over the page as it starts, whole: nothing of the page before
    // stays where the file leaves a setting out, or cannot be read.
    page.assign(QStringLiteral("1"));
    setPageState(PageState());
    ++m_pageLoads;
    endSelection();
    // This window edits the project now: it holds the project's lock, and no longer the one before.
    m_project->replace(std::move(folder));
    m_projectShown = shown;
    {
        // Written anew even when the text is the same, so that whoever follows `Pat` follows the open.
        const QScopedValueRollback<bool> showing(m_showingProject, true);
        Pat.assign(QString());
        Pat.setText(shown);
    }
    MDIForm1 &main = m_app.mdiForm1();
    Form2 &panel = m_app.form2();
    Form12 &manager = m_app.form12();
    main.page->Clear();
    panel.page->Clear();
    manager.l->Clear();
    const int pages = File1->ListCount();
    for (int n = 1; n <= pages; ++n) {
        (void)main.page->AddItem(QString::number(n));
        (void)panel.page->AddItem(QStringLiteral("Page") + QString::number(n));
        (void)manager.l->AddItem(QStringLiteral("Page") + QString::number(n));
    }
    LoadOpen();

    if (auto picture = plendra::Picture::load(project(), QStringLiteral("data\\bg.bmp")); picture.ok())
        setPicture(picture.value());
    showProjectIcon();
    // The drag-and-drop window follows the project, even while it is hidden.
    m_app.form13().showProject();
    // So does the menu bar editor: whatever opened this project, its menus are this project's.
    if (m_app.hasForm29())
        m_app.form29().followOpen();

    if (main.page->ListCount() == 0) {
        (void)main.page->AddItem(QStringLiteral("1"));
        (void)panel.page->AddItem(QStringLiteral("Page1"));
        (void)manager.l->AddItem(QStringLiteral("Page1"));
    }
    // The count of the project's pages, as the lists show them: next page and add page rely on it.
    maxp.setText(QString::number(main.page->ListCount()));
    // The refilled list has no text of its own: it shows the page shown, as every page switch does.
    (void)main.page->setText(page.text());
    // The refilled manager chooses the page shown, as it does at every switch: its Clone and arrows
    // act on the chosen page, and with none chosen the first Clone after an open did nothing.
    manager.followPage();
    return m_lastOpen;
}

void Form1::page_Change()
{
    (void)m_app.mdiForm1().page->setText(page.text());
    LoadOpen();
}

void Form1::ActiveButton13_Click()
{
    if (!mayLeavePage(Save()))
        return;
    if (const auto n = numberOf(page); n && *n >= 2)
        page.setText(pageNumberText(*n - 1));
    parkResizer();
}

void Form1::ActiveButton14_Click()
{
    if (!mayLeavePage(Save()))
        return;
    const auto last = numberOf(maxp);
    const auto n = numberOf(page);
    if (last && n && *last > *n)
        page.setText(pageNumberText(*n + 1));
    parkResizer();
}

void Form1::ActiveButton15_Click()
{
    if (!mayLeavePage(Save()))
        return;
    // A player in a project from someone else may be a link to anything on the disk: only one the
    // project lets through is opened, where the project is now (with no project, the path starts at
    // the root, as a path without a folder in front would). Nothing is reported when the player does
    // not start.
    const FolderBoundary root(QDir::rootPath());
    const FolderBoundary &folder = hasProject() ? project() : root;
    const Result<QString> player = folder.path(QStringLiteral("setup.exe"));
    if (!player) {
        m_app.prompts().message(QStringLiteral("The test run does not open %1: %2.")
                                    .arg(QDir::toNativeSeparators(folder.shown(QStringLiteral("setup.exe"))),
                                         player.error().number == errors::pathFileAccess().number
                                             ? errors::leadsOutOfProject().reason
                                             : player.error().why()),
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    (void)m_app.shell().open(player.value());
}

void Form1::Command6_Click()
{
    if (!mayLeavePage(Save()) || !hasProject())
        return;
    // The pages are counted in the folder opened, wherever it is now. Where they cannot be, nothing of
    // the page changes, and the user is told why.
    if (const Status listed = listPages(); !listed) {
        m_app.prompts().message(QStringLiteral("No page was added: ") + listed.error().why(), MsgButtons::OK,
                                MsgIcon::Exclamation);
        return;
    }
    setTag(QString());
    setPicture(plendra::Picture());
    maxp.setText(pageNumberText(numberOf(maxp).value_or(0) + 1));
    v.setText(QString());
    const int n = File1->ListCount() + 1;
    page.setText(QString::number(n));
    MDIForm1 &main = m_app.mdiForm1();
    Form12 &manager = m_app.form12();
    (void)main.page->AddItem(QString::number(n));
    (void)m_app.form2().page->AddItem(QStringLiteral("Page") + QString::number(n));
    (void)manager.l->AddItem(QStringLiteral("Page") + QString::number(n));
    // The manager's click saves the new empty page, and so creates its file.
    (void)manager.l->setListIndex(manager.l->ListCount() - 1);
    (void)main.page->setText(maxp.text());
    parkResizer();
    m_app.form8().Check2->setEnabled(false);
}

void Form1::Command9_Click()
{
    Form8 &settings = m_app.form8();
    settings.show();
    const float w = Width() / 15.f, h = Height() / 15.f;
    settings.Text2->setText(formatSingle(w));
    settings.Text3->setText(formatSingle(h));
    settings.UpDown1->setValue(int(std::nearbyint(w)));
    settings.UpDown2->setValue(int(std::nearbyint(h)));
    if (const auto mode = numberOf(Text1)) {
        if (*mode == 0)
            (void)settings.Check1->setValue(0);
        if (*mode == 2)
            (void)settings.Check1->setValue(1);
    }
    if (const auto bar = numberOf(Text2))
        (void)settings.Check2->setValue(*bar != 0 ? 1 : 0);
}

void Form1::Command22_Click()
{
    child::hide(*this);
    Form29 &menuBar = m_app.form29();
    menuBar.showForProject();
    child::setLeft(menuBar, 0);
    child::setTop(menuBar, 0);
    child::hide(m_app.form12());
    child::hide(m_app.form16());
    endSelection(SelectionEnd::MenuBar);
    MDIForm1 &main = m_app.mdiForm1();
    main.Picture3->hide();
    main.Picture1->setEnabled(false);
}

void Form1::Form_QueryUnload()
{
    const MsgResult answer =
        m_app.prompts().message(QStringLiteral("Save changes"), MsgButtons::YesNoCancel, MsgIcon::Information,
                                QStringLiteral("Exit without save"));
    if (answer == MsgResult::Yes) {
        t.setText(QStringLiteral("3"));
        if (!mayLeavePage(lastSaveStatus()))
            return;
        QDir::setCurrent(QDir::rootPath());
        m_app.endProgram();
    } else if (answer == MsgResult::No) {
        m_app.endProgram();
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Form_QueryUnload();
}

} // namespace plendra
