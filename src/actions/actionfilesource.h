// The action editor's file list: a file inside the project folder, as a path relative to it, or a file
// from anywhere copied into the project's Data folder.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;

class ActionFileSource : public QObject
{
    Q_OBJECT
public:
    ActionFileSource(Form2 &panel, App &app);

    void Combo3_Click();

private:
    void fileInProject();
    void copyIntoProject();

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
