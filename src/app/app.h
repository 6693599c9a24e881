// The set of windows and the services they share; each window is created the first time it is used.
#pragma once

#include "system/services.h"

#include <memory>

namespace plendra {

class MDIForm1;

class App
{
public:
    explicit App(Services services);
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    Prompts &prompts() { return *m_services.prompts; }
    CommonDialogs &dialogs() { return *m_services.dialogs; }
    Shell &shell() { return *m_services.shell; }
    SettingsStore &settings() { return *m_services.settings; }
    ClassesRegistry &registry() { return *m_services.registry; }
    Sound &sound() { return *m_services.sound; }
    const QString &programFolder() const { return m_services.programFolder; }

    MDIForm1 &mdiForm1();

    // Shows the first window of a normal start.
    void start();

private:
    Services m_services;
    std::unique_ptr<MDIForm1> m_mdiForm1;
};

} // namespace plendra
