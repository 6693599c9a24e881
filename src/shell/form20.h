// Form20: the author box, reached only through hidden sequences; its button goes back to the splash.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/label.h"

#include <QWidget>

namespace plendra {

class App;

class Form20 : public QWidget
{
    Q_OBJECT
public:
    explicit Form20(App &app, QWidget *parent = nullptr);

    HiddenBox t{QStringLiteral("t"), QStringLiteral("0")}; // "1": the button only closes the box
    Label *Label1;                                         // the author's details
    StyleButton *Command1;

    void Command1_Click();

private:
    App &m_app;
};

} // namespace plendra
