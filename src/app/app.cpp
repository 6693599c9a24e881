#include "app/app.h"

#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form10.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace plendra {

App::App(Services services) : m_services(std::move(services)) {}

// Windows go first, children before the main window: their destructors may still reach the services.
App::~App()
{
    m_form16.reset();
    m_form10.reset();
    m_form8.reset();
    m_form2.reset();
    m_mdiForm1.reset();
}

MDIForm1 &App::mdiForm1()
{
    if (!m_mdiForm1)
        m_mdiForm1 = std::make_unique<MDIForm1>(*this);
    return *m_mdiForm1;
}

Form1 &App::form1()
{
    if (!m_form1) {
        MDIForm1 &main = mdiForm1();
        m_form1 = new Form1(*this);
        main.mdiArea()->addSubWindow(m_form1);
    }
    return *m_form1;
}

Form2 &App::form2()
{
    if (!m_form2) {
        MDIForm1 &main = mdiForm1();
        m_form2 = std::make_unique<Form2>(*this);
        main.mdiArea()->addSubWindow(m_form2.get());
        // The load reads the designer, whose making writes into the panel: so it runs only once the
        // panel is registered here.
        m_form2->Form_Load();
    }
    return *m_form2;
}

Form8 &App::form8()
{
    if (!m_form8)
        m_form8 = std::make_unique<Form8>(*this);
    return *m_form8;
}

Form10 &App::form10()
{
    if (!m_form10)
        m_form10 = std::make_unique<Form10>(*this);
    return *m_form10;
}

Form16 &App::form16()
{
    if (!m_form16)
        m_form16 = std::make_unique<Form16>(*this);
    return *m_form16;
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
    mdiForm1().show();
    showPanelAtRight();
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
