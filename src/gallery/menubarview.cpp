#include "gallery/menubarview.h"

#include "shell/childwindow.h"
#include "shell/mdiform1.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace plendra {

namespace {

QString arrayName(int k)
{
    return k == 1 ? QStringLiteral("u") : QStringLiteral("u%1").arg(k);
}

} // namespace

MenuBarView::MenuBarView(QWidget *owner, std::function<void(int, int)> chosen)
    : QObject(owner), m_owner(owner), m_chosen(std::move(chosen))
{
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        auto *menu = new QMenu(QStringLiteral("Menu%1").arg(k), owner);
        menu->setObjectName(QStringLiteral("mu%1").arg(k));
        m_menus[size_t(k - 1)] = menu;
        // One connection a menu: the menu passes on every trigger of its items, by the mouse, a key
        // or the code, and the item carries its number. One connection an item cost a fifth of a
        // reload of full menus.
        connect(menu, &QMenu::triggered, this, [this, k](QAction *action) { m_chosen(k, action->data().toInt()); });
        makeItem(k, 0, QStringLiteral("<<Menu%1 contents>>").arg(k), nullptr);
    }
}

MenuBarView::~MenuBarView()
{
    if (m_ours)
        swap(false);
    if (m_main) {
        for (QMenu *menu : m_menus)
            m_main->menuBar()->removeAction(menu->menuAction());
    }
}

QAction *MenuBarView::item(int k, int index) const
{
    if (k < 1 || k > MenuBar::kMenus)
        return nullptr;
    const auto &items = m_items[size_t(k - 1)];
    const auto found = items.find(index);
    return found == items.end() ? nullptr : found->second;
}

QAction *MenuBarView::makeItem(int k, int number, const QString &caption, QAction *before)
{
    auto *action = new QAction(caption, m_menus[size_t(k - 1)]);
    action->setObjectName(arrayName(k));
    action->setData(number);
    m_menus[size_t(k - 1)]->insertAction(before, action);
    m_items[size_t(k - 1)][number] = action;
    return action;
}

void MenuBarView::rebuild(const MenuBar &bar)
{
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        const TopMenu &top = bar.menus[size_t(k - 1)];
        setCaption(k, top.caption);
        auto &items = m_items[size_t(k - 1)];
        // Elements the bar no longer holds (a new project's design state) go; the placeholder stays.
        for (auto it = items.begin(); it != items.end();) {
            if (it->first != 0 && !top.items.count(it->first)) {
                delete it->second;
                it = items.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto &[number, held] : top.items)
            setItem(k, number, held.caption);
    }
}

void MenuBarView::setCaption(int k, const QString &caption)
{
    m_menus[size_t(k - 1)]->setTitle(caption);
}

void MenuBarView::setItem(int k, int number, const QString &caption)
{
    auto &items = m_items[size_t(k - 1)];
    const auto found = items.find(number);
    if (found != items.end()) {
        found->second->setText(caption);
        return;
    }
    const auto next = items.upper_bound(number);
    makeItem(k, number, caption, next == items.end() ? nullptr : next->second);
}

void MenuBarView::follow(MDIForm1 &main, QWidget &window)
{
    m_main = &main;
    for (QMenu *menu : m_menus) {
        main.menuBar()->addAction(menu->menuAction());
        menu->menuAction()->setVisible(false);
    }
    QWidget *editor = &window;
    // No active child at all (the main window lost the focus to a prompt) changes nothing; leaving the
    // editor hides it, which puts the main window's menus back.
    connect(main.mdiArea(), &QMdiArea::subWindowActivated, this, [this, editor](QMdiSubWindow *active) {
        if (active)
            swap(active == child::frameOf(*editor) && editor->isVisible());
    });
}

void MenuBarView::swap(bool ours)
{
    if (!m_main)
        return;
    m_ours = ours;
    for (QMenu *own : {m_main->filee, m_main->Objectt, m_main->ve, m_main->tols, m_main->proj, m_main->hlp}) {
        if (own)
            own->menuAction()->setVisible(!ours);
    }
    for (QMenu *menu : m_menus)
        menu->menuAction()->setVisible(ours);
}

} // namespace plendra
