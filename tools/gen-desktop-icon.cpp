// tool-libs: plendra_system
// Writes the program's icon as the desktop's PNG icon, as the program writes it at start for the user:
// gen-desktop-icon ICO PNG
#include "system/freedesktop.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: gen-desktop-icon ICO PNG\n");
        return 2;
    }
    const QByteArray png = plendra::desktopIconPng(args[1]);
    QSaveFile out(args[2]);
    if (png.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit()) {
        std::fprintf(stderr, "gen-desktop-icon: cannot turn %s into %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    return 0;
}
