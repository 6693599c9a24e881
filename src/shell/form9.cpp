#include "shell/form9.h"

namespace plendra {

Form9::Form9(App &app, QWidget *parent) : QWidget(parent, Qt::Window), m_app(app)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Menu Wizard"));
    resize(640, 480);
}

} // namespace plendra
