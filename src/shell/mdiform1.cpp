#include "shell/mdiform1.h"

#include "app/app.h"
#include "designer/form1.h"
#include "gallery/form29.h"
#include "panel/form2.h"
#include "shell/autosave.h"
#include "shell/childfocus.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form6.h"
#include "shell/maincommands.h"
#include "shell/projectsteps.h"
#include "shell/viewsteps.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace plendra {

MDIForm1::MDIForm1(App &app, QWidget *parent)
    : QMainWindow(parent), page(new ComboBox), st(new StatusBar), Check2(new CheckBox), Text1(new TextBox),
      Timer1(new Timer(this, 799)), ActiveButton21(new StyleButton), ActiveButton22(new StyleButton),
      ActiveButton7(new StyleButton), m_app(app), m_mdiArea(new QMdiArea(this)),
      m_project(std::make_unique<ProjectSteps>(app)), m_view(std::make_unique<ViewSteps>(app))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Plendra"));
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QColor(0xE0, 0xE0, 0xE0));
    setCentralWidget(m_mdiArea);
    // Before any child window is added: it must hear of each focus change before their frames do.
    new ChildFocus(*m_mdiArea);
    setContextMenuPolicy(Qt::NoContextMenu); // the bars are not hidden from a context menu

    Picture3 = makeBar(QStringLiteral("Picture3"), QStringLiteral("Main bar"), Qt::TopToolBarArea);
    addToolBarBreak(Qt::TopToolBarArea);
    Picture2 = makeBar(QStringLiteral("Picture2"), QStringLiteral("Tools bar"), Qt::TopToolBarArea);
    Picture1 = makeBar(QStringLiteral("Picture1"), QStringLiteral("Tools box"), Qt::LeftToolBarArea);
    Picture1->setOrientation(Qt::Vertical);
    Picture1->setFixedWidth(32); // 480 twips

    page->setObjectName(QStringLiteral("page"));
    (void)page->setText(QStringLiteral("Home"));
    page->setReaderName(QStringLiteral("Page No"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setCaption(QStringLiteral("Auto Save"));
    (void)Check2->setValue(1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("60"));
    Text1->setLocked(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setFixedWidth(36);
    for (StyleButton *b : {ActiveButton21, ActiveButton22, ActiveButton7})
        b->setEnabled(false);

    m_autoSave = std::make_unique<AutoSave>(app, *this);
    m_commands = std::make_unique<MainCommands>(app, *this);
    m_commands->build();
    connect(page->events(), &ControlEvents::Click, this, [this] { m_project->page_Click(); });
    buildStatusBar();
    resize(1024, 740);
}

MDIForm1::~MDIForm1() = default;

QToolBar *MDIForm1::makeBar(const QString &name, const QString &readerName, Qt::ToolBarArea area)
{
    // A screen reader names the bar by its title, as the user knows it (the title shows nowhere else: the
    // bars neither float nor appear in a context menu), and its button for the buttons that do not fit.
    auto *bar = new QToolBar(readerName, this);
    bar->setObjectName(name);
    for (QToolButton *more : bar->findChildren<QToolButton *>())
        more->setAccessibleName(QStringLiteral("More of the ") + readerName);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setEnabled(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setIconSize(QSize(20, 20));
    addToolBar(area, bar);
    bar->hide();
    return bar;
}

void MDIForm1::buildStatusBar()
{
    st->setObjectName(QStringLiteral("st"));
    const struct
    {
        const char *text;
        float width;
    } panels[] = {{"Ready", 1040}, {"Quick Help", 5539}, {"Auto Saving", 1040}, {"0", 1440}, {"", 1440}};
    for (const auto &p : panels)
        st->addPanel(QString::fromLatin1(p.text), p.width);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(st, 1);
    st->setMinimumHeight(22);
}

void MDIForm1::MDIForm_Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form1 &designer = m_app.form1();
    (void)designer.Move(20, 30, 5850, 4440);
    child::setLeft(designer, 20);
    child::setTop(designer, 30);

    Form17 &password = m_app.form17();
    child::setLeft(password, 2000);
    child::setTop(password, 2000);
    child::hide(password);

    Form2 &panel = m_app.form2();
    child::show(panel);
    const int mainWidth = width() * 15;
    // Sized first: a frame not yet shown has no width of its own to measure, and the panel would
    // land past the window's right edge.
    child::setHeight(panel, 6330);
    child::setWidth(panel, 3045);
    child::setLeft(panel, mainWidth - child::width(panel) - 550);
    child::setTop(panel, 0);

    child::show(designer);

    Form12 &pages = m_app.form12();
    child::show(pages);
    child::setWidth(pages, 1230);
    child::setTop(pages, 20);
    child::setHeight(pages, 6330);
    child::setLeft(pages, child::left(panel) - child::width(pages));

    Form13 &drop = m_app.form13();
    child::setHeight(drop, 3795);
    child::setWidth(drop, 2780);
    child::setTop(drop, child::height(panel) + 20);
    child::setLeft(drop, mainWidth - 3550);
    child::show(drop);

    Form16 &objects = m_app.form16();
    child::setTop(objects, child::height(pages));
    child::setHeight(objects, 3795);
    child::setLeft(objects, child::left(pages));
    // As wide as the room left of the drag-and-drop window, which it would cover otherwise.
    child::setWidth(objects, child::left(drop) - child::left(objects));
    child::show(objects);

    Picture1->show();

    // The tip of the day: only a stored "0" keeps it from showing.
    SettingsStore &settings = m_app.settings();
    const QString show =
        settings.value(QStringLiteral("Vantor"), QStringLiteral("auto"), QStringLiteral("show"));
    if (show.isEmpty())
        settings.setValue(QStringLiteral("Vantor"), QStringLiteral("auto"), QStringLiteral("show"),
                          QStringLiteral("1"));
    const auto value = parseDouble(show.trimmed());
    if (value.ok() && value.value() == 0)
        return;
    // Shown now, before the main window, it would lie under the main window once that is mapped
    // (a stay-on-top hint needs a window manager to mean anything).
    m_tipPending = true;
}

void MDIForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_tipPending)
        return;
    // After this turn of the event loop, so the main window is mapped first and the tip lands on top.
    QTimer::singleShot(0, this, [this] {
        if (!m_tipPending || !isVisible())
            return;
        m_tipPending = false;
        Form6 &tip = m_app.form6();
        tip.show();
        tip.raise();
    });
}

void MDIForm1::setProjectCommandsEnabled(bool on)
{
    for (QMenu *menu : {filee, Objectt, ve, proj, hlp})
        menu->setEnabled(on);
    item(QStringLiteral("meunbar"))->setEnabled(on && Form29::leavesMenuBarMode);
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // A close request never closes the window: it is the Exit command, which ends the program itself.
    event->ignore();
    m_project->exitt_Click();
}

} // namespace plendra
