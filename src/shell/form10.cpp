#include "shell/form10.h"

namespace plendra {

Form10::Form10(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Form10"));
}

} // namespace plendra
