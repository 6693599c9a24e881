/*
 * Shows a small author box of fixed size with a drawn portrait, a text and one button. What the
 * button does is read from the hidden box `t` at the moment of the click. Closing, by the button
 * or by the window's close box, ends in closeEvent, which has the application unload the box.
 */
#include "shell/form20.h"

#include "app/app.h"
#include "shell/form11.h"
#include "system/numbers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace plendra {

namespace {

// A portrait sketch of our own.
Picture portrait()
{
    QImage image(96, 112, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xe6, 0xee, 0xf8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x50, 0x70), 2));
    p.setBrush(QColor(0x9a, 0xb4, 0xd8));
    // Reaches from y 70 to 140 in an image 112 high, so the bottom edge cuts it off.
    p.drawEllipse(QRectF(14, 70, 68, 70));
    p.setBrush(QColor(0xf4, 0xd8, 0xb8));
    p.drawEllipse(QRectF(28, 18, 40, 48));
    // Painting has to be finished before the image is handed on; otherwise the painter would stay
    // active on it until the return.
    p.end();
    return Picture::fromImage(image);
}

} // namespace

Form20::Form20(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), Image1(new Image(this)), Label1(new Label(this)),
      Command1(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("author"));
    setFixedSize(360, 170);
    // Needs the fixed size set above. On an available area of 1920 by 1040 at the origin the
    // centres are (959, 519) and (179, 84), so the box goes to (780, 435).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Image1->setPicture(portrait());
    (void)Image1->Move(180, 180, 1440, 1680);
    Label1->setCaption(
        QStringLiteral("Plendra\r\nDesigned and written by the Plendra team.\r\n\r\nThank you for "
                       "using it."));
    Label1->setWordWrap(true);
    Label1->setBackStyle(0); // on the window's own colour, not a box of its own
    (void)Label1->Move(1860, 180, 3360, 1500);
    Command1->setButtonType(3);
    Command1->setCaption(QStringLiteral("OK"));
    (void)Command1->Move(3900, 1860, 1200, 375);
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Label1, Command1})
        w->show();
    connect(Command1, &StyleButton::Click, this, &Form20::Command1_Click);
}

void Form20::Command1_Click()
{
    // A text that is no number leaves the box open, as does a number other than 0 or 1.
    const auto value = parseDouble(t.text().trimmed());
    if (!value.ok())
        return;
    if (value.value() == 0) {
        // The next window is up before this one closes: by default a Qt application quits when its
        // last visible window is closed.
        m_app.form11().show();
        close();
    } else if (value.value() == 1) {
        close();
    }
}

void Form20::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_app.unloadForm20();
}

} // namespace plendra
