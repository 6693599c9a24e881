// tool-libs: plendra_controls
// Renders the program's own controls in their main variants onto one sheet and saves it as a PNG, so
// their drawing can be looked at: render-controls <out.png>. Runs under the offscreen platform.
#include "../tests/controls/gifwriter.h"
#include "controls/anigif.h"
#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace plendra;

namespace {

// Lays the controls out on one tall widget and grabs it as a picture. Each group function opens a
// section, asks the sheet for a captioned cell per variant and creates a control on the stage it
// gets back; a small local function does the common setup and then lets the variant change it. The
// sheet keeps a running column and row, so the order of the calls is the order on the picture.
// States that depend on time or the pointer are produced by hand: timer and frame steps are called
// directly, and hovered or pressed buttons are replaced by stills. Cells must all be added before
// the sheet is finished, shown and grabbed.
constexpr int kCellWidth = 230;
constexpr int kCellHeight = 110;
constexpr int kColumns = 6;
constexpr int kMargin = 10;
constexpr int kTitleHeight = 18;

// A sheet of titled cells in rows of kColumns, each section starting on a new row under a heading.
class Sheet : public QWidget
{
public:
    Sheet()
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
        setPalette(pal);
    }

    // Starts a new row only if the current one has cells in it. A row that was just filled has
    // already been closed by cell(), so no empty row appears before the heading.
    void section(const QString &title)
    {
        if (m_column != 0)
            newRow();
        auto *heading = new QLabel(title, this);
        QFont f = heading->font();
        f.setBold(true);
        f.setPointSize(11);
        heading->setFont(f);
        heading->move(kMargin, m_y);
        heading->adjustSize();
        m_y += 24;
    }

    // A cell with a caption; the returned widget is the cell's stage (a checkered background shows
    // where a control is transparent).
    QWidget *cell(const QString &caption)
    {
        const int x = kMargin + m_column * kCellWidth;
        // Label and stage belong to the sheet and are not shown here; they appear with it, which
        // works only because the sheet is shown after the last cell.
        auto *label = new QLabel(caption, this);
        label->move(x, m_y);
        label->resize(kCellWidth - 10, kTitleHeight);
        auto *stage = new Stage(this);
        // The stage is 220 by 86 pixels. Controls are placed on it in units of 15 to a pixel, so
        // one moved to (150, 150) with size 3000 by 1050 covers pixels 10 to 210 across and 10 to
        // 80 down, and just fits.
        stage->setGeometry(x, m_y + kTitleHeight, kCellWidth - 10, kCellHeight - kTitleHeight - 6);
        if (++m_column == kColumns)
            newRow();
        return stage;
    }

    // Call once after the last cell: it closes a partly filled row, so that row's height counts,
    // and sets the size that is grabbed. The width is 2 * 10 + 6 * 230 = 1400.
    void finish()
    {
        if (m_column != 0)
            newRow();
        resize(kMargin * 2 + kColumns * kCellWidth, m_y + kMargin);
    }

private:
    class Stage : public QWidget
    {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            // x and y are multiples of 8, so (x + y) / 8 is the square's column plus its row, and
            // odd sums are white: (8, 0) gives 1, (8, 8) gives 2.
            for (int y = 0; y < height(); y += 8)
                for (int x = 0; x < width(); x += 8)
                    p.fillRect(x, y, 8, 8,
                               ((x + y) / 8) % 2 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xD8, 0xE4, 0xF0));
        }
    };

    void newRow()
    {
        m_column = 0;
        m_y += kCellHeight;
    }

    // Column of the next cell, always below kColumns between calls, because cell() wraps as soon
    // as it reaches that.
    int m_column = 0;
    // Top of the current row in pixels, where the captions go; the stages start kTitleHeight
    // lower.
    int m_y = kMargin;
};

void addLinkLabels(Sheet &sheet)
{
    sheet.section(QStringLiteral("Link label"));
    // dress runs after the common setup, so a variant can replace any of it, as the wrapping one
    // does with size and caption. The control belongs to its stage.
    auto link = [&](const QString &caption, const std::function<void(LinkLabel &)> &dress) {
        auto *l = new LinkLabel(sheet.cell(caption));
        l->setObjectName(QStringLiteral("lnk"));
        l->setAmbientFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
        l->InitProperties();
        (void)l->Move(150, 150, 2700, 600);
        l->setCaption(QStringLiteral("Visit our web site"));
        dress(*l);
        l->Refresh();
    };
    link(QStringLiteral("new control"), [](LinkLabel &) {});
    // Turning Hover off gives the lit look without a pointer over the label.
    link(QStringLiteral("lit (hovered or Hover off)"), [](LinkLabel &l) { l.setHover(false); });
    link(QStringLiteral("transparent, own colours"), [](LinkLabel &l) {
        (void)l.setBackStyle(0);
        l.setForeColor(0x008000);
    });
    link(QStringLiteral("Arial 14 bold, link red"), [](LinkLabel &l) {
        l.setFont(makeFont(QStringLiteral("Arial"), 14));
        l.Font()->setBold(true);
        // The controls' colours hold red in the lowest byte, 0xBBGGRR, so this is red; the QRgb
        // values used for pictures have red in the third byte.
        l.setLinkColor(0x0000FF);
        l.setHover(false);
    });
    link(QStringLiteral("wraps at its width"), [](LinkLabel &l) {
        (void)l.Move(150, 150, 1500, 900);
        l.setBackColor(0xC0FFFF);
        l.setCaption(QStringLiteral("A longer link text that wraps"));
    });
    link(QStringLiteral("disabled"), [](LinkLabel &l) { l.setEnabled(false); });
}

void addScrolls(Sheet &sheet)
{
    sheet.section(QStringLiteral("Scrolling text"));
    // Scrolling is advanced by calling the timer's handler steps times instead of waiting for real
    // ticks, after the variant has set its mode and text.
    auto scroll = [&](const QString &caption, const std::function<void(Scroll &)> &dress, int steps) {
        auto *s = new Scroll(sheet.cell(caption));
        s->setObjectName(QStringLiteral("Scroll1"));
        s->InitProperties();
        (void)s->Move(150, 150, 2955, 1050);
        dress(*s);
        for (int i = 0; i < steps; ++i)
            s->Timer1_Timer();
    };
    scroll(
        QStringLiteral("new control"), [](Scroll &) {}, 0);
    scroll(
        QStringLiteral("\"0\" after 20 steps"), [](Scroll &s) { s.setText(QStringLiteral("0")); }, 20);
    scroll(
        QStringLiteral("\"1\" after 20 steps"),
        [](Scroll &s) {
            // Text holds the digit that selects the way of scrolling, and Caption the words that
            // are scrolled.
            s.setText(QStringLiteral("1"));
            s.setCaption(QStringLiteral("Right to left . "));
            s.setBackColor(0x000000);
            s.setForeColor(0x00FFFF);
            (void)s.setFontSize(12);
            s.setFontBold(true);
        },
        20);
    scroll(
        QStringLiteral("\"2\" after 10 steps"),
        [](Scroll &s) {
            s.setText(QStringLiteral("2"));
            s.setCaption(QStringLiteral("Downwards\r\nsecond line"));
            s.setBackColor(0xFFE0C0);
            s.setForeColor(0x800000);
        },
        10);
    scroll(
        QStringLiteral("\"3\" wrapped round"),
        [](Scroll &s) {
            s.setText(QStringLiteral("3"));
            s.setCaption(QStringLiteral("Upwards, wrapped at the width of the area"));
            // Puts the label's bottom edge one unit above the area, as if it had just scrolled out
            // at the top, so the steps that follow show the wrap without many ticks before it.
            s.Label1()->setTop(-s.Label1()->Height() - 1);
        },
        10);
    scroll(
        QStringLiteral("picture background"),
        [](Scroll &s) {
            QImage img(120, 40, QImage::Format_RGB32);
            // The factors keep the channels within a byte: at x = 119 red is 17 and blue 238, and
            // at y = 39 green is 245.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    img.setPixel(x, y, qRgb(255 - x * 2, 128 + y * 3, x * 2));
            s.setPicture(Picture::fromImage(img));
            s.setText(QStringLiteral("0"));
            s.setForeColor(0xFFFFFF);
        },
        5);
}

void addShapes(Sheet &sheet)
{
    sheet.section(QStringLiteral("Shape"));
    // The index is the number given to setShape, so the order matters.
    const QString kinds[] = {QStringLiteral("rectangle"),
                             QStringLiteral("square"),
                             QStringLiteral("oval"),
                             QStringLiteral("circle"),
                             QStringLiteral("rounded rectangle"),
                             QStringLiteral("rounded square")};
    // Variants start from the control's defaults, so a dress function sets only what its caption
    // is about.
    auto shape = [&](const QString &caption, const std::function<void(Shaper &)> &dress) {
        auto *s = new Shaper(sheet.cell(caption));
        s->setObjectName(QStringLiteral("Shaper1"));
        s->InitProperties();
        (void)s->Move(150, 150, 3000, 1050);
        dress(*s);
    };
    for (int kind = 0; kind <= 5; ++kind)
        shape(kinds[kind] + QStringLiteral(", transparent"), [kind](Shaper &s) { (void)s.setShape(kind); });
    for (int kind = 0; kind <= 5; ++kind)
        shape(kinds[kind] + QStringLiteral(", opaque, width 4"), [kind](Shaper &s) {
            (void)s.setShape(kind);
            (void)s.setBackStyle(1);
            s.setBackColor(0x80FFFF);
            (void)s.setBorderWidth(4);
            s.setBorderColor(0x800000);
        });
    // The index is the number given to setBorderStyle. Style 6, inside solid, has a cell of its
    // own below because it shows only with a wide border.
    const QString styles[] = {QStringLiteral("none"),     QStringLiteral("solid"),
                              QStringLiteral("dash"),     QStringLiteral("dot"),
                              QStringLiteral("dash-dot"), QStringLiteral("dash-dot-dot")};
    for (int style = 0; style <= 5; ++style)
        shape(QStringLiteral("border ") + styles[style], [style](Shaper &s) {
            (void)s.setBorderStyle(style);
            (void)s.setBackStyle(1);
            s.setBackColor(0xF0F0F0);
            s.setBorderColor(0x0000C0);
        });
    shape(QStringLiteral("inside solid, width 12"), [](Shaper &s) {
        (void)s.setShape(2);
        (void)s.setBorderStyle(6);
        (void)s.setBorderWidth(12);
        s.setBorderColor(0x008000);
    });
    shape(QStringLiteral("fill colour (never shown)"), [](Shaper &s) {
        (void)s.setShape(3);
        // Only the fill colour is changed, so the cell should look like the plain transparent
        // circle above.
        s.setFillColor(0x0000FF);
    });
}

// ---- Picture button and gradient label ----

// A picture of w x h pixels on the mask colour `back`, with a filled ellipse and a mark in it; drawn
// without smoothing, so the edge has no pixels between the two colours.
Picture ellipsePicture(int w, int h, QRgb back, QRgb fill, QRgb mark)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(fill));
    p.drawEllipse(0, 0, w - 1, h - 1);
    p.setBrush(QColor::fromRgb(mark));
    // For 120 by 40 the corners are (20, 10), (20, 30) and (40, 20): a play sign in the left part
    // of the ellipse.
    const QPoint triangle[] = {QPoint(w / 6, h / 4), QPoint(w / 6, h * 3 / 4), QPoint(w / 6 + h / 2, h / 2)};
    p.drawPolygon(triangle, 3);
    return Picture::fromImage(img);
}

// Shows the picture button in the pointer state it is in (over it, maybe pressed) and puts a still of
// its cell in its place, since the pointer can be over one control only. The cell is its own window
// meanwhile, as the sheet is shown only when complete.
void stillOfPointerState(Sheet &sheet, QWidget *stage, ShapedButton *button, bool pressed)
{
    // Read before the stage is detached, as it is needed to put the stage back into its cell.
    const QRect place = stage->geometry();
    // Without a parent the stage is a window of its own and can be shown while the sheet is still
    // hidden; the button, its child, goes with it.
    stage->setParent(nullptr);
    stage->show();
    QEventLoop loop;
    // Runs the event loop for 50 ms, so the window is up and painted before the pointer is moved
    // onto it.
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    // A fifth of the width to the right of the centre, 36 pixels for a button 180 wide, is still
    // well inside the ellipse, so the pointer is over an opaque part.
    const QPoint inside = button->rect().center() + QPoint(button->width() / 5, 0);
    QCursor::setPos(button->mapToGlobal(inside));
    QCoreApplication::processEvents();
    // Only the press is sent; without a release the button stays down until the grab.
    if (pressed) {
        QMouseEvent press(QEvent::MouseButtonPress, inside, button->mapToGlobal(inside), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &press);
    }
    // A second wait gives the button time to take on and paint the new state.
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    // Must be taken before the pointer leaves. It holds the checkered background too, so it can
    // cover the whole stage.
    const QPixmap still = stage->grab();
    QCursor::setPos(QPoint(-100, -100));
    QCoreApplication::processEvents();
    // The live button would fall back to its normal look once the pointer is gone. The caller's
    // pointer to it is invalid from here on.
    delete button;
    auto *shown = new QLabel(stage);
    shown->setPixmap(still);
    shown->setGeometry(stage->rect());
    // Needed because the stage is already visible, and children added to a visible widget stay
    // hidden until shown.
    shown->show();
    stage->hide();
    // Taking a new parent hides the widget and resets its position, so geometry and visibility are
    // set again. The sheet is not shown yet, so show() here only marks the stage to appear with
    // it.
    stage->setParent(&sheet);
    stage->setGeometry(place);
    stage->show();
}

void addPictureButtons(Sheet &sheet)
{
    sheet.section(QStringLiteral("Picture button (checkered where it is transparent)"));
    // These are QRgb values with the alpha byte on top. The variants using them set no mask
    // colour, so the black corners rely on the control's own default.
    const Picture leave = ellipsePicture(120, 40, 0xFF000000, 0xFF2050C0, 0xFFFFFFFF);
    const Picture move = ellipsePicture(120, 40, 0xFF000000, 0xFF30A030, 0xFFFFFF00);
    const Picture down = ellipsePicture(120, 40, 0xFF000000, 0xFF902020, 0xFFFFC0C0);
    // Returns stage and button together, since stillOfPointerState() needs both.
    auto button = [&](const QString &caption, const std::function<void(ShapedButton &)> &dress) {
        QWidget *stage = sheet.cell(caption);
        auto *b = new ShapedButton(stage);
        b->setObjectName(QStringLiteral("imageover"));
        b->InitProperties();
        (void)b->Move(150, 150, 2700, 900);
        dress(*b);
        return std::make_pair(stage, b);
    };
    button(QStringLiteral("new control: nothing opaque"), [](ShapedButton &) {});
    button(QStringLiteral("caption only"),
           [](ShapedButton &b) { b.setCaption(QStringLiteral("Caption only")); });
    // Shared by several variants, so the hovered and pressed cells differ from the normal one by
    // pointer state alone.
    auto dressed = [&](ShapedButton &b) {
        b.setPictureOnMouseLeave(leave);
        b.setPictureOnMouseMove(move);
        b.setPictureOnMouseDown(down);
        b.Font()->setBold(true);
        b.setForeColor(0xFFFFFF);
        b.setCaption(QStringLiteral("Play"));
    };
    button(QStringLiteral("leave picture, caption"), dressed);
    // The still is taken at once, before the next button is made; the sheet must not have been
    // shown by then.
    auto [hoverStage, hover] = button(QStringLiteral("pointer over it"), dressed);
    stillOfPointerState(sheet, hoverStage, hover, false);
    auto [downStage, pressed] = button(QStringLiteral("pressed"), dressed);
    stillOfPointerState(sheet, downStage, pressed, true);
    button(QStringLiteral("ShowPicture False, BackColor"), [&](ShapedButton &b) {
        dressed(b);
        b.setBackColor(0x0080FF);
        b.setShowPicture(false);
    });
    button(QStringLiteral("mask colour magenta, 8x4 stretched"), [](ShapedButton &b) {
        QImage small(8, 4, QImage::Format_RGB32);
        small.fill(0xFFFF00FF);
        // Draws a zigzag: odd columns get a green pixel in row 1, even ones in row 2.
        for (int x = 1; x < 7; ++x)
            small.setPixel(x, x % 2 ? 1 : 2, 0xFF008000);
        // With magenta as the mask, black counts as an ordinary colour. The two opposite corners
        // are set to it to show that it stays visible and that the picture reaches the button's
        // edges.
        small.setPixel(0, 3, 0xFF000000);
        small.setPixel(7, 0, 0xFF000000);
        b.setMaskColor(0xFF00FF);
        b.setPictureOnMouseLeave(Picture::fromImage(small));
    });
}

void addGradientLabels(Sheet &sheet)
{
    sheet.section(QStringLiteral("Gradient label"));
    // The variant's settings come after the defaults, as in the other groups, and may replace the
    // size as well.
    auto label = [&](const QString &caption, const std::function<void(GradientLabel &)> &dress) {
        auto *g = new GradientLabel(sheet.cell(caption));
        g->setObjectName(QStringLiteral("GradientLabel1"));
        g->setAmbientFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
        g->InitProperties();
        (void)g->Move(150, 150, 3000, 600);
        dress(*g);
        g->show();
    };
    label(QStringLiteral("new control"), [](GradientLabel &) {});
    label(QStringLiteral("vertical gradient, centred, raised"), [](GradientLabel &g) {
        g.setColour1(0x0000C0);
        g.setColour2(0x00FFFF);
        g.setGradientType(1);
        g.setCaptionAlignment(1);
        g.setCaption(QStringLiteral("Centred caption"));
        g.setCaptionColour(0x000000);
        g.setBorderStyle(3);
    });
    label(QStringLiteral("four colours, shadow, sunken"), [](GradientLabel &g) {
        (void)g.Move(150, 150, 3000, 1050);
        g.setGradientType(2);
        g.setCaption(QStringLiteral("Four colours"));
        g.Fount()->setSize(12);
        g.Fount()->setBold(true);
        g.setTextShadow(true);
        g.setCaptionAlignment(1);
        g.setBorderStyle(5);
    });
    label(QStringLiteral("LabelType 1: 80x30 turned, near end"), [](GradientLabel &g) {
        (void)g.Move(1200, 45, 1200, 450);
        g.setCaption(QStringLiteral("Vertical"));
        g.setLabelType(1);
    });
    // At 30 by 80 pixels this label needs nearly the whole stage height, hence the top of 45
    // units: 3 + 80 = 83 of 86 pixels.
    label(QStringLiteral("LabelType 1, far end, shadow"), [](GradientLabel &g) {
        (void)g.Move(1200, 45, 450, 1200);
        g.setColour1(0x004000);
        g.setColour2(0x80FF80);
        g.setGradientType(1);
        g.setTextShadow(true);
        g.setCaption(QStringLiteral("Upward"));
        g.setCaptionAlignment(2);
        g.setLabelType(1);
    });
    label(QStringLiteral("right aligned, system colours"), [](GradientLabel &g) {
        // The high bit marks a system colour, and the low byte is its index instead of a colour
        // value.
        g.setColour1(0x8000000F);
        g.setColour2(0x80000005);
        g.setCaptionColour(0x80000012);
        g.setCaptionAlignment(2);
        g.setCaption(QStringLiteral("Right"));
        g.setBorderStyle(1);
    });
    // Border styles count from 1 here, so style s is named by entry s - 1.
    const QString looks[] = {QStringLiteral("flat"),   QStringLiteral("raised, thin"),
                             QStringLiteral("raised"), QStringLiteral("sunken, thin"),
                             QStringLiteral("sunken"), QStringLiteral("etched"),
                             QStringLiteral("bump")};
    for (int style = 1; style <= 7; ++style)
        label(QStringLiteral("BorderStyle %1: %2").arg(style).arg(looks[style - 1]),
              [style](GradientLabel &g) {
                  // Equal end colours make the gradient an even grey face, on which the light and
                  // dark border lines can be told apart.
                  g.setColour1(0xC0C0C0);
                  g.setColour2(0xC0C0C0);
                  g.setCaptionColour(0);
                  g.setFlatBorderColour(0x800000);
                  g.setCaptionAlignment(1);
                  g.setBorderStyle(style);
              });
}

// A four-frame animation on a blue backdrop: a yellow square, a yellow square with a transparent hole
// and a red square, each frame only its own rectangle and cleared before the next (disposal 2).
QByteArray sampleAnimation()
{
    namespace gif = plendra::test::gif;
    // Pixels refer to these by index: 0 the backdrop, 1 yellow, 2 red. Index 3 stands for the hole
    // and is never seen as black, since the one frame using it declares it transparent.
    const QList<QRgb> colours = {qRgb(0, 0, 160), qRgb(255, 220, 0), qRgb(200, 0, 0), qRgb(0, 0, 0)};
    QByteArray b = gif::header(QSize(60, 40), colours);
    // Covers the whole 60 by 40 picture and passes no disposal value, unlike the smaller frames
    // that follow.
    b += gif::control(50) + gif::image(QRect(0, 0, 60, 40), gif::fill(60 * 40, 0), 4);
    // A 20 by 20 yellow square, row by row, with the 8 by 8 pixels from 6 to 13 in both directions
    // set to index 3.
    QList<quint8> holed = gif::fill(20 * 20, 1);
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x)
            holed[y * 20 + x] = 3;
    b += gif::control(50, 2) + gif::image(QRect(5, 5, 20, 20), gif::fill(20 * 20, 1), 4);
    b += gif::control(50, 2, 3) + gif::image(QRect(35, 5, 20, 20), holed, 4);
    // Overlaps the lower half of the holed square, from y = 15 to 24. If that frame were not
    // cleared, its upper ten rows would still show above the red one.
    b += gif::control(50, 2) + gif::image(QRect(35, 15, 20, 20), gif::fill(20 * 20, 2), 4);
    return b + gif::trailer();
}

void addAnimatedPictures(Sheet &sheet, const QString &file)
{
    sheet.section(QStringLiteral("Animated picture"));
    // Cells 1 to 4 show the four frames; the fifth shows frame 3 again on a green back colour,
    // where the hole and the cleared areas can be compared.
    for (int frame = 1; frame <= 5; ++frame) {
        const bool green = frame == 5;
        auto *a = new AniGif(sheet.cell(green ? QStringLiteral("BackColor green, frame 3")
                                              : QStringLiteral("frame %1").arg(frame)));
        (void)a->Move(150, 150);
        if (green)
            a->setBackColor(0x00C000);
        a->LoadFile(file, true);
        // Loading leaves the animation at frame 1, so frame n takes n - 1 steps: three for frame
        // 4, two for the green cell.
        for (int i = 1; i < (green ? 3 : frame); ++i)
            a->NextFrame();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which chooses the platform; a value from
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: render-controls <out.png>\n";
        return 2;
    }
    // Declared after the application object, so the widgets are destroyed before it.
    Sheet sheet;
    addLinkLabels(sheet);
    addScrolls(sheet);
    addShapes(sheet);
    addPictureButtons(sheet);
    addGradientLabels(sheet);
    // Removes the folder and the sample file when main returns, which is after the sheet has been
    // grabbed.
    QTemporaryDir dir;
    const QString gifFile = dir.filePath(QStringLiteral("sample.gif"));
    QFile out(gifFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(sampleAnimation()) < 0)
        return 1;
    // Flushes the data to disk, so the controls that load the file by its path find it complete.
    out.close();
    addAnimatedPictures(sheet, gifFile);
    sheet.finish();
    sheet.show();
    QCoreApplication::processEvents();
    // The format is named here, so the output is a PNG whatever suffix the given path has.
    if (!sheet.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
