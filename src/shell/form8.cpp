#include "shell/form8.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "toolkit/controlevents.h"

namespace plendra {

Form8::Form8(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), Check1(new CheckBox(this)), Check2(new CheckBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form8"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("Full Screen"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setCaption(QStringLiteral("Show Title Bar"));
    (void)Check2->setValue(1); // ticked at design, before its click is wired
    connect(Check2->events(), &ControlEvents::Click, this, &Form8::Check2_Click);
}

void Form8::Check2_Click()
{
    const bool ticked = Check2->Value() == 1;
    m_app.form1().Text2.setText(ticked ? QStringLiteral("1") : QStringLiteral("0"));
    // The panel's own "Show Title Bar" follows; a value it already has raises nothing there.
    (void)m_app.form2().Check2->setValue(ticked ? 1 : 0);
}

} // namespace plendra
