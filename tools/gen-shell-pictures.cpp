// tool-libs: Qt6::Gui
// Draws the splash, the start screen's background and its button pictures:
// gen-shell-pictures FOLDER writes splash.png, form4.png, open.png, info.png, exit.png, wizard.png and
// newproject.png into FOLDER (the start screen's pictures in src/shell/pictures are made with it).
// Every edge that meets the magenta key colour is drawn without anti-aliasing: a blended pixel there
// would survive the key as a pink fringe.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

const QColor kKey(255, 0, 255);
const QColor kNavy(0x1c, 0x3a, 0x6e);
const QColor kDeepNavy(0x10, 0x24, 0x48);
const QColor kPaper(0xf2, 0xf5, 0xfa);

QImage canvas(int w, int h, const QColor &fill)
{
    // The format has no alpha, so a see-through part can be marked by the key colour alone.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A rounded rectangle of hard pixels: the region's rows, so no pixel is blended.
void hardRoundRect(QImage &image, const QRect &r, int radius, const QColor &colour)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int inset = 0;
        // Rows between this row and the centre of the corner's circle; 0 along the straight sides,
        // where the row keeps its full width.
        const int dy = y < r.top() + radius      ? r.top() + radius - y
                       : y > r.bottom() - radius ? y - (r.bottom() - radius)
                                                 : 0;
        if (dy > 0) {
            // Finds the smallest inset that lies on or within the circle. With radius 3 the rows
            // from the top have dy 3, 2, 1 and get insets 3, 1, 1.
            while (inset < radius && (radius - inset) * (radius - inset) + dy * dy > radius * radius)
                ++inset;
        }
        for (int x = r.left() + inset; x <= r.right() - inset; ++x)
            image.setPixelColor(x, y, colour);
    }
}

void hardEllipse(QImage &image, const QRect &r, const QColor &colour)
{
    // The centre falls between two pixels when the size is even: left 1 and width 34 give 17.5, so
    // both halves come out alike.
    const double cx = r.left() + (r.width() - 1) / 2.0, cy = r.top() + (r.height() - 1) / 2.0;
    const double rx = r.width() / 2.0, ry = r.height() / 2.0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                image.setPixelColor(x, y, colour);
        }
}

// Leaves its font and pen set on the painter, so a caller that draws lines afterwards sets its own
// pen first. Without this font family Qt picks another, and the pictures differ.
void text(QPainter &p, const QRect &r, const QString &s, int pixelSize, bool bold, const QColor &colour,
          Qt::Alignment align = Qt::AlignCenter)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, int(align), s);
}

// The program's mark: three stacked menu bars on a disc.
void mark(QPainter &p, const QPoint &centre, int size)
{
    // The caller gets its pen, brush and smoothing back. As the mark has blended edges, it belongs
    // on an opaque ground, away from the key colour.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xc8, 0x3a));
    p.drawEllipse(centre, size, size);
    p.setBrush(kNavy);
    // `size` is the disc's radius. At 46 the bars are 55 x 11 with centres 16 rows apart, which
    // leaves 5 rows between them and keeps their corners inside the disc.
    const int w = size * 6 / 5, h = size / 4;
    for (int i = -1; i <= 1; ++i)
        p.drawRoundedRect(QRect(centre.x() - w / 2, centre.y() + i * h * 3 / 2 - h / 2, w, h), h / 3, h / 3);
    p.restore();
}

QImage splash()
{
    QImage image = canvas(351, 263, kNavy);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 263);
    g.setColorAt(0, QColor(0x2a, 0x55, 0x9c));
    g.setColorAt(1, kDeepNavy);
    p.fillRect(image.rect(), g);
    // Translucent black, so the gradient still shows through, darker, behind the loading line.
    p.fillRect(QRect(0, 200, 351, 63), QColor(0, 0, 0, 60));
    mark(p, QPoint(175, 82), 46);
    text(p, QRect(0, 138, 351, 40), QStringLiteral("Plendra"), 34, true, Qt::white);
    text(p, QRect(0, 176, 351, 20), QStringLiteral("Autorun menu designer"), 13, false,
         QColor(0xd8, 0xe4, 0xf5));
    text(p, QRect(0, 222, 351, 20), QStringLiteral("Loading..."), 11, false, QColor(0xb0, 0xc4, 0xe4));
    p.setPen(QColor(0x7a, 0x9c, 0xd0));
    p.setRenderHint(QPainter::Antialiasing, false);
    // A one-pixel outline covers one column and one row more than the rectangle's size, so it is
    // shrunk by 1 to keep the right and bottom edges in the picture.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// 685 x 546 on the key colour; the window shows 682 x 545 of it, so the frame keeps clear of the last
// three columns and the last row.
QImage startScreen()
{
    QImage image = canvas(685, 546, kKey);
    const QRect frame(2, 2, 678, 541); // x 2..679, y 2..542
    hardRoundRect(image, frame, 16, kDeepNavy);
    // Two pixels in on each side with a radius smaller by 2, so the dark rim stays about equally
    // wide round the corners.
    hardRoundRect(image, frame.adjusted(2, 2, -2, -2), 14, kNavy);
    QPainter p(&image);
    // Title band and body, all well inside the rounded frame.
    QLinearGradient band(0, 6, 0, 44);
    band.setColorAt(0, QColor(0x3a, 0x6c, 0xb8));
    band.setColorAt(1, kNavy);
    // Covers x 18 to 663, the straight part of the frame's top edge between its corners of radius
    // 16.
    p.fillRect(QRect(18, 6, 646, 38), band);
    mark(p, QPoint(34, 25), 12);
    text(p, QRect(54, 8, 300, 34), QStringLiteral("Plendra - Start"), 17, true, Qt::white,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(10, 50, 662, 452), kPaper);
    p.fillRect(QRect(10, 50, 86, 452), QColor(0xdc, 0xe5, 0xf2));
    p.setPen(QColor(0xa8, 0xb8, 0xd0));
    // Column 96 is the first one right of the side strip (10 + 86), and 501 is the last row of the
    // body.
    p.drawLine(96, 50, 96, 501);
    text(p, QRect(10, 150, 86, 30), QStringLiteral("Start"), 14, true, kNavy);
    return image;
}

// `draw` gets both the image and a painter on it. Shapes set pixel by pixel and shapes painted
// land on the same pixels in call order, so later ones cover earlier ones. Smoothing is off
// because these shapes lie directly on the key colour.
QImage icon(int w, int h, const std::function<void(QImage &, QPainter &)> &draw)
{
    QImage image = canvas(w, h, kKey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(image, p);
    return image;
}

QImage openPicture()
{
    return icon(40, 36, [](QImage &img, QPainter &p) {
        hardRoundRect(img, QRect(2, 6, 16, 8), 3, QColor(0xc8, 0x90, 0x20));
        // Drawn after the tab and overlapping it by 4 rows, so it covers the tab's rounded lower
        // corners.
        hardRoundRect(img, QRect(2, 10, 36, 24), 3, QColor(0xe8, 0xb0, 0x30));
        p.fillRect(QRect(6, 16, 28, 2), QColor(0xf8, 0xd8, 0x80));
    });
}

QImage infoPicture()
{
    return icon(36, 36, [](QImage &img, QPainter &p) {
        hardEllipse(img, QRect(1, 1, 34, 34), QColor(0x28, 0x68, 0xc8));
        p.fillRect(QRect(16, 8, 4, 4), Qt::white);
        // Four columns, 16 to 19, are centred on the disc's middle of 17.5; an odd width would sit
        // off centre.
        p.fillRect(QRect(16, 15, 4, 13), Qt::white);
        p.fillRect(QRect(13, 26, 10, 2), Qt::white);
    });
}

QImage exitPicture()
{
    return icon(36, 36, [](QImage &img, QPainter &p) {
        hardRoundRect(img, QRect(2, 2, 32, 32), 6, QColor(0xc8, 0x30, 0x30));
        QPen pen(Qt::white, 4);
        p.setPen(pen);
        // The cross runs from 11 to 24, centred on 17.5 like the red square, and its thick ends
        // stay inside it.
        p.drawLine(11, 11, 24, 24);
        p.drawLine(24, 11, 11, 24);
    });
}

QImage wizardPicture()
{
    return icon(36, 30, [](QImage &img, QPainter &p) {
        QPen pen(QColor(0x50, 0x30, 0x10), 3);
        p.setPen(pen);
        p.drawLine(6, 26, 24, 8);
        // Drawn last so that it covers the upper end of the stick.
        hardEllipse(img, QRect(22, 2, 10, 10), QColor(0xff, 0xd0, 0x20));
    });
}

QImage newProjectPicture()
{
    return icon(94, 95, [](QImage &img, QPainter &p) {
        hardRoundRect(img, QRect(14, 6, 62, 80), 6, QColor(0x80, 0x90, 0xa8));
        hardRoundRect(img, QRect(16, 8, 58, 76), 5, Qt::white);
        p.fillRect(QRect(24, 20, 40, 3), QColor(0xc0, 0xcc, 0xdc));
        p.fillRect(QRect(24, 28, 32, 3), QColor(0xc0, 0xcc, 0xdc));
        p.fillRect(QRect(24, 36, 36, 3), QColor(0xc0, 0xcc, 0xdc));
        // Lies over the lower right corner of the page, so it has to come after both page shapes.
        hardEllipse(img, QRect(54, 56, 34, 34), QColor(0x2a, 0xa0, 0x40));
        p.fillRect(QRect(69, 62, 4, 22), Qt::white);
        // Both bars of the plus are centred on 70.5, 72.5, the middle of the disc; moving one
        // shape means moving all three.
        p.fillRect(QRect(60, 71, 22, 4), Qt::white);
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object, which picks its platform when it is built. A
    // value given by the caller is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-shell-pictures FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    // The pictures are all drawn while this table is built, before the first is saved. Text needs
    // fonts, so the application object must exist by then.
    const struct
    {
        const char *name;
        QImage image;
    } pictures[] = {{"splash.png", splash()},
                    {"form4.png", startScreen()},
                    {"open.png", openPicture()},
                    {"info.png", infoPicture()},
                    {"exit.png", exitPicture()},
                    {"wizard.png", wizardPicture()},
                    {"newproject.png", newProjectPicture()}};
    for (const auto &pic : pictures) {
        // Drops the unused fourth byte of each pixel and keeps the colours exact, and PNG loses
        // nothing, so the key colour still matches after loading. The file type follows from the
        // name's ending.
        if (!pic.image.convertToFormat(QImage::Format_RGB888)
                 .save(out.filePath(QString::fromLatin1(pic.name)))) {
            std::fprintf(stderr, "cannot write %s\n", pic.name);
            return 1;
        }
    }
    return 0;
}
