#include "app/app.h"

#include "shell/mdiform1.h"

namespace plendra {

App::App(Services services) : m_services(std::move(services)) {}

// Windows go first: their destructors may still reach the services.
App::~App()
{
    m_mdiForm1.reset();
}

MDIForm1 &App::mdiForm1()
{
    if (!m_mdiForm1)
        m_mdiForm1 = std::make_unique<MDIForm1>(*this);
    return *m_mdiForm1;
}

void App::start()
{
    mdiForm1().show();
}

} // namespace plendra
