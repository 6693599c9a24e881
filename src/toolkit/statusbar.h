// A status bar of numbered panels, addressed from 1.
#pragma once

#include "toolkit/control.h"
#include "toolkit/controllook.h"
#include "toolkit/statuspanel.h"

#include <QWidget>
#include <vector>

namespace plendra {

class StatusBar : public QWidget, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QWidget::setFont;

    // Adds a panel at the end and gives it.
    StatusPanel *addPanel(const QString &text = {}, float widthTwips = 1440);
    // Panel `index` from 1; null out of range.
    StatusPanel *Panels(int index) const;
    int PanelCount() const { return int(m_panels.size()); }

protected:
    PLENDRA_LOOK_EVENTS(QWidget)
    void twipsGeometryChanged() override { layoutPanels(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPanels();

    std::vector<StatusPanel *> m_panels;
};

} // namespace plendra
