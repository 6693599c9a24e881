/*
 * Builds pixel sets from geometric shapes and images, and turns a set back into a one-bit mask.
 * Ellipses and rounded rectangles are described row by row, while polygons and images feed
 * horizontal runs to a builder. Either way the result is a QRegion wrapped in a Region.
 */
#include "toolkit/region.h"

#include "toolkit/drawshapes.h"

#include <utility>

namespace plendra {

Region Region::fromRect(int left, int top, int right, int bottom)
{
    const Edges e = orderedEdges(left, top, right, bottom);
    if (e.left == e.right || e.top == e.bottom)
        return {};
    // QRect includes both corner points, hence the -1: edges 0, 0, 4, 3 give columns 0 to 3 and
    // rows 0 to 2.
    return Region(QRegion(QRect(QPoint(e.left, e.top), QPoint(e.right - 1, e.bottom - 1))));
}

Region Region::fromEllipse(int left, int top, int right, int bottom)
{
    const Edges e = orderedEdges(left, top, right, bottom);
    const drawshapes::EllipseRows shape(e.left, e.top, e.right - 2, e.bottom - 2);
    return Region(drawshapes::regionFromRows(shape, -kRowLimit, kRowLimit));
}

Region Region::fromRoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    const Edges e = orderedEdges(left, top, right, bottom);
    // Negative ellipse sizes count by their magnitude.
    const drawshapes::RoundRectRows shape(e.left, e.top, e.right - 2, e.bottom - 2,
                                          std::abs(ellipseWidth) - 1, std::abs(ellipseHeight) - 1);
    return Region(drawshapes::regionFromRows(shape, -kRowLimit, kRowLimit));
}

Region Region::fromPolygon(std::span<const QPoint> points, FillMode mode)
{
    drawshapes::RegionBuilder builder;
    drawshapes::polygonSpans(points, mode, -kRowLimit, kRowLimit,
                             [&](int y, int x0, int x1) { builder.addRun(y, x0, x1); });
    return Region(builder.build());
}

Region Region::fromImage(const QImage &image, OleColor keyColor)
{
    if (image.isNull())
        return {};
    // Both formats hold one 32-bit QRgb per pixel, which the scan line cast below relies on.
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = pixelFromColor(keyColor) & 0xFFFFFFu;
    drawshapes::RegionBuilder builder;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        int x = 0;
        while (x < rgb.width()) {
            if ((line[x] & 0xFFFFFFu) == key) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < rgb.width() && (line[x] & 0xFFFFFFu) != key)
                ++x;
            // The end is exclusive: with the key colour only at columns 0 and 4 of a five-pixel
            // row, the run is (1, 4), columns 1 to 3.
            builder.addRun(y, start, x);
        }
    }
    return Region(builder.build());
}

QBitmap Region::toBitmap(const QSize &size) const
{
    QImage mask(size, QImage::Format_MonoLSB);
    if (mask.isNull())
        return {};
    // Index 1 is color1, the shown part of a widget mask.
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    // New image memory is uninitialised and the loop only sets bits.
    mask.fill(0);
    // Clipping keeps the writes below within the image's memory, as a region may have negative or
    // larger coordinates.
    const QRegion inside = m_region.intersected(QRect(QPoint(0, 0), size));
    for (const QRect &r : inside) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            uchar *line = mask.scanLine(y);
            // The lowest bit is the leftmost pixel: x = 10 sets bit 2 of byte 1.
            for (int x = r.left(); x <= r.right(); ++x)
                line[x >> 3] |= uchar(1u << (x & 7));
        }
    }
    return QBitmap::fromImage(mask);
}

} // namespace plendra
