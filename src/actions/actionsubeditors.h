// The action editor's sub-editors that finish the code or fill the parameter: player modes, jump,
// exit, eject, player controls, window size, button properties, the about notes, and the typing rule
// of the free-text fields.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
class TextBox;

class ActionSubEditors : public QObject
{
    Q_OBJECT
public:
    ActionSubEditors(Form2 &panel, App &app);

    void Option1_Click();
    void Option14_Click();
    void Option15_Click();
    void Combo14_Click();
    void page_Click();
    void StyleButton27_Click();
    void Combo7_Click();
    void Frame10_Click();
    void Text35_KeyPress(int &keyAscii);
    void StyleButton18_Click();
    void pro_Click();
    void butno_Click();
    void abo_Change();
    void tot_Change();
    void Text42_Change();

private:
    void playerMode(const QString &code);

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
