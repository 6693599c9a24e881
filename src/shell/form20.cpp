#include "shell/form20.h"

#include "app/app.h"
#include "shell/form11.h"

namespace plendra {

Form20::Form20(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), Label1(new Label(this)), Command1(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("author"));
    setFixedSize(320, 150);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Plendra\r\nDesigned and written by the Plendra team."));
    Label1->setWordWrap(true);
    (void)Label1->Move(300, 300, 4200, 900);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setButtonType(3);
    Command1->setCaption(QStringLiteral("OK"));
    (void)Command1->Move(3300, 1500, 1200, 450);
    connect(Command1, &StyleButton::Click, this, &Form20::Command1_Click);
}

void Form20::Command1_Click()
{
    if (t.text() == QLatin1String("0")) {
        m_app.form11().show();
        m_app.unloadForm20();
    } else if (t.text() == QLatin1String("1")) {
        m_app.unloadForm20();
    }
}

} // namespace plendra
