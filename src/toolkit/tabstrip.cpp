/*
 * Pairs each tab of a QTabBar with a page widget of its own and shows the page of the current tab.
 * A click on the row and a call of setTab take the same path: the bar moves, its currentChanged
 * reaches tabBarChanged, and that updates m_tab, swaps the pages and raises Click. setTabs adds or
 * drops tabs and pages together with that path shut by m_syncing, then settles the current tab and
 * raises Click itself.
 */
#include "toolkit/tabstrip.h"

#include "toolkit/controlevents.h"
#include "toolkit/twips.h"

#include <QPainter>
#include <QTabBar>
#include <qdrawutil.h>

namespace plendra {

TabStrip::TabStrip(QWidget *parent, int tabs)
    : QWidget(parent), Control(this),
      ControlLook(this, systemColor(SysButtonFace), systemColor(SysButtonText)), m_bar(new QTabBar(this))
{
    setAutoFillBackground(true);
    m_bar->setDrawBase(false);
    m_bar->setExpanding(true);
    events()->watch(m_bar);
    connect(m_bar, &QTabBar::currentChanged, this, &TabStrip::tabBarChanged);
    setTabs(qMax(1, tabs));
    applyLook();
}

// Going from 4 tabs with tab 3 current to 2 tabs deletes pages 3 and 2, makes m_tab min(3, 1) = 1
// and raises Click(3).
void TabStrip::setTabs(int count)
{
    count = qMax(1, count);
    // Adding the first tab or removing the current one makes the bar emit currentChanged while
    // pages and tabs are out of step; the flag has tabBarChanged ignore it.
    m_syncing = true;
    while (int(m_pages.size()) < count) {
        auto *page = new QWidget(this);
        page->hide();
        m_pages.push_back(page);
        m_bar->addTab(QStringLiteral("Tab %1").arg(m_pages.size() - 1));
    }
    while (int(m_pages.size()) > count) {
        delete m_pages.back();
        m_pages.pop_back();
        m_bar->removeTab(m_bar->count() - 1);
    }
    m_syncing = false;
    const int previous = m_tab;
    // Set before the bar is moved, so that a currentChanged from the next call finds index equal
    // to m_tab and Click is not raised twice.
    m_tab = qMin(m_tab, count - 1);
    m_bar->setCurrentIndex(m_tab);
    layoutParts();
    showCurrent();
    if (previous != m_tab && events()->raising())
        emit Click(previous);
}

Status TabStrip::setTab(int tab)
{
    if (tab < 0 || tab >= Tabs())
        return errors::invalidProperty(Name());
    // m_tab is left to tabBarChanged; choosing the tab that is already current emits nothing and
    // so raises no Click.
    m_bar->setCurrentIndex(tab);
    return {};
}

void TabStrip::tabBarChanged(int index)
{
    if (m_syncing || index < 0 || index == m_tab)
        return;
    const int previous = m_tab;
    m_tab = index;
    showCurrent();
    if (events()->raising())
        emit Click(previous);
}

QString TabStrip::TabCaption(int tab) const
{
    return m_bar->tabText(tab);
}

void TabStrip::setTabCaption(int tab, const QString &caption)
{
    m_bar->setTabText(tab, caption);
}

bool TabStrip::TabEnabled(int tab) const
{
    return m_bar->isTabEnabled(tab);
}

void TabStrip::setTabEnabled(int tab, bool on)
{
    m_bar->setTabEnabled(tab, on);
}

bool TabStrip::TabVisible(int tab) const
{
    return m_bar->isTabVisible(tab);
}

void TabStrip::setTabVisible(int tab, bool on)
{
    m_bar->setTabVisible(tab, on);
}

void TabStrip::setTabHeight(float twips)
{
    m_tabHeight = qMax(0.f, twips);
    layoutParts();
}

QWidget *TabStrip::page(int tab) const
{
    return tab >= 0 && tab < Tabs() ? m_pages[size_t(tab)] : nullptr;
}

void TabStrip::showCurrent()
{
    for (int i = 0; i < Tabs(); ++i)
        m_pages[size_t(i)]->setVisible(i == m_tab);
    // The row of tabs stays above the pages, which reach under it.
    m_bar->raise();
}

void TabStrip::layoutParts()
{
    const int barHeight = twipsToPixelSize(m_tabHeight);
    m_bar->setGeometry(0, 0, width(), barHeight);
    for (QWidget *page : m_pages)
        page->setGeometry(rect());
    m_bar->raise();
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int barHeight = twipsToPixelSize(m_tabHeight);
    qDrawWinPanel(&p, rect().adjusted(0, barHeight, 0, 0), palette(), false);
}

void TabStrip::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const TabStrip *>(&other);
    if (!o)
        return;
    // The tabs must exist before their captions can be set by index.
    setTabs(o->Tabs());
    for (int i = 0; i < o->Tabs(); ++i)
        setTabCaption(i, o->TabCaption(i));
    m_tabHeight = o->m_tabHeight;
    layoutParts();
    copyLookFrom(*o);
}

} // namespace plendra
