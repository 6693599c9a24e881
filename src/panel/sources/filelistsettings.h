// The file list's settings in the panel (Frame1): the pattern Text29, the folder Text30 and the
// folder chooser's button StyleButton7.
#pragma once

#include <QObject>

namespace plendra {

class App;
class FileListBox;
class Form2;

class FileListSettings : public QObject
{
    Q_OBJECT
public:
    // Lives as a child of the panel.
    FileListSettings(Form2 &panel, App &app);

    void Text29_Change();
    void Text30_Change();
    void StyleButton7_Click();

private:
    // The selected file list, or none while nothing is selected or its index names no list.
    FileListBox *selectedList() const;

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
