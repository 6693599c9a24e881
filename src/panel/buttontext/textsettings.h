// The text frame's handlers (Form2.Frame4, with the label extras Frame12 and the text-box input Frame7)
// for labels and hot spots, text boxes, the comment label, link labels and option buttons: caption or
// text, tool tip, the text editor buttons, font size, transparency, input mode and expected input, the
// label's graphic comment and the "Font" button. Each handler tests the selected kind (Form1.copy_id) and
// writes that kind's element at once.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;

class TextSettings : public QObject
{
public:
    // Made by the panel, which owns it.
    TextSettings(Form2 &panel, App &app);

    void Text4_Change();
    void Text4_Click();
    void Text8_Change();
    void TolvekButton2_Click();
    void TolvekButton3_Click();
    void StyleButton22_Click();
    void StyleButton21_Click();
    void Combo1_Click();  // an entry picked from the list
    void Combo1_Change(); // a size typed, or written by another window
    void Check1_Click();
    void x_Click();
    void inpu_Change();
    void StyleButton14_Click(); // choose the label's graphic comment
    void StyleButton25_Click(); // delete it

private:
    // The link label at the size in Combo1: laid out again at its own height.
    void resizeLinkLabel();

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
