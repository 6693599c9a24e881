// Form17: the project password, a child of the main window: the unlock panel that a protected project
// shows on loading, and over it the protect panel `Frame2` that sets the password.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form17 : public QWidget
{
    Q_OBJECT
public:
    explicit Form17(App &app, QWidget *parent = nullptr);

    // Unlock panel ("Enter Project Password").
    Frame *Frame1;
    Label *Label1;
    TextBox *Text1;
    StyleButton *StyleButton2; // "OK"
    StyleButton *StyleButton1; // "Cancel": ends the program
    // Protect panel ("Protect your menu from being modified by others").
    Frame *Frame2;
    Label *Label2, *Label3;
    TextBox *Text2, *Text3;
    StyleButton *StyleButton3; // "OK"
    StyleButton *StyleButton4; // "Cancel"

    // Shows the window with the unlock panel, or with the protect panel in its place.
    void showUnlock();
    void showProtect();

    void StyleButton1_Click();
    void StyleButton2_Click();
    void StyleButton3_Click();
    void StyleButton4_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showPanel(Frame &panel);
    void watchPasswordBox(TextBox *box);
    void filterKey(int &keyAscii);
    void filterText(TextBox *box);
    void restoreDesigner();
    void unload();

    App &m_app;
};

} // namespace plendra
