// A window region: a set of pixels made of rectangles, rounded rectangles, ellipses and polygons, combined
// by union, subtraction, intersection and exclusive or, and handed to a window as a QRegion or a mask.
#pragma once

#include "toolkit/drawtypes.h"

#include <QBitmap>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <span>

namespace plendra {

class Region
{
public:
    // Shapes are computed on rows -kRowLimit..kRowLimit only; no window is taller.
    static constexpr int kRowLimit = 1 << 16;

    Region() = default; // empty
    explicit Region(const QRegion &region) : m_region(region) {}

    // The pixels left..right-1 by top..bottom-1 (right and bottom edges excluded); swapped edges are
    // put in order first, so (4, 3, 0, 0) is the same region as (0, 0, 4, 3).
    static Region fromRect(int left, int top, int right, int bottom);

    // The ellipse of the box (left, top)-(right, bottom), one pixel short at the right and the bottom as
    // the platform's elliptic regions are: it fills the pixel box left..right-2 by top..bottom-2, touching
    // each side of that box at its middle (see drawshapes::EllipseRows for the pixel rule).
    static Region fromEllipse(int left, int top, int right, int bottom);

    // The rectangle (left, top)-(right, bottom) with rounded corners, one pixel short at the right and the
    // bottom like the elliptic region: the pixel box left..right-2 by top..bottom-2 with each corner cut by
    // a quarter of an (ellipseWidth - 1) x (ellipseHeight - 1) pixel ellipse. An ellipse of the box's size
    // gives fromEllipse's region; ellipse sizes below 3 give the plain rectangle.
    static Region fromRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                                int ellipseHeight);

    // The interior of the closed polygon: a pixel is in when its point lies inside, or on a left or top
    // edge (right and bottom edges excluded). Fewer than three points give the empty region.
    static Region fromPolygon(std::span<const QPoint> points, FillMode mode = FillMode::Alternate);

    // Every pixel of the image whose colour differs from keyColor (alpha is not looked at).
    static Region fromImage(const QImage &image, OleColor keyColor);

    Region united(const Region &other) const { return Region(m_region.united(other.m_region)); }
    Region subtracted(const Region &other) const { return Region(m_region.subtracted(other.m_region)); }
    Region intersected(const Region &other) const { return Region(m_region.intersected(other.m_region)); }
    Region xored(const Region &other) const { return Region(m_region.xored(other.m_region)); }
    Region translated(int dx, int dy) const { return Region(m_region.translated(dx, dy)); }

    Region operator|(const Region &other) const { return united(other); }
    Region operator-(const Region &other) const { return subtracted(other); }
    Region operator&(const Region &other) const { return intersected(other); }
    Region operator^(const Region &other) const { return xored(other); }

    // Whether the pixel (x, y) belongs to the region.
    bool contains(int x, int y) const { return m_region.contains(QPoint(x, y)); }
    bool isEmpty() const { return m_region.isEmpty(); }
    QRect boundingRect() const { return m_region.boundingRect(); }
    int rectCount() const { return m_region.rectCount(); }

    const QRegion &toQRegion() const { return m_region; }

    // A mask of the given size for QWidget::setMask: color1 (shown) on the region's pixels, color0
    // elsewhere.
    QBitmap toBitmap(const QSize &size) const;

    // Same pixels.
    bool operator==(const Region &other) const { return m_region.xored(other.m_region).isEmpty(); }

private:
    QRegion m_region;
};

} // namespace plendra
