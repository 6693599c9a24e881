// What the page-file fuzz targets share: one App on services that answer nothing and show nothing,
// made once and kept across inputs, with a project folder of its own.
#pragma once

#include "app/app.h"
#include "designer/form1.h"
#include "system/quietservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace plendra::fuzz {

// A memory file system where there is one: every input is saved, and a save waits for its bytes to
// reach the disk.
inline QString projectTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
               ? memory + QStringLiteral("/plendra-fuzz-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/plendra-fuzz-XXXXXX");
}

struct Harness
{
    QTemporaryDir project{projectTemplate()};
    std::unique_ptr<App> app;
    QString pageFile;
};

// Made once, never torn down: the windows would outlive Qt's own globals at exit. Only the project
// folder is removed when the run ends, as a folder left in the memory file system by every run
// would hold the machine's memory (a crash still leaves it: the fuzzer ends without exit handlers).
inline Harness &makeHarness(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    Harness &h = *new Harness;
    static const std::string folder = QFile::encodeName(h.project.path()).toStdString();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    QDir(h.project.path()).mkpath(QStringLiteral("Data"));
    // A few files for the file lists' patterns to match, in the folder they list.
    for (const char *name : {"notes.txt", "Setup.EXE", "intro movie.avi", "readme.rtf"}) {
        QFile file(h.project.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write("{\\rtf1 x}") < 0)
            __builtin_trap();
    }
    // Services that answer nothing and show nothing: the reader may tell of an unreadable page.
    h.app = std::make_unique<App>(quiet::services(h.project.path()));
    h.app->form1().Pat.setText(h.project.path());
    // The file lists start in the project folder rather than wherever the fuzzer was started, so a
    // run lists the same few names anywhere.
    if (!h.app->form1().File.base().setPath(h.project.path()).ok())
        __builtin_trap();
    // What the program's event loop would do at once: the designer's own widgets take their style.
    // Left waiting, those events made every widget an input deletes search a longer queue.
    QCoreApplication::sendPostedEvents();
    h.pageFile = h.project.path() + QStringLiteral("/Data/sys1 .esr");
    return h;
}

} // namespace plendra::fuzz
