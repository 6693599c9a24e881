// Form4: the start screen, a shaped borderless window. From here the user makes a blank project,
// opens one, or (with the access code) starts the wizard; each load registers the project file type.
#pragma once

#include "controls/stylebutton.h"
#include "shell/startscreenprojects.h"
#include "shell/startscreentemplates.h"
#include "system/picture.h"
#include "toolkit/colors.h"
#include "toolkit/frame.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace plendra {

class App;

class Form4 : public QWidget
{
    Q_OBJECT
public:
    explicit Form4(App &app, QWidget *parent = nullptr);

    // The load steps, run once when the window is made: shape, register the file type, and at the first
    // load of a run open the project whose Data folder the program was started in.
    void Form_Load();

    TextBox *Text1;                   // the project name; also where the access codes are typed
    HiddenBox t{QStringLiteral("t")}; // the folder the last command worked on
    Frame *Frame1;                    // first template pane, with the New Project button
    Frame *Frame2;                    // second template pane
    StyleButton *StyleButton5;        // New Project
    Label *Label1;                    // "New  Project"
    StyleButton *StyleButton18;       // minimise
    StyleButton *StyleButton17;       // end the program
    Label *Label29;                   // "TEMPLATES"
    StyleButton *StyleButton8;        // open a project
    StyleButton *StyleButton13;       // information screen
    StyleButton *StyleButton10;       // end the program
    StyleButton *StyleButton9;        // the wizard, shown by an access code
    Label *Label24;                   // "More TEMPLATES"
    StyleButton *StyleButton6;        // first pane
    StyleButton *StyleButton7;        // second pane
    StyleButton *Command1;            // New Project's worker, never shown
    StyleButton *ActiveButton16;      // "Exit", never shown
    // The sample templates' buttons, each with a preview and a label under it (see StartScreenTemplates).
    StyleButton *StyleButton32, *StyleButton11, *StyleButton12, *StyleButton19, *StyleButton26,
        *StyleButton20, *StyleButton23, *StyleButton25, *StyleButton16, *StyleButton30, *StyleButton2;
    StyleButton *StyleButton22, *StyleButton29, *StyleButton1, *StyleButton24, *StyleButton4, *StyleButton31,
        *StyleButton14, *StyleButton15, *StyleButton27, *StyleButton21, *StyleButton3, *StyleButton28;
    const StartScreenTemplates &templates() const { return m_templates; }

    OleColor BackColor() const { return m_backColor; }
    // The back colour with the background picture over it, at the window's size: what the shape follows.
    QImage persistentImage() const;

    void Text1_Change();
    void StyleButton5_Click() { m_projects.StyleButton5_Click(); }
    void Command1_Click() { m_projects.Command1_Click(); }
    void StyleButton8_Click() { m_projects.StyleButton8_Click(); }
    void StyleButton9_Click();
    void StyleButton13_Click();
    void StyleButton18_Click();
    void StyleButton6_Click();
    void StyleButton7_Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void registerFileType();

    App &m_app;
    StartScreenProjects m_projects;
    StartScreenTemplates m_templates;
    OleColor m_backColor = 0x00FF00FFu;
    Picture m_picture;
    std::optional<QPoint> m_dragGrab; // where the pointer holds the window while it is dragged
};

} // namespace plendra
