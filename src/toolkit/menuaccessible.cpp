/*
 * Presents a menu bar or menu to assistive clients as a tree: its actions become child items, and
 * an item's submenu becomes that item's single child. Going down, MenuAccessible turns an index or
 * a screen point into an action and gets the action's face from itemFace, which registers it with
 * Qt so that the next lookup finds the same one. Going up, an item answers with its owner, and a
 * submenu searches for the item that opens it. Item faces hold their owner and action weakly and
 * check them again on each call.
 */
#include "toolkit/menuaccessible.h"

#include "toolkit/usercontrolaccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace plendra {

namespace {

// Hidden actions and separators are in the list too. Count, child and index lookup all read it, so
// their positions agree.
QList<QAction *> itemsOf(const QWidget &owner)
{
    return owner.actions();
}

// One item of a menu bar or a menu: an action, read where its owner shows it.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QWidget *owner, QAction *action) : m_owner(owner), m_action(action) {}

    bool isValid() const override { return m_owner && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(m_action->menu())
                                               : nullptr;
    }
    // The submenu is compared by its widget, not by the address of its face.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && childCount() == 1 && child->object() == m_action->menu() ? 0 : -1;
    }
    // Tests only the submenu's area; which item lies under a point is answered by
    // MenuAccessible::childAt.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *sub = child(0);
        return sub && sub->rect().contains(x, y) ? sub : nullptr;
    }
    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    void setText(QAccessible::Text, const QString &) override {}
    // The cast must come before the conversion to void pointer: with two base classes the action
    // part lies at another address than the object itself.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return captionAsRead(m_action->text());
        // A real shortcut wins over the mnemonic. Without one, "&File" reads as Alt+F where the
        // platform uses mnemonics.
        case QAccessible::Accelerator:
            if (!m_action->shortcut().isEmpty())
                return m_action->shortcut().toString(QKeySequence::NativeText);
            return QKeySequence::mnemonic(m_action->text()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // The items of a closed menu count as invisible, since their owner is not shown.
        s.invisible = !m_owner->isVisible() || !m_action->isVisible();
        // An action never takes keyboard focus itself, so the owner's active item stands for the
        // focused one.
        if (auto *menu = qobject_cast<QMenu *>(m_owner))
            s.focused = menu->activeAction() == m_action;
        else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
            s.focused = bar->activeAction() == m_action;
        s.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    // The owner gives the item's place in its own coordinates, while clients expect screen ones.
    // An item at (40, 0) in a bar whose corner is at (100, 200) on the screen is reported at (140,
    // 200), its size unchanged.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect r;
        if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
            r = bar->actionGeometry(m_action);
        else if (auto *menu = qobject_cast<QMenu *>(m_owner))
            r = menu->actionGeometry(m_action);
        return r.translated(m_owner->mapToGlobal(QPoint(0, 0)));
    }

    // Offers one action at most: ShowMenu with a submenu, Press without, none for a separator. A
    // disabled item still lists its action, but doAction ignores it.
    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &actionName) override
    {
        if (!isValid() || !m_action->isEnabled())
            return;
        if (actionName == pressAction()) {
            m_action->trigger();
        } else if (actionName == showMenuAction()) {
            // ShowMenu works as a toggle: a submenu already open is hidden. Otherwise the item is
            // made the active one of its bar or menu, which leaves the opening to that owner.
            const bool shown = m_action->menu() && m_action->menu()->isVisible();
            if (shown)
                m_action->menu()->hide();
            else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
                bar->setActiveAction(m_action);
            else if (auto *menu = qobject_cast<QMenu *>(m_owner))
                menu->setActiveAction(m_action);
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Weak, because the owner and the action can be deleted independently; either one gone makes
    // the item invalid.
    QPointer<QWidget> m_owner;
    QPointer<QAction> m_action;
};

} // namespace

MenuAccessible::MenuAccessible(QWidget *menu)
    : WidgetAccessible(menu, qobject_cast<QMenuBar *>(menu) ? QAccessible::MenuBar : QAccessible::PopupMenu)
{
}

QAccessible::Role MenuAccessible::role() const
{
    return qobject_cast<QMenuBar *>(widget()) ? QAccessible::MenuBar : QAccessible::PopupMenu;
}

// A menu without a name of its own falls back to its window title; other kinds of text and menu
// bars get no such fallback.
QString MenuAccessible::text(QAccessible::Text t) const
{
    const QString read = WidgetAccessible::text(t);
    if (read.isEmpty() && t == QAccessible::Name && qobject_cast<QMenu *>(widget()))
        return widget()->windowTitle();
    return read;
}

// The face is looked up by action alone, so once one exists it is returned with the owner it was
// made with, whatever owner is passed. Registering a new face hands its lifetime to Qt, so callers
// must not delete it.
QAccessibleInterface *MenuAccessible::itemFace(QWidget *owner, QAction *action)
{
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(action))
        return known;
    auto *face = new MenuItemAccessible(owner, action);
    QAccessible::registerAccessibleInterface(face);
    return face;
}

QAccessibleInterface *MenuAccessible::parent() const
{
    // A submenu stands under the item that opens it.
    if (auto *menu = qobject_cast<QMenu *>(widget())) {
        QAction *opener = menu->menuAction();
        // The parent widget is tried first, so it wins when several menus show the opener. It may
        // be null; the casts below then skip it.
        QList<QWidget *> candidates{menu->parentWidget()};
        for (QObject *o : opener->associatedObjects())
            if (o->isWidgetType())
                candidates << static_cast<QWidget *>(o);
        // Being the parent is not enough: a menu may be parented to a window or bar that does not
        // list its opener. With no match, as for a context menu, the plain widget parent is used.
        for (QWidget *w : std::as_const(candidates))
            if ((qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w)) && w->actions().contains(opener))
                return itemFace(w, opener);
    }
    return WidgetAccessible::parent();
}

int MenuAccessible::childCount() const
{
    return int(itemsOf(*widget()).size());
}

QAccessibleInterface *MenuAccessible::child(int index) const
{
    const QList<QAction *> items = itemsOf(*widget());
    return index >= 0 && index < items.size() ? itemFace(widget(), items.at(index)) : nullptr;
}

// Only item faces count. A submenu's own face gives -1, since it stands one level down, under its
// item.
int MenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || (child->role() != QAccessible::MenuItem && child->role() != QAccessible::Separator))
        return -1;
    return int(itemsOf(*widget()).indexOf(qobject_cast<QAction *>(child->object())));
}

// Takes screen coordinates. A separator gives null here although child() returns it by index.
QAccessibleInterface *MenuAccessible::childAt(int x, int y) const
{
    QAction *action = nullptr;
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    if (auto *menu = qobject_cast<QMenu *>(widget()))
        action = menu->actionAt(at);
    else if (auto *bar = qobject_cast<QMenuBar *>(widget()))
        action = bar->actionAt(at);
    return action && !action->isSeparator() ? itemFace(widget(), action) : nullptr;
}

} // namespace plendra
