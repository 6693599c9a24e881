/*
 * Makes a top-level window that carries nothing but its object name.
 */
#include "shell/form23.h"

namespace plendra {

Form23::Form23(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Form23"));
}

} // namespace plendra
