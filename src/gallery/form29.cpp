#include "gallery/form29.h"

namespace plendra {

Form29::Form29(App &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("Form29"));
    (void)m_app;
}

} // namespace plendra
