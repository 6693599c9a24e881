// Form11: the splash window. It hands over to the start screen after 4000 ms; a hidden click sequence
// on its picture opens the author box instead.
#pragma once

#include "system/picture.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

#include <QWidget>

namespace plendra {

class App;

class Form11 : public QWidget
{
    Q_OBJECT
public:
    explicit Form11(App &app, QWidget *parent = nullptr);

    Timer Timer1;
    HiddenBox t{QStringLiteral("t"), QStringLiteral("0")}; // the step reached in the click sequence
    Label *Label2, *Label3, *Label4, *Label5, *Label6;     // click areas over the picture

    void Timer1_Timer();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step(const char *from, const char *to);

    App &m_app;
    Picture m_picture;
};

} // namespace plendra
