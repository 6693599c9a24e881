#include "shell/mdiform1.h"

#include <QMdiArea>

namespace plendra {

MDIForm1::MDIForm1(App &app, QWidget *parent) : QMainWindow(parent), m_app(app), m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Plendra"));
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    resize(1024, 720);
}

} // namespace plendra
