#include "shell/form17.h"

namespace plendra {

Form17::Form17(App &app, QWidget *parent) : QWidget(parent), Frame2(new Frame(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form17"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setCaption(QStringLiteral("Protect your menu from being modified by others"));
    Frame2->hide();
}

} // namespace plendra
