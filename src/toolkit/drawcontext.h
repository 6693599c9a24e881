// A device-context-like painter over a QImage, with the pixel rules of the classic platform primitives:
// lines leave out their end point, rectangles their right and bottom edge.
#pragma once

#include "toolkit/drawtypes.h"
#include "toolkit/gradient.h"
#include "toolkit/rasterop.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>
#include <span>

namespace plendra {

class Region;
namespace drawshapes {
class RowShape;
}

// Coordinates are pixels of the surface, pixel (x, y) being the point (x, y); rectangles are given by their
// edges (left, top, right, bottom), as the platform does, and cover left..right-1 by top..bottom-1.
// The image may hold only a part of a larger surface: its top-left pixel is the surface's pixel at the
// origin, and drawing outside the image is clipped, so a huge control keeps only its visible part.
// Pixels drawn are opaque (alpha 0xFF) except where drawIcon composites a picture with alpha.
class DrawContext
{
public:
    // Draws into image, which must outlive the context; it is first brought into Format_RGB32 or
    // Format_ARGB32 (makeDrawable). A null image takes every call and draws nothing. The image holds the
    // surface's pixels from origin on; hatches and the focus checkerboard stay aligned to the surface.
    explicit DrawContext(QImage &image, QPoint origin = QPoint());

    QImage &image() { return *m_image; }
    QPoint origin() const { return m_origin; }

    // State. The defaults: a black one-pixel solid pen, a white solid brush, mix CopyPen, black text on
    // an opaque white background, left and top text alignment, no escapement, the current position at
    // (0, 0), alternate polygon filling.
    void setPen(const Pen &pen) { m_pen = pen; }
    const Pen &pen() const { return m_pen; }
    void setBrush(const Brush &brush) { m_brush = brush; }
    const Brush &brush() const { return m_brush; }
    // How the pen and brush of lines and shapes combine with the image (not used by fills, block
    // transfers, text or icons).
    void setMix(Rop2 mix) { m_mix = mix; }
    Rop2 mix() const { return m_mix; }
    void setTextColor(OleColor color) { m_textColor = color; }
    OleColor textColor() const { return m_textColor; }
    void setBackgroundColor(OleColor color) { m_backgroundColor = color; }
    OleColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundMode(BackgroundMode mode) { m_backgroundMode = mode; }
    BackgroundMode backgroundMode() const { return m_backgroundMode; }
    // The text font and its escapement: the angle of the baseline in tenths of a degree, counter-clockwise.
    void setFont(const QFont &font, int escapement = 0);
    const QFont &font() const { return m_font; }
    int escapement() const { return m_escapement; }
    // TextAlign flags.
    void setTextAlign(int align) { m_textAlign = align; }
    int textAlign() const { return m_textAlign; }
    void setPolygonFillMode(FillMode mode) { m_fillMode = mode; }
    FillMode polygonFillMode() const { return m_fillMode; }

    // Sets the current position and returns the previous one.
    QPoint moveTo(int x, int y);
    QPoint currentPosition() const { return m_position; }

    // Sets one pixel (no mix); returns the colour set, or kInvalidColor outside the image.
    OleColor setPixel(int x, int y, OleColor color);
    // The colour of a pixel, or kInvalidColor outside the image.
    OleColor pixel(int x, int y) const;

    // A line with the pen from the current position to (x, y), which becomes the current position. A
    // one-pixel pen leaves the end point out (0,0 to 5,0 sets x 0..4) and picks pixels by Bresenham's
    // rule with the platform's tie-breaking (drawshapes::walkLine), so the pixels are the same both ways
    // but for the end points; dash patterns restart at each call (dash 18 on 6 off, dot 3/3, dash-dot
    // 9/6/3/6, dash-dot-dot 9/3/3/3/3/3 pixels; gaps take the background colour when it is opaque). A
    // wider pen is round: every pixel of the line, the end point too, is covered by a disc of the pen's
    // width (drawn once, whatever the mix).
    void lineTo(int x, int y);
    // Lines through the points, each one like lineTo; the current position is neither used nor changed.
    void polyline(std::span<const QPoint> points);

    // The pen's outline of the rectangle along the pixels left..right-1 by top..bottom-1, the inside
    // filled with the brush. With the null pen only the brush is drawn, one pixel smaller: left..right-2
    // by top..bottom-2. Swapped edges are put in order first. Pen and brush never cover the same pixel.
    void rectangle(int left, int top, int right, int bottom);
    // The ellipse filling the pixel box left..right-1 by top..bottom-1 (drawshapes::EllipseRows); a
    // one-pixel pen draws the pixels with a 4-neighbour outside the ellipse, a wider pen the ring between
    // the ellipses widened by width/2 outwards and (width-1)/2 inwards. The brush fills the rest; with
    // the null pen the brush fills the ellipse one pixel smaller, left..right-2 by top..bottom-2, which
    // is exactly Region::fromEllipse of the same edges. Styled pens draw solid here.
    void ellipse(int left, int top, int right, int bottom);
    // The rectangle with corners rounded by an ellipseWidth x ellipseHeight pixel ellipse
    // (drawshapes::RoundRectRows), outlined and filled like ellipse(); with the null pen it is
    // Region::fromRoundRect of the same arguments.
    void roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    // The polygon's interior filled with the brush by the polygon fill mode (points on a left or top
    // edge in, right and bottom edges out, as Region::fromPolygon), then the closed outline drawn over it
    // with the pen as by polyline.
    void polygon(std::span<const QPoint> points);

    // Fills with the brush (not the current one) as a pattern copy, without pen or mix: the pixels
    // left..right-1 by top..bottom-1. Like the platform's pattern fill, a right edge left of the left
    // edge fills right+1..left, and likewise bottom above top.
    void fillRect(int left, int top, int right, int bottom, const Brush &brush);
    void fillRect(int left, int top, int right, int bottom, OleColor color);
    // The one-pixel frame of left..right-1 by top..bottom-1 in the brush; nothing when right <= left or
    // bottom <= top.
    void frameRect(int left, int top, int right, int bottom, const Brush &brush);
    // Inverts the pixels of fillRect's area.
    void invertRect(int left, int top, int right, int bottom);
    // Fills the region's pixels with the brush, without mix.
    void fillRegion(const Region &region, const Brush &brush);
    // The dotted focus rectangle: the one-pixel frame of left..right-1 by top..bottom-1 drawn as four
    // strips (top and bottom rows full width, left and right columns between them), each XORed with a
    // checkerboard: where x + y is odd with the background colour (white by default: those pixels are
    // inverted), where x + y is even with the text colour (black by default: unchanged). Drawing it again
    // erases it. Nothing when right <= left or bottom <= top; a one-row rectangle XORs its row twice.
    void drawFocusRect(int left, int top, int right, int bottom);

    // Combines the brush (pattern) with the image over width x height pixels at (x, y). A negative width
    // covers x+width+1..x, and likewise the height. Operations that need the pattern draw nothing with
    // the null brush.
    void patBlt(int x, int y, int width, int height, Rop rop);
    // Combines the source's pixels from (sx, sy) with the image's at (x, y), width x height, by the
    // operation, bit by bit on red, green and blue (SrcAnd = dest & source, SrcPaint = dest | source,
    // SrcInvert = dest ^ source, SrcErase = source & ~dest, ...). Only pixels present in both images are
    // touched. Negative sizes as in patBlt. The source may be the image itself.
    void bitBlt(int x, int y, int width, int height, const QImage &source, int sx, int sy, Rop rop);
    // The source rectangle (sx, sy, sw, sh) stretched onto the rectangle (x, y, width, height), nearest
    // pixel: destination column i of n takes source column floor((2i + 1) * sw / 2n). Sizes of opposite
    // signs mirror; a negative size covers the pixels left of (or above) the origin, the origin included.
    void stretchBlt(int x, int y, int width, int height, const QImage &source, int sx, int sy, int sw, int sh,
                    Rop rop);
    // Copies and stretches like stretchBlt with SrcCopy, except the source pixels of the transparent
    // colour, which leave the image as it was. Returns false, drawing nothing, when a size is not positive.
    bool transparentBlt(int x, int y, int width, int height, const QImage &source, int sx, int sy, int sw,
                        int sh, OleColor transparent);

    // See gradientFillRects and gradientFillTriangles.
    bool gradientFill(std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                      GradientDirection direction);
    bool gradientFill(std::span<const TriVertex> vertices, std::span<const GradientTriangle> triangles);

    // Draws the text in the font and text colour with its reference point at (x, y), placed by the text
    // alignment (left, centre or right of the point; the point on the top, the baseline or the bottom of
    // the text cell) and turned counter-clockwise about the point by the escapement. With an opaque
    // background the text cell is filled with the background colour first. The current position is not
    // used.
    void textOut(int x, int y, const QString &text);
    // The width of the text and the height of the font's text cell (ascent + descent), unturned.
    QSize textExtent(const QString &text) const;
    // How many extents of short texts are kept (at most kKeptTextExtents), shared by every context.
    static constexpr qsizetype kKeptTextExtents = 256;
    static qsizetype keptTextExtents();

    // Composites the picture with its alpha over the image, at its own size with its top-left corner at
    // (x, y), or stretched (nearest pixel) to width x height.
    void drawIcon(int x, int y, const QImage &icon);
    void drawIcon(int x, int y, int width, int height, const QImage &icon);

private:
    // Surface coordinates to the image's.
    int imageX(int x) const { return clampDrawCoord(qint64(x) - m_origin.x()); }
    int imageY(int y) const { return clampDrawCoord(qint64(y) - m_origin.y()); }
    QPoint toImage(QPoint p) const { return QPoint(imageX(p.x()), imageY(p.y())); }
    // Takes the image's pixels for writing (detaching a shared image) and its size; false for a null
    // image. Every drawing call starts with it, so that line() and the size are current.
    bool begin();
    QRgb *line(int y) { return reinterpret_cast<QRgb *>(m_bits + y * m_stride); }
    QRect imageRect() const { return QRect(0, 0, m_width, m_height); }
    void mixPixel(int x, int y, QRgb pen);
    void mixRun(int y, int x0, int x1, QRgb pen);
    void brushRun(int y, int x0, int x1, const Brush &brush, Rop2 mix);
    void brushRegion(const QRegion &region, const Brush &brush, Rop2 mix);
    void penRegion(const QRegion &region);
    void drawPath(std::span<const QPoint> points, bool closed);
    // A one-pixel solid horizontal or vertical line from a towards b, b left out.
    void straightRun(QPoint a, QPoint b, QRgb pen);
    QRegion widePath(std::span<const QPoint> points, bool closed) const;
    void drawRowShape(const drawshapes::RowShape &shape, const drawshapes::RowShape &outer,
                      const drawshapes::RowShape &inner, const drawshapes::RowShape &nullPenFill);
    void patternBlt(int x, int y, int width, int height, Rop rop, const Brush &brush);
    void focusStrip(int x, int y, int width, int height);

    QImage *m_image;
    QPoint m_origin;
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    Pen m_pen;
    Brush m_brush;
    Rop2 m_mix = Rop2::CopyPen;
    OleColor m_textColor = 0x000000;
    OleColor m_backgroundColor = 0xFFFFFF;
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    QFont m_font;
    int m_escapement = 0;
    int m_textAlign = AlignLeft | AlignTop;
    FillMode m_fillMode = FillMode::Alternate;
    QPoint m_position;
};

} // namespace plendra
