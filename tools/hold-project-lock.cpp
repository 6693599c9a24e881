// tool-libs: plendra_system
// Holds a project's lock as an editor does, for the lock's tests: hold-project-lock LOCKFOLDER PROJECT
// prints "held" once it holds the lock (or "busy" and ends), then "raise" for every start that asks for
// the project; it runs until it is killed.
#include "system/projectlock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: hold-project-lock LOCKFOLDER PROJECT\n");
        return 2;
    }
    plendra::ProjectLock lock(args[1]);
    QObject::connect(&lock, &plendra::ProjectLock::raiseRequested, [] {
        std::printf("raise\n");
        std::fflush(stdout);
    });
    if (lock.claim(args[2]) != plendra::ProjectLock::Claim::Taken || !lock.holds(args[2])) {
        std::printf("busy\n");
        return 1;
    }
    lock.keepOnly(args[2]);
    std::printf("held\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
