/*
 * Fills the main window's menus and three toolbars from tables. `build` makes the steps that a
 * menu item and a button share, then passes one table for each menu to `addMenu` and one for each
 * bar to `addBar`, which create the entries and connect them. Many entries get their step from
 * `code`, which writes a short text to the page form's `t`; others call the window's step objects
 * or show and hide windows. Items and buttons are also filed by name in the main window, and the
 * end of `build` looks three of them up to enable or disable them.
 */
#include "shell/maincommands.h"

#include "app/app.h"
#include "designer/form1.h"
#include "gallery/form28.h"
#include "gallery/form29.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/autosave.h"
#include "shell/barpictures.h"
#include "shell/childwindow.h"
#include "shell/form10.h"
#include "shell/form16.h"
#include "shell/form22.h"
#include "shell/mdiform1.h"
#include "shell/projectsteps.h"
#include "shell/viewsteps.h"
#include "toolkit/textbox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace plendra {

namespace {

// The menu bar editor cannot be left before it exists, so its items wait for it.
bool menuBarEditorReady()
{
    return Form29::leavesMenuBarMode;
}

} // namespace

MainCommands::MainCommands(App &app, MDIForm1 &main) : m_app(app), m_main(main) {}

MainCommands::Step MainCommands::code(const char *text) const
{
    // The lambda keeps the pointer, not a copy of the text, so the argument has to live as long as
    // the menus do; the string literals passed in `build` do. The page form is looked up at the
    // click, not now.
    return [this, text] { m_app.form1().t.setText(QString::fromLatin1(text)); };
}

// Needs the main window's step objects, its toolbars and the few widgets that `addBar` reuses to
// exist already. Call it once: a second run would add the menus and buttons again.
void MainCommands::build()
{
    // The steps below capture these references and run long after this function has returned. They
    // stay valid because they refer to the objects themselves, not to these local names, so the
    // main window must keep the same objects for as long as its commands can be used.
    ProjectSteps &project = *m_main.m_project;
    ViewSteps &view = *m_main.m_view;
    AutoSave &autoSave = *m_main.m_autoSave;
    // From here to `save`, each named step is used by one menu item and one toolbar button, so the
    // two cannot drift apart.
    const Step openPrompt = [&project] { project.newOrOpen(QStringLiteral("Plendra")); };
    const Step exitStep = [&project] { project.exitt_Click(); };
    // Modal windows of the main window; the caller has nothing left to do after showing one, so showing it
    // modal without waiting gives the user the same.
    const Step publish = [this] { m_app.openModal(m_app.form23()); };
    const Step folder = [&view] { view.projectFolder(); };
    const Step grid = [&view] { view.ActiveButton30_Click(); };
    const Step pageManager = [&view] { view.showPageManager(); };
    const Step flatButton = [this] { m_app.form1().addFlatButton(); };
    const Step panel = [this] { child::show(m_app.form2()); };
    // The shortcut leaves the focus where it was: the box typed in shows what is saved.
    const Step save = [this] {
        TextBox::endTypingAtFocus();
        m_app.form1().t.setText(QStringLiteral("3"));
    };

    // An empty entry makes a separator, and a null shortcut means none. Each shortcut stands on
    // one item alone, because Qt triggers neither action when two in a window share a key; Test
    // Project in the Project menu, which writes the same "9" as Test here, therefore goes without
    // F5.
    addMenu(m_main.filee, "filee", "&File",
            {{"neww", "New Project", "Ctrl+N", [&project] { project.newOrOpen(QStringLiteral("Malvora")); }},
             {"Openn", "Open Project", "Ctrl+O", openPrompt},
             {},
             {"savee", "Save", "Ctrl+S", save},
             {},
             {"testt", "Test", "F5", code("9")},
             {},
             {"packing", "Make EXE File (Packing in one File)", nullptr, publish},
             {},
             {"exitt", "Exit", "Ctrl+E", exitStep}});
    // The codes are text and not all are whole numbers, as "6.5" shows. Codes recur in the tables
    // of the bars, so a changed code must be changed there too: Add Button writes "6" here, and so
    // do `ActiveButton8` and `StyleButton2`.
    addMenu(m_main.Objectt, "Objectt", "Object",
            {{"buttonn", "Add Button", "Ctrl+B", code("6")},
             {"fbutton", "Add Flat Button", "Ctrl+F", flatButton},
             {"opti", "Add Option Button", nullptr, code("61")},
             {},
             {"Labell", "Add Label", "Ctrl+L", code("7")},
             {"lnnk", "Add Link Label", "Ctrl+I", code("17")},
             {"spt", "Add Hot Spot", "Ctrl+H", code("44")},
             {},
             {"tbox", "Add Text Box", "Ctrl+T", code("13")},
             {"scrooll", "Add Scroll Text", nullptr, code("777")},
             {"rrrrttff", "Add Rtf Tool", "Ctrl+R", code("31")},
             {},
             {"Picture", "Add Picture", "Ctrl+P", code("8")},
             {"gigi", "Add Gif", nullptr, code("62")},
             {"fssh", "Add Flash Movie", "Ctrl+M", code("73")},
             {"wweeebb", "Add Web Tool", nullptr, code("54")},
             {"filebox", "Add File List Box", "Ctrl+X", code("6.5")},
             {},
             {"timo", "Add Timer", nullptr, code("2")},
             {},
             {"menubasr", "Menu bar Creator", nullptr, code("1026")},
             {},
             {"new_page", "Add New Page", "Ctrl+G", code("12")},
             {},
             {"proo", "Properties", nullptr, [this] { (void)m_app.form2().Appearance0->setTab(0); }},
             {"Actionn", "Action", nullptr, [this] { (void)m_app.form2().Appearance0->setTab(1); }}});
    // The first two items bring back the bars that their own X buttons, `StyleButton1` and
    // `StyleButton3`, hide.
    addMenu(m_main.ve, "ve", "View",
            {{"mbar", "Show Main bar", nullptr, [this] { m_main.Picture3->show(); }},
             {},
             {"kmkl", "Show Tools bar", nullptr, [this] { m_main.Picture2->show(); }},
             {},
             {"man", "Show Page manager", nullptr, pageManager},
             {},
             {"prowin", "Show Properties Window", nullptr, panel},
             {},
             {"box", "Show Tools box", nullptr, [this] { child::show(m_app.form16()); }},
             {},
             {"minmi", "Minimize all windows", nullptr, [&view] { view.minmi_Click(); }}});
    // The Menu bar Creator stands in two menus under two names, `menubasr` and `meunbar`: items
    // are filed by name, so a shared one would leave only the later item within reach of the
    // lookup at the end of `build`.
    addMenu(m_main.tols, "tols", "Tools",
            {{"vcd", "Hollimer", nullptr, [&view] { view.virtualDrive(false); }},
             {"meunbar", "Menu bar Creator", nullptr, code("1026")}});
    addMenu(m_main.proj, "proj", "Project",
            {{"gri", "Show \\ Hide Grid", nullptr, grid},
             {"setting", "Project Setting", nullptr, code("20")},
             {"sx", "Auto Save On \\ Off", nullptr, [&autoSave] { autoSave.sx_Click(); }},
             {"tes", "Test Project", nullptr, code("9")},
             {"pjfolder", "Explore Project Folder", nullptr, folder}});
    addMenu(
        m_main.hlp, "hlp", "Help",
        {{"hlp2", "Help", "F1", [&view] { view.openInProgramFolder(QStringLiteral("Help.chm")); }},
         {"to", "Tutorial", nullptr, [&view] { view.openInProgramFolder(QStringLiteral("tutorial.chm")); }},
         {},
         {"tip", "Tip of the Day", nullptr, [&view] { view.tip_Click(); }},
         {},
         {"wbs", "Web site", nullptr, [&view] { view.openAddress(ViewSteps::webAddress); }},
         {"mail", "E-Mail", nullptr, [&view] { view.openAddress(ViewSteps::mailAddress); }},
         {},
         {"abou", "About", nullptr, [this] { m_app.form10().showModal(); }}});

    // An entry holds name, tool tip, step and hover hint; a null hint leaves the status panel as
    // it is. `page` and `autosave` are place markers: `addBar` puts existing widgets there and
    // moves on before it would connect their empty steps.
    addBar(m_main.Picture3,
           {{"StyleButton1", "Close Main Bar", [this] { m_main.Picture3->hide(); }, nullptr},
            {"ActiveButton20", "New Project",
             [&project] { project.newOrOpen(QStringLiteral("Plendra"), true); }, "New Project"},
            {"ActiveButton18", "Open Project", openPrompt, "Open Project"},
            {"ActiveButton19", "Save Project", save, "Save Project"},
            {"ActiveButton21", "Colne Object", code("4"), "Copy Object"},
            {"ActiveButton22", "Delete Object", code("5"), "Delete Object"},
            {"ActiveButton25", "previous Page", [&project] { project.ActiveButton25_Click(); }, nullptr},
            {"page", "Page No", {}, nullptr},
            {"ActiveButton24", "Next Page", [&project] { project.ActiveButton24_Click(); }, nullptr},
            {"ActiveButton4", "Explore CD Folder", folder, nullptr},
            {"ActiveButton5", "Show Properties Window", panel, nullptr},
            {"ActiveButton6", "Show Page Manger window", pageManager, nullptr},
            {"ActiveButton23", "Test Project (F5) Run Time", code("9"), nullptr},
            {"ActiveButton27", "Project Setting", code("20"), nullptr},
            {"ActiveButton7", "Change Control Cursor", [this] { m_app.form22().show(); }, nullptr},
            {"ActiveButton34", " Protect your menu from being modified by others",
             [&project] { project.ActiveButton34_Click(); }, nullptr},
            {"ActiveButton1", "Show\\Hide Windows Player in Design Mode",
             [&view] { view.ActiveButton1_Click(); }, nullptr},
            {"ActiveButton2", "Show\\Hide Comment Text  in Design Mode",
             [&view] { view.ActiveButton2_Click(); }, nullptr},
            {"ActiveButton3", "Show\\Hide Graphic Text  in Design Mode",
             [&view] { view.ActiveButton3_Click(); }, nullptr},
            {"ActiveButton30", "Show \\ Hide Grid", grid,
             "Show Or Hide Grid This feature can be used to help align objects on your page with precision "},
            {"StyleButton19", "Publish your Project", publish, nullptr},
            {"ActiveButton26", "Run Hollimer to test your project without burn it .",
             [&view] { view.virtualDrive(true); }, nullptr},
            {"ActiveButton31", "EXIT", exitStep, nullptr},
            {"autosave", nullptr, {}, nullptr}});
    // Apart from the X, each button here does the same as an item of the Object menu: the flat
    // button shares that item's step, and the others write the same code.
    addBar(m_main.Picture2,
           {{"StyleButton3", "Close Tools Bar", [this] { m_main.Picture2->hide(); }, nullptr},
            {"ActiveButton8", "Insert 3D Button (XP )", code("6"), "Insert New 3D Button XP button"},
            {"ActiveButton9", "Insert Normal Button (Flat)", flatButton, "Insert New Flat Button"},
            {"ActiveButton11", "Insert Normal  Label ", code("7"), "Insert Label text"},
            {"StyleButton21", "Insert Option Button", code("61"), nullptr},
            {"ActiveButton15", "Insert Label Linke", code("17"), "Add New Linke label Object "},
            {"ActiveButton13", "Insert Hot Spot", code("44"),
             "Add New Hot spot Object to give  action to any area"},
            {"ActiveButton12", "Insert Text Box", code("13"), "Add New text box Object to display your text"},
            {"StyleButton22", "Insert  Scroll Text", code("777"), nullptr},
            {"ActiveButton28", "Insert RTF Tool", code("31"),
             "Add New Rtf Object To view rtf files in your project"},
            {"ActiveButton10", "Insert File List Tool", code("6.5"),
             "Add New file list to display all files in your select Path"},
            {"ActiveButton14", "Insert Picture Tool", code("8"),
             "Add New Picture object to display pictures in your Object"},
            {"ActiveButton33", "Insert Gif image tool", code("62"),
             "Add New Gif Picture object to display Gif pictures in your Object"},
            {"ActiveButton16", "Insert Macromedia  Flash Tool", code("73"),
             "Add New Flash Object to run SWF Files in your Project"},
            {"ActiveButton29", "Insert Web tool", code("54"),
             "Add New Web site Object to run internet from your project"},
            {"ActiveButton32", "Insert New Timer tool", code("2"), "Add New Timer Object "},
            {"ActiveButton17", "Insert New Page", code("12"), "Add New blank Page"}});
    // Some tools here stand in no menu and on no other bar: the custom button's window, the shape
    // ("14") and the gradient label ("2030"). This bar has no X of its own.
    addBar(
        m_main.Picture1,
        {{"StyleButton18", "Mouse Pointer", [&view] { view.StyleButton18_Click(); }, "Mouse Pointer"},
         {"StyleButton2", "Insert 3D Button (XP )", code("6"), "Insert New 3D Button XP button"},
         {"StyleButton23", "Custom Button", [this] { m_app.openModal(m_app.form28()); },
          "Add New advanced  Picture Tool (Image Over & Mask color Image)"},
         {"StyleButton17", "Insert Option Button", code("61"), "Insert New Option Button"},
         {"StyleButton5", "Insert Normal  Label ", code("7"), "Insert Label text"},
         {"StyleButton25", "Insert Gradient Label", code("2030"), "Add New  Gradient Label"},
         {"StyleButton6", "Insert Label Linke", code("17"), "Add New Linke label Object "},
         {"StyleButton7", "Insert Hot Spot", code("44"),
          "Add New Hot spot Object to give  action to any area"},
         {"StyleButton8", "Insert Text Box", code("13"), "Add New text box Object to display your text"},
         {"StyleButton20", "Insert  Scroll Text", code("777"),
          "Add New Scroll Texr Object to Move your text"},
         {"StyleButton9", "Insert RTF Tool", code("31"),
          "Add New Rtf Object To view rtf files in your project"},
         {"StyleButton10", "Insert File List Tool", code("6.5"),
          "Add New file list to display all files in your select Path"},
         {"StyleButton4", "Insert Shape", code("14"), "Insert New Shape"},
         {"StyleButton11", "Insert Picture Tool", code("8"),
          "Add New Picture object to display pictures in your Object"},
         {"StyleButton12", "Insert Gif image tool", code("62"),
          "Add New Gif Picture object to display Gif pictures in your Object"},
         {"StyleButton13", "Insert Macromedia  Flash Tool", code("73"),
          "Add New Flash Object to run SWF Files in your Project"},
         {"StyleButton14", "Insert Web tool", code("54"),
          "Add New Web site Object to run internet from your project"},
         {"StyleButton16", "Insert New Timer tool", code("2"), "Add New Timer Object "},
         {"StyleButton24",
          "(Menu bar) Create drop down menu bar for pages like most standard windows to make your page more "
          "professional",
          code("1026"),
          "(menu bar) Create drop down menu bar for pages like most standard windows to make your page more "
          "professional"},
         {"StyleButton15", "Insert New Page",
          [this, &view] {
              // The page is asked for first; then comes the step of the Mouse Pointer button,
              // which the other two New Page commands leave out.
              m_app.form1().t.setText(QStringLiteral("12"));
              view.StyleButton18_Click();
          },
          "Add New blank Page"}});

    // Has to follow the tables: the names are looked up among the items made above, and a name
    // that is not there gives a null pointer, on which the call would fail. Renaming an item means
    // renaming it here too.
    for (const char *name : {"menubasr", "meunbar"})
        m_main.m_items.value(QString::fromLatin1(name))->setEnabled(menuBarEditorReady());
    m_main.m_buttons.value(QStringLiteral("StyleButton24"))->setEnabled(menuBarEditorReady());
}

// `menu` is a reference to the main window's own pointer, so the caller's member is set here. The
// menu itself belongs to the menu bar.
void MainCommands::addMenu(QMenu *&menu, const char *name, const char *title, const std::vector<Item> &items)
{
    menu = m_main.menuBar()->addMenu(QString::fromLatin1(title));
    menu->setObjectName(QString::fromLatin1(name));
    for (const Item &item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromLatin1(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        // Copied, because `items` is a temporary table that is gone once `build` moves on, while
        // the step runs at each click. The main window as context ends the connection when it is
        // destroyed.
        const Step run = item.run;
        QObject::connect(action, &QAction::triggered, &m_main, [run] { run(); });
        m_main.m_items.insert(action->objectName(), action);
    }
}

// An entry takes one of three ways: a place marker puts in widgets that exist already, three names
// dress a button that the main window already has, and the others get a new button.
void MainCommands::addBar(QToolBar *bar, const std::vector<Button> &buttons)
{
    for (const Button &b : buttons) {
        const QString name = QString::fromLatin1(b.name);
        if (name == QStringLiteral("page")) {
            m_main.page->setToolTip(QString::fromLatin1(b.tip));
            m_main.page->setMinimumWidth(70);
            bar->addWidget(m_main.page);
            continue;
        }
        if (name == QStringLiteral("autosave")) {
            bar->addWidget(m_main.Check2);
            bar->addWidget(m_main.Text1);
            continue;
        }
        // These three buttons are members of the main window, so the member and the button on the
        // bar must be one and the same; a new button here would leave the member pointing at one
        // that is not on the bar.
        StyleButton *button = nullptr;
        if (name == QStringLiteral("ActiveButton21"))
            button = m_main.ActiveButton21;
        else if (name == QStringLiteral("ActiveButton22"))
            button = m_main.ActiveButton22;
        else if (name == QStringLiteral("ActiveButton7"))
            button = m_main.ActiveButton7;
        else
            button = new StyleButton;
        button->setObjectName(name);
        // Sized before it is dressed: a button made without a parent has a window's default size, and
        // each setting below paints its face again at that size.
        const bool closeButton =
            name == QStringLiteral("StyleButton1") || name == QStringLiteral("StyleButton3");
        const bool pageStep =
            name == QStringLiteral("ActiveButton25") || name == QStringLiteral("ActiveButton24");
        // At 15 to a pixel the X is 17 pixels square, a page step 20 and the rest 25.
        const float side = closeButton ? 255 : pageStep ? 300 : 375;
        (void)button->Move(0, 0, side, side);
        button->setFixedSize(closeButton ? QSize(17, 17) : QSize(int(side) / 15, int(side) / 15));
        button->setButtonType(3);
        button->setColorScheme(2);
        button->setBackColor(0x8000000Fu);
        button->setForeColor(0);
        button->setToolTipText(QString::fromLatin1(b.tip));
        if (closeButton) {
            button->setCaption(QStringLiteral("X"));
        } else {
            button->setCaption(QString());
            // The picture is found by the button's name, so a renamed button needs its picture
            // looked up under the new name too.
            button->setPictureNormal(barpictures::forButton(name));
        }
        const Step run = b.run;
        QObject::connect(button, &StyleButton::Click, &m_main, [run] { run(); });
        if (b.hint) {
            const QString hint = QString::fromLatin1(b.hint);
            QObject::connect(button, &StyleButton::MouseMove, &m_main,
                             [this, hint](int &, int &, float &, float &) {
                                 // Fetched anew at each move; with no such panel the hint is
                                 // dropped. Nothing here clears the text when the mouse leaves, so
                                 // it stays until something else replaces it.
                                 if (StatusPanel *panel = m_main.st->Panels(2))
                                     panel->setText(hint);
                             });
        }
        // The bar becomes the parent of a button that was made without one, and so will delete it.
        bar->addWidget(button);
        // Filed for the lookup at the end of `build`; a name used on two bars would keep only the
        // later button.
        m_main.m_buttons.insert(name, button);
    }
}

} // namespace plendra
