/*
 * Shows the page's picture in a tool window and lets the user pick one of its colours as the
 * page's back colour. The constructor builds and connects the controls, then Form_Load fetches the
 * picture and Form_Resize fits the window to it. Mouse events go through Point into the swatch,
 * whose back colour is the one place the pick is held until Command1_Click hands it to the page.
 */
#include "panel/settings/form14.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/panelcontrols.h"
#include "shell/mdiform1.h"
#include "toolkit/colors.h"
#include "toolkit/controlevents.h"
#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace plendra {

using namespace panel;

namespace {
constexpr float kMargin = 300; // twips round the picture box
constexpr OleColor kWindowBackground = 0x80000005u;
constexpr OleColor kEmptyGrey = 0x00C0C0C0u;
} // namespace

Form14::Form14(App &app, QWidget *parent) : QWidget(parent ? parent : &app.mdiForm1(), Qt::Tool), m_app(app)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Pick color Select Transparent Color area"));
    // Closing destroys the window, so it has to be created with new, and no plain pointer to it
    // may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    pctOpen = make<PictureBox>(this, "pctOpen", 0, 0, 1245, 1095);
    pctOpen->setBorderStyle(0);
    pctOpen->setBackColor(kEmptyGrey);
    pctOpen->setAutoSize(true);
    pctOpen->setCursor(Qt::CrossCursor);
    // A child of the picture box, so it lies over the picture and takes the presses that fall on
    // it.
    Command1 = makePushButton(pctOpen, "Command1", QStringLiteral("OK"), 480, 0, 615, 255);
    pctTransparentColor = make<PictureBox>(this, "pctTransparentColor", 0, 0, 495, 255);
    // OK pressed before any pick gives the page this starting colour.
    pctTransparentColor->setBackColor(kWindowBackground);
    pctTransparentColor->raise();

    connect(pctOpen->events(), &ControlEvents::MouseDown, this, &Form14::pctOpen_MouseDown);
    connect(pctOpen->events(), &ControlEvents::MouseMove, this, &Form14::pctOpen_MouseMove);
    connect(Command1, &QPushButton::clicked, this, &Form14::Command1_Click);
    // Comes last because it fills and measures the picture box made above.
    Form_Load();
}

void Form14::Form_Load()
{
    pctOpen->setTop(0);
    pctOpen->setPicture(m_app.form1().Picture());
    Form_Resize();
}

void Form14::Form_Resize()
{
    pctOpen->setTop(0);
    // At least as wide as its title needs, which a small picture would hide: the title in the title bar's
    // bold face, and room for the bar's icon and three buttons.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleRoom = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                          4 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The margin is added once to each dimension: a box 3000 twips wide asks for 3300 twips, 220
    // pixels, unless the title needs more.
    const QSize size(std::max(twipsToPixelSize(pctOpen->Width() + kMargin), titleRoom),
                     twipsToPixelSize(pctOpen->Height() + kMargin));
    // setFixedSize can cause another resize event, which leads back here; the comparison ends that
    // loop once the limits match.
    if (minimumSize() != size || maximumSize() != size)
        setFixedSize(size);
}

void Form14::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

std::optional<OleColor> Form14::Point(float x, float y) const
{
    const QImage &drawn = pctOpen->image();
    // Rounding down turns a point just left of or above the box, such as -0.5, into -1, which the
    // range test refuses; truncation would make it pixel 0.
    const int px = int(std::floor(pctOpen->toPixels(x)));
    const int py = int(std::floor(pctOpen->toPixels(y)));
    // An empty image has width and height 0, so every point is refused and pixel is not called.
    if (px < 0 || py < 0 || px >= drawn.width() || py >= drawn.height())
        return std::nullopt;
    return fromQColor(QColor(drawn.pixel(px, py)));
}

void Form14::pctOpen_MouseDown(int, int, float x, float y)
{
    if (const auto color = Point(x, y))
        pctTransparentColor->setBackColor(*color);
}

// Only the left button alone drags the pick along; a point outside the picture keeps the last colour.
void Form14::pctOpen_MouseMove(int button, int shift, float x, float y)
{
    if (button == 1)
        pctOpen_MouseDown(button, shift, x, y);
}

void Form14::Command1_Click()
{
    // The swatch is read before close, since closing destroys the window and the swatch with it.
    m_app.form1().setBackColor(pctTransparentColor->BackColor());
    close();
}

} // namespace plendra
