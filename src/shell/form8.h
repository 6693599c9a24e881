// Form8: the project settings window (page size, full screen, title bar, sounds, icon).
#pragma once

#include "toolkit/checkbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form8 : public QWidget
{
    Q_OBJECT
public:
    explicit Form8(App &app, QWidget *parent = nullptr);

    CheckBox *Check1; // "Full Screen"
    CheckBox *Check2; // "Show Title Bar"

    void Check2_Click();

private:
    App &m_app;
};

} // namespace plendra
