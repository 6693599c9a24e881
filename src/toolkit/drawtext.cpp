// DrawContext's text, pictures and gradients.
#include "toolkit/drawcontext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace plendra {

void DrawContext::textOut(int x, int y, const QString &text)
{
    if (m_image->isNull() || text.isEmpty())
        return;
    const QFontMetricsF metrics(m_font, m_image);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal ascent = metrics.ascent();
    const qreal height = ascent + metrics.descent();
    qreal left = 0;
    switch (m_textAlign & kHorizontalAlignMask) {
    case AlignCenter:
        left = -width / 2;
        break;
    case AlignRight:
        left = -width;
        break;
    default:
        break;
    }
    qreal top = 0;
    switch (m_textAlign & kVerticalAlignMask) {
    case AlignBaseline:
        top = -ascent;
        break;
    case AlignBottom:
        top = -height;
        break;
    default:
        break;
    }
    QPainter painter(m_image);
    painter.setFont(m_font);
    painter.translate(qint64(x) - m_origin.x(), qint64(y) - m_origin.y());
    // The escapement turns counter-clockwise; QPainter turns clockwise on a y-down surface.
    painter.rotate(-m_escapement / 10.0);
    if (m_backgroundMode == BackgroundMode::Opaque)
        painter.fillRect(QRectF(left, top, width, height), toQColor(m_backgroundColor));
    painter.setPen(toQColor(m_textColor));
    painter.drawText(QPointF(left, top + ascent), text);
}

QSize DrawContext::textExtent(const QString &text) const
{
    const QFontMetricsF metrics = m_image->isNull() ? QFontMetricsF(m_font) : QFontMetricsF(m_font, m_image);
    return QSize(qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.ascent() + metrics.descent()));
}

void DrawContext::drawIcon(int x, int y, const QImage &icon)
{
    drawIcon(x, y, icon.width(), icon.height(), icon);
}

void DrawContext::drawIcon(int x, int y, int width, int height, const QImage &icon)
{
    if (m_image->isNull() || icon.isNull() || width <= 0 || height <= 0)
        return;
    QPainter painter(m_image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QRect(imageX(x), imageY(y), width, height), icon);
}

bool DrawContext::gradientFill(std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                               GradientDirection direction)
{
    return gradientFillRects(*m_image, vertices, rects, direction, m_origin);
}

bool DrawContext::gradientFill(std::span<const TriVertex> vertices,
                               std::span<const GradientTriangle> triangles)
{
    return gradientFillTriangles(*m_image, vertices, triangles, m_origin);
}

} // namespace plendra
