// Form8: the project settings window: splash and credits pictures, page size and style, project name
// and icon, intro video and the two interface sounds. Every control acts at once.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/checkbox.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"
#include "toolkit/updown.h"

#include "shell/ownedwindow.h"

#include <QWidget>
#include <memory>

namespace plendra {

class App;
class ProjectSettingsFiles;

class Form8 : public OwnedWindow
{
    Q_OBJECT
public:
    explicit Form8(App &app, QWidget *parent = nullptr);
    ~Form8() override;

    CheckBox *Check1; // "Full Screen"
    CheckBox *Check2; // "Show Title Bar"

    void Check2_Click();

    // The page size: width and height in pixels, each with its spinner.
    TextBox *Text2, *Text3;
    UpDown *UpDown1, *UpDown2;
    void Text2_Change();
    void Text3_Change();
    void UpDown1_Change();
    void UpDown2_Change();

    TabStrip *TabStrip1; // "Disply Setting", "Intro Video", " Sound"
    Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
    TextBox *t1;            // splash picture
    TextBox *t2;            // credits picture
    TextBox *Text5;         // project icon
    TextBox *tvideo;        // intro video
    TextBox *Text1;         // mouse click sound
    TextBox *Text10;        // mouse over sound
    TextBox *Text4;         // project name
    Label *Label1, *Label2; // "Width", "Height"
    CheckBox *Check6;       // "Cover Desktop"
    CheckBox *Check3;       // "Transparency"
    // Browse buttons (an open folder before a window) and clear or reset buttons (a red cross).
    StyleButton *Command1, *Command2;   // splash: browse, clear
    StyleButton *Command3, *Command4;   // credits: browse, clear
    StyleButton *Command5;              // project icon: browse
    StyleButton *Command6, *Command7;   // intro video: browse, clear
    StyleButton *Command8, *Command9;   // mouse click sound: browse, reset
    StyleButton *Command10, *Command11; // mouse over sound: browse, reset
    StyleButton *Command12;             // "OK"

    void Check1_Click();
    void Check6_Click();
    void Check3_Click();
    void Text4_Change();
    void Command12_Click();

    // Shows the window filled from the current page (the designer's project-settings command).
    void showForPage();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildDisplayTab(QWidget *tab);
    void buildVideoTab(QWidget *tab);
    void buildSoundTab(QWidget *tab);
    // The panel's two page-style checks give the window mode.
    void settleWindowMode();

    App &m_app;
    std::unique_ptr<ProjectSettingsFiles> m_files;
};

} // namespace plendra
