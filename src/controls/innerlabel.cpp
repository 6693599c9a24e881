#include "controls/innerlabel.h"

#include "toolkit/shownpart.h"
#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <climits>

namespace plendra {

namespace {
// The longest side a label can be given on screen: the window system's coordinates are 16-bit.
constexpr int kLongestSide = 32767;

// The extents of the texts measured last. A page's scrolling texts mostly share their text and font,
// and each is measured again as its settings are read, so most measurements are found here. The fonts
// kept are let go with the last label, while the application that made them still exists.
struct Measurement
{
    QString text;
    QFont font;
    int width = 0;
    int flags = 0;
    QSize size;
};
std::array<Measurement, 8> recentMeasurements;
std::size_t nextMeasurement = 0;
int labelsAlive = 0;

QSize measuredExtent(const QFont &font, int width, int flags, const QString &text)
{
    for (const Measurement &m : recentMeasurements)
        if (m.width == width && m.flags == flags && m.size.isValid() && m.text == text && m.font == font)
            return m.size;
    const QSize size = QFontMetrics(font).boundingRect(QRect(0, 0, width, INT_MAX / 4), flags, text).size();
    recentMeasurements[nextMeasurement++ % recentMeasurements.size()] = {text, font, width, flags, size};
    return size;
}
} // namespace

InnerLabel::InnerLabel(QWidget *parent) : QWidget(parent), Control(this)
{
    ++labelsAlive;
    setMouseTracking(true);
    setFont(makeFont());
}

InnerLabel::~InnerLabel()
{
    if (--labelsAlive == 0)
        recentMeasurements = {};
}

void InnerLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_fit = {};
    fitToText();
    update();
    emit Change();
}

void InnerLabel::setForeColor(OleColor color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void InnerLabel::setFont(FontRef font)
{
    if (!font || font == m_font)
        return;
    disconnect(m_fontConnection);
    m_font = std::move(font);
    m_fit = {};
    m_fontConnection = connect(m_font.get(), &SharedFont::changed, this, [this] {
        m_fit = {};
        fitToText();
        update();
    });
    fitToText();
    update();
}

void InnerLabel::setWordWrap(bool on)
{
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    m_fit = {};
    fitToText();
    update();
}

void InnerLabel::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    m_fit = {};
    fitToText();
    update();
}

int InnerLabel::textFlags() const
{
    const bool wraps = m_wordWrap || !m_autoSize;
    return Qt::AlignLeft | Qt::AlignTop | (wraps ? Qt::TextWordWrap : 0);
}

void InnerLabel::fitToText()
{
    if (!m_autoSize || m_fitting)
        return;
    m_fitting = true;
    const QFont font = m_font->toQFont();
    const QFontMetrics fm(font);
    // Only the caption's beginning that a label as wide as this one (or, on one line, as long as a
    // label can be) and as tall as a label can be shows is measured.
    const int w = std::max(1, twipsToPixelSize(Width()));
    // A move along the scroll keeps the size: the text is measured again only when it lays out anew.
    const Fit fit{m_wordWrap ? w : kLongestSide, textFlags()};
    if (!(fit == m_fit)) {
        m_fit = fit;
        const QString part = shownTextPart(m_caption, fit.width, kLongestSide, fm.lineSpacing());
        m_measured = measuredExtent(font, m_wordWrap ? w : INT_MAX / 4, textFlags(), part)
                         .boundedTo(QSize(kLongestSide, kLongestSide));
    }
    if (m_wordWrap) {
        (void)setHeight(pixelsToTwips(std::max(m_measured.height(), fm.height())));
    } else {
        (void)Move(Left(), Top(), pixelsToTwips(m_measured.width()),
                   pixelsToTwips(std::max(m_measured.height(), fm.height())));
    }
    m_fitting = false;
}

void InnerLabel::twipsGeometryChanged()
{
    // A wrapped label given a new width fits its height to it.
    fitToText();
}

void InnerLabel::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setFont(m_font->toQFont());
    p.setPen(toQColor(m_foreColor));
    // Drawn only as far as the label shows it.
    const bool wraps = textFlags() & Qt::TextWordWrap;
    p.drawText(rect(), textFlags(),
               shownTextPart(m_caption, wraps ? width() : kLongestSide, height(), QFontMetrics(p.font()).lineSpacing()));
}

// The label takes its mouse input itself, so that nothing reaches the control beneath it.
void InnerLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

} // namespace plendra
