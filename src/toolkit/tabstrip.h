// A tabbed dialog control: a row of tabs over one page per tab. Each page covers the whole control, so a
// control placed on a page keeps its position from the control's top left, under the row of tabs; only
// the current tab's page is shown. Click is raised whenever Tab changes, by the user or by code.
#pragma once

#include "system/result.h"
#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QWidget>
#include <vector>

class QTabBar;

namespace plendra {

class TabStrip : public QWidget, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr, int tabs = 1);

    using ControlLook::setFont;
    using QWidget::setFont;

    // The number of tabs; fewer drops the last pages with their controls.
    int Tabs() const { return int(m_pages.size()); }
    void setTabs(int count);
    // The current tab, from 0; out of range is error 380.
    int Tab() const { return m_tab; }
    Status setTab(int tab);
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString &caption);
    bool TabEnabled(int tab) const;
    void setTabEnabled(int tab, bool on);
    bool TabVisible(int tab) const;
    void setTabVisible(int tab, bool on);
    // The height of the row of tabs in twips.
    float TabHeight() const { return m_tabHeight; }
    void setTabHeight(float twips);

    // The container of the controls of a tab; null out of range.
    QWidget *page(int tab) const;

    void copySettingsFrom(const Control &other) override;

signals:
    // Raised after the tab changed, with the tab that was current before.
    void Click(int previousTab);

protected:
    PLENDRA_LOOK_EVENTS(QWidget)
    void twipsGeometryChanged() override { layoutParts(); }
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutParts();
    void showCurrent();
    void tabBarChanged(int index);

    QTabBar *m_bar;
    std::vector<QWidget *> m_pages;
    int m_tab = 0;
    float m_tabHeight = 360;
    bool m_syncing = false;
};

} // namespace plendra
