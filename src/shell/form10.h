// Form10: the information screen, a borderless white window with the program's picture, its version,
// the release notes and the maker's addresses; a hidden click sequence on it opens the author box.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/frame.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form10 : public QWidget
{
    Q_OBJECT
public:
    explicit Form10(App &app, QWidget *parent = nullptr);

    static const QString releaseNotes;

    HiddenBox t{QStringLiteral("t"), QStringLiteral("0")}; // steps of the hidden sequence
    Image *Image1;                                         // the program's picture
    Label *Label1;                                         // the version
    Label *Label2;                                         // first hidden area, top left
    Label *Label3;                                         // second hidden area, right of it and lower
    Label *Label4;                                         // the maker's mail address
    Label *Label5;                                         // the maker's web address
    StyleButton *Command1;                                 // "&OK"
    StyleButton *Command2;                                 // "History"
    Frame *Frame1;                                         // the release notes
    TextBox *Text1;
    StyleButton *Command3; // "Ok" of the release notes

    // Shown from the main window's About item: modal, owned by the main window.
    void showModal();
    // Shown from the page's F12 and the start screen: an ordinary window.
    void showModeless();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void step(int expected, int next);
    void Form_DblClick();

    App &m_app;
};

} // namespace plendra
