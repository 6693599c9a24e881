/*
 * Both public fills take the same path: check the indexes, prepare the image, shift the vertices
 * by the origin, then paint the shapes in list order, so a later shape overwrites an earlier one.
 * Pixels are written straight into the scan lines as QRgb, which needs an image of 32-bit pixels
 * by then. Colours stay in 16-bit channels until channelsToPixel() cuts them to bytes.
 */
#include "toolkit/gradient.h"

#include "toolkit/drawshapes.h"

#include <algorithm>
#include <vector>

namespace plendra {

namespace {

// Keeps the triangle arithmetic within qint64: differences reach 2^21, the doubled area 2^43, and
// that times a 16-bit channel 2^59.
constexpr qint64 kMaxTriangleCoord = 1 << 20;

QRgb channelsToPixel(qint64 r, qint64 g, qint64 b)
{
    // The clamp stops a value out of range from spilling into the neighbouring channel. Alpha is
    // set to opaque, whatever the vertices hold.
    const auto byte = [](qint64 v) { return quint32(std::clamp<qint64>(v, 0, 0xFFFF) >> 8); };
    return 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

QRgb blend(const TriVertex &c0, const TriVertex &c1, qint64 pos, qint64 len)
{
    // Needs len above 0. With pos running from 0 to len - 1, c1's colour is approached but not
    // reached: 0 to 0xFF00 over 4 pixels gives the bytes 0, 63, 127, 191.
    const auto mix = [&](quint16 a, quint16 b) { return (qint64(a) * (len - pos) + qint64(b) * pos) / len; };
    return channelsToPixel(mix(c0.red, c1.red), mix(c0.green, c1.green), mix(c0.blue, c1.blue));
}

void fillRect(QImage &image, const TriVertex &a, const TriVertex &b, GradientDirection direction)
{
    const qint64 x0 = clampDrawCoord(std::min(a.x, b.x)), x1 = clampDrawCoord(std::max(a.x, b.x));
    const qint64 y0 = clampDrawCoord(std::min(a.y, b.y)), y1 = clampDrawCoord(std::max(a.y, b.y));
    // Also keeps a zero length from reaching the division in blend().
    if (x0 == x1 || y0 == y1)
        return;
    // Clipping limits only the pixels visited; the ramp still runs over x0..x1. A rectangle from
    // -10 to 10 starts at column 0 with the half-way mix.
    const int cx0 = int(std::max<qint64>(x0, 0)), cx1 = int(std::min<qint64>(x1, image.width()));
    const int cy0 = int(std::max<qint64>(y0, 0)), cy1 = int(std::min<qint64>(y1, image.height()));
    if (cx0 >= cx1 || cy0 >= cy1)
        return;
    if (direction == GradientDirection::Horizontal) {
        const TriVertex &left = a.x <= b.x ? a : b;
        const TriVertex &right = a.x <= b.x ? b : a;
        // The colour depends on x alone, so one row is computed and copied to the others.
        std::vector<QRgb> line(size_t(cx1 - cx0));
        for (int x = cx0; x < cx1; ++x)
            line[size_t(x - cx0)] = blend(left, right, x - x0, x1 - x0);
        for (int y = cy0; y < cy1; ++y)
            std::copy(line.begin(), line.end(), reinterpret_cast<QRgb *>(image.scanLine(y)) + cx0);
    } else {
        const TriVertex &top = a.y <= b.y ? a : b;
        const TriVertex &bottom = a.y <= b.y ? b : a;
        for (int y = cy0; y < cy1; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            std::fill(line + cx0, line + cx1, blend(top, bottom, y - y0, y1 - y0));
        }
    }
}

void fillTriangle(QImage &image, const TriVertex &v0, const TriVertex &v1, const TriVertex &v2)
{
    const auto coord = [](qint32 v) { return std::clamp<qint64>(v, -kMaxTriangleCoord, kMaxTriangleCoord); };
    const qint64 x0 = coord(v0.x), y0 = coord(v0.y);
    const qint64 x1 = coord(v1.x), y1 = coord(v1.y);
    const qint64 x2 = coord(v2.x), y2 = coord(v2.y);
    // Twice the signed area, zero for corners on one line. Its sign follows the winding, and the
    // weights share it, so the divisions below work for either order of the vertices.
    const qint64 det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (det == 0)
        return;
    const QPoint corners[] = {QPoint(int(x0), int(y0)), QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2))};
    const int width = image.width();
    // The row range keeps scanLine() within the image; columns are clipped inside, with xb
    // excluded.
    drawshapes::polygonSpans(corners, FillMode::Alternate, 0, image.height() - 1, [&](int y, int xa, int xb) {
        xa = std::max(xa, 0);
        xb = std::min(xb, width);
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = xa; x < xb; ++x) {
            // Each weight is the doubled area of the triangle opposite its vertex, so a vertex's own
            // pixel gets its colour exactly.
            const qint64 w0 = (x1 - x) * (y2 - y) - (x2 - x) * (y1 - y);
            const qint64 w1 = (x2 - x) * (y0 - y) - (x0 - x) * (y2 - y);
            // Taken as the remainder, so the weights add up to det exactly. For (0,0), (4,0),
            // (0,4), det is 16 and pixel (1,1) gets 8, 4 and 4.
            const qint64 w2 = det - w0 - w1;
            const auto mix = [&](quint16 a, quint16 b, quint16 c) {
                return (qint64(a) * w0 + qint64(b) * w1 + qint64(c) * w2) / det;
            };
            line[x] = channelsToPixel(mix(v0.red, v1.red, v2.red), mix(v0.green, v1.green, v2.green),
                                      mix(v0.blue, v1.blue, v2.blue));
        }
    });
}

// The vertices in the image's coordinates.
std::vector<TriVertex> movedVertices(std::span<const TriVertex> vertices, QPoint origin)
{
    std::vector<TriVertex> moved(vertices.begin(), vertices.end());
    for (TriVertex &v : moved) {
        // Subtracted in 64 bits, so a far vertex cannot wrap before it is clamped. With origin x
        // 100, a vertex at 105 lands on 5.
        v.x = clampDrawCoord(qint64(v.x) - origin.x());
        v.y = clampDrawCoord(qint64(v.y) - origin.y());
    }
    return moved;
}

} // namespace

TriVertex TriVertex::fromColor(int x, int y, OleColor color)
{
    const OleColor c = translateColor(color);
    // channelsToPixel() shifts the same 8 bits back, so a byte survives the round trip unchanged.
    return {x, y, quint16(redOf(c) << 8), quint16(greenOf(c) << 8), quint16(blueOf(c) << 8), 0};
}

bool gradientFillRects(QImage &image, std::span<const TriVertex> vertices,
                       std::span<const GradientRect> rects, GradientDirection direction, QPoint origin)
{
    // The whole list is checked before the first pixel, so a bad index late in it leaves no
    // half-drawn result.
    for (const GradientRect &r : rects) {
        if (r.upperLeft >= vertices.size() || r.lowerRight >= vertices.size())
            return false;
    }
    makeDrawable(image);
    // With valid indexes, an image without pixels counts as success.
    if (image.isNull())
        return true;
    const std::vector<TriVertex> moved = movedVertices(vertices, origin);
    for (const GradientRect &r : rects)
        fillRect(image, moved[r.upperLeft], moved[r.lowerRight], direction);
    return true;
}

bool gradientFillTriangles(QImage &image, std::span<const TriVertex> vertices,
                           std::span<const GradientTriangle> triangles, QPoint origin)
{
    // Checked ahead of makeDrawable(), so a refused call leaves the image untouched.
    for (const GradientTriangle &t : triangles) {
        if (t.vertex1 >= vertices.size() || t.vertex2 >= vertices.size() || t.vertex3 >= vertices.size())
            return false;
    }
    makeDrawable(image);
    if (image.isNull())
        return true;
    const std::vector<TriVertex> moved = movedVertices(vertices, origin);
    for (const GradientTriangle &t : triangles)
        fillTriangle(image, moved[t.vertex1], moved[t.vertex2], moved[t.vertex3]);
    return true;
}

} // namespace plendra
