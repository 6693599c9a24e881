#include "app/app.h"
#include "toolkit/accessiblefactory.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plendra"));
    plendra::installAccessibleFactory();
    plendra::App app(plendra::makeRealServices());
    app.start();
    return QApplication::exec();
}
