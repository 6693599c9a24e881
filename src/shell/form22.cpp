#include "shell/form22.h"

namespace plendra {

Form22::Form22(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Form22"));
}

} // namespace plendra
