#include "shell/form8.h"

namespace plendra {

Form8::Form8(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), Check1(new CheckBox(this)), Check2(new CheckBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form8"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("Full Screen"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setCaption(QStringLiteral("Show Title Bar"));
}

} // namespace plendra
