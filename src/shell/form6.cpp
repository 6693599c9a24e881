/*
 * Walks through a fixed list of tips and remembers the place between openings. The constructor
 * copies the tips into the hidden List1 and ends with nextTip, so opening the window already moves
 * one tip on. nextTip takes the last index from the settings, steps it, shows that tip and stores
 * the new index at once. Closing gives the main window its input back and then has App drop this
 * form.
 */
#include "shell/form6.h"

#include "app/app.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>

namespace plendra {

namespace {

// Every settings call in this file uses this pair, so changing either one loses the stored place
// and the startup choice. Inside the constructor the parameter of the same name hides the first of
// them.
const QString app = QStringLiteral("Vantor");
const QString section = QStringLiteral("auto");

// Runs in the initialiser list, where the base window is already built and can own the child.
// Position and text follow in the constructor's body.
template <typename T> T *tipChild(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A light bulb of our own.
Picture bulb()
{
    // 48 by 64 pixels fill Image1's 720 by 960 twips at 15 twips to the pixel. The transparent
    // ground lets the white window show around the bulb.
    QImage image(48, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8a, 0x6d, 0x10), 2));
    p.setBrush(QColor(0xff, 0xe0, 0x5a));
    p.drawEllipse(QRectF(6, 4, 36, 36));
    p.setBrush(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(QRectF(16, 40, 16, 14));
    p.drawLine(QPointF(16, 45), QPointF(32, 45));
    p.drawLine(QPointF(16, 50), QPointF(32, 50));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
    // starts at 100 degrees and spans 70, a glint on the upper left of the glass.
    p.drawArc(QRectF(13, 11, 20, 20), 100 * 16, 70 * 16);
    // The painter must let go of the image before it is handed on.
    p.end();
    return Picture::fromImage(image);
}

} // namespace

// Built at the first call and shared from then on. The settings hold a position in this list, not
// a text, so inserting or moving a tip changes which one a user sees next. An ampersand is written
// twice here and nextTip turns the pair into one.
const QStringList &Form6::tips()
{
    static const QStringList list = {
        QStringLiteral("The work folder, it is the directory where menu (autorun.exe)is in, so it is the cd "
                       "root by default."),
        QStringLiteral("You can create an about box with the \"Show Picture \" action ."),
        QStringLiteral("You can use splash screen and end screen picture."),
        QStringLiteral("You can right-click on the page surface to add an object."),
        QStringLiteral(
            "Use a welcome screen (splash screen) to give your users some initial details about your CD."),
        QStringLiteral("You can use \"run file\" action to launch other application."),
        QStringLiteral("To select an object, just click on it."),
        QStringLiteral("You can open CD-Rom door by open cd- room action and close CD-Rom by close close "
                       "CD-Romm  door action."),
        QStringLiteral("The \"Exit && Eject CD \"action may causes windows error ."),
        QStringLiteral("You can use cover desktop option to cover desktop."),
        QStringLiteral("You can find answers to comman questions by help."),
        QStringLiteral("You can press F1 to get help information ."),
        QStringLiteral("You can use compressed images such as JPEG and GIF files instead of bitmaps for "
                       "smaller file size."),
        QStringLiteral(
            "You should set a password for your project so that others can not modify or copy it ."),
        QStringLiteral("You can select control and press arrow keys to move it pixel by pixel."),
        QStringLiteral("After finsh your Project only burn work folder files"),
        QStringLiteral("You can select control and press SHIFT and arrow keys to resize it pixel by pixel ."),
        QStringLiteral("You can Play moive file in player tool by play movie file action."),
        QStringLiteral(
            "Getting your project started has never been easier with the all-new Project Templates. "),
        QStringLiteral("You can send mail by Send E-mail Action."),
        QStringLiteral("You can create a custom window shape for your application. Only select transparency "
                       "mask image to define the shape of your window"),
        QStringLiteral("You can open html file in your project by web tool ."),
        QStringLiteral("You can Shutdown computer by turn off computer action or restart your computer by "
                       "restart action ."),
        QStringLiteral("You can delete any control only press any control and press delete button."),
        QStringLiteral("You can use auto-save to automatically save your Project."),
        QStringLiteral("You can press F5 to test your Project in any time ."),
        QStringLiteral("You can add an intro movie to your presentation. Go to Project setting > intro video "
                       "to add video screen to beginning of your project."),
    };
    return list;
}

Form6::Form6(App &app, QWidget *parent)
    : OwnedWindow(app, parent, Qt::Window), List1(tipChild<ListBox>(this, "List1")),
      Image1(tipChild<Image>(this, "Image1")), Label2(tipChild<Label>(this, "Label2")),
      Label3(tipChild<Label>(this, "Label3")), Label1(tipChild<Label>(this, "Label1")),
      Check1(tipChild<CheckBox>(this, "Check1")), Command1(tipChild<StyleButton>(this, "Command1")),
      Command2(tipChild<StyleButton>(this, "Command2")), m_app(app)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    // App drops the form from closeEvent; with this flag on, Qt would delete it a second time.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Put on top once, without moving or resizing.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // In pixels, while the controls are placed in twips: "Close" ends at 4800 + 1335 = 6135 twips,
    // which is 409 of the 420 pixels.
    setFixedSize(420, 220);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    List1->hide();
    // nextTip takes both the text and the wrapping point from List1, so the list must be full
    // before the call at the end of the constructor.
    for (const QString &tip : tips())
        (void)List1->AddItem(tip);
    Image1->setPicture(bulb());
    (void)Image1->Move(240, 240, 720, 960);
    Image1->show();
    Label2->setCaption(QStringLiteral("Do you know......."));
    Label2->setFontBold(true);
    Label2->setFontSize(12);
    (void)Label2->Move(1200, 240, 4500, 360);
    Label3->setCaption(QString(40, QLatin1Char('_')));
    (void)Label3->Move(1200, 540, 4800, 300);
    Label1->setFontName(QStringLiteral("Tahoma"));
    Label1->setFontSize(9);
    Label1->setWordWrap(true);
    (void)Label1->Move(1200, 960, 4800, 1440);
    Check1->setCaption(QStringLiteral("Show tips at startup"));
    (void)Check1->setValue(1);
    (void)Check1->Move(240, 2700, 2600, 300);
    // The texts lie on the window's white, not on boxes of their own.
    for (Label *label : {Label2, Label3, Label1})
        label->setBackStyle(0);
    Check1->setBackColor(0x00FFFFFFu);
    const struct
    {
        StyleButton *button;
        const char *caption;
        float left;
    } buttons[] = {{Command1, "Next Tip", 3300}, {Command2, "Close", 4800}};
    for (const auto &b : buttons) {
        b.button->setButtonType(3);
        b.button->setCaption(QString::fromLatin1(b.caption));
        (void)b.button->Move(b.left, 2640, 1335, 375);
    }
    connect(Command1, &StyleButton::Click, this, &Form6::nextTip);
    connect(Command2, &StyleButton::Click, this, &QWidget::close);
    // Escape closes the window as "Close" does, whichever of its controls has the focus.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Connected after the tick has been set above, so building the window does not write to the
    // stored choice.
    connect(Check1->events(), &ControlEvents::Click, this, &Form6::Check1_Click);
    nextTip();
}

void Form6::nextTip()
{
    SettingsStore &settings = m_app.settings();
    // The odd default tells a missing entry from an empty one. With nothing stored, t keeps its
    // value, at first -1, and the list starts at tip 0; an empty entry becomes "0" and leads to
    // tip 1.
    const QString stored = settings.value(app, section, QStringLiteral("playmenu"), QStringLiteral("\x01"));
    if (stored != QStringLiteral("\x01"))
        t.setText(stored);
    if (t.text().isEmpty())
        t.setText(QStringLiteral("0"));
    const auto value = parseDouble(t.text().trimmed());
    // Text that is no number counts as 0 and so leads to tip 1. The limit of a million keeps
    // qRound inside the range of int. With the 27 tips above, a stored "4" gives 5, while "26"
    // gives 27, which is past the end and becomes 0.
    int index =
        (value.ok() && std::isfinite(value.value()) && std::abs(value.value()) < 1e6 ? qRound(value.value())
                                                                                     : 0) +
        1;
    // The window stores only indexes inside the list; anything else starts the list again.
    if (index >= List1->ListCount() || index < 0)
        index = 0;
    t.setText(QString::number(index));
    Label1->setCaption(List1->List(index).replace(QStringLiteral("&&"), QStringLiteral("&")));
    // Stored as soon as the tip is shown, not at closing, so the next opening goes on from here
    // however this one ends.
    settings.setValue(app, section, QStringLiteral("playmenu"), t.text());
}

void Form6::Check1_Click()
{
    // Only a value of 1 counts as ticked; any other state is stored as "0".
    m_app.settings().setValue(app, section, QStringLiteral("show"),
                              Check1->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void Form6::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The main window is enabled before the unloading, which comes last because this form may be
    // gone afterwards: no member may be used below it.
    m_app.mdiForm1().setEnabled(true);
    m_app.unloadForm6();
}

} // namespace plendra
