#include "app/app.h"
#include "system/openfilelimit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    plendra::raiseOpenFileLimit();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plendra"));
    plendra::App app(plendra::makeRealServices());
    app.start();
    // A start that handed its project to the window that edits it has nothing to show.
    if (app.hasEnded())
        return 0;
    return QApplication::exec();
}
