#include "app/app.h"

#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form10.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/form11.h"
#include "shell/form20.h"
#include "shell/form4.h"
#include "shell/form9.h"
#include "shell/mdiform1.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace plendra {

App::App(Services services) : m_services(std::move(services)) {}

// Windows go first, children before the main window: their destructors may still reach the services.
App::~App()
{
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
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(*this);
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
    form11().show();
}

} // namespace plendra
