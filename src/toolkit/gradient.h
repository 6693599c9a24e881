// Gradient fills over rectangles and triangle meshes, with the platform's vertex records: 16-bit colour
// channels (the 8-bit value in the high byte, 0..0xFF00) and linear interpolation.
#pragma once

#include "toolkit/drawtypes.h"

#include <QImage>
#include <span>

namespace plendra {

// A mesh vertex: a position in pixels and its colour in 16-bit channels.
struct TriVertex
{
    qint32 x = 0;
    qint32 y = 0;
    quint16 red = 0;
    quint16 green = 0;
    quint16 blue = 0;
    quint16 alpha = 0;

    // The vertex at (x, y) with the colour's bytes moved to the channels' high bytes.
    static TriVertex fromColor(int x, int y, OleColor color);
};

// Indexes into the vertex list: two opposite corners of a rectangle, or the three corners of a triangle.
struct GradientRect
{
    quint32 upperLeft = 0;
    quint32 lowerRight = 0;
};
struct GradientTriangle
{
    quint32 vertex1 = 0;
    quint32 vertex2 = 0;
    quint32 vertex3 = 0;
};

enum class GradientDirection { Horizontal, Vertical };

// Fills each rectangle, the pixels from the smaller to the larger vertex coordinate with the larger ones
// excluded. Horizontal: pixel column x of a rectangle from x0 to x1 gets, per channel,
// ((c0 (x1 - x0 - (x - x0)) + c1 (x - x0)) / (x1 - x0)) >> 8 (truncated), where c0 is the colour of the
// vertex with the smaller x; so the first column has exactly c0's colour. Vertical likewise by rows.
// Returns false, drawing nothing, when an index is out of range. The image holds the pixels from origin
// on (vertices are given in the coordinates origin belongs to).
bool gradientFillRects(QImage &image, std::span<const TriVertex> vertices,
                       std::span<const GradientRect> rects, GradientDirection direction,
                       QPoint origin = QPoint());

// Fills each triangle: the pixels inside it by the polygon rule (points on a left or top edge in, right
// and bottom edges out, so triangles sharing an edge never overlap), each coloured by the barycentric
// weights of its point, per channel (w1 c1 + w2 c2 + w3 c3) / (w1 + w2 + w3) >> 8 (truncated): a pixel
// on a vertex has exactly its colour. Vertex coordinates are limited to +-2^20. Returns false, drawing
// nothing, when an index is out of range. The origin as for gradientFillRects.
bool gradientFillTriangles(QImage &image, std::span<const TriVertex> vertices,
                           std::span<const GradientTriangle> triangles, QPoint origin = QPoint());

} // namespace plendra
