// The action editor's type list: "Add Action", the pick of a type and the layout each type gives the
// Action tab (code box, prompts, sub-editor, question, dialog).
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;

class ActionTypeLayout : public QObject
{
    Q_OBJECT
public:
    ActionTypeLayout(Form2 &panel, App &app);

    void chang_Click();
    void Combo2_Click();
    void Text9_Change();

private:
    // Shows the refusal and falls back to "None" unless a button or a label is selected.
    bool aboutAllowed();

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
