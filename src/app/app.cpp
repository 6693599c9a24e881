#include "app/app.h"

#include "actions/form24.h"
#include "app/accessiblekinds.h"
#include "designer/form1.h"
#include "gallery/form28.h"
#include "gallery/form29.h"
#include "panel/dialogs/form18.h"
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/form10.h"
#include "shell/form11.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form15.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form20.h"
#include "shell/form21.h"
#include "shell/form22.h"
#include "shell/form4.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "shell/projectclaim.h"
#include "shell/startscreenprojects.h"
#include "system/folderboundary.h"
#include "system/modalloops.h"
#include "system/paths.h"
#include "system/picture.h"
#include "toolkit/accessiblefactory.h"
#include "wizard/form9.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <utility>

#include <algorithm>

namespace plendra {

namespace {

// The program's icon is the page-file icon of the install folder, every size it holds.
QIcon programIcon(const QString &programFolder)
{
    return Picture::windowIcon(joinPath(programFolder, QStringLiteral("ico.ico")));
}

} // namespace

App::App(Services services)
    : m_services(std::move(services)),
      m_modalLoops(std::make_unique<ModalLoops>(*m_services.prompts, *m_services.dialogs))
{
    if (m_services.makeShell)
        m_services.shell = std::exchange(m_services.makeShell, {})(*m_modalLoops);
    // Before the first window: an assistive client may ask for a face as soon as one shows.
    installAccessibleFactory();
    addWindowAccessibleKinds();
    // Every window that names no icon of its own, frames in the work area included, shows the program's;
    // without it the title bars would show the toolkit's logo.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        const QIcon icon = programIcon(programFolder());
        if (!icon.isNull())
            QApplication::setWindowIcon(icon);
    }
    if (!m_services.projectLock)
        m_services.projectLock = std::make_unique<ProjectLock>(QString());
    QObject::connect(m_services.projectLock.get(), &ProjectLock::raiseRequested, m_services.projectLock.get(),
                     [this] { raiseWindow(); });
}

// A child window of the main window lives in a frame of the main window's work area. The frame's title
// bar shows the child's icon and title, also when the child changes them (the page window takes the
// project's icon and the page's name).
static QMdiSubWindow *addFrame(MDIForm1 &main, QWidget *child)
{
    QMdiSubWindow *frame = main.mdiArea()->addSubWindow(child);
    QObject::connect(child, &QWidget::windowIconChanged, frame,
                     [frame, child] { frame->setWindowIcon(child->windowIcon()); });
    // The title too, an empty one included, which the frame would not take from its child by itself.
    QObject::connect(child, &QWidget::windowTitleChanged, frame, &QWidget::setWindowTitle);
    return frame;
}

template <class W> static W &childWindow(App &app, std::unique_ptr<W> &slot)
{
    MDIForm1 &main = app.mdiForm1(); // may itself create the child, through the main window's load
    if (!slot) {
        slot = std::make_unique<W>(app);
        addFrame(main, slot.get());
    }
    return *slot;
}

template <class W> static W &freeWindow(App &app, std::unique_ptr<W> &slot)
{
    if (!slot)
        slot = std::make_unique<W>(app);
    return *slot;
}

// Windows go first, children before the main window: their destructors may still reach the services.
App::~App()
{
    delete m_form18.data(); // before the windows that may own it
    m_form29.reset();
    m_form28.reset();
    m_form23.reset();
    m_form13.reset();
    m_form6.reset();
    m_form30.reset();
    m_form27.reset();
    m_form26.reset();
    m_form25.reset();
    m_form24.reset();
    m_form22.reset();
    m_form7.reset();
    m_form21.reset();
    m_form15.reset();
    m_form12.reset();
    m_form20.reset();
    m_form11.reset();
    m_form9.reset();
    m_form4.reset();
    m_form16.reset();
    m_form10.reset();
    m_form8.reset();
    m_form2.reset();
    m_mdiForm1.reset();
}

namespace {

// Each time a watched window shows, it is owned by the main window when it is a dialog-type window and
// the main window is shown: the main window becomes its transient parent, so the window manager keeps it
// above the main window, minimises it with it, and a click on the page does not bury it (Qt's X11 backend
// names the owner only for dialog-type windows). Any other showing leaves it on its own. It stays a
// top-level window, not a child widget, so disabling the main window while a dialog is up (as the
// program does) leaves the dialog usable. A window that asks to be placed opens, the first time, centred
// over the main window when owned (else over the screen) and wholly on its screen,
// whatever the window manager would choose.
class MainWindowOwnership final : public QObject
{
public:
    explicit MainWindowOwnership(std::function<QWidget *()> main) : m_main(std::move(main)) {}

    void watch(QWidget &window, bool place)
    {
        window.installEventFilter(this);
        if (place)
            m_placed.insert(&window);
        connect(&window, &QObject::destroyed, this, [this](QObject *gone) { m_placed.remove(gone); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        QWidget *main = m_main();
        const bool mainShown = main && main->isVisible() && main->windowHandle();
        if (!window || !window->isWindow() || main == window)
            return false;
        const bool owned = mainShown && window->windowType() == Qt::Dialog;
        if (window->windowHandle())
            window->windowHandle()->setTransientParent(owned ? main->windowHandle() : nullptr);
        if (m_placed.contains(window) && !window->testAttribute(Qt::WA_Moved))
            place(*window, owned ? main : nullptr);
        return false;
    }

private:
    static void place(QWidget &window, QWidget *main)
    {
        const QScreen *screen = main ? main->screen() : window.screen();
        if (!screen)
            return;
        QRect rect(QPoint(), window.size());
        rect.moveCenter(main ? main->frameGeometry().center() : screen->availableGeometry().center());
        // The frame the window manager adds is not known before the window is mapped: the main window's
        // stands in for it.
        const QMargins frame = main ? QMargins(main->geometry().left() - main->frameGeometry().left(),
                                               main->geometry().top() - main->frameGeometry().top(),
                                               main->frameGeometry().right() - main->geometry().right(),
                                               main->frameGeometry().bottom() - main->geometry().bottom())
                                    : QMargins();
        const QRect room = screen->availableGeometry() - frame;
        rect.moveLeft(std::max(room.left(), std::min(rect.left(), room.right() - rect.width() + 1)));
        rect.moveTop(std::max(room.top(), std::min(rect.top(), room.bottom() - rect.height() + 1)));
        window.move(rect.topLeft());
    }

    std::function<QWidget *()> m_main;
    QSet<const QObject *> m_placed;
};

} // namespace

void App::keepAboveMainWindow(QWidget &window, bool place)
{
    if (!m_mainWindowOwnership)
        m_mainWindowOwnership =
            std::make_unique<MainWindowOwnership>([this]() -> QWidget * { return m_mdiForm1.get(); });
    static_cast<MainWindowOwnership *>(m_mainWindowOwnership.get())->watch(window, place);
}

void App::prepareOwnedWindow(QWidget &window)
{
    // Qt's X11 backend names an owner only for a dialog-type window, and names the program itself for
    // one with no owner: so the window is a dialog while the main window is shown, an ordinary one before.
    setWindowType(window, m_mdiForm1 && m_mdiForm1->isVisible() ? Qt::Dialog : Qt::Window);
}

void App::prepareFreeWindow(QWidget &window)
{
    setWindowType(window, Qt::Window);
}

void App::setWindowType(QWidget &window, Qt::WindowType type)
{
    if (window.windowType() != type)
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | type);
}

MDIForm1 &App::mdiForm1()
{
    if (!m_mdiForm1) {
        m_mdiForm1 = std::make_unique<MDIForm1>(*this);
        // The load reaches the child windows, which reach back to the main window: it runs only once
        // App holds the window.
        m_mdiForm1->MDIForm_Load();
    }
    return *m_mdiForm1;
}

Form1 &App::form1()
{
    MDIForm1 &main = mdiForm1(); // its load may create the designer first
    if (!m_form1) {
        m_form1 = new Form1(*this);
        addFrame(main, m_form1);
        // The load fills the panel's page list, and the panel's own load reads this window: so it runs
        // only once the window is registered here.
        m_form1->Form_Load();
    }
    return *m_form1;
}

Form2 &App::form2()
{
    MDIForm1 &main = mdiForm1(); // its load may create the panel first
    if (!m_form2) {
        m_form2 = std::make_unique<Form2>(*this);
        addFrame(main, m_form2.get());
        // The load reads the designer, whose making writes into the panel: so it runs only once the
        // panel is registered here.
        m_form2->Form_Load();
    }
    return *m_form2;
}

Form8 &App::form8()
{
    if (!m_form8) {
        m_form8 = std::make_unique<Form8>(*this);
        keepAboveMainWindow(*m_form8, true);
    }
    return *m_form8;
}

Form10 &App::form10()
{
    if (!m_form10) {
        m_form10 = std::make_unique<Form10>(*this);
        keepAboveMainWindow(*m_form10);
    }
    return *m_form10;
}

Form16 &App::form16()
{
    return childWindow(*this, m_form16);
}

Form6 &App::form6()
{
    if (!m_form6) {
        m_form6 = std::make_unique<Form6>(*this);
        keepAboveMainWindow(*m_form6, true);
    }
    return *m_form6;
}

void App::unloadForm6()
{
    unloadWindow(m_form6);
}

Form13 &App::form13()
{
    return childWindow(*this, m_form13);
}

Form23 &App::form23()
{
    return freeWindow(*this, m_form23);
}

Form28 &App::form28()
{
    return freeWindow(*this, m_form28);
}

Form29 &App::form29()
{
    return childWindow(*this, m_form29);
}

Form7 &App::form7()
{
    if (!m_form7) {
        m_form7 = std::make_unique<Form7>(*this);
        keepAboveMainWindow(*m_form7, true);
    }
    return *m_form7;
}

Form12 &App::form12()
{
    return childWindow(*this, m_form12);
}

Form15 &App::form15()
{
    if (!m_form15) {
        m_form15 = std::make_unique<Form15>(*this);
        keepAboveMainWindow(*m_form15, true);
    }
    return *m_form15;
}

Form17 &App::form17()
{
    MDIForm1 &main = mdiForm1(); // its load may create the panel first
    if (!m_form17) {
        m_form17 = new Form17(*this);
        QMdiSubWindow *window = addFrame(main, m_form17);
        window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    }
    return *m_form17;
}

Form21 &App::form21()
{
    if (!m_form21) {
        m_form21 = std::make_unique<Form21>(*this);
        keepAboveMainWindow(*m_form21, true);
    }
    return *m_form21;
}

Form22 &App::form22()
{
    if (!m_form22) {
        m_form22 = std::make_unique<Form22>(*this);
        keepAboveMainWindow(*m_form22, true);
    }
    return *m_form22;
}

Form24 &App::form24()
{
    if (!m_form24) {
        // Not owned: it stays on top by itself, and it re-reads its owner's list each time the user comes
        // back to it from the page, which needs it to lose activation then; an owned window shares the
        // main window's.
        m_form24 = std::make_unique<Form24>(*this);
    }
    return *m_form24;
}

Form25 &App::form25()
{
    if (!m_form25) {
        m_form25 = std::make_unique<Form25>(*this);
        keepAboveMainWindow(*m_form25);
    }
    return *m_form25;
}

Form26 &App::form26()
{
    if (!m_form26) {
        m_form26 = std::make_unique<Form26>(*this);
        keepAboveMainWindow(*m_form26);
    }
    return *m_form26;
}

Form27 &App::form27()
{
    if (!m_form27) {
        m_form27 = std::make_unique<Form27>(*this);
        keepAboveMainWindow(*m_form27);
    }
    return *m_form27;
}

Form30 &App::form30()
{
    if (!m_form30) {
        m_form30 = std::make_unique<Form30>(*this);
        keepAboveMainWindow(*m_form30);
    }
    return *m_form30;
}

int App::showModal(QDialog &dialog)
{
    // Owned by the main window: it stays above it and goes with it.
    MDIForm1 &owner = mdiForm1();
    if (dialog.parentWidget() != &owner)
        dialog.setParent(&owner, dialog.windowFlags() | Qt::Dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    return execModal(dialog);
}

Prompts &App::prompts()
{
    return m_modalLoops->prompts();
}

CommonDialogs &App::dialogs()
{
    return m_modalLoops->dialogs();
}

int App::execModal(QDialog &dialog)
{
    return m_modalLoops->exec(dialog);
}

void App::openModal(QWidget &window)
{
    m_modalLoops->show(window);
}

QAction *App::execMenu(QMenu &menu, const QPoint &at)
{
    return m_modalLoops->exec(menu, at);
}

void App::unloadWindow(QWidget &window)
{
    m_modalLoops->unload(window);
}

void App::unloadForm15()
{
    unloadWindow(m_form15);
}

void App::unloadForm17()
{
    if (!m_form17)
        return;
    // The child window goes with its frame in the work area.
    QWidget *window = m_form17->parentWidget() ? m_form17->parentWidget() : m_form17.data();
    m_form17 = nullptr;
    unloadWindow(*window);
}

void App::unloadForm21()
{
    unloadWindow(m_form21);
}

void App::unloadForm22()
{
    unloadWindow(m_form22);
}

void App::unloadForm7()
{
    unloadWindow(m_form7);
}

void App::unloadForm25()
{
    unloadWindow(m_form25);
}

void App::unloadForm26()
{
    unloadWindow(m_form26);
}

void App::unloadForm27()
{
    unloadWindow(m_form27);
}

void App::unloadForm30()
{
    unloadWindow(m_form30);
}

Form18 &App::form18()
{
    if (!m_form18)
        m_form18 = new Form18(*this, &mdiForm1());
    return *m_form18;
}

void App::unloadForm18()
{
    unloadWindow(m_form18);
}

Form4 &App::form4()
{
    if (m_form4)
        return *m_form4;
    m_form4 = std::make_unique<Form4>(*this);
    Form4 &made = *m_form4;
    made.Form_Load(); // may unload it; the window lives on until the event loop deletes it
    return made;
}

bool App::showStartScreen()
{
    Form4 &screen = form4();
    if (!m_form4)
        return false;
    screen.show();
    return true;
}

void App::unloadForm4()
{
    unloadWindow(m_form4);
}

void App::unloadForm11()
{
    unloadWindow(m_form11);
}

void App::unloadForm20()
{
    unloadWindow(m_form20);
}

Form9 &App::form9()
{
    if (!m_form9)
        m_form9 = std::make_unique<Form9>(*this);
    return *m_form9;
}

Form11 &App::form11()
{
    if (!m_form11)
        m_form11 = std::make_unique<Form11>(*this);
    return *m_form11;
}

Form20 &App::form20()
{
    if (!m_form20)
        m_form20 = std::make_unique<Form20>(*this);
    return *m_form20;
}

void App::endProgram()
{
    m_ended = true;
    if (m_endObserver)
        m_endObserver();
    QCoreApplication::exit(0);
}

void App::start()
{
    if (const std::optional<QString> project = StartScreenProjects::projectOfStartFolder()) {
        // By the identity of the folder it is now; the open that follows holds it as its own.
        switch (projectLock().claim(FolderBoundary(*project, QStringLiteral("the project folder")), true)) {
        case ProjectLock::Claim::Taken:
            break;
        case ProjectLock::Claim::HolderRaised:
            endProgram();
            return;
        case ProjectLock::Claim::HeldElsewhere:
            ProjectClaim::reportHeldElsewhere(prompts());
            endProgram();
            return;
        }
    }
    form11().show();
}

void App::raiseWindow()
{
    // The main window once it is up; before that the splash or the start screen.
    QWidget *window = nullptr;
    if (m_mdiForm1 && m_mdiForm1->isVisible())
        window = m_mdiForm1.get();
    else if (m_form4 && m_form4->isVisible())
        window = m_form4.get();
    else if (m_form11 && m_form11->isVisible())
        window = m_form11.get();
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

// The panel at the main window's right: Left = main width - panel width - 550, Top 0, Height 6330,
// Width 3045 twips.
void App::showPanelAtRight()
{
    Form2 &panel = form2();
    panel.show();
    if (auto *window = qobject_cast<QMdiSubWindow *>(panel.parentWidget())) {
        constexpr int width = 3045 / 15, height = 6330 / 15;
        const int mainWidth = mdiForm1().frameGeometry().width();
        window->setGeometry(mainWidth - width - 550 / 15, 0, width, height);
    }
}

} // namespace plendra
