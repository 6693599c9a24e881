// Form15: the folder chooser. It hands a folder inside the project, relative to it, to the place whose
// FolderTargetCode is in `t`.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/dirlistbox.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

#include "shell/ownedwindow.h"

#include <QWidget>

namespace plendra {

class App;

// Where the folder chooser's OK writes its folder.
namespace foldertarget {
constexpr int ActionParameter = 0; // Form2.tot
constexpr int FileListFolder = 1;  // Form2.Text30
constexpr int WebViewFolder = 7;   // the Tag of Form1.web(webt)
} // namespace foldertarget

class Form15 : public OwnedWindow
{
    Q_OBJECT
public:
    explicit Form15(App &app, QWidget *parent = nullptr);

    HiddenBox t{QStringLiteral("t")}; // the FolderTargetCode, read by OK only
    DirListBox *Dir1;
    TextBox *Text1; // the chosen folder relative to the project, "Data\sound"
    Label *Label1;
    StyleButton *StyleButton1; // "OK"

    void Dir1_Change();
    void StyleButton1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    bool writeTarget(int code, const QString &folder);
    // Where the open project is now, for the list to show; empty with no project open.
    QString projectFolder() const;

    App &m_app;
    bool m_quiet = false; // the load's move and the move back raise a change that shows nothing
};

} // namespace plendra
