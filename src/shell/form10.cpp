/*
 * Builds a fixed-size borderless window in its constructor, with the controls laid out in code and
 * their click signals wired to small handlers. The text of t is the state that ties the handlers
 * together: clicks on Label2, Label3 and Image1, in that order, raise it from 0 to 3, and a double
 * click on the bare window then opens Form20. Frame1 lies over the whole window and is shown or
 * hidden to present the release notes. The two show methods settle modality before the window
 * appears.
 */
#include "shell/form10.h"

#include "app/app.h"
#include "shell/form20.h"
#include "shell/viewsteps.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace plendra {

namespace {

// The Qt parent owns the new widget and deletes it, so the members can be plain pointers.
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

double numberInBox(const HiddenBox &box)
{
    // Text that is no number gives -1, which matches no step, so it restarts the hidden sequence.
    const auto r = parseDouble(box.text().trimmed());
    return r.ok() ? r.value() : -1;
}

// The program's own picture: a disc with a menu page on it.
Picture programPicture()
{
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(QPointF(80, 80), 74);
    disc.setColorAt(0, QColor(0xe8, 0xf0, 0xff));
    disc.setColorAt(0.7, QColor(0xb0, 0xc8, 0xf0));
    disc.setColorAt(1, QColor(0x60, 0x80, 0xc0));
    p.setPen(QPen(QColor(0x40, 0x50, 0x80), 2));
    p.setBrush(disc);
    p.drawEllipse(QPointF(80, 80), 72, 72);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(80, 80), 12, 12);
    p.setBrush(QColor(0xff, 0xff, 0xff, 230));
    p.drawRoundedRect(QRectF(98, 30, 50, 64), 4, 4);
    p.setBrush(QColor(0x2f, 0x6f, 0xb0));
    // The bars start at 40, 57 and 74; the last ends at 84, inside the page that reaches down to
    // 94.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(106, 40 + i * 17, 34, 10), 3, 3);
    // The painter must let go of the image before the image is handed on.
    p.end();
    return Picture::fromImage(image);
}

} // namespace

const QString Form10::releaseNotes = QStringLiteral("What's new?\r\n"
                                                    "\r\n"
                                                    "Tabs for the pages of a project.\r\n"
                                                    "An improved button control.\r\n"
                                                    "Fewer windows in the designer.\r\n"
                                                    "Pages without a title bar are shown correctly.\r\n"
                                                    "Adding pages is no longer slow.\r\n"
                                                    "\r\n"
                                                    "Version 1.2 (March 2026)\r\n"
                                                    "1. Gradient labels.\r\n"
                                                    "2. Picture buttons with three states.\r\n"
                                                    "3. Menu bars for pages.\r\n"
                                                    "\r\n"
                                                    "Version 1.1 (October 2025)\r\n"
                                                    "1. Sample templates.\r\n"
                                                    "2. Auto-save.\r\n"
                                                    "3. Project password.\r\n"
                                                    "\r\n"
                                                    "Version 1.0 (May 2025)\r\n"
                                                    "1. Pages with buttons, labels, pictures and text.\r\n"
                                                    "2. Actions for every object.\r\n"
                                                    "3. Test run and publishing.\r\n");

// Members are built in the order the header declares them. Frame1 must come before Text1 and
// Command3, which take it as their parent, and after the window's other children, so that it lies
// on top of them when shown.
Form10::Form10(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Image1(named<Image>(this, "Image1")),
      Label1(named<Label>(this, "Label1")), Label2(named<Label>(this, "Label2")),
      Label3(named<Label>(this, "Label3")), Label4(named<Label>(this, "Label4")),
      Label5(named<Label>(this, "Label5")), Command1(named<StyleButton>(this, "Command1")),
      Command2(named<StyleButton>(this, "Command2")), Frame1(named<Frame>(this, "Frame1")),
      Text1(named<TextBox>(Frame1, "Text1")), Command3(named<StyleButton>(Frame1, "Command3")), m_app(app)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Plendra"));
    setFixedSize(480, 300);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // On a 1920 by 1080 screen at the origin the centres are (959, 539) and (239, 149), which puts
    // the window at (720, 390). Without a screen it is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    // Move counts 15 units to a pixel: 2400 by 2400 is the picture's own 160 by 160, and Frame1's
    // 7200 by 4500 is the full 480 by 300 window.
    Image1->setPicture(programPicture());
    (void)Image1->Move(2400, 450, 2400, 2400);
    Label1->setCaption(QStringLiteral("Plendra  Version 1.3"));
    Label1->setFontBold(true);
    (void)Label1->Move(2400, 2940, 3600, 300);
    (void)Label2->Move(0, 0, 600, 450);
    (void)Label3->Move(900, 600, 600, 450);
    // With no background of their own the two areas stay unseen but still receive clicks.
    for (Label *area : {Label2, Label3})
        area->setBackStyle(0);
    // The caption drops the first seven characters of the address; a click opens the full string.
    Label4->setCaption(ViewSteps::mailAddress.mid(7));
    Label5->setCaption(ViewSteps::webAddress);
    (void)Label4->Move(240, 3600, 3000, 300);
    (void)Label5->Move(240, 3900, 3000, 300);
    // The texts lie on the window's white, not on boxes of their own.
    for (Label *label : {Label1, Label4, Label5})
        label->setBackStyle(0);
    for (Label *link : {Label4, Label5}) {
        link->setForeColor(0x00C00000u);
        link->setCursor(Qt::PointingHandCursor);
    }
    const struct
    {
        StyleButton *button;
        const char *caption;
        float left, top;
    } buttons[] = {
        {Command1, "&OK", 5700, 3600}, {Command2, "History", 5700, 3150}, {Command3, "Ok", 5700, 3300}};
    for (const auto &b : buttons) {
        b.button->setButtonType(3);
        b.button->setCaption(QString::fromLatin1(b.caption));
        (void)b.button->Move(b.left, b.top, 1335, 375);
    }
    (void)Frame1->Move(0, 0, 7200, 4500);
    Frame1->setCaption(QString());
    Text1->setMultiLine(true);
    Text1->setScrollBars(2);
    Text1->setLocked(true);
    Text1->setFontName(QStringLiteral("Verdana"));
    Text1->setText(releaseNotes);
    (void)Text1->Move(240, 240, 5280, 3900);
    Frame1->hide();
    // Frame1 is left out, so the notes stay closed until Command2 is clicked. Text1 and Command3
    // are its children and appear only together with it.
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Label1, Label2, Label3, Label4, Label5,
                                                       Command1, Command2, Text1, Command3})
        w->show();

    // The window is hidden, not destroyed, so the count in t is still there at the next showing.
    connect(Command1, &StyleButton::Click, this, &QWidget::hide);
    connect(Command2, &StyleButton::Click, Frame1, &QWidget::show);
    connect(Command3, &StyleButton::Click, Frame1, &QWidget::hide);
    connect(Label2->events(), &ControlEvents::Click, this, [this] { step(0, 1); });
    connect(Label3->events(), &ControlEvents::Click, this, [this] { step(1, 2); });
    connect(Image1->events(), &ControlEvents::Click, this, [this] { step(2, 3); });
    connect(Label4->events(), &ControlEvents::Click, this,
            [this] { (void)m_app.shell().open(ViewSteps::mailAddress); });
    connect(Label5->events(), &ControlEvents::Click, this,
            [this] { (void)m_app.shell().open(ViewSteps::webAddress); });
}

void Form10::step(int expected, int next)
{
    // From "0", Label2 gives "1", Label3 "2" and Image1 "3". A click out of turn writes "0", even
    // a second one on Label2, and the sequence must begin again.
    t.setText(numberInBox(t) == expected ? QString::number(next) : QStringLiteral("0"));
}

void Form10::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click that a child does not accept is passed up to the window, so the position is
    // checked to count bare ground only. Hidden children are not found by childAt, but an open
    // Frame1 covers everything.
    if (childAt(event->position().toPoint()) == nullptr)
        Form_DblClick();
    QWidget::mouseDoubleClickEvent(event);
}

void Form10::Form_DblClick()
{
    // A double click before the third step also throws away the progress made.
    if (numberInBox(t) != 3) {
        t.setText(QStringLiteral("0"));
        return;
    }
    Form20 &author = m_app.form20();
    author.t.setText(QStringLiteral("1"));
    // Over a modal information screen the author box must be modal too, or it could not be used.
    if (isModal() && isVisible()) {
        m_app.openModal(author);
    } else {
        // Qt applies a changed modality only to a hidden window, so an author box already on
        // screen keeps the one it has.
        if (!author.isVisible())
            author.setWindowModality(Qt::NonModal);
        author.show();
        author.raise();
    }
    // The count goes back to 1, not 0: Label3, Image1 and a double click are then enough to open
    // the box again.
    t.setText(QStringLiteral("1"));
}

void Form10::showModal()
{
    // Owned by the main window (a dialog-type window, which Qt's X11 backend gives an owner): it stays
    // above the main window and goes with it.
    if (isVisible() && (!isModal() || windowType() != Qt::Dialog))
        hide();
    // By now the window is either hidden or already a modal dialog, because Qt needs it hidden for
    // a change of modality to take effect.
    m_app.prepareOwnedWindow(*this);
    m_app.openModal(*this);
}

void Form10::showModeless()
{
    // A screen already up as modal is left alone rather than turned into an ordinary window while
    // in use.
    if (isVisible() && isModal())
        return;
    m_app.prepareFreeWindow(*this);
    setWindowModality(Qt::NonModal);
    show();
    raise();
}

} // namespace plendra
