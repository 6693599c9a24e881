// Form20: the author box, with the author's picture and details; reached through hidden sequences.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <QWidget>

namespace plendra {

class App;

class Form20 : public QWidget
{
    Q_OBJECT
public:
    explicit Form20(App &app, QWidget *parent = nullptr);

    // "0": the button goes on to the splash window; "1": it only closes the box.
    HiddenBox t{QStringLiteral("t"), QStringLiteral("0")};
    Image *Image1;
    Label *Label1;         // the author's details
    StyleButton *Command1; // "OK"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Command1_Click();

    App &m_app;
};

} // namespace plendra
