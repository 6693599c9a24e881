// tool-libs: plendra_controls Qt6::Widgets
// Renders every look of the program's push button in its up, hover, down and disabled states, with and
// without a picture, plus the focused and default-button up states, to one PNG sheet:
//   render-buttons [out.png]
// The buttons are real widgets driven by real events on an offscreen window, grabbed as shown.
#include "controls/stylebutton.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>

using namespace plendra;

namespace {

// Builds the sheet cell by cell: main paints the backdrop and titles, then creates one short-lived
// window with one button for each pairing of look and column, puts the button into the column's
// state, grabs the window and draws the grab at the cell's place. The cell window repaints its own
// part of the same backdrop, so the grabs join the sheet without a seam. The column table decides
// which states appear and how wide the sheet is. Setup that needs no event happens before the
// window is shown, and the simulated input comes after it, right before the grab.
constexpr int kLabelWidth = 120;
constexpr int kHeaderHeight = 24;
constexpr int kCellWidth = 104;
constexpr int kCellHeight = 40;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;

// Entry t names button type t + 1. The loops and the sheet's height in main use a literal 14, so a
// new look needs those changed as well.
const char *const kLookNames[] = {"1 classic frame", "2 classic",     "3 XP",           "4 rounded",
                                  "5 flat edge",     "6 light bevel", "7 thin",         "8 hover bevel",
                                  "9 selection",     "10 face only",  "11 transparent", "12 hover 3D",
                                  "13 oval",         "14 gradient"};

// Hover, Down and Focus are brought about by events after the cell is shown; Disabled and Default
// are properties set before it, and Up needs neither.
enum class Cell { Up, Hover, Down, Disabled, Focus, Default };

struct Column
{
    const char *title;
    Cell cell;
    bool picture;
};

// The order here is the order on the sheet. Ten columns make it 120 + 10 * 104 + 8 = 1168 pixels
// wide.
const Column kColumns[] = {
    {"up", Cell::Up, false},         {"hover", Cell::Hover, false},
    {"down", Cell::Down, false},     {"disabled", Cell::Disabled, false},
    {"focus", Cell::Focus, false},   {"default", Cell::Default, false},
    {"up +pic", Cell::Up, true},     {"hover +pic", Cell::Hover, true},
    {"down +pic", Cell::Down, true}, {"disabled +pic", Cell::Disabled, true},
};

// The page-like background of the whole sheet, so the transparent look has something to show.
void paintBackdrop(QPainter &p, const QRect &sheetArea)
{
    // The gradient has fixed end points instead of the area's size, so that a point gets the same
    // colour whether the whole sheet or a single cell is being painted.
    QLinearGradient g(0, 0, 1200, 600);
    g.setColorAt(0, QColor(0xF4, 0xF0, 0xE6));
    g.setColorAt(1, QColor(0xC8, 0xDC, 0xF0));
    p.fillRect(QRect(QPoint(0, 0), sheetArea.size()), g);
    p.setPen(QColor(0xB0, 0xB8, 0xC8));
    for (int x = -(sheetArea.left() % 12); x < sheetArea.width(); x += 12)
        p.drawLine(x, 0, x, sheetArea.height());
}

// One cell of the sheet as its own small window at the screen's corner, where the pointer can reach.
class CellWindow : public QWidget
{
public:
    // sheetArea is the cell's rectangle in sheet coordinates; the window takes only its size.
    explicit CellWindow(const QRect &sheetArea) : m_area(sheetArea)
    {
        setGeometry(0, 0, sheetArea.width(), sheetArea.height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Moves the origin so that sheet coordinates can be used below: the cell at (120, 24) then
        // shows the backdrop from that point on.
        p.translate(-m_area.topLeft());
        p.setClipRect(m_area);
        // QRect::right() is left + width - 1, so the added 1 gives the full extent. The area
        // reaches from the sheet's origin to the cell's far corner, 224 by 64 for the first cell.
        paintBackdrop(p, QRect(QPoint(0, 0), QSize(m_area.right() + 1, m_area.bottom() + 1)));
    }

private:
    QRect m_area;
};

// A 16 x 16 picture on the default mask colour, which stays transparent.
Picture samplePicture()
{
    // Smoothing stays off, as blended edge pixels would no longer equal the mask colour and would
    // show as a fringe.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x30, 0x30));
    p.drawEllipse(1, 1, 14, 14);
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.drawRect(6, 4, 4, 8);
    return Picture::fromImage(image);
}

// Delivers a left-button or move event to the middle of the widget at once, without the event
// queue. buttons is the set held down during the event; a move names no button of its own, as Qt
// expects.
void send(QWidget *w, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPoint at(w->width() / 2, w->height() / 2);
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform when it is constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("buttons.png");

    const int columns = int(std::size(kColumns));
    QImage sheet(kLabelWidth + columns * kCellWidth + 8, kHeaderHeight + 14 * kCellHeight + 8,
                 QImage::Format_RGB32);
    QPainter painter(&sheet);
    paintBackdrop(painter, sheet.rect());
    painter.setPen(Qt::black);
    for (int i = 0; i < columns; ++i)
        painter.drawText(QRect(kLabelWidth + i * kCellWidth, 0, kCellWidth, kHeaderHeight), Qt::AlignCenter,
                         QString::fromLatin1(kColumns[i].title));
    for (int t = 0; t < 14; ++t)
        painter.drawText(QRect(6, kHeaderHeight + t * kCellHeight, kLabelWidth - 6, kCellHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(kLookNames[t]));

    const Picture picture = samplePicture();
    for (int type = 1; type <= 14; ++type) {
        for (int i = 0; i < columns; ++i) {
            const Column &col = kColumns[i];
            const QRect area(kLabelWidth + i * kCellWidth, kHeaderHeight + (type - 1) * kCellHeight,
                             kCellWidth, kCellHeight);
            CellWindow cell(area);
            // The cell owns the button, so both go at the end of this pass.
            auto *b = new StyleButton(&cell);
            b->setGeometry((kCellWidth - kButtonWidth) / 2, (kCellHeight - kButtonHeight) / 2, kButtonWidth,
                           kButtonHeight);
            // Keeps the press in the "down" column, or the showing of the window, from also giving
            // the button the focus; only the "focus" column should look focused.
            b->setFocusPolicy(Qt::NoFocus);
            b->setButtonType(type);
            b->setCaption(col.picture ? QStringLiteral("&Open") : QStringLiteral("&Button"));
            if (col.picture)
                b->setPictureNormal(picture);
            if (col.cell == Cell::Disabled)
                b->setEnabled(false);
            if (col.cell == Cell::Default)
                b->setAmbientDisplayAsDefault(true);
            // Parks the pointer well outside the 104 by 40 cell window, so no hover is carried
            // over from the cell before.
            QCursor::setPos(700, 500);
            cell.show();
            QApplication::processEvents();
            // No events are processed from here to the grab, so a hover lasts until the cell is taken.
            switch (col.cell) {
            case Cell::Hover:
                // Both the real pointer position and the event are supplied, so they agree
                // whichever the button consults.
                QCursor::setPos(b->mapToGlobal(QPoint(b->width() / 2, b->height() / 2)));
                send(b, QEvent::MouseMove, Qt::NoButton);
                break;
            case Cell::Down:
                // No release follows, so the button is still down when the cell is grabbed.
                send(b, QEvent::MouseButtonPress, Qt::LeftButton);
                break;
            case Cell::Focus: {
                // The event is sent directly because the button's focus policy keeps it from
                // taking the focus by Tab or click.
                QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(b, &in);
                break;
            }
            default:
                break;
            }
            painter.drawImage(area.topLeft(), cell.grab().toImage());
        }
    }
    painter.end();
    // The image format follows from the file name's suffix.
    if (!sheet.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %d x %d\n", qPrintable(out), sheet.width(), sheet.height());
    return 0;
}
