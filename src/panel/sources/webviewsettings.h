// The web view's settings in the panel (Frame15): the three mode options, the address Text32 and the
// address-bar box Check5. While the designer's selection fills them they only show the view's
// settings and run none of their commands, but for the empty-address rule.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
class PictureBox;

class WebViewSettings : public QObject
{
    Q_OBJECT
public:
    // Lives as a child of the panel.
    WebViewSettings(Form2 &panel, App &app);

    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Text32_Change();
    void Check5_Click();

private:
    // The selected web view, or none while nothing is selected or its index names no view.
    PictureBox *selectedView() const;
    bool filling() const;
    // The address box's text becomes the view's address, in internet-site mode.
    void storeAddress();

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
