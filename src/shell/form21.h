// Form21: the background sound library, a file manager for the project's Data\sound folder.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/filelistbox.h"

#include "shell/ownedwindow.h"

#include <QWidget>
#include <optional>

namespace plendra {

class App;

class Form21 : public OwnedWindow
{
    Q_OBJECT
public:
    explicit Form21(App &app, QWidget *parent = nullptr);

    FileListBox *l;        // the sound files of Data\sound
    StyleButton *Command1; // "Add"
    StyleButton *Command2; // "Remove"

    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    // Points the list at the current project's Data\sound (empty when there is none).
    void showProjectFolder();
    std::optional<QString> soundFolder() const;

    App &m_app;
    QString m_lastChosen; // the dialog opens at the file chosen last
};

} // namespace plendra
