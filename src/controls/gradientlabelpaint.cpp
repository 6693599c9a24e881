// GradientLabel's painting: the orientation check, the gradient, the caption with its shadow, the edges.
#include "controls/gradientlabel.h"

#include "toolkit/drawcontext.h"
#include "toolkit/twips.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace plendra {

namespace {

// What the surface is cleared to before the gradient covers it: the button face.
constexpr OleColor kSurfaceBackColor = 0x8000000F;

// Font heights beyond this are of no use on a label and only cost time to render.
constexpr int kMaxFontPixels = 4096;

bool namesColour(OleColor c)
{
    switch (c >> 24) {
    case 0x00:
    case 0x02: // palette-relative: the low bytes are the colour
        return true;
    case 0x80:
        return (c & 0x00FFFFFFu) <= SysInfoBackground;
    default:
        return false;
    }
}

// Lines end at CR LF, CR or LF; counted in place, as a caption may be megabytes long.
qsizetype lineCount(const QString &text)
{
    qsizetype lines = 1;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') ||
            (c == QLatin1Char('\r') && (i + 1 == n || text[i + 1] != QLatin1Char('\n'))))
            ++lines;
    }
    return lines;
}

// Captions up to this many characters are drawn whole, exactly as set.
constexpr qsizetype kWholeCaption = 1 << 16;

int toPixel(double v)
{
    // Nearest whole pixel, halves to the even one.
    return clampDrawCoord(
        qint64(std::nearbyint(std::clamp(v, -double(kMaxDrawCoord), double(kMaxDrawCoord)))));
}

} // namespace

OleColor GradientLabel::TranslateColour(const OleColor &lColour) const
{
    return namesColour(lColour) ? translateColor(lColour) : 0;
}

OleColor GradientLabel::vertexColour(OleColor colour) const
{
    // A colour that names nothing is used by its three low bytes.
    return namesColour(colour) ? translateColor(colour) : (colour & 0x00FFFFFFu);
}

void GradientLabel::PaintGradient()
{
    m_scaleIsPixels = true;
    // The resizes of a swap paint the label again.
    if (swapToFitLabelType()) {
        update();
        return;
    }
    if (faceLeftForPaint())
        return;
    QImage &img = prepareImage(rect());
    if (!img.isNull())
        img.fill(toQColor(kSurfaceBackColor));

    DrawContext dc(img, imageArea().topLeft());
    paintGradientFill(dc);
    PaintCaption(dc, m_labelType == 0 ? 0 : 90);
    drawEdges(dc);
    // A paint shows the image it asked for; another would come of asking again.
    if (!paintingFace())
        update();
}

bool GradientLabel::swapToFitLabelType()
{
    const int w = width(), h = height();
    if (!((m_labelType == 0 && h > w) || (m_labelType == 1 && w > h)))
        return false;
    // The twips as set, unless the widget was sized by other means since.
    const float left = twipsToPixelPos(Left()) == x() ? Left() : pixelsToTwips(x());
    const float top = twipsToPixelPos(Top()) == y() ? Top() : pixelsToTwips(y());
    const float oldWidth = twipsToPixelSize(Width()) == w ? Width() : pixelsToTwips(w);
    const float oldHeight = twipsToPixelSize(Height()) == h ? Height() : pixelsToTwips(h);
    (void)Move(left, top, oldHeight);
    (void)Move(left, top, kKeep, std::nearbyint(oldWidth));
    return true;
}

void GradientLabel::paintGradientFill(DrawContext &dc)
{
    const int w = width(), h = height();
    // Painting resolves system colours for the vertices only; the properties keep what was assigned.
    const auto vertex = [&](int x, int y, OleColor colour) {
        return TriVertex::fromColor(x, y, vertexColour(colour));
    };
    if (m_gradientType == 2) {
        const TriVertex vertices[] = {vertex(0, 0, m_colour[0]), vertex(w, 0, m_colour[1]),
                                      vertex(w, h, m_colour[2]), vertex(0, h, m_colour[3])};
        const GradientTriangle triangles[] = {{0, 1, 2}, {0, 2, 3}};
        dc.gradientFill(vertices, triangles);
    } else {
        const TriVertex vertices[] = {vertex(0, 0, m_colour[0]), vertex(w, h, m_colour[1])};
        const GradientRect rects[] = {{0, 1}};
        dc.gradientFill(vertices, rects,
                        m_gradientType == 0 ? GradientDirection::Horizontal : GradientDirection::Vertical);
    }
}

void GradientLabel::PaintCaption(DrawContext &dc, int angle)
{
    if (!m_fount)
        return;
    const int w = width(), h = height();

    // A negative font height asks for the character height in pixels: points x 20 twips / 15.
    QFont font = m_fount->toQFont();
    const int pixels = std::clamp(toPixel(m_fount->size() * 20.0 / kTwipsPerPixel), 1, kMaxFontPixels);
    font.setPixelSize(pixels);
    font.setWeight(m_fount->bold() ? QFont::Bold : QFont::Normal);
    font.setItalic(m_fount->italic());
    font.setUnderline(m_fount->underline());
    font.setStrikeOut(false);
    dc.setFont(font, angle * 10);

    switch (m_captionAlignment) {
    case 0:
        m_textAlign = AlignLeft | AlignTop;
        break;
    case 1:
        m_textAlign = AlignCenter | AlignTop;
        break;
    case 2:
        m_textAlign = AlignRight | AlignTop;
        break;
    default:
        break; // the alignment of the previous paint stays
    }
    dc.setTextAlign(m_textAlign);

    const double lineHeight = dc.textExtent(QStringLiteral("X")).height();
    const double blockHeight = double(lineCount(m_caption)) * lineHeight;
    const int space = dc.textExtent(QStringLiteral(" ")).width();

    // The caption is drawn as one line. One too long to measure is drawn only as far as it can show,
    // from the near end: every character is at least a pixel wide, so no more than the label's length
    // (and the shadow's offset) of them show.
    const qsizetype along = qsizetype(m_labelType == 0 ? w : h) + std::abs(qint64(m_textShadowXOffset)) +
                            std::abs(qint64(m_textShadowYOffset)) + 2;
    const bool cut = m_caption.size() > std::max(kWholeCaption, along);
    const QString drawn = cut ? m_caption.left(along) : m_caption;
    const int alignment = cut ? 0 : m_captionAlignment;
    if (cut)
        dc.setTextAlign(AlignLeft | AlignTop);

    // The surface's current position starts each paint at (0, 0); an unknown alignment leaves the
    // coordinate along the line there.
    double x = 0, y = 0;
    if (m_labelType == 0) {
        if (alignment == 0)
            x = space;
        else if (alignment == 1)
            x = w / 2.0;
        else if (alignment == 2)
            x = w - space;
        y = (h - blockHeight) / 2.0;
    } else {
        // A turned caption runs upward from its reference point.
        if (alignment == 0)
            y = h - space;
        else if (alignment == 1)
            y = h / 2.0;
        else if (alignment == 2)
            y = space;
        x = (w - blockHeight) / 2.0;
    }

    dc.setBackgroundMode(BackgroundMode::Transparent);
    const int px = toPixel(x), py = toPixel(y);
    if (m_textShadow) {
        dc.setTextColor(TranslateColour(m_textShadowColour));
        dc.textOut(px + m_textShadowXOffset, py + m_textShadowYOffset, drawn);
    }
    dc.setTextColor(TranslateColour(m_captionColour));
    dc.textOut(px, py, drawn);
}

void GradientLabel::paintVisibleArea()
{
    PaintGradient();
}

void GradientLabel::DrawEdges()
{
    DrawContext dc(image(), imageArea().topLeft());
    drawEdges(dc);
    update();
}

void GradientLabel::drawEdges(DrawContext &dc)
{
    const int w = width(), h = height();
    const auto pen = [&](OleColor colour) { dc.setPen(Pen::solid(TranslateColour(colour), 0)); };

    if (m_borderStyle == 1) {
        pen(m_flatBorderColour);
        dc.setBrush(Brush::hollow());
        dc.rectangle(0, 0, w, h);
        return;
    }

    struct Frame
    {
        OleColor a, b, c, d;
        bool inner;
    };
    Frame f{};
    switch (m_borderStyle) {
    case 2:
        f = {m_highlightColour, m_shadowColour, 0, 0, false};
        break;
    case 3:
        f = {m_highlightColour, m_shadowDKColour, m_highlightDKColour, m_shadowColour, true};
        break;
    case 4:
        f = {m_shadowColour, m_highlightColour, 0, 0, false};
        break;
    case 5:
        f = {m_shadowDKColour, m_highlightColour, m_shadowColour, m_highlightDKColour, true};
        break;
    case 6:
        f = {m_shadowColour, m_highlightColour, m_highlightColour, m_shadowColour, true};
        break;
    case 7:
        f = {m_highlightColour, m_shadowColour, m_shadowColour, m_highlightColour, true};
        break;
    default:
        return;
    }

    // Lines leave out their end points: with e = -1 the right edge reaches the top-right pixel, with
    // e = 0 that pixel keeps the top edge's colour.
    const int e = f.inner ? -1 : 0;
    dc.moveTo(w, 0);
    pen(f.a);
    dc.lineTo(0, 0);
    dc.lineTo(0, h - 1);
    pen(f.b);
    dc.lineTo(w - 1, h - 1);
    dc.lineTo(w - 1, e);
    if (!f.inner)
        return;
    dc.moveTo(w - 2, 1);
    pen(f.c);
    dc.lineTo(1, 1);
    dc.lineTo(1, h - 2);
    pen(f.d);
    dc.lineTo(w - 2, h - 2);
    dc.lineTo(w - 2, 0);
}

} // namespace plendra
