// Form18 "Font Name": the font dialog. A carrier for the platform's font chooser: its load fills the
// chooser from the selected object and opens it; 5 ms after the load has returned, the timer applies
// the chosen font to the object and unloads the window.
#pragma once

#include "controls/stylebutton.h"
#include "system/commondialogs.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

#include <QDialog>

namespace plendra {

class App;

class Form18 : public QDialog
{
    Q_OBJECT
public:
    explicit Form18(App &app, QWidget *parent = nullptr);

    // The one way in for every caller. Without an owner the window is shown and the caller goes on as
    // soon as the chooser has closed; with one it is modal, owned by it, and this returns after the
    // apply.
    static void open(App &app, QWidget *owner = nullptr);
    // The window while it is loaded (from its load to its apply or Cancel), else null.
    static Form18 *loaded(App &app);

    FontChoice w;              // the font chooser's values
    Timer *Timer1;             // the deferred apply: 5 ms, off until the load has opened the chooser
    StyleButton *StyleButton1; // "OK": the apply
    StyleButton *StyleButton2; // "Cancel"
    Label *Label3;

    void Form_Load();
    void StyleButton1_Click();
    void StyleButton2_Click();
    // Ends the window: hidden at once, deleted once control is back in the event loop.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    App &m_app;
    bool m_chosen = false;
    bool m_unloaded = false;
};

} // namespace plendra
