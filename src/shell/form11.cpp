#include "shell/form11.h"

#include "app/app.h"
#include "shell/form20.h"
#include "shell/shellpictures.h"
#include "toolkit/controlevents.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace plendra {

namespace {

Label *clickArea(QWidget *parent, const char *name, float left, float top, float width, float height)
{
    auto *l = new Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBackStyle(0);
    (void)l->Move(left, top, width, height);
    return l;
}

} // namespace

Form11::Form11(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Timer1(this, 4000),
      Label2(clickArea(this, "Label2", 1680, 2040, 615, 495)),
      Label3(clickArea(this, "Label3", 3000, 1800, 855, 375)),
      Label4(clickArea(this, "Label4", 2280, 2520, 495, 495)),
      Label5(clickArea(this, "Label5", 1800, 960, 495, 615)),
      Label6(clickArea(this, "Label6", 4200, 2040, 495, 495)), m_app(app),
      m_picture(shellPicture("splash.png"))
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("logo"));
    setFixedSize(twipsToPixelSize(5265), twipsToPixelSize(3945));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &Timer::Tick, this, &Form11::Timer1_Timer);
    connect(Label2->events(), &ControlEvents::Click, this, &Form11::Label2_Click);
    connect(Label3->events(), &ControlEvents::Click, this, &Form11::Label3_Click);
    connect(Label4->events(), &ControlEvents::Click, this, &Form11::Label4_Click);
    connect(Label5->events(), &ControlEvents::Click, this, &Form11::Label5_Click);
    connect(Label6->events(), &ControlEvents::Click, this, &Form11::Label6_Click);
}

void Form11::Timer1_Timer()
{
    // Each step stands alone; none can stop the next.
    m_app.showStartScreen();
    m_app.unloadForm11();
    Timer1.setEnabled(false);
}

void Form11::step(const char *from, const char *to)
{
    if (t.text() == QLatin1String(from))
        t.setText(QString::fromLatin1(to));
}

void Form11::Label2_Click()
{
    t.setText(QStringLiteral("1"));
}

void Form11::Label3_Click()
{
    step("1", "2");
}

void Form11::Label4_Click()
{
    step("2", "3");
}

void Form11::Label5_Click()
{
    step("3", "4");
}

void Form11::Label6_Click()
{
    if (t.text() != QLatin1String("4"))
        return;
    Timer1.setEnabled(false);
    m_app.form20().show();
    m_app.unloadForm11();
}

void Form11::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), m_picture.image());
}

} // namespace plendra
