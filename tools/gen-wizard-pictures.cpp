// tool-libs: Qt6::Gui
// Draws the wizard's pictures: gen-wizard-pictures FOLDER writes disc.png, menu.png, folder.png,
// browse.png, burn.png, background.png, open.png and delete.png into FOLDER (the pictures in
// src/wizard/pictures are made with it).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// Builds a table of pictures, each a name, a pixel size and a drawing function, and has main paint
// them one after another onto white canvases and save them as PNG. The shapes that several
// pictures share draw through the caller's painter and leave their own pen and brush set in it. A
// drawing function that goes on after such a shape must therefore choose its pen and brush again.
const QColor kBlue(0x1e, 0x4a, 0x9c);
const QColor kSky(0xd8, 0xe6, 0xf8);
const QColor kGold(0xff, 0xc8, 0x3a);
const QColor kFolder(0xf0, 0xc0, 0x50);
const QColor kFolderDark(0xc8, 0x96, 0x28);

QImage canvas(int w, int h, const QColor &fill = Qt::white)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// The gradient's focal point sits a third of the radius up and to the left of the centre, so the
// light seems to come from there. The hole's radius is a quarter of the disc's: 17.5 for 70.
void disc(QPainter &p, const QPointF &c, double r)
{
    QRadialGradient shine(c, r, c - QPointF(r / 3, r / 3));
    shine.setColorAt(0, QColor(0xf4, 0xf8, 0xff));
    shine.setColorAt(0.6, QColor(0xb8, 0xc8, 0xe0));
    shine.setColorAt(1, QColor(0x90, 0xa8, 0xd0));
    p.setPen(QPen(kBlue, 2));
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r / 4, r / 4);
}

// The tab takes the top 30% of the height and the body starts at 15%, so the body, drawn second,
// hides the tab's lower half.
void folder(QPainter &p, const QRectF &r)
{
    QPainterPath tab;
    tab.addRoundedRect(QRectF(r.left(), r.top(), r.width() * 0.4, r.height() * 0.3), 4, 4);
    p.setPen(QPen(kFolderDark, 2));
    p.setBrush(kFolderDark);
    p.drawPath(tab);
    p.setBrush(kFolder);
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.85), 5, 5);
}

void menuWindow(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(kBlue);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.15));
    p.setBrush(kGold);
    // The bars start at 0.27, 0.49 and 0.71 of the height and are 0.14 high, so the last ends at
    // 0.85, inside the frame.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * (0.27 + 0.22 * i),
                                 r.width() * 0.7, r.height() * 0.14),
                          4, 4);
}

using Draw = std::function<void(QPainter &)>;

// The drawing functions use fixed pixel coordinates, so a changed w or h needs its drawing changed
// too.
struct Picture
{
    const char *name;
    int w, h;
    Draw draw;
};

} // namespace

int main(int argc, char **argv)
{
    // Created before the argument check because Qt takes its own options out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-wizard-pictures FOLDER\n");
        return 2;
    }
    // The folder must already exist; saving does not create it.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Picture pictures[] = {
        {"disc", 160, 160,
         [](QPainter &p) {
             disc(p, {80, 80}, 70);
         }},
        {"menu", 160, 135,
         [](QPainter &p) {
             menuWindow(p, {20, 10, 120, 115});
         }},
        {"folder", 120, 120,
         [](QPainter &p) {
             folder(p, {10, 25, 100, 75});
             p.setPen(QPen(kBlue, 4));
             p.drawLine(QPointF(95, 10), QPointF(95, 40));
             p.drawLine(QPointF(80, 25), QPointF(110, 25));
         }},
        {"browse", 144, 144,
         [](QPainter &p) {
             folder(p, {10, 40, 90, 70});
             p.setPen(QPen(kBlue, 5));
             // Without this the lens would be filled with the folder colour that folder() left as
             // the brush.
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(96, 60), 24, 24);
             // The handle starts on the lens's rim: 24 * 0.707 is about 17, so (96 + 17, 60 + 17).
             p.drawLine(QPointF(113, 77), QPointF(135, 100));
         }},
        {"burn", 120, 120,
         [](QPainter &p) {
             disc(p, {60, 60}, 50);
             p.setPen(QPen(QColor(0xd0, 0x30, 0x20), 6));
             // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this
             // arc runs from 30 to 150 degrees, over the top.
             p.drawArc(QRectF(16, 16, 88, 88), 30 * 16, 120 * 16);
         }},
        {"background", 161, 77,
         [](QPainter &p) {
             QLinearGradient sky(0, 0, 0, 77);
             sky.setColorAt(0, kBlue);
             sky.setColorAt(1, kSky);
             p.fillRect(QRect(0, 0, 161, 77), sky);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x50, 0x90, 0x50));
             // The hills are ellipses centred below the picture; this one peaks at 95 - 35 = 60,
             // so only its top 17 rows show.
             p.drawEllipse(QPointF(40, 95), 70, 35);
             p.drawEllipse(QPointF(130, 100), 60, 38);
             p.setBrush(kGold);
             p.drawEllipse(QPointF(125, 22), 11, 11);
         }},
        {"open", 15, 15,
         [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing, false);
             folder(p, {1, 3, 12, 9});
         }},
        {"delete", 15, 15,
         [](QPainter &p) {
             p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2));
             p.drawLine(3, 3, 11, 11);
             p.drawLine(11, 3, 3, 11);
         }},
    };
    for (const Picture &pic : pictures) {
        QImage image = canvas(pic.w, pic.h);
        {
            // The inner block ends the painter before the image is converted and saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, true);
            pic.draw(p);
        }
        if (!image.convertToFormat(QImage::Format_RGB32)
                 .save(out.filePath(QString::fromLatin1(pic.name) + QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot write %s\n", pic.name);
            return 1;
        }
    }
    return 0;
}
