// The menu bar editor's own menus, mu1 to mu6 with their item arrays u, u2 ... u6 (element 0 the
// placeholder): what the user sees of the menu bar being built. While the editor is the main window's
// active child they stand in the main window's bar in place of its own menus.
#pragma once

#include "gallery/menubar.h"

#include <QObject>
#include <array>
#include <functional>
#include <map>

class QAction;
class QMdiSubWindow;
class QMenu;

namespace plendra {

class MDIForm1;

class MenuBarView : public QObject
{
    Q_OBJECT
public:
    // `chosen` runs with the menu (1 to 6) and the element index when the user picks an item.
    MenuBarView(QWidget *owner, std::function<void(int menu, int index)> chosen);
    ~MenuBarView() override;

    QMenu *menu(int k) const { return m_menus[size_t(k - 1)]; }
    // Element `index` of menu k's item array; nullptr when it was never created.
    QAction *item(int k, int index) const;

    // Shows the whole bar as held.
    void rebuild(const MenuBar &bar);
    void setCaption(int k, const QString &caption);
    // Creates element `number` of menu k in number order, or updates its caption.
    void setItem(int k, int number, const QString &caption);

    // Lets the menus stand in the main window's bar while `window`'s frame is its active child.
    void follow(MDIForm1 &main, QWidget &window);
    // Puts the main window's own menus back (or ours in their place).
    void swap(bool ours);

private:
    QAction *makeItem(int k, int number, const QString &caption, QAction *before);

    QWidget *m_owner;
    std::function<void(int, int)> m_chosen;
    std::array<QMenu *, MenuBar::kMenus> m_menus{};
    std::array<std::map<int, QAction *>, MenuBar::kMenus> m_items;
    MDIForm1 *m_main = nullptr;
    bool m_ours = false;
};

} // namespace plendra
