/*
 * Lays panels out from left to right, and does so again when a panel is added, changes its width
 * or the bar is resized.
 */
#include "toolkit/statusbar.h"

#include "toolkit/twips.h"

namespace plendra {

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent), Control(this),
      ControlLook(this, systemColor(SysButtonFace), systemColor(SysButtonText))
{
    setAutoFillBackground(true);
    applyLook();
}

StatusPanel *StatusBar::addPanel(const QString &text, float widthTwips)
{
    auto *panel = new StatusPanel(this, text, widthTwips);
    connect(panel, &StatusPanel::widthChanged, this, &StatusBar::layoutPanels);
    m_panels.push_back(panel);
    // A child added to a bar already on screen stays hidden until it is shown.
    panel->show();
    layoutPanels();
    return panel;
}

StatusPanel *StatusBar::Panels(int index) const
{
    return index >= 1 && index <= PanelCount() ? m_panels[size_t(index - 1)] : nullptr;
}

void StatusBar::layoutPanels()
{
    int x = 0;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        const bool last = i + 1 == m_panels.size();
        // The last panel fills the rest: starting at 300 in a bar of 500, it gets 200 pixels even
        // if its own width is 96, but never less than its own.
        const int w = last ? qMax(twipsToPixelSize(m_panels[i]->Width()), width() - x)
                           : twipsToPixelSize(m_panels[i]->Width());
        m_panels[i]->setGeometry(x, 1, w, qMax(0, height() - 2));
        x += w + 2;
    }
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanels();
}

} // namespace plendra
