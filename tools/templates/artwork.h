// The pictures of the sample templates, drawn with flat colours and banded gradients so the
// run-length bitmaps stay small.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace templates {

// Page size in pixels for a page size in twips.
QSize pixels(int widthTwips, int heightTwips);

// A vertical gradient in bands, with an optional title band across the top.
QImage gradient(QSize size, QColor top, QColor bottom);
// A background: gradient, a title band with the title, and soft circles as decoration.
QImage background(QSize size, QColor top, QColor bottom, const QString &title, QColor band, QColor text);
// The classic desktop look: a flat desktop colour with a grey window holding a caption bar.
QImage classicWindow(QSize size, QColor desktop, QColor captionFrom, QColor captionTo, const QString &title);
// A landscape of flat shapes; `seed` picks its colours and hills.
QImage landscape(QSize size, int seed);
// What faces and balls stand on: magenta, left out of the shape of the picture buttons that show them.
constexpr QRgb kArtworkBackground = 0xff00ff;
// A rounded face with a caption, in one of three states (0 normal, 1 under the pointer, 2 pressed).
QImage face(QSize size, QColor colour, const QString &caption, int state);
// A shaded ball with a symbol ("play", "pause", "stop", "open"), lit more under the pointer.
QImage ball(int size, QColor colour, const QString &symbol, int state);
// Frames of a turning disc.
QList<QImage> spinner(int size, QColor colour, int frames);
// The project icon: a disc with a coloured label.
QImage discIcon(QColor colour);
// A movie frame: a landscape panned by `step`.
QImage movieFrame(QSize size, int seed, int step);

} // namespace templates
