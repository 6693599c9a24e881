// DrawContext's text, pictures and gradients.
#include "toolkit/drawcontext.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QtMath>

namespace plendra {

namespace {

constexpr qsizetype kLongestExtentKept = 64;

// Owner-drawn labels measure the same short strings in the same font at every paint, and a page paints
// thousands of them: a short text's extent is kept for the font and the surface's resolution, for the
// last few hundred. The font is kept by its description, not as a font, which would keep its glyph
// caches alive.
struct ExtentKey
{
    QString text;
    QString font; // QFont::key()
    int dpiX = 0;
    int dpiY = 0;
    bool operator==(const ExtentKey &) const = default;
    friend size_t qHash(const ExtentKey &k, size_t seed) noexcept
    {
        return qHashMulti(seed, k.text, k.font, k.dpiX, k.dpiY);
    }
};

// The extents kept. They go with the application: a font kept past it would be released after the
// application's fonts are gone.
class KeptExtents final : public QObject
{
public:
    using QObject::QObject;
    QHash<ExtentKey, QSize> sizes;
};

QHash<ExtentKey, QSize> *keptExtents()
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return nullptr;
    static QPointer<KeptExtents> kept;
    if (!kept)
        kept = new KeptExtents(qApp);
    return &kept->sizes;
}

} // namespace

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

qsizetype DrawContext::keptTextExtents()
{
    QHash<ExtentKey, QSize> *kept = keptExtents();
    return kept ? kept->size() : 0;
}

QSize DrawContext::textExtent(const QString &text) const
{
    const bool onImage = !m_image->isNull();
    QHash<ExtentKey, QSize> *kept = text.size() <= kLongestExtentKept ? keptExtents() : nullptr;
    ExtentKey key;
    if (kept) {
        key = {text, m_font.key(), onImage ? m_image->logicalDpiX() : -1,
               onImage ? m_image->logicalDpiY() : -1};
        if (const auto found = kept->constFind(key); found != kept->cend())
            return *found;
    }
    const QFontMetricsF metrics = onImage ? QFontMetricsF(m_font, m_image) : QFontMetricsF(m_font);
    const QSize extent(qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.ascent() + metrics.descent()));
    if (kept) {
        if (kept->size() >= kKeptTextExtents)
            kept->clear();
        kept->insert(key, extent);
    }
    return extent;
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
