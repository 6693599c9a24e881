// Form25 "Scroll Properties": the scrolling-text dialog: text, colours, direction, speed, font and
// background picture of the selected scrolling text, each written into it at once.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/combobox.h"
#include "toolkit/commondialog.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;
class Scroll;

class Form25 : public QDialog
{
    Q_OBJECT
public:
    explicit Form25(App &app, QWidget *parent = nullptr);

    TextBox *Text1;        // the text
    Label *Label2;         // "Backcolor :"
    StyleButton *Command1; // background colour, shown as its BackColor
    Label *Label3;         // "Text color :"
    StyleButton *Command2; // text colour
    Label *Label5;         // "Direction :"
    ComboBox *Combo1;      // direction
    Label *Label4;         // "Speed :"
    TextBox *Text2;        // the speed in milliseconds
    StyleButton *Command5; // " FONT"
    StyleButton *Command3; // " Picture "
    CommonDialog c;        // this window's colour and file dialog

    void Text1_Change();
    void Text2_KeyPress(int &KeyAscii);
    void Text2_Change();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();

    // Ends the window: App drops it, so the next use makes it afresh with its design values, lists and
    // colour dialog.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes it like the close box, so it is unloaded too.
    void reject() override;

private:
    void build();

    Scroll *object() const;
    void chooseColor(StyleButton &swatch, void (Scroll::*property)(quint32));

    App &m_app;
};

} // namespace plendra
