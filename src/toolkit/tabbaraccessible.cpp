/*
 * Shows a QTabBar to readers as a list of tabs followed by its tool buttons. Child indexes below
 * the tab count are tabs, and the ones after them are buttons. A tab's face is made on request,
 * registered in Qt's cache and remembered in m_tabs by position until the bar's face is destroyed.
 * It stores only the bar and that position, so it describes whichever tab stands there when it is
 * asked.
 */
#include "toolkit/tabbaraccessible.h"

#include "toolkit/usercontrolaccessible.h"

#include <QKeySequence>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace plendra {

namespace {

QString tabName(const QTabBar &bar, int index)
{
    // A name set for the tab wins over its caption.
    const QString given = bar.accessibleTabName(index);
    return given.isEmpty() ? captionAsRead(bar.tabText(index)) : given;
}

// One tab of the row: no widget of its own, so a face that reads the row at its place.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    int index() const { return m_index; }

    // A face can outlast its tab, since removing tabs does not clear m_tabs. It is then invalid,
    // and becomes valid again if the bar grows back to that position.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The result is a void pointer that the caller casts back to the action interface. With
        // two base classes the addresses differ, so the cast to the right base must happen here.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return tabName(*m_bar, m_index);
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(m_bar->tabText(m_index)).toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        case QAccessible::Help:
            return m_bar->tabWhatsThis(m_index);
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            // A reader may still hold this face after the tab or the bar has gone, so it is told
            // so instead of being given an ordinary empty state.
            s.invalid = true;
            return s;
        }
        const bool current = m_index == m_bar->currentIndex();
        s.disabled = !m_bar->isEnabled() || !m_bar->isTabEnabled(m_index);
        s.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        s.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        // The current tab is where the row's focus stands, not the focus itself.
        s.focused = current && m_bar->hasFocus();
        s.selectable = true;
        s.selected = current;
        return s;
    }

    QRect rect() const override
    {
        if (!isValid() || !m_bar->isVisible())
            return {};
        const QRect r = m_bar->tabRect(m_index);
        // Only the corner is mapped to the screen; the size is the same in both coordinate
        // systems.
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || !isValid())
            return;
        // Pressing a tab means making it the current one; a disabled tab is left alone.
        if (m_index < m_bar->count() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Guarded, because the bar may be destroyed while a face is still held.
    QPointer<QTabBar> m_bar;
    int m_index;
};

} // namespace

TabBarAccessible::TabBarAccessible(QTabBar *bar) : WidgetAccessible(bar, QAccessible::PageTabList) {}

TabBarAccessible::~TabBarAccessible()
{
    // The tab faces have no QObject whose destruction would clear them from Qt's cache, so their
    // ids are deleted here.
    for (QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *TabBarAccessible::bar() const
{
    return static_cast<QTabBar *>(widget());
}

QList<QWidget *> TabBarAccessible::scrollButtons() const
{
    QList<QWidget *> buttons;
    // Only direct children count, so a tool button nested inside another child widget is not
    // listed.
    for (QToolButton *b : bar()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        buttons << b;
    return buttons;
}

QString TabBarAccessible::text(QAccessible::Text t) const
{
    const int current = bar()->currentIndex();
    // The bar takes the name of its current tab; with no current tab the index is -1 and the base
    // class answers.
    if (t == QAccessible::Name)
        return current < 0 ? WidgetAccessible::text(t) : tabName(*bar(), current);
    if (t == QAccessible::Accelerator)
        return current < 0
                   ? QString()
                   : QKeySequence::mnemonic(bar()->tabText(current)).toString(QKeySequence::NativeText);
    return WidgetAccessible::text(t);
}

int TabBarAccessible::childCount() const
{
    // With 3 tabs and 2 buttons there are 5 children: 0 to 2 are tabs, 3 and 4 are buttons.
    return bar()->count() + int(scrollButtons().size());
}

QAccessibleInterface *TabBarAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < bar()->count()) {
        // value() gives 0 for a position without a face, and a registered id is not 0, so repeated
        // requests return the same face.
        if (QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new TabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    const QList<QWidget *> buttons = scrollButtons();
    // Past the tabs the index is counted from the first button: with 3 tabs, index 4 is button 1.
    const int button = index - bar()->count();
    return button < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(button)) : nullptr;
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Tabs are told apart by role first, because their object() is null and the button search
    // below could not find them.
    if (child->role() == QAccessible::PageTab) {
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < bar()->count() ? it.key() : -1;
        return -1;
    }
    const int button = int(scrollButtons().indexOf(qobject_cast<QWidget *>(child->object())));
    return button < 0 ? -1 : bar()->count() + button;
}

QAccessibleInterface *TabBarAccessible::focusChild() const
{
    // The focus inside the bar stands on the current tab, so that tab is given, and null when the
    // bar has no focus or no tab.
    return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
}

} // namespace plendra
