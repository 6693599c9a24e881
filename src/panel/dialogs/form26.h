// Form26 "Shape": the shape dialog, modeless and above the other windows: fill and border colours,
// border width, the six shapes and the back style of the selected shape, each written into it at once.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/commondialog.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;
class Shaper;

class Form26 : public QDialog
{
    Q_OBJECT
public:
    explicit Form26(App &app, QWidget *parent = nullptr);

    Frame *Frame2;  // "Properties"
    Label *Label1;  // "BackColor"
    Label *Label3;  // fill colour swatch
    Label *Label2;  // "BorderColor"
    Label *Label4;  // border colour swatch
    Frame *Frame1;  // "Shape"
    Label *Label5;  // "Border Width"
    TextBox *Text1; // border width
    // One group: "Rectangle", "Square", "Oval", "Circle", "Rounded Rectangle", "Rounded Square".
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    // A group of their own: "Opaque", "Transparent".
    OptionButton *Option7, *Option8;
    StyleButton *StyleButton1; // "OK"
    CommonDialog c;            // this window's colour dialog

    // Option1 to Option6 by shape value 0 to 5; null for any other value.
    OptionButton *shapeOption(int shape) const;
    // Marks the option of a back style (1 opaque, 0 transparent) without writing it into the shape.
    void markBackStyle(int style);

    void Option_Click(int shape);
    void BackStyle_Click(int style);
    void Label3_Click();
    void Label4_Click();
    void Text1_KeyPress(int &KeyAscii);
    void Text1_Change();
    void StyleButton1_Click();

    // Ends the window: App drops it, so the next use makes it afresh with its design values, lists and
    // colour dialog.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes it like the close box, so it is unloaded too.
    void reject() override;

private:
    void build();

    Shaper *object() const;

    App &m_app;
    bool m_marking = false;
};

} // namespace plendra
