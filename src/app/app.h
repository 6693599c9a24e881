// The set of windows and the services they share; each window is created the first time it is used.
#pragma once

#include "system/services.h"

#include <functional>
#include <memory>

namespace plendra {

class Form1;
class Form2;
class Form8;
class Form10;
class Form16;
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
    Form1 &form1();   // the page canvas, a child of the main window
    Form2 &form2();   // the properties panel
    Form8 &form8();   // project settings
    Form10 &form10(); // information screen
    Form16 &form16(); // objects window

    // Shows the first window of a normal start.
    void start();
    // Shows the properties panel at the main window's right.
    void showPanelAtRight();

    // Ends the program at once: leaves the event loop; no window gets a further closing event.
    // Tests see it through hasEnded() (and the optional observer) instead of a running loop.
    void endProgram();
    bool hasEnded() const { return m_ended; }
    void setEndObserver(std::function<void()> observer) { m_endObserver = std::move(observer); }

    // Unloads a window: it is hidden and deleted once control returns to the event loop (so a
    // window may unload itself from its own handler); its next use makes it afresh.
    template <class W>
    static void unloadWindow(std::unique_ptr<W> &slot)
    {
        if (!slot)
            return;
        W *window = slot.release();
        window->hide();
        window->deleteLater();
    }

private:
    Services m_services;
    bool m_ended = false;
    std::function<void()> m_endObserver;
    std::unique_ptr<MDIForm1> m_mdiForm1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form8> m_form8;
    std::unique_ptr<Form10> m_form10;
    std::unique_ptr<Form16> m_form16;
    Form1 *m_form1 = nullptr; // owned by its window in the main window's work area
};

} // namespace plendra
