// Form25: the scrolling-text dialog: background and text colours, the text and the speed of the
// selected scrolling text.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;

class Form25 : public QDialog
{
    Q_OBJECT
public:
    explicit Form25(App &app, QWidget *parent = nullptr);

    StyleButton *Command1; // background colour, shown as its BackColor
    StyleButton *Command2; // text colour
    TextBox *Text1;        // the text
    TextBox *Text2;        // the speed

private:
    App &m_app;
};

} // namespace plendra
