// The text frame's font style list (Combo6): a pick sets the bold and italic flags of the selected
// label, option button, link label or text box, and the list goes back to its prompt entry.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;

class FontStyleList : public QObject
{
    Q_OBJECT
public:
    // Lives as a child of the panel; fills the list with its prompt and the four styles.
    FontStyleList(Form2 &panel, App &app);

    void Combo6_Click();

private:
    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
