// Form8: the project settings window (page size, full screen, title bar, sounds, icon).
#pragma once

#include "toolkit/checkbox.h"
#include "toolkit/textbox.h"
#include "toolkit/updown.h"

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
    TextBox *Text2;   // page width in pixels
    TextBox *Text3;   // page height in pixels
    UpDown *UpDown1;  // the width's spinner
    UpDown *UpDown2;  // the height's spinner

    void Check1_Click();
    void Check2_Click();
    void Text2_Change();
    void Text3_Change();
    void UpDown1_Change();
    void UpDown2_Change();

private:
    App &m_app;
};

} // namespace plendra
