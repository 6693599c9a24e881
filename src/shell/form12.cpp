#include "shell/form12.h"

namespace plendra {

Form12::Form12(App &app, QWidget *parent) : QWidget(parent), l(new ListBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form12"));
    l->setObjectName(QStringLiteral("l"));
}

} // namespace plendra
