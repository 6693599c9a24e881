#include "shell/form22.h"

namespace plendra {

Form22::Form22(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), Command1(new StyleButton(this)), Command2(new StyleButton(this)),
      m_app(app)
{
    setObjectName(QStringLiteral("Form22"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Change Control Cursor"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("Default Cursor"));
}

} // namespace plendra
