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
class Form4;
class Form6;
class Form11;
class Form12;
class Form13;
class Form17;
class Form20;
class Form22;
class Form23;
class Form28;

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
    Form4 &form4();   // start screen
    Form6 &form6();   // tip of the day; destroyed on close
    bool hasForm6() const { return bool(m_form6); }
    void unloadForm6();
    Form11 &form11(); // splash
    Form12 &form12(); // page manager, a child of the main window
    Form13 &form13(); // drag-and-drop window, a child of the main window
    Form17 &form17(); // project password panel, a child of the main window
    Form20 &form20(); // author box; destroyed by its button
    bool hasForm20() const { return bool(m_form20); }
    void unloadForm20();
    Form22 &form22(); // cursor dialog
    Form23 &form23(); // publish dialog
    Form28 &form28(); // button gallery

    // Shows the first window of a normal start.
    void start();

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
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<Form11> m_form11;
    std::unique_ptr<Form12> m_form12;
    std::unique_ptr<Form13> m_form13;
    std::unique_ptr<Form17> m_form17;
    std::unique_ptr<Form20> m_form20;
    std::unique_ptr<Form22> m_form22;
    std::unique_ptr<Form23> m_form23;
    std::unique_ptr<Form28> m_form28;
};

} // namespace plendra
