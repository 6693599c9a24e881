/*
 * Sets up an empty top-level window and names it, nothing more.
 */
#include "shell/form28.h"

namespace plendra {

Form28::Form28(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Form28"));
}

} // namespace plendra
