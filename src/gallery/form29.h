// Form29: the menu bar editor, a child window of the main window. Menu-bar mode shows it in place of
// the page; it edits the six top menus of the finished menu's bar and keeps them in "data\Menu.mnu".
#pragma once

#include "gallery/menubar.h"
#include "system/folderboundary.h"
#include "system/result.h"
#include "toolkit/hiddenbox.h"

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

namespace plendra {

class App;
class Label;
class ListBox;
class MenuBarView;
class OptionButton;
class StyleButton;
class TextBox;

class Form29 : public QWidget
{
    Q_OBJECT
public:
    explicit Form29(App &app, QWidget *parent = nullptr);
    ~Form29() override;

    // Whether the editor can hand the page back (leave menu-bar mode). Until it can, no window offers
    // the way into that mode.
    static constexpr bool leavesMenuBarMode = true;

    Label *Label1;
    TextBox *Text2;
    ListBox *List1;
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    StyleButton *Command3, *Command1, *Command4, *Command6, *Command2;

    HiddenBox n{QStringLiteral("n"), QStringLiteral("1")}; // the menu being edited, "1" to "6"
    HiddenBox tot{QStringLiteral("tot")};                  // the selected menu item's action list

    // Brings the editor to the open project before menu-bar mode shows it: the first time, and whenever
    // another project is open than the one it read, it starts from its design state and reads that
    // project's file.
    void openForProject();
    // The same, then shows the editor as the main window's active child, its menus in the main bar.
    void showForProject();
    // Another project was opened: an editor shown (in menu-bar mode) is brought to it at once, so its
    // save never writes the menus of the project before into this one; a hidden one reads it when it
    // next shows.
    void followOpen();

    const MenuBar &menuBar() const { return m_bar; }
    MenuBarView &view() const { return *m_view; }

    // Handlers.
    void Command1_Click();    // Add Item
    void Command3_Click();    // Delete Item
    void List1_DblClick();    // Rename
    void List1_Click();       // Select an item
    void tot_Change();        // Store the buffer
    void Text2_Change();      // Menu caption
    void Option_Click(int k); // List menu K
    bool Command2_Click();    // Save; false when the file was not written (the user was told why)
    void Command4_Click();    // Reload
    void Command6_Click();    // Save and return; after a failed save only when the user leaves anyway
    void preview(int k, int index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The menu being edited, 1 to 6, or nothing when `n` holds another text.
    std::optional<int> menuNumber() const;
    // The item the selected entry stands for; nothing without a selection.
    std::optional<int> selectedNumber() const;
    MenuItem *item(int k, int number);
    // The menu's items that are not deleted, each once: those the records just read name in the order
    // they name them (a Reload shows the file as it is), then the others by number, the order a save
    // writes and a re-read lists.
    void listMenu(int k, const std::vector<MenuRecord> &read = {});
    void designState();
    // Writes the menu bar file of the open project (nothing to do with none open).
    Status save() const;
    // Why the file was not written, for the user.
    QString saveFailure(const Status &saved) const;
    // The menu bar file's path as messages show it.
    QString shownFile() const;

    App &m_app;
    MenuBar m_bar;
    MenuBarView *m_view;
    std::array<OptionButton *, MenuBar::kMenus> m_options{};
    std::optional<FolderBoundary::Identity> m_project; // the project whose file the editor read
    bool m_emptyingBuffer = false;
    bool m_quiet = false;
    // The project's menu bar file exists but could not be read: it is not saved over until a reload
    // reads it, so an editor that started empty never empties the file.
    bool m_unread = false;
};

} // namespace plendra
