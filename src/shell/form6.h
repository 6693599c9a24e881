// Form6: the tip of the day, one hint about the designer at a time from a fixed list.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/checkbox.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"

#include "shell/ownedwindow.h"

#include <QWidget>

namespace plendra {

class App;

class Form6 : public OwnedWindow
{
    Q_OBJECT
public:
    explicit Form6(App &app, QWidget *parent = nullptr);

    static const QStringList &tips();

    ListBox *List1;                                         // the tips, hidden
    HiddenBox t{QStringLiteral("t"), QStringLiteral("-1")}; // index of the tip shown
    Image *Image1;                                          // decorative picture
    Label *Label2;                                          // "Do you know......."
    Label *Label3;                                          // the rule line
    Label *Label1;                                          // the tip
    CheckBox *Check1;                                       // "Show tips at startup"
    StyleButton *Command1;                                  // "Next Tip"
    StyleButton *Command2;                                  // "Close"

    // Shows the tip after the one shown last, wrapping at the end of the list.
    void nextTip();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Check1_Click();

    App &m_app;
};

} // namespace plendra
