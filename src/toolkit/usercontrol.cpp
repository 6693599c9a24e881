#include "toolkit/usercontrol.h"
#include "toolkit/twips.h"
#include "toolkit/usercontrolaccessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

namespace plendra {

const char *const kAccessibleMade = "plendraAccessibleMade";

UserControl::UserControl(QWidget *parent, Face face)
    : QWidget(parent), Control(this), m_paintsItself(face == Face::Painted)
{
}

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

QRect visibleRect(const QWidget &widget)
{
    QRect area = widget.rect();
    QPoint offset;
    for (const QWidget *w = &widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset -= w->pos();
        area &= QRect(offset, w->parentWidget()->size());
    }
    return area;
}

QImage &UserControl::prepareImage(const QRect &area)
{
    const QRect held = area & (m_paintingVisibleArea ? m_paintArea : visibleArea());
    if (held.isEmpty())
        m_image = QImage();
    else if (m_image.size() != held.size() || m_image.format() != QImage::Format_RGB32)
        m_image = QImage(held.size(), QImage::Format_RGB32);
    m_imageArea = held;
    m_kept.keep(m_image);
    return m_image;
}

namespace {
// A region of up to this many parts is painted part by part when the face is too large to draw whole:
// what an object above leaves of a large one is often a few pixels at its corners.
constexpr int kPartsDrawnAlone = 8;
} // namespace

bool UserControl::isLargeFace(const QRect &area)
{
    return qint64(area.width()) * area.height() * 4 > kKeptFaceBytes / 16;
}

bool UserControl::faceLeftForPaint()
{
    if (m_paintingVisibleArea)
        return false;
    const bool offScreen = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!offScreen && !isLargeFace(visibleArea()))
        return false;
    leaveFaceForPaint();
    return true;
}

void UserControl::leaveFaceForPaint()
{
    m_kept.drop();
    m_image = QImage();
    m_imageArea = QRect();
    update();
}

void UserControl::paintVisibleArea()
{
    prepareImage(rect()).fill(Qt::white);
}

void UserControl::paintEvent(QPaintEvent *event)
{
    const QRect visible = visibleArea();
    const bool large = isLargeFace(visible);
    const QRegion &region = event->region();
    QPainter p(this);
    const auto paintPart = [&](const QRect &part) {
        const QRect needed = part & visible;
        if (needed.isEmpty())
            return;
        if (!m_imageArea.contains(needed) && !m_paintingVisibleArea) {
            m_paintArea = large ? needed : visible;
            m_paintingVisibleArea = true;
            paintVisibleArea();
            m_paintingVisibleArea = false;
        }
        // A control opaque to Qt shows its background where it has no face to show (painting held).
        if (testAttribute(Qt::WA_OpaquePaintEvent) && !m_imageArea.contains(needed))
            p.fillRect(needed, palette().window());
        if (!m_image.isNull())
            p.drawImage(m_imageArea.topLeft(), m_image);
    };
    if (large && region.rectCount() <= kPartsDrawnAlone) {
        for (const QRect &part : region)
            paintPart(part);
    } else {
        paintPart(event->rect());
    }
    m_kept.keep(m_image);
}

void UserControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (twipsToPixelSize(Width()) != width() || twipsToPixelSize(Height()) != height())
        UserControl_Resize();
    if (m_paintsItself || faceLeftForPaint())
        return;
    // Owner-drawn controls redraw on resize; the image only has to be the right size here.
    const QSize before = m_image.size();
    prepareImage(QRect(QPoint(), size().expandedTo(QSize(1, 1))));
    if (m_image.size() != before)
        m_image.fill(Qt::white);
}

void UserControl::twipsGeometryChanged()
{
    // The twips size is set again and again while a control is read and dressed; it is laid out only
    // for a new one.
    if (Width() == m_seenWidth && Height() == m_seenHeight)
        return;
    m_seenWidth = Width();
    m_seenHeight = Height();
    UserControl_Resize();
}

bool UserControl::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        announceChange(QStringLiteral("ToolTipText"));
    return QWidget::event(event);
}

void UserControl::announceChange(const QString &property)
{
    const bool caption = property == QLatin1String("Caption");
    if (!caption && property != QLatin1String("ToolTipText"))
        return;
    // A control no client has asked about has nothing to announce, and asking here would make its face.
    if (!QObject::property(kAccessibleMade).toBool())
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
