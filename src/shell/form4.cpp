#include "shell/form4.h"

namespace plendra {

Form4::Form4(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Form4"));
}

} // namespace plendra
