#include "toolkit/usercontrol.h"

#include <QPainter>

namespace plendra {

UserControl::UserControl(QWidget *parent) : QWidget(parent), Control(this) {}

void UserControl::setAmbientDisplayAsDefault(bool on)
{
    if (on == m_displayAsDefault)
        return;
    m_displayAsDefault = on;
    ambientChanged();
}

QString UserControl::ambientDisplayName() const
{
    return m_displayName.isEmpty() ? objectName() : m_displayName;
}

void UserControl::Refresh()
{
    repaint();
}

void UserControl::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void UserControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Owner-drawn controls redraw on resize; the image only has to be the right size here.
    if (m_image.size() != size()) {
        QImage fresh(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        fresh.fill(Qt::white);
        m_image = fresh;
    }
}

} // namespace plendra
