// Form22: the cursor window, giving the selected object or the page its own mouse cursor in the
// finished menu (an icon copied into the data folder), or the default cursor again.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/picturebox.h"

#include "shell/ownedwindow.h"

#include <QWidget>

namespace plendra {

class App;

class Form22 : public OwnedWindow
{
    Q_OBJECT
public:
    explicit Form22(App &app, QWidget *parent = nullptr);

    StyleButton *Command1; // "Change Control Cursor"
    StyleButton *Command2; // "Default Cursor"
    StyleButton *Command3; // "Change  Page Cursor"
    StyleButton *Command4; // "Default Cursor" of the page
    PictureBox *Picture1;  // the chosen icon
    StyleButton *l;        // "OK"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Asks for an icon and copies it over the cursor file `name`.
    void chooseCursor(const QString &name);
    void removeCursor(const QString &name);

    App &m_app;
};

} // namespace plendra
