#include "app/app.h"

#include <QApplication>

#include <sys/resource.h>

namespace {

// A folder copy holds a file open for each file of a batch: the soft limit on open files, low by default
// for old programs' sake, is raised to the most the system allows this process.
void raiseOpenFileLimit()
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        (void)::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    raiseOpenFileLimit();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plendra"));
    plendra::App app(plendra::makeRealServices());
    app.start();
    // A start that handed its project to the window that edits it has nothing to show.
    if (app.hasEnded())
        return 0;
    return QApplication::exec();
}
