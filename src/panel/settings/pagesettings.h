// The page frame's own settings: the background and cover pictures, the project icon, the sounds, the
// page colour and the project name. Each acts at once; a picked file is the setting itself, copied under
// its fixed name into the project, for the page shown at the click.
#pragma once

#include <QObject>
#include <QPointer>

namespace plendra {

class App;
class Form2;
class Form14;

class PageSettings : public QObject
{
public:
    // Made by the panel, which owns it.
    PageSettings(Form2 &panel, App &app);

    void StyleButton10_Click(); // choose the background picture
    void StyleButton1_Click();  // delete it
    void StyleButton29_Click(); // choose the cover-desktop picture
    void StyleButton28_Click(); // delete it
    void StyleButton9_Click();  // choose the project icon
    void StyleButton2_Click();  // delete it
    void StyleButton12_Click(); // choose the slide-show sound
    void StyleButton13_Click(); // delete it
    void StyleButton11_Click(); // the background sound library
    void StyleButton3_Click();  // delete the background sound
    void ActiveButton1_Click(); // the transparent-colour picker
    void Label11_Click();       // the page colour
    void Label33_Click();       // "Default Color"
    void Text7_Change();        // the project name

private:
    QString backgroundFile() const; // "data\bg<page>.bmp"

    Form2 &m_panel;
    App &m_app;
    QPointer<Form14> m_form14;
};

} // namespace plendra
