// Form22: the cursor window, giving the selected object the control cursor or the default cursor.
#pragma once

#include "controls/stylebutton.h"

#include <QWidget>

namespace plendra {

class App;

class Form22 : public QWidget
{
    Q_OBJECT
public:
    explicit Form22(App &app, QWidget *parent = nullptr);

    StyleButton *Command1; // "Change Control Cursor"
    StyleButton *Command2; // "Default Cursor"

private:
    App &m_app;
};

} // namespace plendra
