#include "app/app.h"

#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form10.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "shell/form12.h"
#include "shell/form15.h"
#include "shell/form17.h"
#include "shell/form21.h"
#include "shell/form22.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace plendra {

App::App(Services services) : m_services(std::move(services)) {}

// Windows go first, children before the main window: their destructors may still reach the services.
App::~App()
{
    m_form22.reset();
    m_form21.reset();
    m_form15.reset();
    m_form12.reset();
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

Form12 &App::form12()
{
    if (!m_form12)
        m_form12 = std::make_unique<Form12>(*this);
    return *m_form12;
}

Form15 &App::form15()
{
    if (!m_form15)
        m_form15 = std::make_unique<Form15>(*this);
    return *m_form15;
}

Form17 &App::form17()
{
    if (!m_form17) {
        MDIForm1 &main = mdiForm1();
        m_form17 = new Form17(*this);
        QMdiSubWindow *window = main.mdiArea()->addSubWindow(m_form17);
        window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    }
    return *m_form17;
}

Form21 &App::form21()
{
    if (!m_form21)
        m_form21 = std::make_unique<Form21>(*this);
    return *m_form21;
}

Form22 &App::form22()
{
    if (!m_form22)
        m_form22 = std::make_unique<Form22>(*this);
    return *m_form22;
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
    window->hide();
    window->deleteLater();
}

void App::unloadForm21()
{
    unloadWindow(m_form21);
}

void App::unloadForm22()
{
    unloadWindow(m_form22);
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
}

} // namespace plendra
