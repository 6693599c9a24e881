// tool-libs: Qt6::Gui
// Draws the green arrow pictures of the properties panel's eight nudge buttons:
// gen-nudge-pictures FOLDER writes up.png, down.png, left.png, right.png (16 x 16), narrower.png
// (29 x 15), taller.png (14 x 26), shorter.png (14 x 26) and wider.png (27 x 13) into FOLDER (the
// pictures in src/panel/pictures are made with it). Hard pixels only, on the button face's grey.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdio>
#include <vector>

namespace {

const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kGreen(0x00, 0x90, 0x20);
const QColor kDark(0x00, 0x50, 0x10);

struct Arrow
{
    QPoint tip;
    int dx, dy; // unit direction the arrow points in
};

// An arrow head of `size` pixels at `tip`, with a shaft of `shaft` pixels behind it.
void drawArrow(QPainter &p, const Arrow &a, int size, int shaft)
{
    const QPoint back(a.tip.x() - a.dx * size, a.tip.y() - a.dy * size);
    const QPoint side(a.dy * size, a.dx * size);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygon({a.tip, back + side, back - side}));
    if (shaft > 0) {
        const QPoint end(back.x() - a.dx * shaft, back.y() - a.dy * shaft);
        const QPoint half(a.dy, a.dx);
        p.drawPolygon(QPolygon({back + half, back - half, end - half, end + half}));
    }
    p.setPen(kDark);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygon({a.tip, back + side, back - side}));
}

QImage picture(int w, int h, const std::vector<std::pair<Arrow, int>> &arrows, int size)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &[arrow, shaft] : arrows)
        drawArrow(p, arrow, size, shaft);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-nudge-pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct
    {
        const char *name;
        QImage image;
    } pictures[] = {
        {"up.png", picture(16, 16, {{{{7, 1}, 0, -1}, 6}}, 6)},
        {"down.png", picture(16, 16, {{{{7, 14}, 0, 1}, 6}}, 6)},
        {"left.png", picture(16, 16, {{{{1, 7}, -1, 0}, 6}}, 6)},
        {"right.png", picture(16, 16, {{{{14, 7}, 1, 0}, 6}}, 6)},
        // Two arrows pointing at each other from left and right.
        {"narrower.png", picture(29, 15, {{{{13, 7}, 1, 0}, 6}, {{{15, 7}, -1, 0}, 6}}, 5)},
        // One double arrow pointing up and down.
        {"taller.png", picture(14, 26, {{{{6, 1}, 0, -1}, 7}, {{{6, 24}, 0, 1}, 7}}, 5)},
        // Two arrows pointing at each other from above and below.
        {"shorter.png", picture(14, 26, {{{{6, 11}, 0, 1}, 5}, {{{6, 14}, 0, -1}, 5}}, 5)},
        // One double arrow pointing left and right.
        {"wider.png", picture(27, 13, {{{{1, 6}, -1, 0}, 8}, {{{25, 6}, 1, 0}, 8}}, 5)},
    };
    for (const auto &p : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(p.name));
        if (!p.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
