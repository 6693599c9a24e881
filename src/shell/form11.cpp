/*
 * Sets up an empty top-level window and keeps the application reference.
 */
#include "shell/form11.h"

namespace plendra {

Form11::Form11(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Form11"));
}

} // namespace plendra
