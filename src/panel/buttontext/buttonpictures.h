// The button frame's pictures (Form2.Frame2): the normal and mouse-over pictures and the graphic comment
// of the selected button, kept as "<page>P<index>but.pic", "ovr.pic" and "gr.pic" in the data folder.
// A chosen file is read as a picture before anything is copied, so a file that is none never replaces
// a stored picture; the button then shows what a reload of the page will show.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
class StyleButton;

class ButtonPictures : public QObject
{
public:
    // Made by the panel, which owns it.
    ButtonPictures(Form2 &panel, App &app);

    void StyleButton16_Click(); // choose the normal picture (also the mouse-over one)
    void StyleButton17_Click(); // choose the mouse-over picture
    void StyleButton5_Click();  // choose the graphic comment
    void StyleButton4_Click();  // delete the normal picture
    void StyleButton6_Click();  // delete the mouse-over picture
    void StyleButton23_Click(); // delete the graphic comment

private:
    StyleButton *selectedButton() const;

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
