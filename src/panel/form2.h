// Form2: the properties panel. It shows and edits the selected object's or the page's settings; other
// windows reach it through its boxes, such as the nudge mailbox `mov`.
#pragma once

#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/frame.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/label.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"

#include <QWidget>

class QPushButton;

namespace plendra {

class App;

class Form2 : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(App &app, QWidget *parent = nullptr);

    // Nudge mailbox: a MoveCode moves or sizes the selected object by 15 twips; back to "0" after each.
    HiddenBox mov{QStringLiteral("mov")};

    CheckBox *Check3;  // "Transparency"
    Label *Label52;    // "Auto Size"
    ComboBox *Combo4;  // picture sizing
    Label *Label53;    // "Gr. Comment"
    TextBox *Text12;   // graphic-comment file
    QPushButton *Command3;
    ComboBox *Combo3;
    TextBox *Text7;   // project name
    CheckBox *Check4; // "Full Screen"
    CheckBox *Check6; // "Cover Desktop"
    TabStrip *Appearance0; // tab 0 "Properties", tab 1 "Action"
    Frame *Frame2, *Frame4, *Frame5, *Frame6; // button, text, picture and page properties
    QPushButton *Command1, *Command7, *Command9; // "Save this action" for a button, a label, a picture

    // Rebuilds the objects list from the page's objects.
    void ref();

private:
    App &m_app;
};

} // namespace plendra
