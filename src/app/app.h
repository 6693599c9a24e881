// The set of windows and the services they share; each window is created the first time it is used.
#pragma once

#include "system/services.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <utility>

namespace plendra {

class Form1;
class Form2;
class Form8;
class Form10;
class Form16;
class MDIForm1;
class Form7;
class Form22;
class Form24;
class Form25;
class Form26;
class Form27;
class Form30;
class Form18;
} // namespace plendra

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace plendra {
class Form12;
class Form15;
class Form17;
class Form21;
class Form4;
class Form9;
class Form11;
class Form20;
class Form6;
class Form13;
class Form23;
class Form28;
class Form29;

class App
{
public:
    explicit App(Services services);
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // Every message box and dialog a window opens comes through these (see ModalLoops).
    Prompts &prompts();
    CommonDialogs &dialogs();
    Shell &shell() { return *m_services.shell; }
    SettingsStore &settings() { return *m_services.settings; }
    ClassesRegistry &registry() { return *m_services.registry; }
    Sound &sound() { return *m_services.sound; }
    // The lock of the project this instance edits, and the line another start reaches it through.
    ProjectLock &projectLock() { return *m_services.projectLock; }
    const QString &programFolder() const { return m_services.programFolder; }

    MDIForm1 &mdiForm1();
    Form1 &form1();   // the page canvas, a child of the main window
    Form2 &form2();   // the properties panel
    Form8 &form8();   // project settings
    Form10 &form10(); // information screen
    Form16 &form16(); // objects window
    Form7 &form7();   // text editor
    Form22 &form22(); // cursor window
    Form24 &form24(); // "All Actions"
    Form25 &form25(); // scrolling-text dialog
    Form26 &form26(); // shape dialog
    Form27 &form27(); // picture-button dialog
    Form30 &form30(); // gradient-label dialog

    // Every modal window is opened through these (see ModalLoops): above the windows that keep themselves
    // on top, and windows unloaded while one runs its loop wait until it has closed.
    // Shows a dialog modally, owned by the main window; returns when it is closed.
    int showModal(QDialog &dialog);
    // Runs a dialog's own modal loop.
    int execModal(QDialog &dialog);
    // Shows a window modal and returns at once: the opener has nothing left to do.
    void openModal(QWidget &window);
    // Runs a pop-up menu at a screen point; the item chosen, whose command has run by then.
    QAction *execMenu(QMenu &menu, const QPoint &at);
    Form12 &form12(); // page manager
    Form15 &form15(); // folder chooser
    Form17 &form17(); // project password, a child of the main window
    Form21 &form21(); // background sound library
    // The windows that are unloaded when closed; each one's next use makes it afresh.
    void unloadForm15();
    void unloadForm17();
    void unloadForm21();
    void unloadForm22();
    bool hasForm15() const { return m_form15 != nullptr; }
    bool hasForm17() const { return !m_form17.isNull(); }
    bool hasForm21() const { return m_form21 != nullptr; }
    bool hasForm22() const { return m_form22 != nullptr; }
    void unloadForm7();
    void unloadForm25();
    void unloadForm26();
    void unloadForm27();
    void unloadForm30();
    bool hasForm25() const { return m_form25 != nullptr; }
    bool hasForm26() const { return m_form26 != nullptr; }
    bool hasForm27() const { return m_form27 != nullptr; }
    bool hasForm30() const { return m_form30 != nullptr; }
    // The font dialog, a child of the main window until an opener makes it its own; unloaded by its
    // apply or Cancel.
    Form18 &form18();
    bool hasForm18() const { return !m_form18.isNull(); }
    void unloadForm18();
    Form4 &form4();   // start screen: made with its load steps, which may unload it again at once
    Form9 &form9();   // menu wizard
    Form11 &form11(); // splash
    Form20 &form20(); // author box

    // The start screen made (load steps and all) when it is not loaded, then shown unless its load
    // closed it. False when it closed itself.
    bool showStartScreen();
    bool hasForm4() const { return m_form4 != nullptr; }
    bool hasForm11() const { return m_form11 != nullptr; }
    bool hasForm20() const { return m_form20 != nullptr; }
    void unloadForm4();
    void unloadForm11();
    void unloadForm20();
    // True for the first start screen load of the run only: the one that may open a project at once.
    bool takeFirstStartScreenLoad() { return std::exchange(m_firstStartScreenLoad, false); }
    Form6 &form6(); // tip of the day; destroyed on close
    bool hasForm6() const { return bool(m_form6); }
    void unloadForm6();
    Form13 &form13(); // drag-and-drop window, a child of the main window
    Form23 &form23(); // publish dialog
    Form28 &form28(); // button gallery
    Form29 &form29(); // menu bar editor, a child of the main window
    bool hasForm29() const { return m_form29 != nullptr; }
    // The wizard runs before the main window exists, and may run without ever opening the editor.
    bool hasForm7() const { return m_form7 != nullptr; }
    bool hasMDIForm1() const { return m_mdiForm1 != nullptr; }

    // Shows the first window of a normal start. A start in the Data folder of a project another
    // instance edits raises that instance's window instead (or tells the user where it cannot), and
    // ends without showing anything.
    void start();
    // Brings the window this instance shows to the front: another start asked for its project.
    void raiseWindow();
    // Shows the properties panel at the main window's right.
    void showPanelAtRight();

    // Ends the program at once: leaves the event loop; no window gets a further closing event.
    // Tests see it through hasEnded() (and the optional observer) instead of a running loop.
    void endProgram();
    bool hasEnded() const { return m_ended; }
    void setEndObserver(std::function<void()> observer) { m_endObserver = std::move(observer); }

    // Unloads a window: it is hidden at once and deleted from the event loop once no message box or
    // dialog is open (a handler of it may have opened one and go on when it closes); its next use
    // makes it afresh.
    void unloadWindow(QWidget &window);
    template <class W> void unloadWindow(std::unique_ptr<W> &slot)
    {
        if (slot)
            unloadWindow(*static_cast<QWidget *>(slot.release()));
    }
    // The same for a window its parent owns.
    template <class W> void unloadWindow(QPointer<W> &slot)
    {
        if (!slot)
            return;
        W *window = slot.data();
        slot = nullptr;
        unloadWindow(*static_cast<QWidget *>(window));
    }

    // Called by a window the main window owns as it is about to show: a dialog-type window while the main
    // window is shown, owned by it (see keepAboveMainWindow); an ordinary window before.
    void prepareOwnedWindow(QWidget &window);
    // The same window about to show as an ordinary window of its own, not owned.
    void prepareFreeWindow(QWidget &window);

private:
    // place: the window opens centred over the main window and wholly on the screen.
    void keepAboveMainWindow(QWidget &window, bool place = false);
    static void setWindowType(QWidget &window, Qt::WindowType type);

    Services m_services;
    // Made before the windows and gone after them: windows still waiting to be deleted go with it.
    std::unique_ptr<ModalLoops> m_modalLoops;
    bool m_ended = false;
    std::function<void()> m_endObserver;
    std::unique_ptr<QObject> m_mainWindowOwnership; // outlives the windows it watches
    std::unique_ptr<MDIForm1> m_mdiForm1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form8> m_form8;
    std::unique_ptr<Form10> m_form10;
    std::unique_ptr<Form16> m_form16;
    std::unique_ptr<Form7> m_form7;
    std::unique_ptr<Form22> m_form22;
    std::unique_ptr<Form24> m_form24;
    std::unique_ptr<Form25> m_form25;
    std::unique_ptr<Form26> m_form26;
    std::unique_ptr<Form27> m_form27;
    std::unique_ptr<Form30> m_form30;
    Form1 *m_form1 = nullptr;  // owned by its window in the main window's work area
    QPointer<Form17> m_form17; // owned by its frame in the main window's work area
    std::unique_ptr<Form12> m_form12;
    std::unique_ptr<Form15> m_form15;
    std::unique_ptr<Form21> m_form21;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form9> m_form9;
    std::unique_ptr<Form11> m_form11;
    std::unique_ptr<Form20> m_form20;
    bool m_firstStartScreenLoad = true;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<Form13> m_form13;
    std::unique_ptr<Form23> m_form23;
    std::unique_ptr<Form28> m_form28;
    std::unique_ptr<Form29> m_form29;
    QPointer<Form18> m_form18; // owned by its parent window
};

} // namespace plendra
