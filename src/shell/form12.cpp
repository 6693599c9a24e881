#include "shell/form12.h"

#include <QVBoxLayout>

namespace plendra {

Form12::Form12(App &app, QWidget *parent) : QWidget(parent), l(new ListBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Pages"));
    l->setObjectName(QStringLiteral("l"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(l);
}

} // namespace plendra
