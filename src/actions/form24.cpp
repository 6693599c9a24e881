#include "actions/form24.h"

namespace plendra {

Form24::Form24(App &app, QWidget *parent) : QWidget(parent, Qt::Window), List1(new ListBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("All Actions"));
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
}

} // namespace plendra
