#include "toolkit/usercontrol.h"
#include "toolkit/usercontrolaccessible.h"

#include <QAccessible>
#include <QPainter>

namespace plendra {

const char *const kAccessibleMade = "plendraAccessibleMade";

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

bool UserControl::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        announceChange(QStringLiteral("ToolTipText"));
    return QWidget::event(event);
}

void UserControl::announceChange(const QString &property)
{
    // A control no client has asked about has nothing to announce, and asking here would make its face.
    if (!QObject::property(kAccessibleMade).toBool())
        return;
    const bool caption = property == QLatin1String("Caption");
    if (!caption && property != QLatin1String("ToolTipText"))
        return;
    // An empty caption leaves the tool tip as the name, so both changes may rename the control.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    if (!caption) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

} // namespace plendra
