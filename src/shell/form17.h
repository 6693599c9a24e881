// Form17: the project password panel, a child window of the main window.
#pragma once

#include "toolkit/frame.h"

#include <QWidget>

namespace plendra {

class App;

class Form17 : public QWidget
{
    Q_OBJECT
public:
    explicit Form17(App &app, QWidget *parent = nullptr);

    Frame *Frame2; // "Protect your menu from being modified by others"

private:
    App &m_app;
};

} // namespace plendra
