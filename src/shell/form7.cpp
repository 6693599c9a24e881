#include "shell/form7.h"

namespace plendra {

Form7::Form7(App &app, QWidget *parent) : QWidget(parent, Qt::Window), Text1(new TextBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form7"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMultiLine(true);
}

} // namespace plendra
