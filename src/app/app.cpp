#include "app/app.h"

#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form10.h"
#include "shell/form11.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form20.h"
#include "shell/form22.h"
#include "shell/form23.h"
#include "shell/form28.h"
#include "shell/form4.h"
#include "shell/form6.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace plendra {

App::App(Services services) : m_services(std::move(services)) {}

// A child window of the main window lives in a frame of the main window's work area.
template <class W> static W &childWindow(App &app, std::unique_ptr<W> &slot)
{
    MDIForm1 &main = app.mdiForm1(); // may itself create the child, through the main window's load
    if (!slot) {
        slot = std::make_unique<W>(app);
        main.mdiArea()->addSubWindow(slot.get());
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
    m_form28.reset();
    m_form23.reset();
    m_form22.reset();
    m_form20.reset();
    m_form17.reset();
    m_form13.reset();
    m_form12.reset();
    m_form11.reset();
    m_form6.reset();
    m_form4.reset();
    m_form16.reset();
    m_form10.reset();
    m_form8.reset();
    m_form2.reset();
    m_mdiForm1.reset();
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
        main.mdiArea()->addSubWindow(m_form1);
    }
    return *m_form1;
}

Form2 &App::form2()
{
    return childWindow(*this, m_form2);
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
    return childWindow(*this, m_form16);
}

Form4 &App::form4()
{
    return freeWindow(*this, m_form4);
}

Form6 &App::form6()
{
    return freeWindow(*this, m_form6);
}

void App::unloadForm6()
{
    unloadWindow(m_form6);
}

Form11 &App::form11()
{
    return freeWindow(*this, m_form11);
}

Form12 &App::form12()
{
    return childWindow(*this, m_form12);
}

Form13 &App::form13()
{
    return childWindow(*this, m_form13);
}

Form17 &App::form17()
{
    return childWindow(*this, m_form17);
}

Form20 &App::form20()
{
    return freeWindow(*this, m_form20);
}

void App::unloadForm20()
{
    unloadWindow(m_form20);
}

Form22 &App::form22()
{
    return freeWindow(*this, m_form22);
}

Form23 &App::form23()
{
    return freeWindow(*this, m_form23);
}

Form28 &App::form28()
{
    return freeWindow(*this, m_form28);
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
