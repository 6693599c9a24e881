#include "shell/form16.h"

#include "app/app.h"
#include "designer/form1.h"

#include <QPushButton>

namespace plendra {

Form16::Form16(App &app, QWidget *parent)
    : QWidget(parent), cop(new QPushButton(this)), del(new QPushButton(this)), l(new ListBox(this)),
      m_app(app)
{
    setObjectName(QStringLiteral("Form16"));
    cop->setObjectName(QStringLiteral("cop"));
    del->setObjectName(QStringLiteral("del"));
    l->setObjectName(QStringLiteral("l"));
    cop->setEnabled(false);
    del->setEnabled(false);
    connect(cop, &QPushButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("4")); });
    connect(del, &QPushButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("5")); });
}

} // namespace plendra
